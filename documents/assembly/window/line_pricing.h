#pragma once

#include <QString>

namespace rt::list {
class ListStore;
}

namespace documents::assembly {

// The line rule of the split and assembly lists: dj is the product's fixed cost yssj2, zkdj
// is dj × zk and yfje is zkdj × sl + qtje, each product rounded to 2 places, halves away from
// zero. Null in gives null out. Each answers false, and writes nothing, when the line cannot
// hold what the edit comes to (writeLine).

// A product code typed into `row`: the line takes the product's cost, name and model (0 and
// empty for a code without product) and is priced again.
[[nodiscard]] bool priceLineForProduct(rt::list::ListStore& lines, int row, const QString& spdm);

// A quantity typed into `row`: only the amount follows it. Text that is no number counts as 0.
[[nodiscard]] bool priceLineForQuantity(rt::list::ListStore& lines, int row, const QString& typed);

} // namespace documents::assembly
