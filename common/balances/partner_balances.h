#pragma once

#include "db/sql_status.h"
#include "value/decimal.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace rt {
class Transaction;
}

namespace common {

enum class BalanceReport {
    Receivables,  // customers: sales, sales returns and money received
    Payables,     // suppliers: purchases, purchase returns and money paid
    Combined,     // every partner, receivable less payable, placed by its sign
    Net,          // the same net position, its opening left empty where it changes side
};

// One partner's row, in the columns of the work table t_yfkbb that the reports set; an
// empty optional is a null column.
struct BalanceRow {
    QString gysmc;
    QString orderno;
    std::optional<rt::Decimal> csje;
    std::optional<rt::Decimal> qcje;
    std::optional<rt::Decimal> byje;
    std::optional<rt::Decimal> ljfk;
    std::optional<rt::Decimal> byje1;
    std::optional<rt::Decimal> ljqtfk;
};

struct BalanceRun {
    QList<BalanceRow> rows;        // every partner's row, also those the report hides
    rt::SqlStatus failure;         // the first failed statement; then `rows` is empty
    bool stopped = false;          // the caller ended the run; `rows` is empty

    bool complete() const { return !failure.failed() && !stopped; }
};

// Told before each partner's statements: the partner's number (1 to count) and the count;
// false ends the run.
using BalanceProgress = std::function<bool(int partner, int count)>;

// The rows of `report` for the days from `begin` to `end`, both included, one per partner
// of the report's partner list in the order of their names. A closing balance sums the
// opening balances and everything up to `end`; the opening is derived back from it.
BalanceRun computeBalances(rt::Transaction& transaction, BalanceReport report, const QDate& begin,
                           const QDate& end, const BalanceProgress& progress = {});

// The names of the report's partners, in the order the report lists them.
rt::SqlStatus readPartnerNames(rt::Transaction& transaction, BalanceReport report, QStringList& names);

// The filter the report leaves on its list, and the same test on one row: a row with a
// null column fails every comparison with it.
QString balanceFilter(BalanceReport report);
bool balanceRowShown(BalanceReport report, const BalanceRow& row);

} // namespace common
