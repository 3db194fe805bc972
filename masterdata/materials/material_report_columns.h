#pragma once

#include <QString>
#include <QStringList>

namespace common {
class uo_dwsort;
}
namespace rt::list {
class ListControl;
}

namespace masterdata {

// The monthly material report's columns that the report window fills in its rows.

// wf_getbmhf: the departments of d_bm (read again; the ten first) name slots 1 to 10 of every
// shown row, and each slot's quantity is what that department drew of the row's material
// from lastrq to rq ("yyyy.mm.dd", both days whole) for the operator's company; null when it
// drew nothing, and name and quantity null in the slots no department takes. Returns the
// slots' names, for the headings.
QStringList wf_getbmhf(const QString& rq, const QString& lastrq, rt::list::ListControl& dw_kcyb,
                       rt::list::ListControl& dw_bm);

// wf_getbmhf of the category summary: the same slots, by the row's category name (looked up
// from its code) and the department's name, over v_ckd_cx, into bm1 … bm10 and hy1 … hy10.
QStringList wf_getbmhf_flhz(const QString& rq, const QString& lastrq, rt::list::ListControl& dw_kcyb,
                            rt::list::ListControl& dw_bm);

// wf_getje: has both months' prices computed, then sets the thirteen amounts of every shown
// row from its quantities: the opening stock at the month before's price, the closing stock
// and the issues at month ny's, each rounded to 2 places. A quantity or a price that is not
// there (no price row for the material in that month) gives an empty amount.
void wf_getje(const QString& ny, rt::list::ListControl& dw_kcyb);

} // namespace masterdata
