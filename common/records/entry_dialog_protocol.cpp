/*
 * Carries a record's key from a list window to its entry dialog and back, then brings the list up
 * to date. The list builds a request, which travels to the dialog through the runtime's message
 * object; the dialog prepares itself from it and answers with an st_return by the same way. In
 * both records lx tells what is meant: 1 adds and 2 modifies in a request, and 4 in a return means
 * closed without saving. The same RecordKey must serve both sides, since it selects the field that
 * is filled, read and searched.
 */
#include "entry_dialog_protocol.h"

#include "db/sql_params.h"
#include "list/expr/literal_quoting.h"
#include "list/instance/list_instance.h"
#include "list/store/list_store.h"
#include "list/views/list_control.h"
#include "ui/message.h"
#include "ui/message_box.h"
#include "ui/window.h"
#include "ui/window_functions.h"

#include <any>

namespace common {

namespace {

// The pointer refers into the store's own definition, so it must not outlive the store. Null means
// the key names a column this list does not have.
const rt::list::ListColumn* keyColumn(const rt::list::ListStore& store, const RecordKey& key)
{
    const int index = store.definition().columnIndex(key.column);
    if (index < 0 || index >= int(store.definition().columns.size()))
        return nullptr;
    return &store.definition().columns[size_t(index)];
}

rt::Value idValue(long long id)
{
    return qint64(id);
}

// A returned id may be absent; it becomes an empty value rather than 0, which would look like a
// real key.
rt::Value idValue(const std::optional<long long>& id)
{
    return id ? rt::Value(qint64(*id)) : rt::Value();
}

// One template serves both requests and returns, whose id types differ; the idValue overloads
// absorb that difference.
template <class Record>
rt::Value keyOf(const Record& record, RecordKey::Field field)
{
    switch (field) {
    case RecordKey::Field::Bh:
        return record.bh;
    case RecordKey::Field::Dh:
        return record.dh;
    case RecordKey::Field::Id:
        return idValue(record.id);
    }
    return {};
}

} // namespace

st_appstyle addRequest()
{
    st_appstyle request;
    request.lx = 1;
    return request;
}

std::optional<st_appstyle> modifyRequest(const rt::list::ListControl& list, const RecordKey& key)
{
    const rt::list::ListStore* store = list.store();
    if (!store || store->rowCount() < 1) {
        rt::messageBox(QStringLiteral("提示框"), QStringLiteral("无记录可修改!"));
        return std::nullopt;
    }
    int row = list.getRow();
    // Without a current row the first one is modified; the check above has made sure that it
    // exists.
    if (row < 1)
        row = 1;
    const rt::Value value = store->item(row, key.column);
    st_appstyle request;
    request.lx = 2;
    switch (key.field) {
    case RecordKey::Field::Bh:
        request.bh = value.toString();
        break;
    case RecordKey::Field::Dh:
        request.dh = value.toString();
        break;
    case RecordKey::Field::Id:
        request.id = value.toInteger();
        break;
    }
    return request;
}

st_return openEntryDialog(const QString& dialog, const st_appstyle& request)
{
    rt::openWithParm(dialog, std::any(request));
    // The reply is recognised by its type, so anything other than an st_return in the message
    // counts as no reply.
    if (const st_return* returned = rt::message().powerObject<st_return>())
        return *returned;
    st_return closedWithoutSaving;
    closedWithoutSaving.lx = 4;
    return closedWithoutSaving;
}

st_appstyle openingRequest()
{
    if (const st_appstyle* request = rt::message().powerObject<st_appstyle>())
        return *request;
    return {};
}

st_return currentRowReturn(const rt::list::ListControl& form, QStringView idColumn)
{
    st_return result;
    result.lx = 4;
    const rt::list::ListStore* rows = form.store();
    const int row = form.getRow();
    // The row is checked against the store before reading, because a form may be empty or have no
    // current row; the id then keeps its initial value.
    if (rows && row >= 1 && row <= rows->rowCount())
        result.id = rows->item(row, idColumn).toInteger();
    return result;
}

void closeHandingCurrentRowBack(rt::Window& dialog, const rt::list::ListControl& form, QStringView idColumn)
{
    rt::closeWithReturn(&dialog, std::any(currentRowReturn(form, idColumn)));
}

st_appstyle startEntryDialog(rt::Window& dialog, rt::list::ListControl& list, const RecordKey& key,
                             ReceivedKey received)
{
    // Any other lx, such as the 0 of a dialog opened without a request, changes neither the title
    // nor the rows.
    const st_appstyle request = openingRequest();
    if (request.lx == 1) {
        dialog.setTitle(QStringLiteral("增加记录"));
        if (rt::list::ListStore* store = list.store()) {
            const int row = store->insertRow(0);
            // A row just added: nothing is typed into the new dialog yet.
            (void)list.scrollToRow(row);
            list.setFocus();
        }
    } else if (request.lx == 2) {
        dialog.setTitle(QStringLiteral("修改记录"));
        // Only this copy is trimmed: a bh of " 001 " is looked up as "001", while the caller still
        // gets back the request as it was received.
        st_appstyle lookedUp = request;
        if (received == ReceivedKey::Trimmed) {
            lookedUp.bh = lookedUp.bh.trimmed();
            lookedUp.dh = lookedUp.dh.trimmed();
        }
        if (list.instance())
            retrieveRequestedRecord(*list.instance(), lookedUp, key);
    }
    return request;
}

int retrieveRequestedRecord(rt::list::ListInstance& list, const st_appstyle& request, const RecordKey& key)
{
    rt::list::ListStore* store = list.store();
    if (!store)
        return list.retrieve();   // fails with the list's own reason
    const rt::list::ListColumn* column = keyColumn(*store, key);
    if (!column)
        return -1;
    rt::list::OneOffQuery query;
    // The condition becomes part of the SELECT, so the database's name for the column is preferred
    // to the list's own. A column ckdm without a dbName gives "ckdm = :record_key".
    const QString sqlColumn = column->dbName.isEmpty() ? column->name : column->dbName;
    query.condition = sqlColumn + QStringLiteral(" = :record_key");
    query.values.set(QStringLiteral("record_key"), keyOf(request, key.field));
    return list.retrieveOnce(query);
}

int findReturnedRow(const rt::list::ListStore& store, const st_return& returned, const RecordKey& key)
{
    if (!keyColumn(store, key))
        return -1;
    // No key: no row carries it.
    if (key.field == RecordKey::Field::Id && !returned.id)
        return 0;
    // An id is compared as a bare number, id 42 on column "id" giving "id = 42". Codes go in as
    // quoted text, so that quotes within them cannot end the literal early.
    const QString literal = key.field == RecordKey::Field::Id
        ? QString::number(*returned.id)
        : rt::expr::quoteLiteral(keyOf(returned, key.field).toString());
    return store.find(key.column + QStringLiteral(" = ") + literal, 1, store.rowCount());
}

int scrollToReturnedRow(rt::list::ListControl& list, const st_return& returned, const RecordKey& key)
{
    if (!list.store())
        return 0;
    const int row = findReturnedRow(*list.store(), returned, key);
    if (row > 0)
        (void)list.scrollToRow(row);   // A refused text is told and keeps the cursor: nothing more to do here.
    // The -1 for an unknown column becomes 0 here, so callers cannot tell it from a key that was
    // not found.
    return row > 0 ? row : 0;
}

int showEntryDialogOutcome(rt::list::ListControl& list, const EntryDialogPair& pair, const st_appstyle& request,
                           const st_return& returned)
{
    rt::list::ListStore* store = list.store();
    if (!store)
        return -1;
    const bool added = request.lx == 1;
    // Additions and modifications have separate flags. For w_ck a cancelled addition stops here
    // with the rows untouched, while a cancelled modification reads them again; w_ylxx stops in
    // both cases.
    if (returned.lx == 4 && (added ? pair.keepsRowsWhenAddIsCancelled : pair.keepsRowsWhenModifyIsCancelled))
        return 0;
    // Reading comes before searching, because a record just added or changed in the dialog is not
    // yet among the rows held here.
    const int rows = store->retrieve();
    if (rows < 0)
        return -1;
    if (!added || pair.findsAddedRowByKey) {
        // An added record is searched for by the returned bh, whatever field the pair names; a
        // modified one by the pair's own key.
        const RecordKey key = added ? RecordKey{RecordKey::Field::Bh, pair.key.column} : pair.key;
        return scrollToReturnedRow(list, returned, key);
    }
    // The row count doubles as the number of the last row: 12 rows read scroll to row 12. An empty
    // list scrolls nowhere and answers 0.
    if (rows > 0)
        (void)list.scrollToRow(rows);   // A refused text is told and keeps the cursor: nothing more to do here.
    return rows;
}

} // namespace common
