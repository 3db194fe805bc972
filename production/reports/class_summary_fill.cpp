/*
 * Rebuilds the table t_scbb_flhz, which holds quantity and value sums per product class for up to
 * four warehouse groups. fillClassSummary empties the table, binds the month, labels and warehouse
 * codes once, then runs one generated INSERT per class, first for the month and then for the year.
 * The helpers build only SQL text with parameter names, and those names must match the ones
 * fillClassSummary binds.
 */
#include "class_summary_fill.h"

#include "db/failure_cause.h"
#include "db/transaction.h"

namespace production {
namespace {

constexpr int kGroups = 4;

// Gives the placeholders for one group's codes: group 2 with 3 codes yields ":g2_1, :g2_2, :g2_3".
QString codeList(int group, int count)
{
    QStringList names;
    for (int i = 1; i <= count; ++i)
        names << QStringLiteral(":g%1_%2").arg(group).arg(i);
    return names.join(QStringLiteral(", "));
}

// The sums of one class over one group's warehouses: the concrete classes by their name,
// 独立费 by tjj.
QString sums(bool independentFee, bool yearRow, SummaryYear year, int group, int codes)
{
    // For ny 200503 a month row takes that month alone. A calendar year row takes every month
    // starting with 2005, later ones included; the other year kind takes 200501 to 200503.
    const QString period = !yearRow ? QStringLiteral("trim(ny) = trim(:ny)")
                           : year == SummaryYear::Calendar
                               ? QStringLiteral("substr(ny, 1, 4) = substr(:ny, 1, 4)")
                               : QStringLiteral("ny >= substr(:ny, 1, 4) || '01' AND ny <= :ny");
    const QString warehouse = QStringLiteral("trim(ckdm) IN (%1)").arg(codeList(group, codes));
    const QString which = independentFee ? QStringLiteral("tjj IN ('P', 'P.Z')")
                          : yearRow      ? QStringLiteral("lb = :lb")
                                         : QStringLiteral("trim(lb) = trim(:lb)");
    const QString value = independentFee ? QStringLiteral("pzjdlf") : QStringLiteral("xxdj");
    const QString where = QStringList{period, warehouse, which}.join(QStringLiteral(" AND "));
    // The two-argument arg() puts the same condition into both subqueries, so quantity and value
    // cover the same rows.
    return QStringLiteral("(SELECT sum(scsl) FROM v_mrscb WHERE %1), (SELECT sum(%2) FROM v_mrscb WHERE %1)")
        .arg(where, value);
}

QString insertRow(bool independentFee, bool yearRow, SummaryYear year, const std::vector<SummaryGroup>& groups)
{
    QStringList values{QStringLiteral(":ny"), QStringLiteral(":lb")};
    for (int group = 1; group <= kGroups; ++group) {
        // Each group must yield exactly three values to stay in line with the columns. A group
        // without codes keeps its label but gets NULL sums, since an empty IN list is not valid in
        // standard SQL; an absent group is NULL throughout.
        if (group <= int(groups.size()) && !groups[size_t(group - 1)].codes.isEmpty())
            values << QStringLiteral(":ck%1").arg(group)
                   << sums(independentFee, yearRow, year, group, int(groups[size_t(group - 1)].codes.size()));
        else if (group <= int(groups.size()))
            values << QStringLiteral(":ck%1").arg(group) << QStringLiteral("NULL, NULL");
        else
            values << QStringLiteral("NULL, NULL, NULL");
    }
    // fl tells the two kinds of row apart: '1' for the year, '0' for the month.
    values << (yearRow ? QStringLiteral("'1'") : QStringLiteral("'0'"));
    return QStringLiteral("INSERT INTO t_scbb_flhz (ny, lb, ck1, cl1, cz1, ck2, cl2, cz2, ck3, cl3, cz3, "
                          "ck4, cl4, cz4, fl) VALUES (%1)")
        .arg(values.join(QStringLiteral(", ")));
}

} // namespace

// The order matters: fillClassSummary treats the last entry as 独立费, so new concrete classes must
// go before it.
const QStringList& productClasses()
{
    static const QStringList classes{QStringLiteral("非泵送砼"), QStringLiteral("泵送砼"), QStringLiteral("水下砼"),
                                     QStringLiteral("道路砼"), QStringLiteral("独立费")};
    return classes;
}

std::vector<SummaryGroup> fixedWarehouseGroups()
{
    std::vector<SummaryGroup> groups;
    for (int group = 1; group <= kGroups; ++group) {
        // Label and only code are the same, b1 to b4.
        const QString code = QStringLiteral("b%1").arg(group);
        groups.push_back({code, {code}});
    }
    return groups;
}

bool fillClassSummary(rt::Transaction& transaction, const QString& ny, const std::vector<SummaryGroup>& groups,
                      SummaryYear year, QString* error)
{
    // Shared exit for every failure: it reports the cause if the caller passed error, undoes what
    // is uncommitted and returns false.
    auto fail = [&](const rt::SqlStatus& status) {
        if (error)
            *error = rt::warnedCause(status);
        transaction.rollback();
        return false;
    };
    const rt::SqlStatus emptied = transaction.execute(u"DELETE FROM t_scbb_flhz");
    if (emptied.failed())
        return fail(emptied);
    // The emptying is committed by itself, so an insert that fails later leaves the table empty
    // instead of with the previous summary. It also commits whatever the caller had pending on
    // this transaction.
    if (const rt::SqlStatus committed = transaction.commit(); committed.failed())
        return fail(committed);
    rt::SqlParams params{{QStringLiteral("ny"), rt::Value(ny)}};
    // Groups past the fourth are ignored, as the table has columns for four.
    for (int group = 1; group <= std::min(kGroups, int(groups.size())); ++group) {
        const SummaryGroup& shown = groups[size_t(group - 1)];
        params.set(QStringLiteral("ck%1").arg(group), rt::Value(shown.label));
        for (int i = 1; i <= int(shown.codes.size()); ++i)
            params.set(QStringLiteral("g%1_%2").arg(group).arg(i), rt::Value(shown.codes[i - 1].trimmed()));
    }
    // Five classes in two passes make ten rows, committed together below; only lb is bound anew
    // between inserts.
    for (const bool yearRow : {false, true}) {
        for (int c = 0; c < productClasses().size(); ++c) {
            const bool independentFee = c == productClasses().size() - 1;
            params.set(QStringLiteral("lb"), rt::Value(productClasses()[c]));
            const rt::SqlStatus inserted = transaction.execute(insertRow(independentFee, yearRow, year, groups), params);
            if (inserted.failed())
                return fail(inserted);
        }
    }
    if (const rt::SqlStatus committed = transaction.commit(); committed.failed())
        return fail(committed);
    return true;
}

} // namespace production
