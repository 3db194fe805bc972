#include "statement_balances.h"

#include "row_sums.h"

#include "text/display_format.h"
#include "value/value.h"

namespace common {
namespace {

rt::Decimal balanceBefore(RowSums& sums, const QString& orderno, const QDate& day)
{
    const rt::SqlParams params{{QStringLiteral("code"), rt::Value(orderno)}, {QStringLiteral("day"), rt::Value(day)}};
    // Each side summed by itself: a line or cash row with one side empty still counts.
    const auto opening = sums.pair(QStringLiteral("SELECT sum(je), sum(yfje) FROM qcysk WHERE orderno = :code"), params);
    // Quotations and transfers move no money. "rq IS NOT NULL" drops no row; the partner's
    // documents are read by the index on partner and day.
    const auto documents = sums.pair(
        QStringLiteral("SELECT sum(ysje), sum(yfje) FROM v_ywdj WHERE orderno = :code"
                       " AND rq IS NOT NULL AND rq < :day AND lx NOT IN (20, 3, 4)"),
        params);
    // The cash rows of returns are already in the returns' own lines.
    const auto cash = sums.pair(
        QStringLiteral("SELECT sum(skje), sum(fkje) FROM xjdj WHERE orderno = :code AND rq < :day"
                       " AND xjdjhm NOT LIKE 'THXSK%' AND xjdjhm NOT LIKE 'THJHK%'"),
        params);
    return opening[0] - opening[1] + documents[0] - documents[1] - cash[0] + cash[1];
}

} // namespace

StatementBalances statementBalances(rt::Transaction& transaction, const QString& orderno, const QDate& begin,
                                    const QDate& end)
{
    RowSums sums(transaction);
    StatementBalances balances;
    balances.opening = balanceBefore(sums, orderno, begin);
    // The last day counts whole: a row stamped with a time of day on it still counts.
    balances.closing = balanceBefore(sums, orderno, end.addDays(1));
    if (sums.failed()) {
        balances = {};
        balances.failure = sums.failure();
    }
    return balances;
}

QString balanceLabel(const rt::Decimal& balance, const QString& when)
{
    if (balance.isZero())
        return when + QStringLiteral("金额:");
    return when + (balance.sign() > 0 ? QStringLiteral("应收款:") : QStringLiteral("应付款:"));
}

QString balanceAmount(const rt::Decimal& balance, const QString& mask)
{
    return rt::text::formatValue(rt::Value(balance.abs()), mask);
}

} // namespace common
