/*
 * Works out a running balance of receivables day by day. The starting figure is the opening
 * receivables plus all sales less all receipts dated before the period, and each day then adds its
 * sales and takes off its receipts. All sums go through sumOf(), and the first one that fails ends
 * the calculation with its reason and no days.
 */
#include "sales_money.h"

#include "db/failure_cause.h"
#include "db/sql_params.h"
#include "db/transaction.h"
#include "value/value.h"

#include <optional>

namespace reports::money {

namespace {

// The sum one statement gives, 0 for no rows; nullopt with the reason when it fails.
std::optional<rt::Decimal> sumOf(rt::Transaction& transaction, const QString& sql, const rt::SqlParams& params,
                                 QString* error)
{
    // SQL's sum() over no rows is null, which counts as 0 here. Thus a day without sales is an
    // ordinary day, and nullopt is kept for a failed statement.
    rt::Value sum;
    const rt::SqlStatus status = transaction.selectInto(sql, params, {&sum});
    if (status.failed()) {
        *error = rt::warnedCause(status);
        return std::nullopt;
    }
    return sum.isNull() ? rt::Decimal() : sum.toDecimal();
}

// Bounds for a half-open range: the statements take :from itself but stop before :to. Neighbouring
// ranges can therefore share a date without counting a row twice.
rt::SqlParams between(const QDate& from, const QDate& to)
{
    rt::SqlParams params;
    params.set(QStringLiteral("from"), rt::Value(from.toString(Qt::ISODate)));
    params.set(QStringLiteral("to"), rt::Value(to.toString(Qt::ISODate)));
    return params;
}

const QString kSales = QStringLiteral("SELECT sum(ysje) FROM v_ywdj WHERE rq >= :from AND rq < :to AND lx NOT IN (3, 4, 46)");
const QString kReceipts = QStringLiteral("SELECT sum(skje) FROM v_xjdj WHERE rq >= :from AND rq < :to");

} // namespace

const QString& salesStatement()
{
    return kSales;
}

const QString& receiptsStatement()
{
    return kReceipts;
}

std::vector<MoneyDay> salesMoneyDays(rt::Transaction& transaction, const QDate& begin, const QDate& end,
                                     QString* error)
{
    if (!begin.isValid() || !end.isValid()) {
        *error = QStringLiteral("日期不正确");
        return {};
    }
    // Before the period: everything dated earlier than its first day.
    const rt::SqlParams before = between(QDate(1, 1, 1), begin);
    const std::optional<rt::Decimal> opening =
        sumOf(transaction, QStringLiteral("SELECT sum(je) FROM qcysk"), {}, error);
    // Each sum runs only if the one before it succeeded, so the test of the last one covers all
    // three and `error` keeps the first reason.
    const std::optional<rt::Decimal> salesBefore = opening ? sumOf(transaction, kSales, before, error) : std::nullopt;
    const std::optional<rt::Decimal> receiptsBefore =
        salesBefore ? sumOf(transaction, kReceipts, before, error) : std::nullopt;
    if (!receiptsBefore)
        return {};
    // With opening receivables of 100, earlier sales of 500 and earlier receipts of 450 the period
    // starts at 150. A first day with sales of 80 and receipts of 30 then ends at 200.
    rt::Decimal arrears = *salesBefore - *receiptsBefore + *opening;
    std::vector<MoneyDay> days;
    QDate day = begin;
    // The test comes after the body, so an `end` before `begin` still gives the row for `begin`.
    // Every day costs two statements on top of the three above: eight days take 19.
    do {
        // Each day counts whole: a row stamped with a time of day on it still counts.
        const rt::SqlParams thatDay = between(day, day.addDays(1));
        const std::optional<rt::Decimal> sales = sumOf(transaction, kSales, thatDay, error);
        const std::optional<rt::Decimal> receipts = sales ? sumOf(transaction, kReceipts, thatDay, error) : std::nullopt;
        if (!receipts)
            return {};
        arrears = arrears + *sales - *receipts;
        days.push_back({day, *sales, *receipts, arrears});
        day = day.addDays(1);
    } while (day <= end);
    return days;
}

} // namespace reports::money
