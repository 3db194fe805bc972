#pragma once

#include "value/decimal.h"

#include <QDate>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

namespace rt {
class Transaction;
}

namespace reports::balance {

// One product of the receipts, issues and balance report. The opening and closing amounts
// are the quantity at one unit cost (the highest moving-average cost in the chosen
// warehouses, to two places, else the purchase price); receipts are valued at the lines'
// purchase amounts and issues at their sales amounts, empty where the period has no line.
struct BalanceRow {
    QString spdm, spmc, xh, gg;
    rt::Decimal qcsl, qcje;
    rt::Decimal bqrksl;
    std::optional<rt::Decimal> bqrkje;
    rt::Decimal bqcksl;
    std::optional<rt::Decimal> bqckje;
    rt::Decimal kcsl, kcje;
};

// The period, both days whole, and the product and warehouse texts (blank for all): each
// matches every code or name that contains it, its "%" and "_" wildcards.
struct BalanceScope {
    QDate begin, end;
    QString product, warehouse;
};

// The statement of one product's figures: of product :spdm in the warehouses LIKE :ckmc, the
// unit cost, purchase price, opening records, receipts and issues before :begin and the
// quantities and amounts of the period from :begin to before :after.
const QString& figuresStatement();

// wf_sfcbb: a row for every product with a line or an opening record. `step(done, count)` is
// told before each product and stops the run by answering false. A failed statement or a stop
// gives no rows; `error` holds the failure's reason (empty for a stop).
std::optional<std::vector<BalanceRow>> balanceRows(rt::Transaction& transaction, const BalanceScope& scope,
                                                   const std::function<bool(int done, int count)>& step,
                                                   QString* error);

} // namespace reports::balance
