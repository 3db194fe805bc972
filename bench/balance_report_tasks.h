#pragma once

#include <QDate>
#include <QString>

#include <vector>

namespace benchmark::internal {
class Benchmark;
}

namespace bench {

// The receivables and payables reports: the three pages of w_yfkbb_ysk (receivables,
// payables, combined), w_yfkbb and the bank funds w_yhzhzjbb, each over the year up to
// `lastDay`; the due-document reminder w_dqdj with `lastDay` as its cut-off; and the
// customer statement w_skjsmxb of the busiest named customer over that year. Each as
// "Window/<task>", through the window's own path from 检索 to the rows shown, and as
// "Floor/<task>", the statements that path ran, recorded once and run again on a plain SQLite
// connection to `database` (recorded_statements.h); the statement also as "Qt floor/<task>",
// those statements run again and the first page the window showed painted on a plain widget
// of its preview's page area (page_floor.h). The window classes must be registered
// and the program's transaction connected to the same file. The tasks registered: none, with
// a note, when the database holds no opening balances.
std::vector<benchmark::internal::Benchmark*> registerBalanceReports(const QString& database, const QDate& lastDay);

} // namespace bench
