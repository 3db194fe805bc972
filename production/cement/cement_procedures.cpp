/*
 * Computes the figures of two cement reports in SQL, each into a work table of its own. A call
 * goes through refill(), which empties the table and then fills it with a single insert; the
 * caller reads the table afterwards. Days are compared as text, which gives calendar order because
 * year, month and day stand in that order with fixed widths.
 */
#include "cement_procedures.h"

#include "db/procedure_registry.h"
#include "db/sql_cursor.h"
#include "db/transaction.h"

namespace production {

namespace {

// Empties a work table and fills it again with `insert`; the first failure is handed back.
rt::ProcedureResult refill(rt::Transaction& transaction, QStringView clear, QStringView insert,
                           const rt::SqlParams& params)
{
    // The delete comes first and its failure ends the call, so new rows are not added to old ones
    // still in the table. Only the insert takes the parameters.
    const rt::SqlStatus cleared = transaction.execute(clear);
    if (cleared.failed())
        return rt::ProcedureResult::of(cleared);
    return rt::ProcedureResult::of(transaction.execute(insert, params));
}

} // namespace

// Cutting rq to ten characters drops any time of day, so a record made late on the end day still
// counts. Example: a bill of 100 and a delivery of 30 before the start give syjc 70; a bill of 50
// and a delivery of 40 in the range give bysr 50 and sjjc 40. A sum that no move feeds is NULL,
// not 0. Deliveries count only for a yldm that occurs in sntd, and a code without a name row is
// shown as the code itself.
rt::ProcedureResult p_sntdyb(rt::Transaction& transaction, const QList<rt::Value>& arguments)
{
    // Bills (k 1) and deliveries (k 2) of the company with their day as "yyyy.mm.dd".
    return refill(transaction, u"DELETE FROM t_sntdyb", uR"(
    WITH moves AS (
        SELECT yldm, gysdm, 1 AS k, replace(substr(rq, 1, 10), '-', '.') AS d, sl
          FROM sntd WHERE gsdm = :gsdm
        UNION ALL
        SELECT zgdmx.yldm, zgd.gysdm, 2, replace(substr(zgd.rq, 1, 10), '-', '.'), zgdmx.sl
          FROM zgd JOIN zgdmx ON zgdmx.zgdh = zgd.zgdh
         WHERE zgd.gsdm = :gsdm AND zgdmx.yldm IN (SELECT yldm FROM sntd)),
    sums AS (
        SELECT yldm, gysdm,
               SUM(CASE WHEN d < :start THEN (CASE k WHEN 1 THEN sl ELSE -sl END) END) AS syjc,
               SUM(CASE WHEN k = 1 AND d >= :start AND d <= :end THEN sl END) AS bysr,
               SUM(CASE WHEN k = 2 AND d >= :start AND d <= :end THEN sl END) AS sjjc
          FROM moves GROUP BY yldm, gysdm)
    INSERT INTO t_sntdyb (ylmc, gysmc, syjc, bysr, sjjc)
    SELECT IFNULL(ylxx.ylmc, s.yldm), IFNULL(gysxx.gysmc, s.gysdm),
           ROUND(s.syjc, 3), ROUND(s.bysr, 3), ROUND(s.sjjc, 3)
      FROM sums s LEFT JOIN ylxx ON ylxx.yldm = s.yldm LEFT JOIN gysxx ON gysxx.gysdm = s.gysdm)",
        {{QStringLiteral("end"), arguments.value(0)},
         {QStringLiteral("start"), arguments.value(1)},
         {QStringLiteral("gsdm"), arguments.value(2)}});
}

// The inner query stops at the end day, so the plain sums run from the first record, while the
// CASE on the start narrows the others to the period. Example: 10 produced at an sl425 of 0.3 add
// 3 to yj425, whatever bh425 says was used. A record without a cpxx row still adds to the jiao
// sums, but its yj values are NULL and are skipped. Contracts with the same dzf and dwname fall
// into one row.
rt::ProcedureResult p_snzbz(rt::Transaction& transaction, const QList<rt::Value>& arguments)
{
    // Each production record up to the end under a contract, with its day as "yyyy.mm.dd".
    return refill(transaction, u"DELETE FROM t_snzb", uR"(
    WITH produced AS (
        SELECT htb.dzf, htb.dwname, replace(substr(mrscb.rq, 1, 10), '-', '.') AS d,
               mrscb.scsl * cpxx.sl325 AS yj325, mrscb.scsl * cpxx.sl425 AS yj425, mrscb.scsl * cpxx.sl525 AS yj525,
               mrscb.bh325 AS jiao325, mrscb.bh425 AS jiao425, mrscb.bh525 AS jiao525
          FROM mrscb JOIN htb ON htb.htno = mrscb.htno LEFT JOIN cpxx ON cpxx.scbh = mrscb.scbh
         WHERE replace(substr(mrscb.rq, 1, 10), '-', '.') <= :end)
    INSERT INTO t_snzb (dzf, dwname, yj325, yj425, yj525, jiao325, jiao425, jiao525,
                        hyj325, hyj425, hyj525, hjiao325, hjiao425, hjiao525)
    SELECT dzf, dwname,
           ROUND(SUM(CASE WHEN d >= :start THEN yj325 END), 3), ROUND(SUM(CASE WHEN d >= :start THEN yj425 END), 3),
           ROUND(SUM(CASE WHEN d >= :start THEN yj525 END), 3), ROUND(SUM(CASE WHEN d >= :start THEN jiao325 END), 3),
           ROUND(SUM(CASE WHEN d >= :start THEN jiao425 END), 3), ROUND(SUM(CASE WHEN d >= :start THEN jiao525 END), 3),
           ROUND(SUM(yj325), 3), ROUND(SUM(yj425), 3), ROUND(SUM(yj525), 3),
           ROUND(SUM(jiao325), 3), ROUND(SUM(jiao425), 3), ROUND(SUM(jiao525), 3)
      FROM produced GROUP BY dzf, dwname)",
        {{QStringLiteral("end"), arguments.value(0)}, {QStringLiteral("start"), arguments.value(1)}});
}

void registerCementProcedures(rt::Transaction& transaction)
{
    // The functions read their arguments by position, so the order of names here, the indexes
    // there and the lists the windows pass must change together.
    transaction.procedures().add(QStringLiteral("p_sntdyb"),
                                 {QStringLiteral("end"), QStringLiteral("start"), QStringLiteral("gsdm")}, &p_sntdyb);
    transaction.procedures().add(QStringLiteral("p_snzbz"),
                                 {QStringLiteral("end"), QStringLiteral("start"), QStringLiteral("sndm1"),
                                  QStringLiteral("sndm2"), QStringLiteral("sndm3")},
                                 &p_snzbz);
}

} // namespace production
