/*
 * Sets the layout and hint of the shared subjects window for use beside the money-flow query, and
 * carries the chosen subject's name from the list dw_1 into that query's box.
 */
#include "w_sel_fykm.h"

#include "common/lists/uo_dwsort.h"

#include "list/store/list_store.h"
#include "ui/window_functions.h"

#include <QLineEdit>

namespace masterdata {

w_sel_fykm::w_sel_fykm()
    : ExpenseSubjectsWindow({3429, 2308,
                             {32, 20, 1115, 184}, {64, 80, 329, 100}, {398, 80, 329, 100}, {731, 80, 329, 100},
                             {1198, 20, 2181, 184}, {1865, 80, 361, 100}, {2231, 80, 361, 100}, {2592, 80, 361, 100},
                             {2976, 80, 361, 100},
                             // The hint's two lines start below the group's caption, which they
                             // would cover at the design's y 68 (height 124).
                             {1239, 84, 521, 112}, {1586, 248, 1257, 64}, {32, 236, 1115, 1948}, {1152, 236, 41, 1948},
                             {1198, 236, 2181, 1948},
                             QStringLiteral("选中科目类别时,科目信息会自动定位"), true})
{
}

// Without an open w_cx_xjwl the method returns before the cb_4 click, so this window stays open.
// With one, the click follows even when sle_2 is not found.
void w_sel_fykm::handOver(int row)
{
    rt::Window* query = rt::findWindow(QStringLiteral("w_cx_xjwl"));
    if (!query)
        return;
    if (auto* subjectBox = query->control<QLineEdit>(QStringLiteral("sle_2")))
        subjectBox->setText(dw_1->store()->item(row, u"kmmc").toString());
    triggerEvent(QStringLiteral("cb_4"), QStringLiteral("clicked"));
}

} // namespace masterdata
