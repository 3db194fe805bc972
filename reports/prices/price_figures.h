#pragma once

#include "db/sql_status.h"
#include "value/decimal.h"

#include <QString>

#include <optional>

namespace rt {
class Transaction;
}

namespace reports {

// A product's prices (zkdj) on one side, sales (kind 2) or purchases (kind 1): the price of the
// latest line, 0 when there is none (of several lines of the latest date, the one entered
// last), and the highest and lowest, none without lines.
struct SidePrices {
    rt::Decimal latest;
    std::optional<rt::Decimal> highest;
    std::optional<rt::Decimal> lowest;
};

struct PriceFigures {
    SidePrices sale;
    SidePrices purchase;
    rt::SqlStatus failure;  // the first failed query; then every figure is as it started
};

// Which side a chosen partner narrows: the customer's sales or the supplier's purchases.
enum class NarrowedSide { Sale, Purchase };

// The six figures of `spdm`; with a partner name (not empty), the lines of `narrowed` are those
// of the partners of that name, the other side stays over every partner.
PriceFigures inquirePrices(rt::Transaction& transaction, const QString& spdm, const QString& partnerName,
                           NarrowedSide narrowed);

} // namespace reports
