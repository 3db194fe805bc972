#pragma once

#include "row_sums.h"

#include <QDate>
#include <QString>

#include <array>

namespace common {

// The single-row sums that a partner's balance is made of, each bound to one partner code.
// A sum over no row is 0; after a failed statement the sums are 0 (see RowSums).
class PartnerSums {
public:
    explicit PartnerSums(rt::Transaction& transaction) : m_sums(transaction) {}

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

    bool failed() const { return m_sums.failed(); }
    const rt::SqlStatus& failure() const { return m_sums.failure(); }

private:
    rt::SqlParams period(const QDate& from, const QDate& to) const;

    RowSums m_sums;
    QString m_orderno;
};

} // namespace common
