#pragma once

#include "db/sql_status.h"
#include "value/decimal.h"

#include <QDate>
#include <QString>

namespace rt {
class Transaction;
}

namespace common {

// A partner's balance before a period and at its end, seen from the company: above zero
// the partner owes money. Both are the opening balances of qcysk in full, plus the document
// lines (but quotations and transfers) and less the cash rows (but the refunds of returns)
// dated before `begin`, respectively up to the end of `end`.
struct StatementBalances {
    rt::Decimal opening;
    rt::Decimal closing;
    rt::SqlStatus failure;  // the first failed sum; then both figures are 0
};

StatementBalances statementBalances(rt::Transaction& transaction, const QString& orderno, const QDate& begin,
                                    const QDate& end);

// "期初应收款:", "期初应付款:" or "期初金额:" for `when` "期初" (the same with "期末") by the
// balance's sign, and the amount without its sign in the display `mask` ("########.00"
// writes 3.5 as "3.50" and 0 as ".00").
QString balanceLabel(const rt::Decimal& balance, const QString& when);
QString balanceAmount(const rt::Decimal& balance, const QString& mask);

} // namespace common
