#pragma once

#include "value/value.h"

#include <QString>

#include <optional>

namespace rt::list {

// The spreadsheet's number format for a display format of the list, so that a cell
// keeps its value as a number or date and shows as the list shows it.
//
// Most number masks mean in the spreadsheet what they mean here ('#', '0', ',', '.',
// "positive;negative"); characters that are neither print as they stand, escaped.
// Two differ: a mask without any '0' shows a zero as "0" here, so its last integer
// digit becomes '0'; and a mask whose places are all '#' ("#.###") drops the point
// after a whole number here but not there, so such cells take "General" with their
// value rounded to the mask's places (roundingPlaces()).
class ExcelFormat {
public:
    // "General" for the general mask, the empty mask and masks without digits.
    static QString numberFormat(const QString& mask);
    // The places a value is rounded to before it is written, when the format cannot round it.
    static std::optional<int> roundingPlaces(const QString& mask);
    // Dates, date-times and times: the mask with its letters as the spreadsheet reads
    // them, the rest escaped; the general mask shows yyyy-mm-dd, yyyy-mm-dd hh:mm:ss, hh:mm:ss.
    static QString dateFormat(const QString& mask, rt::Value::Kind kind);
};

} // namespace rt::list
