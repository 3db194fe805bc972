/*
 * Holds the steps shared by pickers built on a sorted list: one function for opening, one for
 * handing back the choice. Both work on the picker and list passed in and keep no state.
 */
#include "pick_list.h"

#include "common/lists/sle_filter.h"
#include "common/lists/uo_dwsort.h"
#include "common/windows/centre_on_screen.h"

#include "db/sqlca.h"
#include "list/store/list_store.h"
#include "ui/window.h"
#include "ui/window_functions.h"

namespace pickers {

void openPickList(rt::Window& picker, common::uo_dwsort& list, std::initializer_list<FilterBox> boxes)
{
    list.setTransaction(&rt::sqlca());
    list.store()->retrieve();
    common::centreOnScreen(picker);
    for (const FilterBox& filter : boxes)
        filter.box->initdw(&list, filter.column);
    list.setReadOnly(true);
    if (boxes.size() > 0)
        boxes.begin()->box->setFocus();
}

void returnCurrentRow(rt::Window& picker, const common::uo_dwsort& list, QStringView column)
{
    const rt::list::ListStore& rows = *list.store();
    // Rows count from 1: with 5 rows, 1 to 5 close the picker, 0 and 6 do not.
    const int row = list.getRow();
    if (row < 1 || row > rows.rowCount())
        return;
    rt::closeWithReturn(&picker, rows.item(row, column).toString());
}

} // namespace pickers
