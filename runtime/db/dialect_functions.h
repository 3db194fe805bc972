#pragma once

#include <sqlite3.h>

namespace rt::sqlite {

// The functions and the collation the system's queries use beyond SQLite's own, on
// one connection. They are never used by the schema (triggers, views), which any
// SQLite client must be able to run. Each returns SQLite's result code.

// round(x[, n]): x rounded half away from zero to n places (n < 0 rounds to tens,
// hundreds …) on the exact decimal of x, as REAL; null when x or n is null.
int registerRoundFunction(sqlite3* db);

// convert(char(n), value[, style]): value as text of at most n characters. The type
// arrives as SQLite's char(n), a one-character text whose code point is n. Dates in
// the stored form take the style: 23 yyyy-mm-dd, 101 mm/dd/yyyy, 102 yyyy.mm.dd,
// 103 dd/mm/yyyy, 108 hh:mm:ss, 111 yyyy/mm/dd, 112 yyyymmdd, 120 yyyy-mm-dd hh:mm:ss.
int registerConvertFunction(sqlite3* db);

// COLLATE GBK: texts in the order of their GBK bytes, which sorts Chinese by pinyin.
int registerGbkCollation(sqlite3* db);

// All of the above.
int registerDialect(sqlite3* db);

} // namespace rt::sqlite
