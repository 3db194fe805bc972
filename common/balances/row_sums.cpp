/*
 * Fetches two sums with one statement, turning a null column into 0 and storing a failed status in
 * the object, where it blocks the statements of later calls.
 */
#include "row_sums.h"

#include "db/transaction.h"
#include "value/value.h"

namespace common {

std::array<rt::Decimal, 2> RowSums::pair(const QString& sql, const rt::SqlParams& params)
{
    if (failed())
        return {};
    rt::Value first;
    rt::Value second;
    const rt::SqlStatus status = m_transaction.selectInto(sql, params, {&first, &second});
    if (status.failed()) {
        m_failure = status;
        return {};
    }
    return {first.isNull() ? rt::Decimal() : first.toDecimal(),
            second.isNull() ? rt::Decimal() : second.toDecimal()};
}

} // namespace common
