#include "f_update.h"

#include "db/schema_object.h"
#include "db/schema_statements.h"
#include "db/transaction.h"
#include "db/transaction_guard.h"

#include <QHash>

#include <optional>

namespace app {

namespace {

const QStringList kStockTriggers = {QStringLiteral("ywdjmx_del"), QStringLiteral("ywdjmx_insert"),
                                    QStringLiteral("ywdjmx_update")};

rt::SqlStatus failure(const QString& what, const rt::SqlStatus& status)
{
    rt::SqlStatus named = status;
    named.sqlErrText = what + QStringLiteral(": ") + status.sqlErrText;
    return named;
}

struct SchemaStatement {
    rt::SchemaObject object;
    QString text;
};

// The views and triggers as the carried files leave them: the last statement that makes
// each, in the order the objects first appear; an object whose last statement drops it
// is not among them.
class NewestDefinitions {
public:
    explicit NewestDefinitions(const QList<QPair<QString, QString>>& files)
    {
        for (const auto& file : files) {
            for (const QString& text : rt::schemaStatements(file.second)) {
                const rt::SchemaObject created = rt::schemaObjectOf(text);
                const rt::SchemaObject dropped = rt::droppedObjectOf(text);
                const rt::SchemaObject& object = created.kind != rt::SchemaObject::Kind::None ? created : dropped;
                if (object.kind != rt::SchemaObject::Kind::View && object.kind != rt::SchemaObject::Kind::Trigger)
                    continue;
                const QString key = object.name.toLower();
                if (!m_order.contains(key))
                    m_order.append(key);
                if (created.kind != rt::SchemaObject::Kind::None)
                    m_last.insert(key, {created, text});
                else
                    m_last.remove(key);
            }
        }
    }

    std::optional<SchemaStatement> trigger(const QString& name) const
    {
        const auto found = m_last.constFind(name.toLower());
        if (found == m_last.cend() || found->object.kind != rt::SchemaObject::Kind::Trigger)
            return std::nullopt;
        return *found;
    }

    QList<SchemaStatement> views() const { return ofKind(rt::SchemaObject::Kind::View); }

    // The triggers on any of `views`.
    QList<SchemaStatement> triggersOn(const QList<SchemaStatement>& views) const
    {
        QStringList names;
        for (const SchemaStatement& view : views)
            names.append(view.object.name.toLower());
        QList<SchemaStatement> triggers;
        for (const SchemaStatement& trigger : ofKind(rt::SchemaObject::Kind::Trigger)) {
            if (names.contains(trigger.object.on.toLower()))
                triggers.append(trigger);
        }
        return triggers;
    }

private:
    QList<SchemaStatement> ofKind(rt::SchemaObject::Kind kind) const
    {
        QList<SchemaStatement> found;
        for (const QString& key : m_order) {
            const auto last = m_last.constFind(key);
            if (last != m_last.cend() && last->object.kind == kind)
                found.append(*last);
        }
        return found;
    }

    QStringList m_order;
    QHash<QString, SchemaStatement> m_last;
};

QString dropStatementOf(const rt::SchemaObject& object)
{
    const QString kind = object.kind == rt::SchemaObject::Kind::View ? QStringLiteral("VIEW")
                                                                     : QStringLiteral("TRIGGER");
    return QStringLiteral("DROP %1 IF EXISTS \"%2\"").arg(kind, object.name);
}

// Columns of the company record that older databases lack.
rt::SqlStatus addFooterColumns(rt::Transaction& transaction)
{
    for (const char* column : {"yw1", "yw2", "yw3"}) {
        const QString statement =
            QStringLiteral("ALTER TABLE dwxx ADD %1 VARCHAR(150) NULL").arg(QLatin1String(column));
        const rt::SqlStatus added = transaction.execute(statement);
        if (added.failed() && !added.sqlErrText.contains(QLatin1String("duplicate column name")))
            return failure(statement, added);
    }
    return rt::SqlStatus::success();
}

rt::SqlStatus replaceStockTriggers(rt::Transaction& transaction, const NewestDefinitions& definitions)
{
    for (const QString& name : kStockTriggers) {
        const std::optional<SchemaStatement> create = definitions.trigger(name);
        if (!create)
            return rt::SqlStatus::error(rt::dbcode::kBadStatement,
                                        QStringLiteral("CREATE TRIGGER %1: not in the schema files").arg(name));
        rt::SqlStatus done = transaction.execute(dropStatementOf(create->object));
        if (!done.failed())
            done = transaction.executeScript(create->text);
        if (done.failed())
            return failure(QStringLiteral("CREATE TRIGGER ") + name, done);
    }
    return rt::SqlStatus::success();
}

// Makes `statements` in their order; one that reads an object made later in the list is
// tried again once that one is there.
rt::SqlStatus createAll(rt::Transaction& transaction, QList<SchemaStatement> statements)
{
    while (!statements.isEmpty()) {
        QList<SchemaStatement> refused;
        rt::SqlStatus firstRefusal;
        for (const SchemaStatement& statement : statements) {
            const rt::SqlStatus created = transaction.executeScript(statement.text);
            if (created.failed()) {
                if (refused.isEmpty())
                    firstRefusal = failure(QStringLiteral("CREATE ") + statement.object.name, created);
                refused.append(statement);
            }
        }
        if (refused.size() == statements.size())
            return firstRefusal;
        statements = refused;
    }
    return rt::SqlStatus::success();
}

// Every view the files make, with the triggers on them, is dropped and made again from
// its newest definition; dropping a view drops its triggers.
rt::SqlStatus replaceViews(rt::Transaction& transaction, const NewestDefinitions& definitions)
{
    const QList<SchemaStatement> views = definitions.views();
    const QList<SchemaStatement> triggers = definitions.triggersOn(views);
    for (const QList<SchemaStatement>* kind : {&triggers, &views}) {
        for (auto it = kind->rbegin(); it != kind->rend(); ++it) {
            const rt::SqlStatus dropped = transaction.execute(dropStatementOf(it->object));
            if (dropped.failed())
                return failure(dropStatementOf(it->object), dropped);
        }
    }
    rt::SqlStatus created = createAll(transaction, views);
    if (created.ok())
        created = createAll(transaction, triggers);
    return created;
}

} // namespace

rt::SqlStatus f_update(rt::Transaction& transaction, const QString& version,
                       const QList<QPair<QString, QString>>& schemaFiles)
{
    const NewestDefinitions definitions(schemaFiles);
    rt::TransactionGuard guard(transaction);
    rt::SqlStatus step = addFooterColumns(transaction);
    // Widening yhda.yddh and yhda.chuanz needs nothing here: SQLite does not limit widths.
    if (step.ok())
        step = replaceStockTriggers(transaction, definitions);
    if (step.ok())
        step = replaceViews(transaction, definitions);
    if (step.ok()) {
        // Without the row "zzsys" no version is stored and the next start upgrades again.
        step = transaction.execute(u"UPDATE yhda SET bz = :version WHERE orderno = 'zzsys'",
                                   {{QStringLiteral("version"), version}});
        if (step.notFound())
            step = rt::SqlStatus::success();
        else if (step.failed())
            step = failure(QStringLiteral("UPDATE yhda SET bz"), step);
    }
    if (step.failed())
        return step;
    if (!guard.commit())
        return failure(QStringLiteral("COMMIT"), transaction.status());
    return rt::SqlStatus::success();
}

} // namespace app
