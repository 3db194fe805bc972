#pragma once

struct sqlite3_stmt;

namespace bench {

// Steps `statement` to its end as a plain client reading every row would: each text column
// turned into a QString, any other read as a number. The rows read; the statement is left
// as its last step left it (reset it to run it again).
int readAllRows(sqlite3_stmt* statement);

} // namespace bench
