#include "w_xsd.h"

#include "sales_member.h"

#include "common/rights/gf_qx_find.h"
#include "documents/sales/print/sales_print.h"

#include "common/lists/uo_dwsort.h"

#include "ui/window_functions.h"

namespace documents::sales {

w_xsd::w_xsd(const rt::Clock& clock)
    : DocumentWindow(salesMember(), clock)
{
    on(QStringLiteral("cb_7"), QStringLiteral("clicked"), [this] { print(true); });
    on(QStringLiteral("cb_16"), QStringLiteral("clicked"), [this] { print(false); });
    on(QStringLiteral("cb_8"), QStringLiteral("clicked"), [this] { openSalesQuery(); });
    on(QStringLiteral("cb_17"), QStringLiteral("clicked"), [this] { importSerials(); });
}

void w_xsd::print(bool withSerials)
{
    printSale(withSerials ? SalesPrint::WithSerials : SalesPrint::PerProduct, *dw_1, *dw_2, *dw_3,
              [this] { return if_changed || if_xjchanged; });
}

void w_xsd::openSalesQuery()
{
    if (common::gf_qx_find(QStringLiteral("销售查询")) > 0)
        rt::open(QStringLiteral("w_cx_xs"));
}

void w_xsd::importSerials()
{
    // The import writes lines of its own: whatever it took, the document counts as changed.
    if (rt::open(QStringLiteral("w_sjdr_xsd")) == 1)
        if_changed = true;
}

} // namespace documents::sales
