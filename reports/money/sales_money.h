#pragma once

#include "value/decimal.h"

#include <QDate>
#include <QString>

#include <vector>

namespace rt {
class Transaction;
}

namespace reports::money {

// One day of the sales money report: the day's sales (every line kind but the two sides of a
// transfer and the new handset of an exchange), its receipts (every cash row) and the arrears
// at the end of the day, from the opening receivables of all partners.
struct MoneyDay {
    QDate day;
    rt::Decimal sales;
    rt::Decimal receipts;
    rt::Decimal arrears;
};

// The day's sales and receipts statements, of the dates from :from to before :to.
const QString& salesStatement();
const QString& receiptsStatement();

// wf_getdata: a row for every day from `begin` to `end`, at least one for `begin`. Both dates
// must be valid; a statement that fails ends it with its reason in `error` and no rows.
std::vector<MoneyDay> salesMoneyDays(rt::Transaction& transaction, const QDate& begin, const QDate& end,
                                     QString* error);

} // namespace reports::money
