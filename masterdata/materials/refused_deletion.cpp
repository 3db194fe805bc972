#include "refused_deletion.h"

#include "list/store/list_store.h"
#include "list/views/list_control.h"

namespace masterdata {

void showRefusedDeletionAgain(rt::list::ListControl& list, int row)
{
    rt::list::ListStore& store = *list.store();
    const int deleted = store.deletedCount();
    if (deleted < 1)
        return;
    store.rowsMove(deleted, deleted, rt::list::Buffer::Delete, store, row, rt::list::Buffer::Primary);
    // A refused text is told and keeps the cursor: nothing more to do here.
    (void)list.scrollToRow(row);
}

} // namespace masterdata
