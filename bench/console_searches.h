#pragma once

#include <QDate>
#include <QString>

#include <vector>

namespace benchmark::internal {
class Benchmark;
}

namespace bench {

// The searches of the query consoles w_cx_xs, w_cx_ckdb and w_cx_xjwl, each once with nothing
// filled and once with three conditions (the month up to `lastDay` and one field), and once
// with those conditions but the month changed at each search to the one before and back, as
// "Console/<task>" through the console's own path from 检索 to the rows shown, and as
// "Floor/<task>", the statement of that search with the same bound values read row by row,
// every column, on a plain SQLite connection to `database`, and as "Qt floor/<task>", that
// statement's rows shown in a plain table widget of the console's grid's shape and repainted
// (grid_floor.h). The window classes must be registered and the program's transaction
// connected to the same file. The tasks registered.
std::vector<benchmark::internal::Benchmark*> registerConsoleSearches(const QString& database, const QDate& lastDay);

} // namespace bench
