/*
 * Reads a product's latest, highest and lowest price for sales and then for purchases. readSide()
 * does one side with two queries, and inquirePrices() calls it twice, giving the partner's name to
 * the narrowed side alone. The result is whole or carries only the failure.
 */
#include "price_figures.h"

#include "db/transaction.h"
#include "value/value.h"

namespace reports {

namespace {

// max() and min() over no lines are null, which becomes nullopt here so that a missing price stays
// distinct from a price of 0.
std::optional<rt::Decimal> decimalOf(const rt::Value& value)
{
    return value.isNull() ? std::nullopt : std::optional<rt::Decimal>(value.toDecimal());
}

rt::SqlStatus readSide(rt::Transaction& transaction, const QString& spdm, int kind, const QString& partner,
                       SidePrices& prices)
{
    // The condition and its :unit parameter are added under the same test, so the SQL and the
    // bound names always agree.
    const QString byPartner = partner.isEmpty() ? QString() : QStringLiteral(" AND unit = :unit");
    rt::SqlParams params{{QStringLiteral("spdm"), rt::Value(spdm)}, {QStringLiteral("lx"), rt::Value(kind)}};
    if (!partner.isEmpty())
        params = {{QStringLiteral("spdm"), rt::Value(spdm)},
                  {QStringLiteral("lx"), rt::Value(kind)},
                  {QStringLiteral("unit"), rt::Value(partner)}};
    rt::Value highest;
    rt::Value lowest;
    const rt::SqlStatus range = transaction.selectInto(
        QStringLiteral("SELECT max(zkdj), min(zkdj) FROM v_ywdj WHERE spdm = :spdm AND lx = :lx") + byPartner, params,
        {&highest, &lowest});
    if (range.failed())
        return range;
    // Stays null when no line is found, which gives 0 below. With prices of 12 on 1 March and then
    // 10 (id 7) and 11 (id 9) on 5 March, the latest is 11, the highest 12 and the lowest 10.
    rt::Value latest;
    const rt::SqlStatus last = transaction.selectInto(
        QStringLiteral("SELECT zkdj FROM v_ywdj WHERE spdm = :spdm AND lx = :lx") + byPartner
            + QStringLiteral(" ORDER BY rq DESC, id DESC LIMIT 1"),
        params, {&latest});
    if (last.failed())
        return last;
    prices.highest = decimalOf(highest);
    prices.lowest = decimalOf(lowest);
    prices.latest = latest.isNull() ? rt::Decimal() : latest.toDecimal();
    return rt::SqlStatus::success();
}

} // namespace

PriceFigures inquirePrices(rt::Transaction& transaction, const QString& spdm, const QString& partnerName,
                           NarrowedSide narrowed)
{
    PriceFigures figures;
    rt::SqlStatus status = readSide(transaction, spdm, 2,
                                    narrowed == NarrowedSide::Sale ? partnerName : QString(), figures.sale);
    if (!status.failed())
        status = readSide(transaction, spdm, 1, narrowed == NarrowedSide::Purchase ? partnerName : QString(),
                          figures.purchase);
    // If the purchases fail, the sale figures are already filled, so everything is cleared before
    // the status is stored. Storing it first would wipe it out.
    if (status.failed()) {
        figures = {};
        figures.failure = status;
    }
    return figures;
}

} // namespace reports
