#include "partner_sums.h"

#include "value/value.h"

namespace common {
namespace {

// Without a first day, "rq IS NOT NULL" drops no row that "rq < :after" keeps. Either way the
// sums read the partner's own documents and cash rows of those days, by the index on
// partner and day (301_partner_balance_indexes.sql).
QString periodCondition(const QDate& from)
{
    return from.isValid() ? QStringLiteral(" AND rq >= :from AND rq < :after")
                          : QStringLiteral(" AND rq IS NOT NULL AND rq < :after");
}

} // namespace

rt::SqlParams PartnerSums::period(const QDate& from, const QDate& to) const
{
    // The last day is taken whole: a row stamped with a time of day on it still counts.
    rt::SqlParams params{{QStringLiteral("code"), rt::Value(m_orderno)},
                         {QStringLiteral("after"), rt::Value(to.addDays(1))}};
    if (from.isValid())
        params = {{QStringLiteral("code"), rt::Value(m_orderno)},
                  {QStringLiteral("from"), rt::Value(from)},
                  {QStringLiteral("after"), rt::Value(to.addDays(1))}};
    return params;
}

std::array<rt::Decimal, 2> PartnerSums::opening()
{
    return m_sums.pair(QStringLiteral("SELECT sum(je), sum(yfje) FROM qcysk WHERE orderno = :code"),
                {{QStringLiteral("code"), rt::Value(m_orderno)}});
}

std::array<rt::Decimal, 2> PartnerSums::lines(const QDate& from, const QDate& to, const QString& leftOut)
{
    return m_sums.pair(QStringLiteral("SELECT sum(ysje), sum(yfje) FROM v_ywdj WHERE orderno = :code")
                    + periodCondition(from) + QStringLiteral(" AND lx NOT IN (%1)").arg(leftOut),
                period(from, to));
}

rt::Decimal PartnerSums::linesOfKind(const QDate& from, const QDate& to, int kind, bool payable)
{
    return m_sums.pair(QStringLiteral("SELECT sum(%1), 0 FROM v_ywdj WHERE orderno = :code")
                        .arg(payable ? QStringLiteral("yfje") : QStringLiteral("ysje"))
                    + periodCondition(from) + QStringLiteral(" AND lx = %1").arg(kind),
                period(from, to))[0];
}

std::array<rt::Decimal, 2> PartnerSums::cash(const QDate& from, const QDate& to)
{
    return m_sums.pair(QStringLiteral("SELECT sum(skje), sum(fkje) FROM xjdj WHERE orderno = :code")
                    + periodCondition(from)
                    + QStringLiteral(" AND xjdjhm NOT LIKE 'THXSK%' AND xjdjhm NOT LIKE 'THJHK%'"),
                period(from, to));
}

} // namespace common
