#include "grid_rows.h"

#include "common/globals/errtext.h"
#include "modify_right.h"

#include "db/transaction.h"
#include "list/store/list_store.h"

namespace common {

bool isStoredRow(const rt::list::ListStore& store, int row)
{
    if (row < 1 || row > store.rowCount())
        return false;
    const rt::list::RowStatus status = store.rowStatus(row);
    return status == rt::list::RowStatus::NotModified || status == rt::list::RowStatus::DataModified;
}

bool mayChangeRow(const rt::list::ListStore& store, int row, bool deleting)
{
    return !isStoredRow(store, row)
        || mayChangeStoredRows(deleting ? StoredRowChange::Delete : StoredRowChange::Modify);
}

bool changesStoredRows(const rt::list::ListStore& store)
{
    return store.deletedCount() > 0 || modifiesStoredRows(store);
}

bool modifiesStoredRows(const rt::list::ListStore& store)
{
    for (int row = 1; row <= store.rowCount(); ++row) {
        if (store.rowStatus(row) == rt::list::RowStatus::DataModified)
            return true;
    }
    return false;
}

bool hasRowsToWrite(const rt::list::ListStore& store)
{
    return store.modifiedCount() > 0 || store.deletedCount() > 0;
}

bool writeAndCommit(rt::list::ListStore& store, rt::Transaction& transaction)
{
    if (store.update() == 1 && transaction.commit().ok()) {
        store.resetUpdate();
        return true;
    }
    keepErrtext(store.lastDbError().sqlErrText);
    transaction.rollback();
    store.discardUpdate();
    return false;
}

} // namespace common
