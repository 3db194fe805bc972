#pragma once

#include <QString>

namespace common {

// One condition row of the filter dialog as stored (a row of d_filter), nulls read as empty:
// the caller's column, its type, display format and heading, the comparison label ("等于"
// … "包含"), the value as shown and as filtered on, and the logic joining it to the next row
// (" And " or "  Or ").
struct FilterRow {
    QString column;
    QString type;
    QString format;
    QString heading;
    QString comparison;
    QString shownValue;
    QString filterValue;
    QString logic;
};

} // namespace common
