#pragma once

#include <QString>

#include <optional>

namespace common {

// One condition row of the filter dialog as stored (a row of d_filter): the caller's column,
// its type, display format and heading, the comparison label ("等于" … "包含"), the value as
// shown and as filtered on, and the logic joining it to the next row (" And " or "  Or ").
// The heading and the two values are none where the row holds null (never chosen or typed);
// the other nulls read as empty.
struct FilterRow {
    QString column;
    QString type;
    QString format;
    std::optional<QString> heading;
    QString comparison;
    std::optional<QString> shownValue;
    std::optional<QString> filterValue;
    QString logic;
};

} // namespace common
