#pragma once

// Qt's headers first: moc reads this header and trips over <compare> read before them.
#include <QObject>

#include <optional>
#include <vector>

#include "db_error.h"
#include "moved_value.h"
#include "edit_result.h"
#include "group_index.h"
#include "list_rows_context.h"
#include "row_buffers.h"
#include "row_status.h"
#include "update_statement.h"
#include "db/sql_params.h"
#include "list/def/list_definition.h"
#include "list/expr/row_range.h"

#include <QList>
#include <QString>
#include <QStringView>

#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <utility>
#include <vector>

namespace rt {
class Transaction;
}

namespace rt::list {

struct ReadArrangement;

class DefinitionLibrary;

// The data store of a list: the rows of one definition, apart from any widget.
// Grids, forms and reports present it; a non-visual data store is the same class
// without a view.
//
// Rows and columns are numbered from 1 (columns in the definition's order); a
// column may also be named, a computed field only by name. Row 0 stands for the
// current row where the scripts pass it (DeleteRow(0)) and for "none" where a row
// is answered (GetRow, Find). Every operation answers 1 (or a count, or a row) on
// success and -1 on failure, with the reason in lastError(); nothing throws.
//
// Values are held in the column's type (ColumnType::coerce); SetItem refuses a
// value that is not of it. A store on an external definition holds the
// definition's stored rows from the start.
class ListStore : public QObject {
    Q_OBJECT

public:
    // A script's answer to itemchanged: 0 accept, 1 refuse and keep the focus,
    // 2 refuse and let the focus move. To itemerror: 0 refuse with the message,
    // 1 refuse silently, 2 take the value after all, 3 refuse and let the focus move.
    using ItemChangedHandler = std::function<int(int row, int column, const QString& text)>;
    using ItemErrorHandler = std::function<int(int row, int column, const QString& text)>;
    using DbErrorHandler = std::function<void(const DbError& error)>;
    using StatementObserver = std::function<void(const UpdateStatement& statement)>;

    explicit ListStore(std::shared_ptr<const ListDefinition> definition, QObject* parent = nullptr);
    ~ListStore() override;

    // A store on the definition `name` of `library`; null, with the reason, when it does not load.
    static std::unique_ptr<ListStore> create(DefinitionLibrary& library, const QString& name, QString* error);

    const ListDefinition& definition() const { return *m_definition; }
    const std::shared_ptr<const ListDefinition>& sharedDefinition() const { return m_definition; }
    // Another definition (a DataObject switch): the rows, the filter and the sort
    // start over from it, and sharing ends.
    void setDefinition(std::shared_ptr<const ListDefinition> definition);
    // A changed form of this store's definition (Modify, another SELECT): the rows
    // stay. -1 when its columns are not the same in number and type.
    int replaceDefinition(std::shared_ptr<const ListDefinition> definition);

    void setTransaction(rt::Transaction* transaction) { m_transaction = transaction; }
    rt::Transaction* transaction() const { return m_transaction; }

    int columnCount() const { return int(m_definition->columns.size()); }
    int columnNumber(QStringView name) const;       // 0 when no column is named so

    // Rows that read back exactly as held (as many, equal values, in the order the filter and
    // sort leave, none changed, nothing deleted) stay as they are: the row objects, their ids
    // and what is kept of them. The views are told rowsReread() in place of a reset; the
    // current row is set as after any retrieval.
    int retrieve(const QList<rt::Value>& arguments = {});
    // Retrieve with `condition` (SQL with its own :names, bound from
    // `conditionValues`) added to the query's conditions for this time only.
    int retrieveWith(const QString& condition, const rt::SqlParams& conditionValues,
                     const QList<rt::Value>& arguments = {});
    // Empties every buffer without a word to the database.
    int reset();

    int rowCount() const { return m_buffers->count(Buffer::Primary); }
    int filteredCount() const { return m_buffers->count(Buffer::Filter); }
    int deletedCount() const { return m_buffers->count(Buffer::Delete); }
    // NewModified and DataModified rows of the primary and filter buffers.
    int modifiedCount() const;

    // A new row before `before` (0 appends), with the initial values; its number.
    int insertRow(int before);
    // New rows appended in one run, as InsertRow(0) and a SetItem of each value given would
    // make them: row r takes rows[r][i], when it holds a value, into column columns[i]
    // (numbered from 1). A value its column cannot take leaves that cell as it starts and the
    // call fails after the rows are added; the rows added otherwise.
    [[nodiscard]] int appendRows(const std::vector<int>& columns, const std::vector<std::vector<std::optional<rt::Value>>>& rows);
    // A New or NewModified row is dropped, any other goes to the delete buffer.
    int deleteRow(int row);
    // Rows first..last of `buffer` are dropped, never to be written.
    int rowsDiscard(int first, int last, Buffer buffer);

    // Null for a row or column that does not exist.
    rt::Value item(int row, int column, Buffer buffer = Buffer::Primary, bool original = false) const;
    rt::Value item(int row, QStringView name, Buffer buffer = Buffer::Primary, bool original = false) const;
    // Sets a value as a script does: no itemchanged; the item becomes modified.
    [[nodiscard]] int setItem(int row, int column, const rt::Value& value, Buffer buffer = Buffer::Primary);
    [[nodiscard]] int setItem(int row, QStringView name, const rt::Value& value, Buffer buffer = Buffer::Primary);
    // SetItem of several named columns of one row as one: -1, and none of them set, when one
    // value is not of its column or a column is not there.
    [[nodiscard]] int setItems(int row, const std::vector<std::pair<QStringView, rt::Value>>& values,
                               Buffer buffer = Buffer::Primary);
    RowStatus rowStatus(int row, Buffer buffer = Buffer::Primary) const;
    bool isItemModified(int row, int column, Buffer buffer = Buffer::Primary) const;
    int setRowStatus(int row, RowStatus status, Buffer buffer = Buffer::Primary);

    // An edit of the views: the text typed into (row, column) is read as the
    // column's type; itemerror decides about text that is no value of it,
    // itemchanged about a changed value before it is taken. After it is taken the
    // store emits itemChanged. Text that leaves the value as it is raises nothing.
    void setItemChangedHandler(ItemChangedHandler handler) { m_itemChanged = std::move(handler); }
    void setItemErrorHandler(ItemErrorHandler handler) { m_itemError = std::move(handler); }
    [[nodiscard]] EditResult acceptText(int row, int column, const QString& text);
    // Refuses the text typed into (row, column) as no value of the column: itemerror decides
    // how; none when it takes the text after all.
    [[nodiscard]] std::optional<EditResult> refuseText(int row, int column, const QString& text);

    // Writes what changed; never commits. After the caller's COMMIT succeeded it
    // calls resetUpdate(); after a ROLLBACK it may call discardUpdate(), else the
    // next update finds the write rolled back and writes the same again. A row is
    // found by its key and the values its changed columns were read with, a value in
    // `moved` as moved; a row found nowhere fails with lastDbError().rowChanged.
    int update(const MovedValues& moved = {});
    // Every row as the database now holds it: nothing modified, nothing deleted.
    void resetUpdate();
    // The last update was rolled back: identities it read back leave the rows.
    void discardUpdate();
    void setStatementObserver(StatementObserver observer) { m_statementObserver = std::move(observer); }
    void setDbErrorHandler(DbErrorHandler handler) { m_dbErrorHandler = std::move(handler); }
    const DbError& lastDbError() const { return m_lastDbError; }
    const QString& lastError() const { return m_lastError; }

    // The filter and the sort are set, then applied; the empty text is none. A text
    // that does not compile is refused (-1) and the one before stays.
    int setFilter(const QString& expression);
    QString filterText() const { return m_buffers->filter.text; }
    // Evaluates the filter over the rows of the primary and filter buffers.
    int filter();
    int setSort(const QString& criteria);
    QString sortText() const { return m_buffers->sort.text; }
    int sort();
    // The first row from `start` to `end` where `expression` is true, 0 when none, -1 when it does not compile.
    int find(const QString& expression, int start, int end) const;

    // `secondary` shows this store's rows, in their order and filter, and what it
    // changes or adds is this store's; -1 when its columns differ in number or type.
    int shareData(ListStore& secondary);
    // A secondary leaves the sharing with no rows; the primary ends it for all. A primary
    // destroyed leaves its secondaries with no rows too, telling them no row focus change.
    int shareDataOff();
    bool isSharing() const { return m_sharePrimary || !m_shareSecondaries.empty(); }

    // Rows first..last of `from` go to `target` before row `before` (0 or past the
    // end appends) of buffer `to`. Within one store a row keeps its status (into
    // the delete buffer as DeleteRow takes it); in another it arrives NewModified.
    int rowsMove(int first, int last, Buffer from, ListStore& target, int before, Buffer to);
    // The same with copies, which arrive NewModified.
    int rowsCopy(int first, int last, Buffer from, ListStore& target, int before, Buffer to) const;

    // Rows from text, one a line, fields by tabs from column `firstColumn` on;
    // the rows imported (NewModified), or -1 and none when a field does not fit.
    [[nodiscard]] int importText(const QString& text, int firstColumn = 1);
    // The same from a GBK text file.
    [[nodiscard]] int importFile(const QString& path, int firstColumn = 1);

    // Groups again after rows were added or changed.
    int groupCalc();
    std::vector<rt::expr::RowRange> groups(int level) const;

    int getRow() const;
    int setRow(int row);
    int getColumn() const { return m_currentColumn; }
    QString getColumnName() const;
    int setColumn(int column);
    int setColumn(QStringView name);
    // A number for the row that stays with it through sorts, filters and moves in the store.
    quint64 rowId(int row, Buffer buffer = Buffer::Primary) const;
    int rowFromId(quint64 id, Buffer buffer = Buffer::Primary) const;
    // SelectRow: highlights a row, or takes its highlight off; row 0 stands for every row.
    // The highlight stays with its row through sorts, filters and moves in the store.
    int selectRow(int row, bool select);
    bool isSelected(int row) const;

    // The evaluation context of the primary rows, for the views and the scripts.
    const rt::expr::EvalContext& context() const { return m_context; }
    // Evaluate('…', row): null, with the reason, when the text does not compile.
    rt::Value evaluate(const QString& expression, int row, QString* error = nullptr) const;
    // What describe('…') answers inside expressions (the Describe of the views).
    void setDescribeHandler(std::function<QString(const QString& request)> handler);
    // The display of a drop-down cell; without it code tables answer, else the value.
    void setLookupDisplayHandler(std::function<QString(int row, int column)> handler);

signals:
    void rowsAboutToBeReset();
    void rowsReset();
    // A retrieval read the rows held: they stay, unchanged; what reads only them stands.
    void rowsReread();
    void rowsAboutToBeInserted(int first, int last);
    void rowsInserted(int first, int last);
    void rowsAboutToBeRemoved(int first, int last);
    void rowsRemoved(int first, int last);
    void valueChanged(int row, int column);
    // After an edit was taken into the row.
    void itemChanged(int row, int column);
    void currentRowChanged(int row);
    void currentColumnChanged(int column);
    void selectionChanged();
    void dbErrorOccurred(int sqlDbCode, const QString& text);

private:
    int fail(const QString& reason) const;
    int failDb(const DbError& error);
    int retrieveRows(const QList<rt::Value>& arguments, const QString& condition, const rt::SqlParams& values);
    void bindBuffers(std::shared_ptr<RowBuffers> buffers);
    // This secondary shows rows of its own again, none; the row focus change is told only
    // when a script ends the sharing.
    void leaveSharing(bool tellCurrentRow);
    void loadStoredRows();
    // Where the filter and sort put the rows read.
    ReadArrangement arrangementOf(const std::vector<std::unique_ptr<StoreRow>>& read) const;
    // The rows read, as `arranged` puts them, are those held.
    bool holdsAlready(const std::vector<std::unique_ptr<StoreRow>>& read, const ReadArrangement& arranged) const;
    // Per row, whether the filter lets it through; every row without a filter.
    std::vector<bool> filterVerdicts(const std::vector<StoreRow*>& rows) const;
    // The rows held, in the order a re-read of the query gives them when they are its rows
    // unchanged: none when a filter or sort arranges them, or a row is changed, written or deleted.
    std::optional<std::vector<StoreRow*>> rowsAsTheQueryGivesThem() const;
    // Nothing pending, deleted or computed beyond the rows keeps rows read back as they were
    // from being kept.
    bool mayKeepReadRows() const;
    // The 1-based numbers of `rows` in the sort's order; empty when nothing is sorted.
    std::vector<int> sortedOrder(const std::vector<StoreRow*>& rows) const;
    void startOver();
    std::unique_ptr<StoreRow> newRow(bool withInitialValues);
    // Columns alike in number and type: what sharing, moving and replacing a definition need.
    static bool sameColumns(const ListDefinition& a, const ListDefinition& b);
    int columnIndex(QStringView name) const;        // 0-based column or compute, -1
    void setCurrent(int row);
    void afterRowsChanged();
    int insertRows(std::vector<std::unique_ptr<StoreRow>> rows, int before, Buffer to);
    ListRowsContext contextOver(const std::vector<StoreRow*>* rows) const;

    std::shared_ptr<const ListDefinition> m_definition;
    std::shared_ptr<RowBuffers> m_buffers;
    ListRowsContext m_context;
    mutable GroupIndex m_groups;
    rt::Transaction* m_transaction = nullptr;

    // The current row by its id, found again after rows moved; the hint is its last number.
    mutable quint64 m_currentId = 0;
    mutable int m_currentHint = 0;
    mutable int m_currentCache = 0;
    mutable quint64 m_currentCacheVersion = ~quint64(0);
    int m_currentColumn = 0;
    std::set<quint64> m_selected;      // the highlighted rows by their ids

    ListStore* m_sharePrimary = nullptr;
    std::vector<ListStore*> m_shareSecondaries;

    ItemChangedHandler m_itemChanged;
    ItemErrorHandler m_itemError;
    DbErrorHandler m_dbErrorHandler;
    StatementObserver m_statementObserver;
    std::function<QString(const QString&)> m_describe;
    std::function<QString(int, int)> m_lookupDisplay;
    DbError m_lastDbError;
    mutable QString m_lastError;
    // The last value SetItem could not hold, while itemchanged runs.
    std::optional<NotHeldValue> m_notHeld;
};

} // namespace rt::list
