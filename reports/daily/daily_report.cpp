/*
 * Runs three daily reports through one window class; the member record supplies the window title,
 * list definition, title literal and print mode, and screen and print build the same heading.
 */
#include "daily_report.h"

namespace reports {

// The base is initialised before m_member, so it still reads the title and definition before they
// are moved away.
DailyReport::DailyReport(const rt::Clock& clock, DailyReportMember member)
    : ReportFrame(clock, member.title, member.definition)
    , m_member(std::move(member))
{
}

DailyReportMember DailyReport::sales()
{
    return {QStringLiteral("销售日报"), QStringLiteral("d_xsrb"), QStringLiteral("[销售日报("), 1};
}

DailyReportMember DailyReport::purchases()
{
    return {QStringLiteral("进货日报"), QStringLiteral("d_jhrb"), QStringLiteral("[进货日报("), -101};
}

DailyReportMember DailyReport::salesPreviewed()
{
    return {QStringLiteral("销售日报"), QStringLiteral("d_xsrb"), QStringLiteral("[销售日报("), -101};
}

void DailyReport::retrieve()
{
    retrieveTitled(periodTitle(m_member.literal));
}

void DailyReport::print()
{
    preview(m_member.printMode, m_member.definition, periodTitle(m_member.literal));
}

} // namespace reports
