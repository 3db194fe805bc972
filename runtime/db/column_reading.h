#pragma once

#include "result_column.h"
#include "value/value.h"

#include <QList>
#include <QString>

#include <sqlite3.h>

#include <string>

namespace rt::sqlite {

class DateCache;

// The text a column read last, by its bytes: a column sorted or grouped on it (a warehouse,
// a category) holds the same text row after row, and the one copy shared costs a compare
// where a conversion and an allocation a row would cost far more.
struct LastText {
    bool held = false;
    std::string bytes;
    QString text;
};

// The result columns of a prepared statement, with their declared types and origins.
QList<ResultColumn> describeColumns(sqlite3_stmt* statement);

// The value of `column` in the current row, read by the column's declared type:
// DECIMAL(p,s) as a Decimal at s places (so a stored 0.30000000000000004 reads 0.30),
// integers, dates (QDate), date-times (QDateTime), times, texts, blobs and booleans.
// A value whose storage does not fit the declared type (a text that is no date in a
// date column) and every value of an untyped column reads by its storage class:
// integer, text, blob, and a REAL as the Decimal decimalOfStoredReal gives. A null is
// always a null.
// `dates`, when given, remembers the dates and date-times it has read; `last`, when given, is the
// column's last text, which a text of the same bytes shares.
Value readColumn(sqlite3_stmt* statement, int column, const ColumnType& type, DateCache* dates = nullptr,
                 LastText* last = nullptr);

// True when readColumn would give a value equal to `held`: a text is compared with the
// column's bytes where they are held, an integer with the column's integer, without making
// the value; anything else is read and compared.
bool columnEquals(sqlite3_stmt* statement, int column, const ColumnType& type, const Value& held,
                  DateCache* dates = nullptr, LastText* last = nullptr);

} // namespace rt::sqlite
