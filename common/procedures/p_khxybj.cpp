/*
 * Refills the work table jshzb with the contracts still owing money after a given number of
 * months, computing the produced quantity by a subquery per contract. The table is emptied first,
 * then filled by one statement whose date limits are worked out in SQL.
 */
#include "p_khxybj.h"

#include "db/procedure_registry.h"
#include "db/transaction.h"

namespace common {

// The signing limit applies its date modifiers from left to right: end 2024-06-30 with 3 months
// goes to 2024-07-01, then 2024-04-01, so contracts signed up to the end of 2024-03-31 are taken.
rt::ProcedureResult p_khxybj(rt::Transaction& transaction, const QList<rt::Value>& arguments)
{
    const rt::SqlStatus emptied = transaction.execute(u"DELETE FROM jshzb");
    if (emptied.failed())
        return rt::ProcedureResult::of(emptied);
    bool whole = false;
    // The period arrives as text: " 6 " gives 6, while "", "2.5" and "0" all fall back to 3.
    int months = arguments.value(1).toString().trimmed().toInt(&whole);
    if (!whole || months < 1)
        months = 3;
    // The last day counts whole: a row stamped with a time of day on it still counts.
    const rt::SqlStatus filled = transaction.execute(
        u"INSERT INTO jshzb (date, htno, sgdw, gcmc, wjsl, yfk, jsldk, tqk, "
        u"sl325, sl425, sl525, slc325, slc425, slc525, ywbz) "
        u"SELECT htb.rq, htb.htno, htb.dzf, htb.dwname, "
        u"(SELECT IFNULL(SUM(mrscb.scsl), 0) FROM mrscb WHERE mrscb.htno = htb.htno "
        u"  AND mrscb.rq < date(:end, '+1 day')), "
        u"IFNULL(htb.yfk, 0), 0, ROUND(IFNULL(htb.htje, 0) - IFNULL(htb.yfk, 0), 2), 0, 0, 0, 0, 0, 0, htb.ywbz "
        u"FROM htb "
        u"WHERE IFNULL(htb.htje, 0) - IFNULL(htb.yfk, 0) > 0 "
        u"  AND htb.rq < date(:end, '+1 day', '-' || :months || ' months')",
        {{QStringLiteral("end"), arguments.value(0)}, {QStringLiteral("months"), rt::Value(qint64(months))}});
    return rt::ProcedureResult::of(filled.failed() ? filled : rt::SqlStatus::success(filled.sqlNRows));
}

void registerCreditAlarmProcedure(rt::ProcedureRegistry& registry)
{
    registry.add(QStringLiteral("p_khxybj"),
                 {QStringLiteral("end"), QStringLiteral("months"), QStringLiteral("sndm1"), QStringLiteral("sndm2"),
                  QStringLiteral("sndm3")},
                 p_khxybj);
}

} // namespace common
