/*
 * Computes the materials store's prices, stock and monthly report in SQL, as procedures that are
 * registered under a name and take their arguments by position. p_getyldj and p_ylkc put their own
 * SELECT behind the shared balances in kBalances, while p_ylkcbb builds its sums from a single
 * list of movements. p_ylkc returns rows; the other two replace rows in a table and return a
 * status. None of them commits or rolls back, so the caller has to end the transaction, above all
 * after a failure halfway through the inserts.
 */
#include "material_procedures.h"

#include "db/sql_cursor.h"
#include "db/transaction.h"
#include "db/transaction_guard.h"
#include "value/decimal.h"

#include <QDate>
#include <QDateTime>

namespace masterdata {

namespace {

// Received less issued per material up to and including `last`, or before `first`.
const char16_t* const kBalances = uR"(
    WITH received AS (
        SELECT zgdmx.yldm, SUM(zgdmx.sl) AS sl, SUM(zgdmx.sl * zgdmx.dj) AS je
          FROM zgd JOIN zgdmx ON zgdmx.zgdh = zgd.zgdh
         WHERE zgd.gsdm = :gsdm AND substr(zgd.rq, 1, 10) < :before
         GROUP BY zgdmx.yldm),
    issued AS (
        SELECT ckdmx.yldm, SUM(ckdmx.sl) AS sl
          FROM ckd JOIN ckdmx ON ckdmx.ckdh = ckd.ckdh
         WHERE ckd.gsdm = :gsdm AND substr(ckd.rq, 1, 10) < :before
         GROUP BY ckdmx.yldm)
)";

// A value that converts to a date and time is written as its day; any other is cut to ten
// characters, so "2024-03-25 08:15" gives "2024-03-25" either way.
QString dayText(const rt::Value& value)
{
    const QDateTime at = value.toDateTime();
    return at.isValid() ? at.date().toString(QStringLiteral("yyyy-MM-dd")) : value.toString().left(10);
}

// SUM over no rows is null in SQL, so a material without receipts arrives here as null and counts
// as 0.
rt::Decimal decimalOf(const rt::Value& value)
{
    return value.isNull() ? rt::Decimal() : value.toDecimal();
}

} // namespace

void registerMaterialProcedures(rt::Transaction& transaction)
{
    // The names stand in the order in which the functions read their arguments by index; a
    // parameter moved here must move there too.
    transaction.procedures().add(QStringLiteral("p_getyldj"),
                                 {QStringLiteral("ny"), QStringLiteral("syny"), QStringLiteral("jsrq"),
                                  QStringLiteral("ksrq"), QStringLiteral("gsdm")},
                                 &p_getyldj);
    transaction.procedures().add(QStringLiteral("p_ylkc"), {QStringLiteral("rq"), QStringLiteral("gsdm")}, &p_ylkc);
    transaction.procedures().add(QStringLiteral("p_ylkcbb"),
                                 {QStringLiteral("rq"), QStringLiteral("lastrq"), QStringLiteral("gsdm")}, &p_ylkcbb);
}

rt::ProcedureResult p_getyldj(rt::Transaction& transaction, const QList<rt::Value>& arguments)
{
    const rt::Value ny = arguments.value(0);
    const rt::Value syny = arguments.value(1);
    // Both days are compared as text with the first ten characters of rq, so they must come as
    // yyyy-mm-dd.
    const QString jsrq = arguments.value(2).toString();
    const QString ksrq = arguments.value(3).toString();
    const rt::Value gsdm = arguments.value(4);

    // Opening balance before ksrq; receipts of the month as those before the day after jsrq
    // less those before ksrq.
    const QString sql = QString::fromUtf16(kBalances) + QString::fromUtf16(uR"(
    SELECT ylxx.yldm,
           (SELECT dj FROM yldj WHERE yldj.yldm = ylxx.yldm AND yldj.gsdm = :gsdm AND yldj.ny = :syny),
           IFNULL(o.sl, 0) - IFNULL(i.sl, 0),
           (SELECT SUM(zgdmx.sl) FROM zgd JOIN zgdmx ON zgdmx.zgdh = zgd.zgdh
             WHERE zgdmx.yldm = ylxx.yldm AND zgd.gsdm = :gsdm
               AND substr(zgd.rq, 1, 10) >= :before AND substr(zgd.rq, 1, 10) <= :last),
           (SELECT SUM(zgdmx.sl * zgdmx.dj) FROM zgd JOIN zgdmx ON zgdmx.zgdh = zgd.zgdh
             WHERE zgdmx.yldm = ylxx.yldm AND zgd.gsdm = :gsdm
               AND substr(zgd.rq, 1, 10) >= :before AND substr(zgd.rq, 1, 10) <= :last)
      FROM ylxx
      LEFT JOIN received o ON o.yldm = ylxx.yldm
      LEFT JOIN issued i ON i.yldm = ylxx.yldm)");
    rt::SqlParams params;
    params.set(QStringLiteral("gsdm"), gsdm);
    params.set(QStringLiteral("syny"), syny);
    // ksrq is the exclusive end of the opening balance and the inclusive start of the receipts, so
    // no movement is counted twice or lost between them. With ksrq 2024-02-26 a receipt of the
    // 25th belongs to the opening stock and one of the 26th to the month.
    params.set(QStringLiteral("before"), ksrq);
    params.set(QStringLiteral("last"), jsrq);
    rt::SqlCursor rows = transaction.query(sql, params);
    // All prices are collected before yldj is changed: a query that fails midway leaves the
    // month's old rows alone.
    QList<std::pair<QString, rt::Decimal>> prices;
    while (rows.next()) {
        const rt::Value before = rows.value(1);
        // Quantities are rounded to 3 places before they are tested, so receipts of 0.0004 in sum
        // count as none and the earlier price is carried on.
        const rt::Decimal opening = decimalOf(rows.value(2)).rounded(3);
        const rt::Decimal received = decimalOf(rows.value(3)).rounded(3);
        const rt::Decimal receivedValue = decimalOf(rows.value(4)).rounded(6);
        if (received.isZero()) {
            if (!before.isNull())
                prices.append({rows.value(0).toString(), before.toDecimal()});
            continue;
        }
        const rt::Decimal quantity = opening + received;
        // An opening stock of 100 at 2.00 and receipts of 50 worth 130 make 330 over 150, a price
        // of 2.200000. Issues of the month play no part in it. Without an earlier price the
        // opening stock enters with the value 0.
        const rt::Decimal value = opening * decimalOf(before) + receivedValue;
        // An opening stock of -50 and receipts of 50 leave a quantity of 0, for which no price is
        // stored.
        if (const std::optional<rt::Decimal> price = value.divided(quantity, 6); price && !quantity.isZero())
            prices.append({rows.value(0).toString(), *price});
    }
    // next() also ends the loop on a failure, so only the status tells a complete list from a
    // broken one.
    if (rows.status().failed())
        return rt::ProcedureResult::of(rows.status());

    // Clearing the month first lets it be computed again without duplicate rows. The status runs
    // through the loop: a failed DELETE skips every INSERT, and the first failed INSERT ends the
    // loop and is the one returned.
    rt::SqlStatus status = transaction.execute(u"DELETE FROM yldj WHERE ny = :ny AND gsdm = :gsdm",
                                               {{QStringLiteral("ny"), ny}, {QStringLiteral("gsdm"), gsdm}});
    for (const auto& [yldm, dj] : prices) {
        if (status.failed())
            break;
        status = transaction.execute(u"INSERT INTO yldj (yldm, gsdm, ny, dj) VALUES (:yldm, :gsdm, :ny, :dj)",
                                     {{QStringLiteral("yldm"), yldm},
                                      {QStringLiteral("gsdm"), gsdm},
                                      {QStringLiteral("ny"), ny},
                                      {QStringLiteral("dj"), dj}});
    }
    return rt::ProcedureResult::of(status);
}

rt::ProcedureResult p_ylkc(rt::Transaction& transaction, const QList<rt::Value>& arguments)
{
    // The last day counts whole: a row stamped with a time of day on it still counts.
    const QString dayAfter = QDate::fromString(dayText(arguments.value(0)), QStringLiteral("yyyy-MM-dd"))
                                 .addDays(1)
                                 .toString(QStringLiteral("yyyy-MM-dd"));
    // The balances take days strictly before :before, hence the day after: for rq 2024-03-31 the
    // bound is 2024-04-01. The left joins keep materials that never moved, with a quantity of 0,
    // and those without a category row, with a null name.
    const QString sql = QString::fromUtf16(kBalances) + QString::fromUtf16(uR"(
    SELECT ylfl.flmc, ylxx.yldm, ylxx.ylmc, ylxx.jldw, IFNULL(o.sl, 0) - IFNULL(i.sl, 0) AS sl
      FROM ylxx
      LEFT JOIN ylfl ON ylfl.fldm = ylxx.fldm
      LEFT JOIN received o ON o.yldm = ylxx.yldm
      LEFT JOIN issued i ON i.yldm = ylxx.yldm
     ORDER BY ylxx.yldm)");
    rt::SqlParams params;
    params.set(QStringLiteral("gsdm"), arguments.value(1));
    params.set(QStringLiteral("before"), dayAfter);
    rt::SqlCursor rows = transaction.query(sql, params);
    rt::ResultSet result = rows.fetchAll();
    // Checked after fetching, so that a list cut short by a failure is not returned as the full
    // stock.
    if (rows.status().failed())
        return rt::ProcedureResult::of(rows.status());
    return rt::ProcedureResult::withRows(std::move(result));
}

// Days are compared as text, which works because "yyyy.mm.dd" sorts like the date. With lastrq
// 2024.02.26 and rq 2024.03.25, a stock of 80 before the first day, receipts of 50 and issues of
// 30 close at 100. The closing stock is rounded from the unrounded sums. The column flmc receives
// the category's code from ylxx.fldm, not its name, and readers of t_ylkcbb rely on that.
rt::ProcedureResult p_ylkcbb(rt::Transaction& transaction, const QList<rt::Value>& arguments)
{
    // Empties the table for all companies, not just gsdm: it holds the rows of one run at a time.
    const rt::SqlStatus cleared = transaction.execute(u"DELETE FROM t_ylkcbb");
    if (cleared.failed())
        return rt::ProcedureResult::of(cleared);
    // Receipts (k 1) and issues (k 2) with their day as "yyyy.mm.dd".
    return rt::ProcedureResult::of(transaction.execute(uR"(
    WITH moves AS (
        SELECT zgdmx.yldm AS yldm, 1 AS k, replace(substr(zgd.rq, 1, 10), '-', '.') AS d,
               zgdmx.sl AS sl, zgdmx.sl * zgdmx.dj AS je
          FROM zgd JOIN zgdmx ON zgdmx.zgdh = zgd.zgdh
         WHERE zgd.gsdm = :gsdm
        UNION ALL
        SELECT ckdmx.yldm, 2, replace(substr(ckd.rq, 1, 10), '-', '.'), ckdmx.sl, NULL
          FROM ckd JOIN ckdmx ON ckdmx.ckdh = ckd.ckdh
         WHERE ckd.gsdm = :gsdm),
    sums AS (
        SELECT yldm,
               IFNULL(SUM(CASE WHEN d < :lastrq THEN (CASE k WHEN 1 THEN sl ELSE -sl END) END), 0) AS qckc,
               IFNULL(SUM(CASE WHEN k = 1 AND d >= :lastrq AND d <= :rq THEN sl END), 0) AS bqsr,
               IFNULL(SUM(CASE WHEN k = 2 AND d >= :lastrq AND d <= :rq THEN sl END), 0) AS bqhy,
               IFNULL(SUM(CASE WHEN k = 1 AND d >= :lastrq AND d <= :rq THEN je END), 0) AS bqsrje
          FROM moves GROUP BY yldm)
    INSERT INTO t_ylkcbb (yldm, ylmc, jldw, flmc, qckc, bqsr, bqhy, qmjc, bqsrje)
    SELECT ylxx.yldm, ylxx.ylmc, ylxx.jldw, ylxx.fldm,
           ROUND(IFNULL(s.qckc, 0), 3), ROUND(IFNULL(s.bqsr, 0), 3), ROUND(IFNULL(s.bqhy, 0), 3),
           ROUND(IFNULL(s.qckc, 0) + IFNULL(s.bqsr, 0) - IFNULL(s.bqhy, 0), 3), ROUND(IFNULL(s.bqsrje, 0), 2)
      FROM ylxx LEFT JOIN sums s ON s.yldm = ylxx.yldm)",
        {{QStringLiteral("rq"), arguments.value(0)},
         {QStringLiteral("lastrq"), arguments.value(1)},
         {QStringLiteral("gsdm"), arguments.value(2)}}));
}

} // namespace masterdata
