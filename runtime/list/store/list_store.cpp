/*
 * Holds the rows of one list and carries out reading, editing, filtering, sorting, sharing and
 * updating on them. Rows live in a RowBuffers object that several stores may share, while each
 * store keeps its own current row, selection and expression context. Filter and sort work in two
 * steps: setting one only compiles and stores it with the buffers, and a later filter(), sort() or
 * retrieval applies it. Methods that can be refused go through fail() or failDb(), which keep the
 * reason and answer -1. Rows and columns count from 1 in the calls and from 0 inside the rows and
 * the definition.
 */
#include "list_store.h"

#include "store_updater.h"
#include "text_import.h"
#include "db/transaction.h"
#include "list/def/definition_library.h"
#include "list/expr/row_search.h"
#include "list/expr/row_sorter.h"
#include "reread_match.h"
#include "row_retriever.h"
#include "text/gbk.h"

#include <QFile>

#include <algorithm>
#include <numeric>

namespace rt::list {

namespace {

// What SetItem answers for a value its column cannot take.
QString refusalOf(const rt::Value& value, const ListColumn& column)
{
    return "SetItem: '" + value.toString() + "' is no " + column.type.text() + " for " + column.name;
}

} // namespace

// The context takes pointers into the buffers and the definition, so both must exist before it is
// built, and it must be pointed anew whenever either is exchanged.
ListStore::ListStore(std::shared_ptr<const ListDefinition> definition, QObject* parent)
    : QObject(parent),
      m_definition(std::move(definition)),
      m_buffers(std::make_shared<RowBuffers>()),
      m_context(m_definition.get(), &m_buffers->primary(), m_buffers->versionPointer())
{
    ListRowsContext::Hooks hooks;
    hooks.currentRow = [this] { return getRow(); };
    hooks.groupRange = [this](int level, int row) {
        return m_groups.range(*m_definition, m_context, m_buffers->version(), level, row);
    };
    hooks.describe = [this](const QString& request) { return m_describe ? m_describe(request) : QStringLiteral("!"); };
    // Expressions count columns from 0 and the handler from 1, hence the added 1. Without a
    // handler a real column shows through its code table, and an index past the columns, a
    // computed field, shows as plain text.
    hooks.lookupDisplay = [this](int row, int column) {
        if (m_lookupDisplay)
            return m_lookupDisplay(row, column + 1);
        const rt::Value value = m_context.value(row, column);
        return column < columnCount() ? ListRowsContext::codeDisplay(m_definition->columns[column], value)
                                      : value.toString();
    };
    m_context.setHooks(std::move(hooks));
    bindBuffers(m_buffers);
    startOver();
}

ListStore::~ListStore()
{
    // A secondary going only leaves its primary's list. The rows go with their owner: the
    // lists that showed them are left empty as a reset leaves them, with no row focus change
    // told to their windows, which may be going down with this one.
    if (m_sharePrimary) {
        // Leaving at once is enough for a secondary: shareData() lets no store be primary and
        // secondary together, so this one has no secondaries of its own to release.
        auto& siblings = m_sharePrimary->m_shareSecondaries;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
        return;
    }
    for (ListStore* secondary : m_shareSecondaries)
        secondary->leaveSharing(false);
}

std::unique_ptr<ListStore> ListStore::create(DefinitionLibrary& library, const QString& name, QString* error)
{
    QString reason;
    auto definition = library.definition(name, &reason);
    if (!definition) {
        if (error)
            *error = reason;
        return nullptr;
    }
    return std::make_unique<ListStore>(std::move(definition));
}

// Const, so that searches and other const calls can leave a reason too. The fixed -1 lets a caller
// refuse with a single return statement.
int ListStore::fail(const QString& reason) const
{
    m_lastError = reason;
    return -1;
}

// Both errors are stored before the handler and the signal run, so whoever is told can already ask
// the store for them. The handler comes first, then the signal.
int ListStore::failDb(const DbError& error)
{
    m_lastDbError = error;
    m_lastError = error.sqlErrText;
    if (m_dbErrorHandler)
        m_dbErrorHandler(error);
    emit dbErrorOccurred(error.sqlDbCode, error.sqlErrText);
    return -1;
}

// Makes `buffers` the rows of this store: signals of the old buffers are cut, those of the new
// ones passed on as the store's own, and whatever was worked out from the old rows is forgotten.
// It announces no reset itself; callers that need one emit it around the call.
void ListStore::bindBuffers(std::shared_ptr<RowBuffers> buffers)
{
    if (m_buffers)
        disconnect(m_buffers.get(), nullptr, this, nullptr);
    // The old buffers may be freed here if no other store holds them. Until setRows() below, the
    // context still points into them, so nothing may be evaluated in between.
    m_buffers = std::move(buffers);
    RowBuffers* b = m_buffers.get();
    connect(b, &RowBuffers::rowsAboutToBeReset, this, &ListStore::rowsAboutToBeReset);
    connect(b, &RowBuffers::rowsReset, this, &ListStore::rowsReset);
    connect(b, &RowBuffers::rowsReread, this, &ListStore::rowsReread);
    connect(b, &RowBuffers::rowsAboutToBeInserted, this, &ListStore::rowsAboutToBeInserted);
    connect(b, &RowBuffers::rowsInserted, this, &ListStore::rowsInserted);
    connect(b, &RowBuffers::rowsAboutToBeRemoved, this, &ListStore::rowsAboutToBeRemoved);
    connect(b, &RowBuffers::rowsRemoved, this, &ListStore::rowsRemoved);
    connect(b, &RowBuffers::valueChanged, this, &ListStore::valueChanged);
    m_context.setRows(&b->primary(), b->versionPointer());
    m_groups.invalidate();
    // All bits set stands for no version. Two buffers may count to the same version, so a cached
    // row number of the old ones could otherwise pass for current.
    m_currentCacheVersion = ~quint64(0);
}

// Puts the definition's own filter and sort into the buffers, replacing those set by calls, and
// loads the rows the definition carries. Each is stored with the definition it was compiled
// against, which keeps that definition alive as long as the filter or sort is in use.
void ListStore::startOver()
{
    RowBuffers::CompiledFilter filter;
    filter.text = m_definition->filter;
    filter.expression = m_definition->compiledFilter;
    filter.definition = m_definition;
    m_buffers->filter = filter;
    RowBuffers::CompiledSort sort;
    // Sort criteria that do not parse are left out without an error: `sort` stays empty and the
    // rows keep the order they were given in.
    if (!m_definition->sort.isEmpty()) {
        auto spec = rt::expr::SortSpec::parse(m_definition->sort, m_definition->names(), m_definition->functions);
        if (spec.ok()) {
            sort.text = m_definition->sort;
            sort.spec = spec.value();
            sort.definition = m_definition;
        }
    }
    m_buffers->sort = sort;
    loadStoredRows();
    m_currentColumn = 0;
}

// Only a definition with an External source brings rows; for the others the list starts empty. The
// filter goes before the sort, so that only the rows left showing are arranged.
void ListStore::loadStoredRows()
{
    std::vector<std::unique_ptr<StoreRow>> rows;
    if (m_definition->source == ListDefinition::Source::External) {
        for (const std::vector<rt::Value>& values : m_definition->rows)
            rows.push_back(StoreRow::make(m_buffers->nextRowId(), values, false));
    }
    m_buffers->replaceAll(std::move(rows));
    if (m_buffers->filter.expression)
        m_buffers->applyFilter(filterVerdicts(m_buffers->shownAndFiltered()));
    sort();
    setCurrent(rowCount() > 0 ? 1 : 0);
}

void ListStore::setDefinition(std::shared_ptr<const ListDefinition> definition)
{
    // Sharing ends before the buffers are exchanged: a secondary must leave its primary's list,
    // and a primary's secondaries would otherwise go on showing the rows dropped here.
    shareDataOff();
    m_definition = std::move(definition);
    m_context.setDefinition(m_definition.get());
    bindBuffers(std::make_shared<RowBuffers>());
    startOver();
}

// Compares the number of columns and the kind of type at each position. Names play no part, so
// lists that name their columns differently can still share or exchange rows.
bool ListStore::sameColumns(const ListDefinition& a, const ListDefinition& b)
{
    const auto& mine = a.columns;
    const auto& theirs = b.columns;
    if (mine.size() != theirs.size())
        return false;
    for (size_t i = 0; i < mine.size(); ++i) {
        if (mine[i].type.kind() != theirs[i].type.kind())
            return false;
    }
    return true;
}

// Exchanges the definition under the rows, which stay as they are. A filter or sort already set
// stays too, evaluated with the definition it was compiled against. The version of the rows does
// not move here, so aggregates and groups have to be dropped by hand.
int ListStore::replaceDefinition(std::shared_ptr<const ListDefinition> definition)
{
    if (!sameColumns(*m_definition, *definition))
        return fail(definition->name + ": its columns differ from those of " + m_definition->name);
    m_definition = std::move(definition);
    m_context.setDefinition(m_definition.get());
    m_context.invalidate();
    m_groups.invalidate();
    return 1;
}

// Counts from 0 and also finds computed fields, whose indexes follow those of the columns; below 0
// means the name is unknown. columnNumber() counts from 1 and answers 0 for an unknown name.
int ListStore::columnIndex(QStringView name) const
{
    return m_definition->names().indexOf(name);
}

int ListStore::columnNumber(QStringView name) const
{
    const int column = m_definition->columnIndex(name);
    return column < 0 ? 0 : column + 1;
}

int ListStore::retrieve(const QList<rt::Value>& arguments)
{
    return retrieveRows(arguments, QString(), rt::SqlParams());
}

int ListStore::retrieveWith(const QString& condition, const rt::SqlParams& conditionValues,
                            const QList<rt::Value>& arguments)
{
    // With a blank condition retrieveRows() would run as for retrieve() and bring all the rows
    // instead of the narrowed set, so it is refused here.
    if (condition.trimmed().isEmpty())
        return fail(QStringLiteral("the added condition is empty"));
    return retrieveRows(arguments, condition, conditionValues);
}

// Reads the rows and exchanges them for those held only when they differ. Finding them the same
// keeps the row objects and their ids, and with them the selection, which goes by id. Answers the
// number of rows shown after the filter, not the number read.
int ListStore::retrieveRows(const QList<rt::Value>& arguments, const QString& condition,
                            const rt::SqlParams& values)
{
    if (!m_transaction)
        return fail(m_definition->name + ": no transaction to retrieve with");
    DbError error;
    // When the held rows lie just as the query gives them, the reader can compare while it reads.
    // Otherwise it gets a null pointer and the comparison follows below, on the complete result.
    const std::optional<std::vector<StoreRow*>> held = rowsAsTheQueryGivesThem();
    auto read = RowRetriever::read(*m_transaction, *m_definition,
                                   {arguments, condition, values, held ? &*held : nullptr},
                                   [this] { return m_buffers->nextRowId(); }, &error);
    if (!read) {
        // A failed read leaves the list empty, not with its former rows. This comes before
        // failDb(), so the error handler already finds the list in that state.
        m_buffers->replaceAll({});
        setCurrent(0);
        error.reading = true;
        return failDb(error);
    }
    std::vector<std::unique_ptr<StoreRow>>& rows = read->rows;
    // Without held rows to read against, the filter and sort are worked out on the rows read,
    // once: to tell whether they are the rows held, and to arrange them when they are not.
    ReadArrangement arranged;
    if (!held)
        arranged = arrangementOf(rows);
    // When `held` is set, `arranged` stays empty. That fits the steps below as well, since held
    // rows are only given when there is neither filter nor sort.
    if (read->asHeld || (!held && holdsAlready(rows, arranged))) {
        rows.clear();
        m_buffers->keepReadRows();
        setCurrent(rowCount() > 0 ? 1 : 0);
        return rowCount();
    }
    // All the rows go in first, in the order read, because the verdicts match them by position.
    // The sort order in turn counts only the rows the filter left, so it can be applied only after
    // the filter.
    m_buffers->replaceAll(std::move(rows));
    if (m_buffers->filter.expression)
        m_buffers->applyFilter(arranged.keep);
    if (!arranged.order.empty())
        m_buffers->reorderPrimary(arranged.order);
    setCurrent(rowCount() > 0 ? 1 : 0);
    return rowCount();
}

// Answers the held rows if they can be compared one by one with a running query: no filter or sort
// is set, no row is hidden by an earlier filter, and each row is unchanged since it was read.
// Otherwise no value, which sends retrieveRows() to the comparison after reading.
std::optional<std::vector<StoreRow*>> ListStore::rowsAsTheQueryGivesThem() const
{
    const bool arranged = m_buffers->filter.expression || (m_buffers->sort.spec && !m_buffers->sort.spec->isEmpty());
    if (m_definition->source != ListDefinition::Source::Query || arranged || filteredCount() > 0 || !mayKeepReadRows())
        return std::nullopt;
    std::vector<StoreRow*> held = m_buffers->shownAndFiltered();
    for (const StoreRow* row : held) {
        if (!row->isAsRead() || row->buffer() != Buffer::Primary)
            return std::nullopt;
    }
    return held;
}

// Works out filter and sort on rows that are in no buffer yet. `keep` goes by place among all the
// rows read, `order` by number among those let through: of five rows with the second and fourth
// refused, the first, third and fifth are numbered 1, 2 and 3 for the sort.
ReadArrangement ListStore::arrangementOf(const std::vector<std::unique_ptr<StoreRow>>& read) const
{
    std::vector<StoreRow*> rows;
    rows.reserve(read.size());
    for (const std::unique_ptr<StoreRow>& row : read)
        rows.push_back(row.get());
    ReadArrangement arranged;
    if (m_buffers->filter.expression)
        arranged.keep = filterVerdicts(rows);
    std::vector<StoreRow*> let;
    for (size_t i = 0; i < rows.size(); ++i) {
        if (arranged.lets(i))
            let.push_back(rows[i]);
    }
    arranged.order = sortedOrder(let);
    return arranged;
}

// Rows waiting in the Delete buffer, or a pendingMark other than 0, also force a full exchange,
// since the list then holds more than what was read.
bool ListStore::mayKeepReadRows() const
{
    // A computed value that reads more than the rows may differ although they are the same.
    return m_buffers->pendingMark == 0 && m_buffers->count(Buffer::Delete) == 0 && m_definition->computesReadOnlyRows();
}

bool ListStore::holdsAlready(const std::vector<std::unique_ptr<StoreRow>>& read, const ReadArrangement& arranged) const
{
    // Rows hidden by the filter count as well, because the query brings them again: 8 shown and 2
    // filtered can only match 10 read. The cheap count spares the comparison of values in most
    // other cases.
    if (!mayKeepReadRows() || size_t(rowCount() + filteredCount()) != read.size())
        return false;
    return holdsReadRows(m_buffers->shownAndFiltered(), read, arranged);
}

// Empties the rows but leaves the filter and sort in the buffers, so the next retrieval applies
// them again.
int ListStore::reset()
{
    m_buffers->replaceAll({});
    setCurrent(0);
    return 1;
}

// Includes rows hidden by the filter, as their changes are still to be written. Rows in the Delete
// buffer are not counted.
int ListStore::modifiedCount() const
{
    int count = 0;
    for (const StoreRow* row : m_buffers->shownAndFiltered()) {
        const RowStatus status = row->status();
        if (status == RowStatus::NewModified || status == RowStatus::DataModified)
            ++count;
    }
    return count;
}

// Makes a row that is in no buffer yet; the caller fills it and hands it over. Columns without an
// initial value hold an empty value.
std::unique_ptr<StoreRow> ListStore::newRow(bool withInitialValues)
{
    std::vector<rt::Value> values(m_definition->columns.size());
    if (withInitialValues) {
        for (size_t i = 0; i < values.size(); ++i) {
            if (m_definition->columns[i].initial)
                values[i] = *m_definition->columns[i].initial;
        }
    }
    return StoreRow::make(m_buffers->nextRowId(), std::move(values), true);
}

int ListStore::insertRow(int before)
{
    if (before < 0 || before > rowCount() + 1)
        return fail("InsertRow: there is no row " + QString::number(before));
    // 0 appends: with 5 rows both 0 and 6 give row 6. The current row is kept by id, so it stays
    // the same row even when the new one pushes it down.
    const int at = before == 0 ? rowCount() + 1 : before;
    m_buffers->insert(Buffer::Primary, at, newRow(true));
    return at;
}

// Column numbers are checked before anything is made, so a wrong one adds no row. A value its
// column refuses does not stop the work: all the rows are added, that cell keeps its initial
// value, and the answer is -1 with the first refusal as the reason.
int ListStore::appendRows(const std::vector<int>& columns,
                          const std::vector<std::vector<std::optional<rt::Value>>>& rows)
{
    for (int column : columns)
        if (column < 1 || column > columnCount())
            return fail("SetItem: there is no column " + QString::number(column));
    QString refused;
    std::vector<std::unique_ptr<StoreRow>> made;
    made.reserve(rows.size());
    for (const std::vector<std::optional<rt::Value>>& values : rows) {
        std::unique_ptr<StoreRow> row = newRow(true);
        // A row may bring fewer values than there are columns; the rest, like values left unset,
        // keep the column's initial value.
        for (size_t i = 0; i < columns.size() && i < values.size(); ++i) {
            if (!values[i])
                continue;
            const ListColumn& target = m_definition->columns[columns[i] - 1];
            if (const std::optional<rt::Value> typed = target.type.coerceEntered(*values[i]))
                row->set(columns[i] - 1, *typed);
            else if (refused.isEmpty())
                refused = refusalOf(*values[i], target);
        }
        made.push_back(std::move(row));
    }
    insertRows(std::move(made), 0, Buffer::Primary);
    return refused.isEmpty() ? 1 : fail(refused);
}

int ListStore::deleteRow(int row)
{
    if (row == 0)
        row = getRow();
    if (row < 1 || row > rowCount())
        return fail("DeleteRow: there is no row " + QString::number(row));
    // Asked before the row is taken, since afterwards getRow() would already answer with the row
    // that moved into its place.
    const bool wasCurrent = row == getRow();
    std::unique_ptr<StoreRow> taken = m_buffers->take(Buffer::Primary, row);
    // A row the database never held leaves no trace, unless an update not yet
    // settled inserted it.
    if (!taken->isNew() || taken->isPendingInsert())
        m_buffers->insert(Buffer::Delete, m_buffers->count(Buffer::Delete) + 1, std::move(taken));
    // The row that moved up becomes current, or the new last one: deleting row 5 of 5 makes row 4
    // current, deleting the only row gives 0. getRow() would settle on the same row, but
    // setCurrent() also tells the windows.
    if (wasCurrent)
        setCurrent(std::min(row, rowCount()));
    return 1;
}

// Drops the rows outright: they do not enter the Delete buffer, so an update has nothing to delete
// for them.
int ListStore::rowsDiscard(int first, int last, Buffer buffer)
{
    if (first < 1 || last < first || last > m_buffers->count(buffer))
        return fail(QStringLiteral("RowsDiscard: the rows are out of range"));
    // From the last to the first, so that taking one row does not shift the numbers of those still
    // to be taken.
    for (int row = last; row >= first; --row)
        m_buffers->take(buffer, row);
    return 1;
}

rt::Value ListStore::item(int row, int column, Buffer buffer, bool original) const
{
    const StoreRow* target = m_buffers->row(buffer, row);
    if (!target || column < 1 || column > columnCount())
        return {};
    return original ? target->original(column - 1) : target->value(column - 1);
}

// Reads computed fields as well as columns. `original` has no effect on a computed field, which is
// always worked out from the present values.
rt::Value ListStore::item(int row, QStringView name, Buffer buffer, bool original) const
{
    const int index = columnIndex(name);
    if (index < 0)
        return {};
    if (index < columnCount())
        return item(row, index + 1, buffer, original);
    if (buffer == Buffer::Primary)
        return m_context.value(row, index);
    // The store's own context sees only the primary rows, so another buffer needs one of its own.
    // It has no current row or group hooks.
    ListRowsContext other = contextOver(&m_buffers->rowsOf(buffer));
    return other.value(row, index);
}

int ListStore::setItem(int row, int column, const rt::Value& value, Buffer buffer)
{
    if (!m_buffers->row(buffer, row))
        return fail("SetItem: there is no row " + QString::number(row));
    if (column < 1 || column > columnCount())
        return fail("SetItem: there is no column " + QString::number(column));
    const ListColumn& target = m_definition->columns[column - 1];
    // A value with more digits than the column keeps would be stored as another number.
    const std::optional<rt::Value> typed = target.type.coerceEntered(value);
    if (!typed) {
        // Kept for acceptText(): when this call comes from a rule run by an edit, the refusal of
        // the edit can name the column and value that did not fit.
        m_notHeld = NotHeldValue{column, value};
        return fail(refusalOf(value, target));
    }
    m_buffers->setValue(buffer, row, column - 1, *typed);
    return 1;
}

int ListStore::setItem(int row, QStringView name, const rt::Value& value, Buffer buffer)
{
    const int column = columnNumber(name);
    if (column == 0)
        return fail("SetItem: no column is named '" + name.toString() + "'");
    return setItem(row, column, value, buffer);
}

// Writes several columns of a row or none: every name and value is checked in a first pass, and
// only then is anything stored.
int ListStore::setItems(int row, const std::vector<std::pair<QStringView, rt::Value>>& values, Buffer buffer)
{
    if (!m_buffers->row(buffer, row))
        return fail("SetItem: there is no row " + QString::number(row));
    std::vector<std::pair<int, rt::Value>> typed;
    typed.reserve(values.size());
    for (const auto& [name, value] : values) {
        const int column = columnNumber(name);
        if (column == 0)
            return fail("SetItem: no column is named '" + name.toString() + "'");
        const ListColumn& target = m_definition->columns[column - 1];
        std::optional<rt::Value> entered = target.type.coerceEntered(value);
        if (!entered) {
            m_notHeld = NotHeldValue{column, value};
            return fail(refusalOf(value, target));
        }
        typed.emplace_back(column - 1, std::move(*entered));
    }
    for (const auto& [column, value] : typed)
        m_buffers->setValue(buffer, row, column, value);
    return 1;
}

// A row that does not exist answers NotModified, just as an untouched one does.
RowStatus ListStore::rowStatus(int row, Buffer buffer) const
{
    const StoreRow* target = m_buffers->row(buffer, row);
    return target ? target->status() : RowStatus::NotModified;
}

bool ListStore::isItemModified(int row, int column, Buffer buffer) const
{
    const StoreRow* target = m_buffers->row(buffer, row);
    return target && column >= 1 && column <= columnCount() && target->isModified(column - 1);
}

int ListStore::setRowStatus(int row, RowStatus status, Buffer buffer)
{
    StoreRow* target = m_buffers->row(buffer, row);
    if (!target)
        return fail("SetItemStatus: there is no row " + QString::number(row));
    target->setStatus(status);
    return 1;
}

// Turns the answer of the error handler into the result of the edit. No value means the text is to
// be taken after all, and acceptText() goes on to store it. Without a handler the answer is 0, the
// default case.
std::optional<EditResult> ListStore::refuseText(int row, int column, const QString& text)
{
    const int answer = m_itemError ? m_itemError(row, column, text) : 0;
    switch (answer) {
    case 1: return EditResult{false, false, false};
    case 2: return std::nullopt;
    case 3: return EditResult{false, true, false};
    default: return EditResult{false, false, true};
    }
}

// Takes text typed into a primary cell: it is converted, the change rule is asked, and only then
// is the value stored and itemChanged emitted. Text that cannot be converted goes straight to
// refuseText() without asking the rule.
EditResult ListStore::acceptText(int row, int column, const QString& text)
{
    if (!m_buffers->row(Buffer::Primary, row) || column < 1 || column > columnCount())
        return {false, true, false};
    const ListColumn& target = m_definition->columns[column - 1];
    // More digits than the column keeps would be stored as another number.
    std::optional<rt::Value> value = target.type.coerceEntered(rt::Value(text));
    auto refused = [&] { return refuseText(row, column, text); };
    if (!value) {
        if (std::optional<EditResult> result = refused())
            return *result;
        value = rt::Value();   // taken after all: what cannot be read is no value
    } else {
        // The value already held counts as accepted, with no rule run, nothing written and no
        // signal.
        if (*value == item(row, column))
            return {true, true, false};
        // A value the rule worked out and wrote finds no room: the refusal names it.
        m_notHeld.reset();
        // The rule runs before the value is stored, so it still reads the old one from the cell.
        // Answer 2 rejects the text without asking the error handler; answer 1 asks it, and it may
        // still let the text through.
        const int answer = m_itemChanged ? m_itemChanged(row, column, text) : 0;
        // Taken and cleared in one step, so that a value refused during this edit is not reported
        // with a later one.
        const std::optional<NotHeldValue> notHeld = std::exchange(m_notHeld, std::nullopt);
        if (answer == 2)
            return {false, true, false};
        if (answer == 1) {
            if (std::optional<EditResult> result = refused()) {
                result->notHeld = notHeld;
                return *result;
            }
        }
    }
    m_buffers->setValue(Buffer::Primary, row, column - 1, *value);
    emit itemChanged(row, column);
    return {true, true, false};
}

// Returns 1 when the updater ran through and then clears the last database error, so an earlier
// failure is not read as one of this update.
int ListStore::update(const MovedValues& moved)
{
    if (!m_definition->isUpdatable())
        return fail(m_definition->name + " has no update table");
    if (!m_transaction)
        return fail(m_definition->name + ": no transaction to update with");
    StoreUpdater updater(*m_definition, *m_buffers, *m_transaction, moved);
    updater.setObserver(&m_statementObserver);
    DbError error;
    if (updater.run(&error) < 0)
        return failDb(error);
    m_lastDbError = DbError();
    return 1;
}

// Takes the present state as written: shown and filtered rows become unmodified, the Delete buffer
// is emptied, and pendingMark goes back to 0, without which mayKeepReadRows() would go on
// refusing.
void ListStore::resetUpdate()
{
    for (StoreRow* row : m_buffers->shownAndFiltered()) {
        row->confirmWritten();
        row->setStatus(RowStatus::NotModified);
    }
    while (m_buffers->count(Buffer::Delete) > 0)
        m_buffers->take(Buffer::Delete, 1);
    m_buffers->pendingMark = 0;
}

void ListStore::discardUpdate()
{
    StoreUpdater::discard(*m_buffers);
}

// Builds a context over any list of rows, for work that m_context, bound to the primary rows,
// cannot do. It keeps only the pointer, so `rows` must outlive it. Only describe() is hooked up,
// and its aggregate cache is its own, apart from that of the store.
ListRowsContext ListStore::contextOver(const std::vector<StoreRow*>* rows) const
{
    ListRowsContext context(m_definition.get(), rows, m_buffers->versionPointer());
    ListRowsContext::Hooks hooks;
    hooks.describe = [this](const QString& request) { return m_describe ? m_describe(request) : QStringLiteral("!"); };
    context.setHooks(std::move(hooks));
    return context;
}

// Only stores the filter; the shown rows change with the next filter() or retrieval. A blank
// expression removes it, and rows hidden before stay hidden until filter() runs. One that does not
// compile leaves the former filter in force.
int ListStore::setFilter(const QString& expression)
{
    if (expression.trimmed().isEmpty()) {
        m_buffers->filter = {};
        return 1;
    }
    auto compiled = rt::expr::Expression::compile(expression, m_definition->names(), m_definition->functions);
    if (!compiled.ok())
        return fail("SetFilter: " + compiled.error().toString());
    m_buffers->filter = {expression, compiled.value(), m_definition};
    return 1;
}

// The places of `rows` in the order the rows were made, which is the order they lie in
// memory: after a sort, evaluating in the shown order would jump across the heap at every
// row. The answer of an expression at a row does not depend on when it is asked.
namespace {
// Sorts by id without comparing, by laying the places out in a table. Ids 14, 10, 11 give first =
// 10 and span = 5, the table 1, 2, -1, -1, 0, and so the order 1, 2, 0.
std::vector<int> orderOfMaking(const std::vector<StoreRow*>& rows)
{
    std::vector<int> order(rows.size());
    std::iota(order.begin(), order.end(), 0);
    if (rows.size() < 2)
        return order;
    const auto [lowest, highest] = std::minmax_element(
        rows.begin(), rows.end(), [](const StoreRow* a, const StoreRow* b) { return a->id() < b->id(); });
    const quint64 first = (*lowest)->id();
    const quint64 span = (*highest)->id() - first + 1;
    // Ids are unique; far apart (rows of many retrievals mixed), the shown order stays.
    if (span > 4 * quint64(rows.size()))
        return order;
    std::vector<int> placeOfId(size_t(span), -1);
    for (size_t i = 0; i < rows.size(); ++i)
        placeOfId[size_t(rows[i]->id() - first)] = int(i);
    order.clear();
    for (int place : placeOfId) {
        if (place >= 0)
            order.push_back(place);
    }
    return order;
}
} // namespace

// Answers one verdict per place in `rows`, whatever order they are evaluated in; without a filter
// every row is kept. Aggregates in the filter see all the rows given, not just those let through.
std::vector<bool> ListStore::filterVerdicts(const std::vector<StoreRow*>& rows) const
{
    std::vector<bool> keep(rows.size(), true);
    const RowBuffers::CompiledFilter& filter = m_buffers->filter;
    if (filter.expression) {
        ListRowsContext context = contextOver(&rows);
        // The expression is evaluated with the definition it was compiled against, which may no
        // longer be the store's after replaceDefinition().
        context.setDefinition(filter.definition.get());
        for (int i : orderOfMaking(rows))
            keep[size_t(i)] = filter.expression->isTrue(context, i + 1);
    }
    return keep;
}

int ListStore::filter()
{
    // Rows hidden earlier are judged again with the shown ones, so a looser filter brings them
    // back. The verdicts go by place in this list, so the rows must not change between the two
    // calls.
    m_buffers->applyFilter(filterVerdicts(m_buffers->shownAndFiltered()));
    // Rows shown again after a filter that had left none: the first of them becomes current,
    // as after a retrieval, so that the list never shows rows without a current one.
    if (getRow() == 0 && rowCount() > 0)
        setCurrent(1);
    return 1;
}

// Only stores the criteria; sort() or a retrieval arranges the rows. Criteria that do not parse
// leave the former sort in place.
int ListStore::setSort(const QString& criteria)
{
    auto spec = rt::expr::SortSpec::parse(criteria, m_definition->names(), m_definition->functions);
    if (!spec.ok())
        return fail("SetSort: " + spec.error().toString());
    m_buffers->sort = {criteria, spec.value(), m_definition};
    return 1;
}

// Answers row numbers counted from 1 in their new order: values 30, 10, 20 sorted upwards give 2,
// 3, 1. An empty answer means there is nothing to rearrange, and callers then leave the rows
// alone.
std::vector<int> ListStore::sortedOrder(const std::vector<StoreRow*>& rows) const
{
    const RowBuffers::CompiledSort& sort = m_buffers->sort;
    if (!sort.spec || sort.spec->isEmpty() || rows.size() < 2)
        return {};
    ListRowsContext context = contextOver(&rows);
    context.setDefinition(sort.definition.get());
    std::vector<int> numbers(rows.size());
    std::iota(numbers.begin(), numbers.end(), 1);
    return rt::expr::RowSorter::sorted(*sort.spec, context, std::move(numbers));
}

int ListStore::sort()
{
    std::vector<int> order = sortedOrder(m_buffers->primary());
    if (!order.empty())
        m_buffers->reorderPrimary(order);
    return 1;
}

// Searches the primary rows only. An expression that does not compile answers -1 and leaves its
// reason with fail().
int ListStore::find(const QString& expression, int start, int end) const
{
    auto compiled = rt::expr::Expression::compile(expression, m_definition->names(), m_definition->functions);
    if (!compiled.ok())
        return fail("Find: " + compiled.error().toString());
    return rt::expr::RowSearch::find(compiled.value(), m_context, start, end);
}

// Lets `secondary` show the rows of this store. Filter and sort belong to the buffers and so are
// shared too, while the current row stays separate for each store.
int ListStore::shareData(ListStore& secondary)
{
    if (&secondary == this)
        return fail(QStringLiteral("ShareData: a store cannot share with itself"));
    if (m_sharePrimary)
        return fail(QStringLiteral("ShareData: this store shows the rows of another"));
    if (!sameColumns(*m_definition, *secondary.m_definition))
        return fail("ShareData: the columns of " + secondary.m_definition->name + " differ from those of "
                    + m_definition->name);
    // Releases the secondary from a former primary, or releases its own secondaries. Sharing thus
    // stays one level deep, and sharing twice with the same store does not list it twice.
    secondary.shareDataOff();
    secondary.m_sharePrimary = this;
    m_shareSecondaries.push_back(&secondary);
    // The buffers themselves are not reset, only exchanged for this one store, so the secondary
    // has to announce the reset to its windows itself.
    emit secondary.rowsAboutToBeReset();
    secondary.bindBuffers(m_buffers);
    emit secondary.rowsReset();
    secondary.setCurrent(rowCount() > 0 ? 1 : 0);
    return 1;
}

// Works from either side: a secondary leaves its primary, while a primary lets all its secondaries
// go and keeps the rows. With nothing shared it does nothing and still answers 1.
int ListStore::shareDataOff()
{
    if (m_sharePrimary) {
        auto& siblings = m_sharePrimary->m_shareSecondaries;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
        leaveSharing(true);
        return 1;
    }
    for (ListStore* secondary : m_shareSecondaries)
        secondary->leaveSharing(true);
    m_shareSecondaries.clear();
    return 1;
}

// Gives a former secondary empty buffers of its own, without filter or sort. Taking it off the
// primary's list is left to the caller, which may be walking that list.
void ListStore::leaveSharing(bool tellCurrentRow)
{
    m_sharePrimary = nullptr;
    emit rowsAboutToBeReset();
    bindBuffers(std::make_shared<RowBuffers>());
    m_buffers->filter = {};
    m_buffers->sort = {};
    if (tellCurrentRow) {
        emit rowsReset();
        setCurrent(0);
        return;
    }
    // Does what setCurrent(0) does, apart from the signal for the current row.
    m_currentId = 0;
    m_currentHint = 0;
    m_context.invalidate();
    emit rowsReset();
}

int ListStore::insertRows(std::vector<std::unique_ptr<StoreRow>> rows, int before, Buffer to)
{
    const int count = m_buffers->count(to);
    // A place outside the rows means the end: with 3 rows, 0 and 9 both become 4, while 2 stays 2.
    m_buffers->insert(to, before < 1 || before > count ? count + 1 : before, std::move(rows));
    return 1;
}

// Rows that stay within the same buffers, even when moved to a store sharing them, move as they
// are and keep their ids. Into other buffers they arrive as new copies, and the source rows are
// dropped without entering its Delete buffer.
int ListStore::rowsMove(int first, int last, Buffer from, ListStore& target, int before, Buffer to)
{
    if (first < 1 || last < first || last > m_buffers->count(from))
        return fail(QStringLiteral("RowsMove: the rows are out of range"));
    if (&target != this && !sameColumns(*m_definition, *target.m_definition))
        return fail("RowsMove: the columns of " + target.m_definition->name + " differ from those of "
                    + m_definition->name);
    const bool sameRows = target.m_buffers == m_buffers;
    // Moving into Delete follows the rule of deleteRow(): a new row simply goes, unless a pending
    // update inserted it. `before` is not used, and rows 2 to 4 arrive in the order 4, 3, 2.
    if (sameRows && to == Buffer::Delete && from != Buffer::Delete) {
        for (int row = last; row >= first; --row) {
            std::unique_ptr<StoreRow> taken = m_buffers->take(from, row);
            if (!taken->isNew() || taken->isPendingInsert())
                m_buffers->insert(Buffer::Delete, m_buffers->count(Buffer::Delete) + 1, std::move(taken));
        }
        return 1;
    }
    std::vector<std::unique_ptr<StoreRow>> moved;
    // Takes the same number each time, because the next row moves up into it.
    for (int row = first; row <= last; ++row)
        moved.push_back(m_buffers->take(from, first));
    if (sameRows) {
        // `before` was counted with the moved rows still in place. Moving rows 2 to 3 before row 5
        // leaves the old rows 1, 4 and 5, where the old row 5 is now number 3, which is 5 - 2.
        if (from == to && before > last)
            before -= last - first + 1;
        return insertRows(std::move(moved), before, to);
    }
    std::vector<std::unique_ptr<StoreRow>> arriving;
    // Ids are given out by each RowBuffers on its own, so an arriving row needs one from the
    // target to stay unique there.
    for (const std::unique_ptr<StoreRow>& row : moved)
        arriving.push_back(row->copyAsNew(target.m_buffers->nextRowId()));
    return target.insertRows(std::move(arriving), before, to);
}

int ListStore::rowsCopy(int first, int last, Buffer from, ListStore& target, int before, Buffer to) const
{
    if (first < 1 || last < first || last > m_buffers->count(from))
        return fail(QStringLiteral("RowsCopy: the rows are out of range"));
    if (&target != this && !sameColumns(*m_definition, *target.m_definition))
        return fail("RowsCopy: the columns of " + target.m_definition->name + " differ from those of "
                    + m_definition->name);
    // All the copies are made before any is inserted; copying within one buffer would otherwise
    // shift the rows still to be read.
    std::vector<std::unique_ptr<StoreRow>> copies;
    for (int row = first; row <= last; ++row)
        copies.push_back(m_buffers->row(from, row)->copyAsNew(target.m_buffers->nextRowId()));
    return target.insertRows(std::move(copies), before, to);
}

// The whole text is read before the first row is added, so text that cannot be read adds none.
// Fields without a value keep the column's initial value. Answers the number of rows added.
int ListStore::importText(const QString& text, int firstColumn)
{
    QString error;
    const std::optional<TextImport::Rows> read = TextImport::read(text, *m_definition, firstColumn - 1, &error);
    if (!read)
        return fail("ImportFile: " + error);
    for (const auto& values : read->rows) {
        std::unique_ptr<StoreRow> row = newRow(true);
        for (size_t column = 0; column < values.size(); ++column) {
            if (values[column])
                row->set(int(column), *values[column]);
        }
        m_buffers->insert(Buffer::Primary, rowCount() + 1, std::move(row));
    }
    return int(read->rows.size());
}

int ListStore::importFile(const QString& path, int firstColumn)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return fail("ImportFile: cannot read " + path + ": " + file.errorString());
    // The bytes are taken as GBK, whatever the file holds; there is no detection of another
    // encoding.
    return importText(rt::text::fromGbk(file.readAll()), firstColumn);
}

// Drops groups and aggregates although the version of the rows has not moved; they are worked out
// again when next asked for.
int ListStore::groupCalc()
{
    m_groups.invalidate();
    m_context.invalidate();
    return 1;
}

std::vector<rt::expr::RowRange> ListStore::groups(int level) const
{
    return m_groups.groups(*m_definition, m_context, m_buffers->version(), level);
}

// The current row is remembered by id, so it follows its row through sorts and insertions. The
// number is cached per version of the buffers; when that has moved on, the last known place is
// tried before searching for the id. No signal is sent from here, even when another row becomes
// current.
int ListStore::getRow() const
{
    if (m_currentId == 0)
        return 0;
    if (m_currentCacheVersion == m_buffers->version())
        return m_currentCache;
    const StoreRow* hinted = m_buffers->row(Buffer::Primary, m_currentHint);
    int row = hinted && hinted->id() == m_currentId ? m_currentHint : m_buffers->primaryRowOf(m_currentId);
    if (row == 0) {
        // The current row left the primary buffer: the row that took its place is current.
        row = std::min(std::max(m_currentHint, 1), rowCount());
        // In an emptied list `row` is 0 and the id goes to 0 too, so there is no current row until
        // setCurrent() names one.
        m_currentId = row > 0 ? m_buffers->row(Buffer::Primary, row)->id() : 0;
    }
    m_currentHint = row;
    m_currentCache = row;
    m_currentCacheVersion = m_buffers->version();
    return row;
}

// Any number without a primary row, 0 included, means no current row. The signal goes out even
// when the number is unchanged, as after a retrieval, where the same number may stand for another
// row.
void ListStore::setCurrent(int row)
{
    const StoreRow* target = m_buffers->row(Buffer::Primary, row);
    m_currentId = target ? target->id() : 0;
    m_currentHint = target ? row : 0;
    m_currentCacheVersion = ~quint64(0);
    // Cached aggregates may depend on the current row, which the version of the rows does not
    // count.
    m_context.invalidate();
    emit currentRowChanged(target ? row : 0);
}

int ListStore::setRow(int row)
{
    if (row < 1 || row > rowCount())
        return fail("SetRow: there is no row " + QString::number(row));
    if (row != getRow())
        setCurrent(row);
    return 1;
}

QString ListStore::getColumnName() const
{
    return m_currentColumn >= 1 && m_currentColumn <= columnCount() ? m_definition->columns[m_currentColumn - 1].name
                                                                    : QString();
}

int ListStore::setColumn(int column)
{
    if (column < 1 || column > columnCount())
        return fail("SetColumn: there is no column " + QString::number(column));
    if (column != m_currentColumn) {
        m_currentColumn = column;
        emit currentColumnChanged(column);
    }
    return 1;
}

int ListStore::setColumn(QStringView name)
{
    const int column = columnNumber(name);
    if (column == 0)
        return fail("SetColumn: no column is named '" + name.toString() + "'");
    return setColumn(column);
}

// 0 stands for no row, here and in the remembered current row, so no row may have it as its id.
quint64 ListStore::rowId(int row, Buffer buffer) const
{
    const StoreRow* target = m_buffers->row(buffer, row);
    return target ? target->id() : 0;
}

int ListStore::rowFromId(quint64 id, Buffer buffer) const
{
    const std::vector<StoreRow*>& rows = m_buffers->rowsOf(buffer);
    for (size_t i = 0; i < rows.size(); ++i) {
        if (rows[i]->id() == id)
            return int(i) + 1;
    }
    return 0;
}

// Row 0 means all rows. The selection is kept by id, so it stays with its rows when they are
// sorted or moved within the buffers.
int ListStore::selectRow(int row, bool select)
{
    if (row == 0) {
        if (select) {
            // Selecting all reaches only the rows shown, whereas clearing also forgets those the
            // filter hides.
            for (const StoreRow* each : m_buffers->rowsOf(Buffer::Primary))
                m_selected.insert(each->id());
        } else {
            m_selected.clear();
        }
    } else {
        const StoreRow* target = m_buffers->row(Buffer::Primary, row);
        if (!target)
            return fail("SelectRow: there is no row " + QString::number(row));
        if (select)
            m_selected.insert(target->id());
        else
            m_selected.erase(target->id());
    }
    emit selectionChanged();
    return 1;
}

bool ListStore::isSelected(int row) const
{
    const StoreRow* target = m_buffers->row(Buffer::Primary, row);
    return target && m_selected.count(target->id()) > 0;
}

// Compiles the expression anew at each call. A compile error answers an empty value and goes only
// to `error`; unlike find(), it leaves the store's last error alone.
rt::Value ListStore::evaluate(const QString& expression, int row, QString* error) const
{
    auto compiled = rt::expr::Expression::compile(expression, m_definition->names(), m_definition->functions);
    if (!compiled.ok()) {
        if (error)
            *error = compiled.error().toString();
        return {};
    }
    return compiled.value().evaluate(m_context, row);
}

void ListStore::setDescribeHandler(std::function<QString(const QString& request)> handler)
{
    m_describe = std::move(handler);
    // Aggregates may have been worked out with the former handler's answers, and changing the
    // handler does not move the version.
    m_context.invalidate();
}

void ListStore::setLookupDisplayHandler(std::function<QString(int row, int column)> handler)
{
    m_lookupDisplay = std::move(handler);
    m_context.invalidate();
}

} // namespace rt::list
