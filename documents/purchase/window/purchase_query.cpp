#include "purchase_query.h"

#include "common/rights/gf_qx_find.h"

#include "ui/window_functions.h"

namespace documents::purchase {

void openPurchaseQuery()
{
    // The query shows every purchase: it asks for its right as the navigation page's button does.
    if (common::gf_qx_find(QStringLiteral("进货查询")) > 0)
        rt::open(QStringLiteral("w_cx_jhd"));
}

} // namespace documents::purchase
