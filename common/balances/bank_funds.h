#pragma once

#include "db/sql_status.h"
#include "value/decimal.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

namespace rt {
class Transaction;
}

namespace common {

// One account's money over a range: what it held at the start of the first day, what it
// received and paid within the range, and what it held at the end of the last day.
struct AccountFunds {
    QString zhmc;  // the account's code
    rt::Decimal qcje;
    rt::Decimal bqsk;
    rt::Decimal bqfk;
    rt::Decimal qmje;
};

struct BankFundsRun {
    QList<AccountFunds> rows;
    rt::SqlStatus failure;  // the first failed statement; then `rows` is empty
};

// The account codes of yhzh, in code order.
rt::SqlStatus readAccounts(rt::Transaction& transaction, QStringList& accounts);

// A row per account of `accounts`, in their order: the opening balances of qcyhzh and every
// cash row of the account before `begin`, then the cash rows from `begin` to `end`, both
// included. A start after the end leaves the range empty and the closing at the opening.
BankFundsRun computeBankFunds(rt::Transaction& transaction, const QStringList& accounts, const QDate& begin,
                              const QDate& end);

} // namespace common
