/*
 * Upgrades an existing schema in steps that share one transaction: footer columns, stock triggers,
 * views, then the stored version. The replacement statements are not written here but picked out
 * of the carried schema files, by trigger name or by file name. Each step returns a status, and
 * the first failure stops the later steps. The commit at the end of f_update makes all of it
 * permanent at once, so the helpers must not commit.
 */
#include "f_update.h"

#include "schema_object.h"
#include "schema_statements.h"

#include "db/transaction.h"
#include "db/transaction_guard.h"

#include <algorithm>
#include <optional>

namespace app {

namespace {

const QString kViewsFile = QStringLiteral("050_views.sql");
const QStringList kStockTriggers = {QStringLiteral("ywdjmx_del"), QStringLiteral("ywdjmx_insert"),
                                    QStringLiteral("ywdjmx_update")};

// Puts `what` in front of the error text on a copy of the status; everything else in it stays, so
// a failure remains a failure of the same kind.
rt::SqlStatus failure(const QString& what, const rt::SqlStatus& status)
{
    rt::SqlStatus named = status;
    named.sqlErrText = what + QStringLiteral(": ") + status.sqlErrText;
    return named;
}

// A statement's text together with the object it concerns, so that the kind and name can be tested
// and a matching DROP built from them.
struct SchemaStatement {
    SchemaObject object;
    QString text;
};

// Keeps the order of the script, which replaceViews relies on for both dropping and creating.
QList<SchemaStatement> statementsOf(const QString& script)
{
    QList<SchemaStatement> statements;
    for (const QString& text : schemaStatements(script))
        statements.append({schemaObjectOf(text), text});
    return statements;
}

// The statement that creates trigger `name` in the last carried file that makes it: a
// later file drops and makes a trigger anew, so its text is the one in force.
std::optional<SchemaStatement> triggerStatement(const QList<QPair<QString, QString>>& files,
                                                const QString& name)
{
    std::optional<SchemaStatement> newest;
    for (const auto& file : files) {
        for (const SchemaStatement& statement : statementsOf(file.second)) {
            if (statement.object.kind == SchemaObject::Kind::Trigger && statement.object.name == name)
                newest = statement;
        }
    }
    return newest;
}

// Any kind other than View gives DROP TRIGGER, so callers must pass a view or a trigger; both
// callers test the kind beforehand. IF EXISTS lets an object the database lacks pass without an
// error, and the double quotes make SQLite read the name as an identifier.
QString dropStatementOf(const SchemaObject& object)
{
    const QString kind = object.kind == SchemaObject::Kind::View ? QStringLiteral("VIEW")
                                                                 : QStringLiteral("TRIGGER");
    return QStringLiteral("DROP %1 IF EXISTS \"%2\"").arg(kind, object.name);
}

// Columns of the company record that older databases lack.
rt::SqlStatus addFooterColumns(rt::Transaction& transaction)
{
    // SQLite has no "add column if not exists", so the error text tells a column that is already
    // there from a real failure. A database that has yw1 but not the others passes over the first
    // error and still gets yw2 and yw3.
    for (const char* column : {"yw1", "yw2", "yw3"}) {
        const QString statement =
            QStringLiteral("ALTER TABLE dwxx ADD %1 VARCHAR(150) NULL").arg(QLatin1String(column));
        const rt::SqlStatus added = transaction.execute(statement);
        if (added.failed() && !added.sqlErrText.contains(QLatin1String("duplicate column name")))
            return failure(statement, added);
    }
    return rt::SqlStatus::success();
}

rt::SqlStatus replaceStockTriggers(rt::Transaction& transaction,
                                   const QList<QPair<QString, QString>>& files)
{
    for (const QString& name : kStockTriggers) {
        // Looked up before the drop, so a trigger missing from the files is reported by name and
        // not first removed.
        const std::optional<SchemaStatement> create = triggerStatement(files, name);
        if (!create)
            return rt::SqlStatus::error(rt::dbcode::kBadStatement,
                                        QStringLiteral("CREATE TRIGGER %1: not in the schema files").arg(name));
        // SQLite cannot replace a trigger in place, so the old one is dropped before the new text
        // runs.
        rt::SqlStatus done = transaction.execute(dropStatementOf(create->object));
        if (!done.failed())
            done = transaction.executeScript(create->text);
        if (done.failed())
            return failure(QStringLiteral("CREATE TRIGGER ") + name, done);
    }
    return rt::SqlStatus::success();
}

// Views are dropped last one first, so none is left reading a dropped one, then made
// again in file order; dropping a view drops its triggers, which the file makes again.
rt::SqlStatus replaceViews(rt::Transaction& transaction, const QList<QPair<QString, QString>>& files)
{
    const auto file = std::find_if(files.begin(), files.end(),
                                   [](const auto& f) { return f.first == kViewsFile; });
    if (file == files.end())
        return rt::SqlStatus::error(rt::dbcode::kBadStatement, kViewsFile + QStringLiteral(": not carried"));
    const QList<SchemaStatement> statements = statementsOf(file->second);
    // With view A, view B reading A and a trigger on B in the file, the order is trigger, B, A.
    // The kind is tested as the loop goes, so some views may already be dropped when a foreign
    // statement is met; the rollback in f_update brings them back.
    for (auto it = statements.rbegin(); it != statements.rend(); ++it) {
        if (it->object.kind != SchemaObject::Kind::View && it->object.kind != SchemaObject::Kind::Trigger)
            return rt::SqlStatus::error(rt::dbcode::kBadStatement,
                                        kViewsFile + QStringLiteral(": holds more than views: ") + it->text.left(60));
        const rt::SqlStatus dropped = transaction.execute(dropStatementOf(it->object));
        if (dropped.failed())
            return failure(dropStatementOf(it->object), dropped);
    }
    for (const SchemaStatement& statement : statements) {
        const rt::SqlStatus created = transaction.executeScript(statement.text);
        if (created.failed())
            return failure(kViewsFile + QLatin1Char(' ') + statement.object.name, created);
    }
    return rt::SqlStatus::success();
}

} // namespace

rt::SqlStatus f_update(rt::Transaction& transaction, const QString& version,
                       const QList<QPair<QString, QString>>& schemaFiles)
{
    // Every return before guard.commit() leaves the rollback to the guard. SQLite's schema changes
    // are transactional, so dropped triggers and views come back as well.
    rt::TransactionGuard guard(transaction);
    rt::SqlStatus step = addFooterColumns(transaction);
    // Widening yhda.yddh and yhda.chuanz needs nothing here: SQLite does not limit widths.
    if (step.ok())
        step = replaceStockTriggers(transaction, schemaFiles);
    if (step.ok())
        step = replaceViews(transaction, schemaFiles);
    // The version goes in last and under the same commit, so it is never stored without the schema
    // it stands for.
    if (step.ok()) {
        // Without the row "zzsys" no version is stored and the next start upgrades again.
        step = transaction.execute(u"UPDATE yhda SET bz = :version WHERE orderno = 'zzsys'",
                                   {{QStringLiteral("version"), version}});
        // No matching row is turned into success here; otherwise the schema changes would not be
        // committed.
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
