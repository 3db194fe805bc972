#pragma once

#include "sql_params.h"
#include "sql_status.h"

#include <sqlite3.h>

namespace rt::sqlite {

// Binds one value at a 1-based host variable index; returns SQLite's result code.
int bindValue(sqlite3_stmt* statement, int index, const Value& value);

// Binds every host variable of `statement` from `params` by the rules of SqlParams.
// A host variable without a value fails with dbcode::kUnboundHostVariable.
SqlStatus bindParams(sqlite3_stmt* statement, const SqlParams& params);

} // namespace rt::sqlite
