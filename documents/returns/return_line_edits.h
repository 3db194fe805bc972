#pragma once

#include "value/value.h"

#include <QString>
#include <QStringView>

namespace rt::list {
class ListStore;
}

namespace documents::returns {

// What the line entries of both returns do alike on line `row` of `rows`; `amount` is the
// column of the line amount (ysje of a sales return, yfje of a purchase return).

// An edit of sl, zkdj, zk or qtje to the value `typed`: the price dj and the amount. Answers as
// itemchanged: 0 (also for any other column, where nothing changes), or kLineNotHeld when the
// line cannot hold what the edit comes to.
[[nodiscard]] long applyPriceEdit(rt::list::ListStore& rows, int row, const QString& column, const rt::Value& typed,
                    QStringView amount);

// A product code entered: the product's sale price yssj1 (`withSalePrice`) or its purchase
// price yssj2 into zkdj, dj with the rate taken off, cbdj the purchase price, the names and
// the amount; itemchanged's answer, as applyPriceEdit's. A code without product gives prices
// of 0 and empty names.
[[nodiscard]] long fillProduct(rt::list::ListStore& rows, int row, const QString& spdm, bool withSalePrice, QStringView amount);

// A handset found for a typed serial: its product `spdm` and names, zkdj the handset's
// `price`, dj with the rate divided off, and the amount. cbdj stays. False, and nothing
// written, when the line cannot hold them.
[[nodiscard]] bool fillFromSerial(rt::list::ListStore& rows, int row, const QString& spdm, const rt::Value& price, QStringView amount);

} // namespace documents::returns
