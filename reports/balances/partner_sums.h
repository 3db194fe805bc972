#pragma once

#include "db/sql_params.h"
#include "db/sql_status.h"
#include "value/decimal.h"

#include <QDate>
#include <QString>

#include <array>

namespace rt {
class Transaction;
}

namespace reports {

// The single-row sums that a partner's balance is made of, each bound to one partner code.
// A sum over no row is 0. The first statement that fails is kept, and every sum asked
// after it gives 0 without running: a caller tests failed() once per partner.
class PartnerSums {
public:
    explicit PartnerSums(rt::Transaction& transaction) : m_transaction(transaction) {}

    void setPartner(const QString& orderno) { m_orderno = orderno; }

    // Σje and Σyfje of the opening balances in qcysk.
    std::array<rt::Decimal, 2> opening();
    // Σysje and Σyfje of the document lines of v_ywdj dated from `from` (null: no lower
    // bound) to `to`, both included, whose kind is not one of `leftOut`.
    std::array<rt::Decimal, 2> lines(const QDate& from, const QDate& to, const QString& leftOut);
    // Σysje (or Σyfje, when `payable`) of the lines of kind `kind` from `from` to `to`.
    rt::Decimal linesOfKind(const QDate& from, const QDate& to, int kind, bool payable);
    // Σskje and Σfkje of the cash rows from `from` (null: no lower bound) to `to`, without
    // the refunds of returns (numbers "THXSK…", "THJHK…") and rows without a number.
    std::array<rt::Decimal, 2> cash(const QDate& from, const QDate& to);

    bool failed() const { return m_failure.failed(); }
    const rt::SqlStatus& failure() const { return m_failure; }

private:
    std::array<rt::Decimal, 2> pair(const QString& sql, const rt::SqlParams& params);
    rt::SqlParams period(const QDate& from, const QDate& to) const;

    rt::Transaction& m_transaction;
    QString m_orderno;
    rt::SqlStatus m_failure;
};

} // namespace reports
