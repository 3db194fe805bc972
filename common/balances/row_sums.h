#pragma once

#include "db/sql_params.h"
#include "db/sql_status.h"
#include "value/decimal.h"

#include <QString>

#include <array>

namespace rt {
class Transaction;
}

namespace common {

// Single-row statements of two sums each; a sum over no row is 0. The first statement that
// fails is kept, and every statement asked after it gives 0 without running, so a caller
// tests failed() once after a series.
class RowSums {
public:
    explicit RowSums(rt::Transaction& transaction) : m_transaction(transaction) {}

    std::array<rt::Decimal, 2> pair(const QString& sql, const rt::SqlParams& params);

    bool failed() const { return m_failure.failed(); }
    const rt::SqlStatus& failure() const { return m_failure; }

private:
    rt::Transaction& m_transaction;
    rt::SqlStatus m_failure;
};

} // namespace common
