#pragma once

#include "value/decimal.h"
#include "value/value.h"

#include <QString>

namespace rt::list {
class ListStore;
}

namespace documents::material_issue {

// Adds to the consumption table `table` (d_xsdmx_wlxh) what `quantity` units of the product
// `product` consume, part by part from its bill of parts, which it reads into `parts`
// (d_pjb): a part already in the table gets the new consumption added to its quantity (an
// empty quantity counts as 0), another part a new row of the issue `number`. Each row
// touched takes the warehouse `warehouse`, the product and the kind 200. A bill row
// without part code ends the bill. Returns the last row touched, 0 when none, -1 when a
// part's quantity comes to more than its column holds (that part's row keeps what it had);
// nothing is stored.
int addConsumption(rt::list::ListStore& parts, rt::list::ListStore& table, const QString& number,
                   const QString& product, const rt::Decimal& quantity, const rt::Value& warehouse);

} // namespace documents::material_issue
