#pragma once

#include <QDate>

struct sqlite3;

namespace bench {

// The last day a generated database holds documents of.
QDate lastGeneratedDay(sqlite3* db);

} // namespace bench
