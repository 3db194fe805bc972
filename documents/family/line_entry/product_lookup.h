#pragma once

#include "common/pricing/sales_line_prices.h"
#include "line_writes.h"
#include "value/value.h"

#include <QString>

#include <vector>

namespace rt::list {
class ListStore;
}

namespace documents {

// What a sales line takes from the product master (spxx).
struct ProductForSale {
    rt::Value yssj1;  // sale price
    rt::Value yssj2;  // purchase price
    rt::Value spmc, xh, dw;
};

// The spxx row of `spdm`, matched exactly. A product that cannot be read gives prices of 0 and
// empty texts, the values a line gets for a code that names no product.
ProductForSale readProductForSale(const QString& spdm);

// What a product typed into line `row` of a purchase-side line list writes (writeLine): its
// purchase price yssj2 into zkdj and, through the line's rate zk, into the net price dj, and its
// name, model and unit into spxx_spmc, spxx_xh and spxx_dw. A code of no product gives 0 and
// empty texts.
std::vector<LineValue> boughtProductValues(const rt::list::ListStore& rows, int row, const QString& spdm,
                                           common::NullRate nullRate = common::NullRate::GivesNull);
// What `product` writes into line `row`: `price` into zkdj and, through the line's rate zk, into
// dj, and its name, model and unit.
std::vector<LineValue> productValues(const rt::list::ListStore& rows, int row, const ProductForSale& product,
                                     const rt::Value& price, common::NullRate nullRate = common::NullRate::GivesNull);

// The product's stock over all warehouses, to 3 places; null without stock rows, or when it
// cannot be read.
rt::Value stockOnHand(const QString& spdm);

} // namespace documents
