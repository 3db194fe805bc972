/*
 * Computes the receipts, issues and balance figures of the products in a scope. balanceRows reads
 * the product list first, then runs one statement per product and turns its nine values into a
 * BalanceRow. The warehouse pattern and the dates are bound once for the whole run; only the
 * product code changes. A failed statement or a stop by the caller discards the rows computed so
 * far.
 */
#include "stock_balance.h"

#include "db/failure_cause.h"
#include "db/sql_params.h"
#include "db/transaction.h"
#include "list/def/program_definitions.h"
#include "list/store/list_store.h"
#include "value/value.h"

#include <memory>

namespace reports::balance {

namespace {

// The lx values counted as receipts, and below them those counted as issues. Both must be defined
// before kFigures, which builds its IN lists from them during static initialization.
const QString kReceipts = QStringLiteral("1, 3, 5, 11, 31, 33, 111, 42");
const QString kIssues = QStringLiteral("2, 4, 6, 32, 34, 44, 48, 41");

// The seven figures of one product, in one statement: unit cost, purchase price, opening
// records, receipts and issues before the period, then the period's quantities and amounts.
const QString kFigures = QStringLiteral(
    "SELECT (SELECT max(spkc.cbdj) FROM spkc JOIN ckxx ON ckxx.ckdm = spkc.ckdm"
    "         WHERE spkc.spdm = :spdm AND ckxx.ckmc LIKE :ckmc),"
    "       (SELECT yssj2 FROM spxx WHERE spdm = :spdm),"
    "       (SELECT sum(qckc.sl) FROM qckc JOIN ckxx ON ckxx.ckdm = qckc.ckdm"
    "         WHERE qckc.spdm = :spdm AND ckxx.ckmc LIKE :ckmc),"
    "       (SELECT sum(sl) FROM v_ywdj WHERE spdm = :spdm AND rq < :begin AND lx IN (%1) AND ckmc LIKE :ckmc),"
    "       (SELECT sum(sl) FROM v_ywdj WHERE spdm = :spdm AND rq < :begin AND lx IN (%2) AND ckmc LIKE :ckmc),"
    "       in_sl, in_je, out_sl, out_je"
    "  FROM (SELECT sum(sl) AS in_sl, sum(yfje) AS in_je FROM v_ywdj"
    "         WHERE spdm = :spdm AND rq >= :begin AND rq < :after AND lx IN (%1) AND ckmc LIKE :ckmc),"
    "       (SELECT sum(sl) AS out_sl, sum(ysje) AS out_je FROM v_ywdj"
    "         WHERE spdm = :spdm AND rq >= :begin AND rq < :after AND lx IN (%2) AND ckmc LIKE :ckmc)")
                                 .arg(kReceipts, kIssues);

// " A01 " becomes "%A01%"; a blank text becomes "%%", which LIKE matches against any name that is
// not null.
QString pattern(const QString& text)
{
    return u'%' + text.trimmed() + u'%';
}

// sum() over no lines gives null; it counts as 0 here so that the balance can still be added up.
rt::Decimal zeroIfNull(const rt::Value& value, int places)
{
    return value.isNull() ? rt::Decimal().rounded(places) : value.toDecimal().rounded(places);
}

// Keeps null as no amount, so a period without lines stays distinct from one whose amounts sum to
// 0.00.
std::optional<rt::Decimal> amountOf(const rt::Value& value)
{
    if (value.isNull())
        return std::nullopt;
    return value.toDecimal().rounded(2);
}

} // namespace

const QString& figuresStatement()
{
    return kFigures;
}

std::optional<std::vector<BalanceRow>> balanceRows(rt::Transaction& transaction, const BalanceScope& scope,
                                                   const std::function<bool(int done, int count)>& step,
                                                   QString* error)
{
    error->clear();
    std::unique_ptr<rt::list::ListStore> products =
        rt::list::ListStore::create(rt::list::programDefinitions(), QStringLiteral("d_spxx_sfcbb"), error);
    if (!products)
        return std::nullopt;
    products->setTransaction(&transaction);
    if (products->retrieve({rt::Value(pattern(scope.product))}) < 0) {
        *error = products->lastError();
        return std::nullopt;
    }
    rt::SqlParams params;
    params.set(QStringLiteral("ckmc"), rt::Value(pattern(scope.warehouse)));
    params.set(QStringLiteral("begin"), rt::Value(scope.begin.toString(Qt::ISODate)));
    // The last day counts whole: a row stamped with a time of day on it still counts.
    params.set(QStringLiteral("after"), rt::Value(scope.end.addDays(1).toString(Qt::ISODate)));
    std::vector<BalanceRow> rows;
    const int count = products->rowCount();
    // Rows count from 1. With no product the result is an empty vector, not nullopt.
    for (int i = 1; i <= count; ++i) {
        if (!step(i, count))
            return std::nullopt;
        BalanceRow row;
        row.spdm = products->item(i, u"spdm").toString();
        row.spmc = products->item(i, u"spmc").toString();
        row.xh = products->item(i, u"xh").toString();
        row.gg = products->item(i, u"gg").toString();
        params.set(QStringLiteral("spdm"), rt::Value(row.spdm));
        // The targets are filled by position, so their order must follow the columns of kFigures.
        rt::Value cost, price, opening, before_in, before_out, in_sl, in_je, out_sl, out_je;
        const rt::SqlStatus status = transaction.selectInto(
            kFigures, params, {&cost, &price, &opening, &before_in, &before_out, &in_sl, &in_je, &out_sl, &out_je});
        if (status.failed()) {
            *error = rt::warnedCause(status);
            return std::nullopt;
        }
        // The cost is rounded before the test: 0.004 becomes 0.00 and the purchase price is used
        // instead.
        rt::Decimal unitCost = zeroIfNull(cost, 2);
        if (unitCost.isZero())
            unitCost = zeroIfNull(price, 2);
        // Opening 10, earlier receipts 5, earlier issues 3 and unit cost 2.50 give qcsl 12 and
        // qcje 30.00. Receipts of 4 and issues of 6 in the period then give kcsl 10 and kcje
        // 25.00. kcje comes from the quantity, so it need not equal qcje plus bqrkje less bqckje.
        row.qcsl = (zeroIfNull(opening, 3) + zeroIfNull(before_in, 3) - zeroIfNull(before_out, 3)).rounded(3);
        row.qcje = (row.qcsl * unitCost).rounded(2);
        row.bqrksl = zeroIfNull(in_sl, 3);
        row.bqrkje = amountOf(in_je);
        row.bqcksl = zeroIfNull(out_sl, 3);
        row.bqckje = amountOf(out_je);
        row.kcsl = (row.qcsl + row.bqrksl - row.bqcksl).rounded(3);
        row.kcje = (row.kcsl * unitCost).rounded(2);
        rows.push_back(std::move(row));
    }
    return rows;
}

} // namespace reports::balance
