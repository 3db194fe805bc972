/*
 * Rebuilds the work table jshzb from the contracts in htb for a span of days, in two statements:
 * one empties the table, the other fills it by a single INSERT ... SELECT. Both registered
 * procedures run the same routine and differ only in whether the project state narrows the rows.
 */
#include "p_hltjs.h"

#include "db/procedure_registry.h"
#include "db/transaction.h"

namespace common {
namespace {

rt::ProcedureResult summarise(rt::Transaction& transaction, const QList<rt::Value>& arguments,
                              bool byState)
{
    // The table must be emptied first, or rows of an earlier run would mix with the new ones. When
    // this fails, nothing is inserted.
    const rt::SqlStatus emptied = transaction.execute(u"DELETE FROM jshzb");
    if (emptied.failed())
        return rt::ProcedureResult::of(emptied);
    // The last day counts whole: a row stamped with a time of day on it still counts.
    QString insert = QStringLiteral(
        "INSERT INTO jshzb (date, htno, sgdw, gcmc, wjsl, yfk, jsldk, tqk, ywbz) "
        "SELECT htb.rq, htb.htno, htb.dzf, htb.dwname, 0, IFNULL(htb.yfk, 0), 0, "
        "ROUND(IFNULL(htb.htje, 0) - IFNULL(htb.yfk, 0), 2), htb.ywbz "
        "FROM htb WHERE htb.rq >= :begin AND htb.rq < date(:end, '+1 day')");
    // With an end of 2024-01-31 the upper limit becomes 2024-02-01, exclusive, so a row stamped
    // "2024-01-31 15:30:00" is still taken. A contract with a null rq meets neither comparison and
    // drops out.
    rt::SqlParams params{{QStringLiteral("begin"), arguments.value(0)},
                         {QStringLiteral("end"), arguments.value(1)}};
    // The condition and its parameter are added together, so the bound names match the
    // placeholders of the text in both variants.
    if (byState) {
        insert += QStringLiteral(" AND htb.ywbz = :ywbz");
        params = {{QStringLiteral("begin"), arguments.value(0)},
                  {QStringLiteral("end"), arguments.value(1)},
                  {QStringLiteral("ywbz"), arguments.value(5)}};
    }
    const rt::SqlStatus filled = transaction.execute(insert, params);
    // On success the result carries the row count of the insert, not that of the delete.
    return rt::ProcedureResult::of(filled.failed() ? filled : rt::SqlStatus::success(filled.sqlNRows));
}

QStringList summaryParameters()
{
    // The order fixes the argument positions that summarise reads: begin is 0, end is 1, and the
    // ywbz appended at registration is 5.
    return {QStringLiteral("begin"), QStringLiteral("end"), QStringLiteral("sndm1"),
            QStringLiteral("sndm2"), QStringLiteral("sndm3")};
}

} // namespace

rt::ProcedureResult p_hltjs(rt::Transaction& transaction, const QList<rt::Value>& arguments)
{
    return summarise(transaction, arguments, false);
}

rt::ProcedureResult p_hltjs_ywbz(rt::Transaction& transaction, const QList<rt::Value>& arguments)
{
    return summarise(transaction, arguments, true);
}

void registerContractSummaryProcedures(rt::ProcedureRegistry& registry)
{
    registry.add(QStringLiteral("p_hltjs"), summaryParameters(), p_hltjs);
    registry.add(QStringLiteral("p_hltjs_ywbz"), summaryParameters() << QStringLiteral("ywbz"),
                 p_hltjs_ywbz);
}

} // namespace common
