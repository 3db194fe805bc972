/*
 * Keeps one ListStore under a changeable definition and ties it to its properties, drop-down
 * children and transaction. setDataObject must succeed before retrieving or modifying; until then
 * such calls fail with a reason in lastError. A crosstab has two definitions: m_crosstab, which
 * reads the lines, and the pivot the store shows, rebuilt by each retrieval that yields one. Two
 * caches depend on the store: display indexes are dropped when rows or values change, compiled
 * property expressions when the data object or pivot does. The store calls back into describe and
 * lookupDisplay through handlers set when it is created.
 */
#include "list_instance.h"

#include "crosstab_pivot.h"
#include "order_clause.h"
#include "db/transaction.h"
#include "list/def/definition_library.h"
#include "list/def/query_condition.h"
#include "list/props/definition_revision.h"
#include "list/props/list_describer.h"
#include "list/props/list_modifier.h"
#include "list/props/property_value.h"
#include "list/store/list_store.h"

#include <utility>

namespace rt::list {

ListInstance::ListInstance(DefinitionLibrary& library, DropDowns dropDowns, QObject* parent)
    : QObject(parent), m_library(library), m_dropDowns(dropDowns), m_children(library)
{
}

ListInstance::~ListInstance()
{
    // The store goes first, while everything its hooks and signals reach still stands.
    if (m_store)
        m_store->disconnect(this);
    m_children.clear();
    m_store.reset();
}

std::unique_ptr<ListInstance> ListInstance::create(DefinitionLibrary& library, const QString& name, QString* error)
{
    auto list = std::make_unique<ListInstance>(library);
    if (list->setDataObject(name) < 0) {
        if (error)
            *error = list->lastError();
        return nullptr;
    }
    return list;
}

int ListInstance::fail(const QString& reason)
{
    // Returns -1 so that a caller can record the reason and leave in one statement.
    m_lastError = reason;
    return -1;
}

bool ListInstance::needsStore()
{
    if (m_store)
        return true;
    fail(QStringLiteral("the list has no DataObject"));
    return false;
}

int ListInstance::setDataObject(const QString& name)
{
    QString error;
    std::shared_ptr<const ListDefinition> definition = m_library.definition(name, &error);
    if (!definition)
        return fail(error.isEmpty() ? "there is no list definition " + name : error);
    std::shared_ptr<const ListDefinition> crosstab;
    if (definition->style == u"crosstab") {
        // Before its first retrieval a crosstab shows the pivot of no lines.
        ListStore noLines(definition);
        // The pivot is worked out from the named definition before the exchange happens.
        // Afterwards crosstab holds the named definition and definition the pivot, or null with
        // the reason in error.
        crosstab = std::exchange(definition, CrosstabPivot::pivot(*definition, noLines.context(), &error));
        if (!definition)
            return fail(error);
    }
    // No member but the last error has changed up to here, so a name that can't be loaded or
    // pivoted leaves the current data object in place. For an ordinary list this stores null,
    // which is how later calls tell the two kinds apart.
    m_crosstab = crosstab;
    m_children.keepDropDownsFor(*definition);
    m_indexesOfRows.clear();
    m_expressions.clear();
    // The store is made once and kept for later data objects, so the handlers and connections
    // below are set up a single time.
    if (!m_store) {
        m_store = std::make_unique<ListStore>(definition);
        m_store->setDescribeHandler([this](const QString& request) { return describe(request); });
        m_store->setLookupDisplayHandler([this](int row, int column) { return lookupDisplay(row, column); });
        // A changed value clears the indexes as well as an inserted or removed row does, since the
        // edited cell may be a key or a display text.
        auto touched = [this] {
            m_rowsTouched = true;
            m_indexesOfRows.clear();
        };
        connect(m_store.get(), &ListStore::rowsReset, this, touched);
        // Rows read back as held were still retrieved; what is indexed of them stands.
        connect(m_store.get(), &ListStore::rowsReread, this, [this] { m_rowsTouched = true; });
        connect(m_store.get(), &ListStore::rowsInserted, this, touched);
        connect(m_store.get(), &ListStore::rowsRemoved, this, touched);
        connect(m_store.get(), &ListStore::valueChanged, this, touched);
    } else {
        // Sent while the store still has its old definition, so listeners can let go of what
        // belongs to it. The first data object has no predecessor and sends only
        // dataObjectChanged.
        emit dataObjectAboutToChange(*definition);
        m_store->setDefinition(definition);
    }
    m_store->setTransaction(m_transaction);
    m_properties = ListProperties(definition);
    // The new definition may have other drop-downs, so the next retrieval binds again.
    m_dropDownsBound = false;
    // Cleared after setDefinition, because a row signal sent during that call would set the flag
    // through touched.
    m_rowsTouched = false;
    emit dataObjectChanged();
    return 1;
}

QString ListInstance::dataObject() const
{
    return m_store ? m_store->definition().name : QString();
}

void ListInstance::setTransaction(rt::Transaction* transaction)
{
    // Remembered even without a store; setDataObject hands it on once there is one.
    m_transaction = transaction;
    if (!m_store)
        return;
    m_store->setTransaction(transaction);
    // A null transaction reaches the store but binds no drop-downs.
    if (transaction)
        bindDropDowns();
}

rt::Transaction* ListInstance::transaction() const
{
    return m_transaction;
}

void ListInstance::bindDropDowns()
{
    // The bound flag stays false in this mode, so a retrieval with a transaction asks again and
    // returns here.
    if (m_dropDowns != DropDowns::BoundWithList)
        return;
    m_children.bindDropDowns(m_store->definition(), m_transaction);
    m_dropDownsBound = true;
}

int ListInstance::retrieve(const QList<rt::Value>& arguments)
{
    return retrieveOnce({}, arguments);
}

// Runs a retrieval with an extra condition or order that lasts for this call only. Returns the row
// count, or -1 with the reason in lastError. With both texts blank it is a plain retrieval.
int ListInstance::retrieveOnce(const OneOffQuery& query, const QList<rt::Value>& arguments)
{
    if (!needsStore())
        return -1;
    if (m_transaction && !m_dropDownsBound)
        bindDropDowns();
    if (m_crosstab) {
        if (!query.condition.trimmed().isEmpty() || !query.orderBy.trimmed().isEmpty())
            return fail(m_crosstab->name + ": a crosstab is retrieved as it stands");
        return retrieveCrosstab(arguments);
    }
    const bool narrowed = !query.condition.trimmed().isEmpty();
    const bool ordered = !query.orderBy.trimmed().isEmpty();
    if (!narrowed && !ordered)
        return m_store->retrieve(arguments) < 0 ? fail(m_store->lastError()) : m_store->rowCount();
    // Holding the shared definition keeps it alive while a revised copy stands in the store, and
    // lets the very same object be put back.
    const std::shared_ptr<const ListDefinition> kept = m_store->sharedDefinition();
    if (kept->source != ListDefinition::Source::Query)
        return fail(kept->name + " reads no SELECT to narrow or order");
    QString error;
    // The order is added first and the condition is then worked into the ordered text, so the
    // statement tried below carries both.
    const std::optional<QString> orderedQuery = ordered ? withOrderBy(kept->query, query.orderBy, &error) : kept->query;
    if (!orderedQuery)
        return fail(kept->name + ": " + error);
    const std::optional<QString> sql = narrowed ? withCondition(*orderedQuery, query.condition, &error) : orderedQuery;
    if (!sql)
        return fail(kept->name + ": " + error);
    // A statement the database refuses is refused before anything is read, as
    // SetSQLSelect refuses it: the list keeps its rows.
    if (rt::Transaction* transaction = m_store->transaction()) {
        rt::SqlParams values = query.values;
        // The trial run gives the list's own arguments as null: it only has to show that the
        // database accepts the statement, not to find rows. An argument with the same name as a
        // value of the query replaces that value here.
        for (const RetrievalArgument& argument : kept->arguments)
            values.set(argument.name, rt::Value());
        rt::SqlCursor cursor = transaction->query(*sql, values);
        const rt::SqlStatus status = cursor.status();
        // Closed before the real retrieval starts on the same transaction; the status was copied
        // beforehand.
        cursor.close();
        if (status.failed())
            return fail(kept->name + ": " + status.sqlErrText);
    }
    // Only the order goes into the temporary definition. The condition is passed to retrieveWith,
    // so putting it in here too would apply it twice.
    if (ordered) {
        auto revised = std::make_shared<ListDefinition>(*kept);
        revised->query = *orderedQuery;
        m_store->replaceDefinition(revised);
    }
    const int result = narrowed ? m_store->retrieveWith(query.condition, query.values, arguments)
                                : m_store->retrieve(arguments);
    // Put back before the result is looked at, so the one-off order doesn't outlast a failed
    // retrieval either.
    m_store->replaceDefinition(kept);
    if (result < 0)
        return fail(m_store->lastError());
    return result;
}

const std::vector<RetrievalArgument>& ListInstance::retrievalArguments() const
{
    static const std::vector<RetrievalArgument> none;
    // The arguments belong to the definition that reads the lines, not to the pivot the store
    // holds.
    if (m_crosstab)
        return m_crosstab->arguments;
    return m_store ? m_store->definition().arguments : none;
}

int ListInstance::retrieveCrosstab(const QList<rt::Value>& arguments)
{
    // The lines are read into a store of their own that lives only for this call; the shown store
    // receives just the pivot made from them.
    ListStore lines(m_crosstab);
    lines.setTransaction(m_transaction);
    QString error;
    // A retrieval that fails shows no cells: the pivot of no lines, never of part of them.
    const bool retrieved = lines.retrieve(arguments) >= 0;
    if (!retrieved)
        error = lines.lastError();
    if (!retrieved)
        lines.reset();
    std::shared_ptr<const ListDefinition> pivot = CrosstabPivot::pivot(*m_crosstab, lines.context(), &error);
    if (!pivot)
        return fail(error);
    // Reached after a failed retrieval too: the empty pivot replaces the old cells, and the call
    // still returns -1 with the retrieval's reason.
    showPivot(std::move(pivot));
    return retrieved ? m_store->rowCount() : fail(error);
}

// Swaps in a new pivot of the same crosstab. Unlike setDataObject, it carries the present
// properties over to the new definition instead of starting afresh, and marks the rows as touched,
// since a retrieval has taken place.
void ListInstance::showPivot(std::shared_ptr<const ListDefinition> pivot)
{
    emit dataObjectAboutToChange(*pivot);
    m_store->setDefinition(pivot);
    m_properties = m_properties.rebasedOn(std::move(pivot));
    m_indexesOfRows.clear();
    m_expressions.clear();
    m_rowsTouched = true;
    emit dataObjectChanged();
}

QString ListInstance::describe(const QString& request) const
{
    if (!m_store)
        return QStringLiteral("!");
    return ListDescriber(*m_store, m_properties).describe(request);
}

// Returns an empty text on success and the reason otherwise. Listeners hear of it only when
// something did change.
QString ListInstance::modify(const QString& text)
{
    if (!needsStore())
        return m_lastError;
    const ModifyOutcome outcome = ListModifier(*m_store, m_properties).modify(text);
    if (!outcome.ok())
        return outcome.error;
    if (!outcome.changed.isEmpty())
        emit propertiesChanged(outcome.changed);
    return QString();
}

int ListInstance::setObjectProperty(const QString& object, const QString& property, const rt::Value& value)
{
    if (!needsStore())
        return -1;
    // Null leaves the property as it is and counts as success.
    if (value.isNull())
        return 1;
    ModifyStatement statement;
    statement.object = object;
    statement.property = property;
    statement.value = value.toString();
    // The statement is built directly rather than as Modify text, so quotes or blanks in the value
    // need no escaping.
    const ModifyOutcome outcome = ListModifier(*m_store, m_properties).apply({statement});
    if (!outcome.ok())
        return fail(outcome.error);
    if (!outcome.changed.isEmpty())
        emit propertiesChanged(outcome.changed);
    return 1;
}

rt::Value ListInstance::propertyValue(const QString& object, const QString& property, int row) const
{
    if (!m_store)
        return {};
    const std::optional<QString> written = m_properties.attribute(object, property);
    if (!written)
        return {};
    if (!isPropertyExpression(*written))
        return rt::Value(*written);
    // Compiled expressions are kept by their text, so objects sharing one text share one
    // compilation. They are compiled against the definition's names and functions, which is why a
    // new data object or pivot empties this cache.
    auto found = m_expressions.constFind(*written);
    if (found == m_expressions.constEnd()) {
        const ListDefinition& definition = m_store->definition();
        auto parsed = rt::expr::PropertyExpression::parse(*written, definition.names(), definition.functions);
        // Modify and the definition check compile what they take; text that still
        // does not compile shows its default.
        if (!parsed.ok())
            return rt::Value(written->left(written->indexOf(u'\t')));
        found = m_expressions.insert(*written, parsed.value());
    }
    return found->value(m_store->context(), row);
}

QString ListInstance::sqlSelect() const
{
    if (!m_store || m_store->definition().source != ListDefinition::Source::Query)
        return QString();
    return m_store->definition().query;
}

int ListInstance::setSqlSelect(const QString& sql)
{
    if (!needsStore())
        return -1;
    // The statement is revised in a copy, so a refused one leaves the store's definition
    // untouched.
    auto revised = std::make_shared<ListDefinition>(m_store->definition());
    if (std::optional<QString> refused = reviseQuery(*revised, sql, m_store->transaction()))
        return fail(*refused);
    return m_store->replaceDefinition(revised) < 0 ? fail(m_store->lastError()) : 1;
}

ListInstance* ListInstance::child(const QString& name)
{
    if (!needsStore())
        return nullptr;
    QString error;
    ListInstance* found = m_children.child(m_store->definition(), name, &error);
    if (!found)
        fail(error);
    return found;
}

// Works out a nested report's arguments for one row. An empty list means the report takes none;
// nullopt means there is no such report, with the reason in lastError.
std::optional<QList<rt::Value>> ListInstance::reportArguments(const QString& object, int row)
{
    if (!needsStore())
        return std::nullopt;
    for (const NestedReport& report : m_store->definition().reports) {
        if (report.object.compare(object, Qt::CaseInsensitive) != 0)
            continue;
        QList<rt::Value> arguments;
        for (const rt::expr::Expression& argument : report.compiledArguments)
            arguments.append(argument.evaluate(m_store->context(), row));
        return arguments;
    }
    fail(m_store->definition().name + " has no nested report '" + object + "'");
    return std::nullopt;
}

// The column counts from 0 here, while the store's column numbers count from 1. The index is kept
// by the child, whose own row signals drop it when the child's rows change.
const DisplayIndex* ListInstance::displayIndex(int column) const
{
    const ListDefinition& definition = m_store->definition();
    const ListInstance* child = m_children.madeDropDown(definition, column);
    if (!child || !child->store())
        return nullptr;
    const DropDownChild& dropDown = *definition.columns[size_t(column)].dropDown;
    const ListStore& rows = *child->store();
    return child->displayIndexOfRows(rows.columnNumber(dropDown.dataColumn), rows.columnNumber(dropDown.displayColumn),
                                     definition.columns[size_t(column)].type);
}

// One child can serve columns of different types, so the key type is part of what identifies a
// kept index.
const DisplayIndex* ListInstance::displayIndexOfRows(int dataColumn, int displayColumn, const ColumnType& keyType) const
{
    if (!m_store || dataColumn <= 0 || displayColumn <= 0)
        return nullptr;
    for (const std::unique_ptr<KeptIndex>& kept : m_indexesOfRows) {
        if (kept->dataColumn == dataColumn && kept->displayColumn == displayColumn && kept->keyType == keyType)
            return &kept->index;
    }
    // Each index sits behind its own pointer, so an address handed out earlier stays valid when
    // the vector grows. It ends when the indexes are cleared, so callers should use it at once and
    // not store it.
    m_indexesOfRows.push_back(std::make_unique<KeptIndex>(
        KeptIndex{dataColumn, displayColumn, keyType, DisplayIndex(*m_store, dataColumn, displayColumn, keyType)}));
    return &m_indexesOfRows.back()->index;
}

// The store's hook for the text shown in a cell. The column counts from 1 and is turned into an
// index from 0, so column 3 reads columns[2].
QString ListInstance::lookupDisplay(int row, int column) const
{
    const ListDefinition& definition = m_store->definition();
    const int index = column - 1;
    const rt::Value value = m_store->context().value(row, index);
    if (index < 0 || index >= m_store->columnCount())
        return value.toString();
    const ListColumn& target = definition.columns[size_t(index)];
    if (target.dropDown) {
        // With no index, or no child row for the value, the lookup falls through to the column's
        // own code display.
        if (const DisplayIndex* display = displayIndex(index)) {
            if (std::optional<QString> text = display->displayFor(value))
                return *text;
        }
    }
    return ListRowsContext::codeDisplay(target, value);
}

} // namespace rt::list
