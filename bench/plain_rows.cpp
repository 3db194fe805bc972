/*
 * Steps a prepared statement to its end and converts each column of each row, with DoNotOptimize
 * keeping the compiler from dropping conversions whose results go unused.
 */
#include "plain_rows.h"
#include "checked_steps.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <QString>

namespace bench {

int readAllRows(sqlite3_stmt* statement)
{
    int rows = 0;
    const int columns = sqlite3_column_count(statement);
    while (nextRowOrExit(statement)) {
        for (int c = 0; c < columns; ++c) {
            // The type is asked before any value is read, since a conversion can leave it
            // undefined. A NULL reads as 0.
            if (sqlite3_column_type(statement, c) == SQLITE_TEXT)
                benchmark::DoNotOptimize(QString::fromUtf8(
                    reinterpret_cast<const char*>(sqlite3_column_text(statement, c)), sqlite3_column_bytes(statement, c)));
            else
                benchmark::DoNotOptimize(sqlite3_column_double(statement, c));
        }
        ++rows;
    }
    return rows;
}

} // namespace bench
