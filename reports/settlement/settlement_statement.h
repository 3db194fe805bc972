#pragma once

#include "db/sql_status.h"
#include "value/decimal.h"

#include <QDate>
#include <QString>

namespace rt {
class Transaction;
}
namespace rt::list {
class ListStore;
}

namespace reports {

// What tells the purchase payment statement from the sales receipt statement: the amount
// column of the work list and the kind of the documents the totals cover.
struct SettlementSide {
    const char* amount;  // xjdj_fkje or xjdj_skje
    int documentKind;    // 1 purchases, 2 sales
};

inline constexpr SettlementSide kPurchasePayments{"xjdj_fkje", 1};
inline constexpr SettlementSide kSalesReceipts{"xjdj_skje", 2};

// The period's totals of the partner's documents of the side's kind: total, settled, open.
struct SettlementTotals {
    rt::Decimal je;
    rt::Decimal paid;
    rt::Decimal open;
    rt::SqlStatus failure;  // a failed retrieval or sum; the totals are then 0
};

// Fills `statement` (d_cgfk or d_xsskd) with one row per cash row of the work list (retrieved
// on begin, end and the partner's name) whose amount is not zero; the document's columns
// stand on the first row of each document only, a cash row without document counting as a
// document of its own. A failed retrieval leaves the statement empty and gives no totals.
SettlementTotals buildSettlementStatement(rt::Transaction& transaction, rt::list::ListStore& work,
                                          rt::list::ListStore& statement, const SettlementSide& side,
                                          const QDate& begin, const QDate& end, const QString& partner);

// The statement of one payment: every cash row of the number, whatever its amount, with the
// document each settles (its columns once per document) and no payment method; the partner and
// the first and last payment dates come from those rows.
struct PaymentStatement {
    QString partner;
    QDate begin;
    QDate end;
    rt::SqlStatus failure;  // a failed retrieval; the statement is then empty
};

PaymentStatement buildPaymentStatement(rt::list::ListStore& work, rt::list::ListStore& statement,
                                       const QString& number);

} // namespace reports
