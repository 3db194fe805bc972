#pragma once

#include "value/value.h"

#include <optional>

namespace rt::expr {

// How values compare, for expressions and for sorting.
//
// Numbers compare exactly whatever their kind; texts by their GBK bytes (Chinese
// in pinyin order for the common characters), texts that differ only outside GBK
// by their characters; a date stands for the start of its day beside a date-time.
class ValueOrder {
public:
    // For = <> < <= > >=: no answer when either side is null or the two cannot be
    // compared, and every comparison with no answer is false. A text beside a
    // number, date, date-time or time is read as one ("12.5", "2021-03-15",
    // "2021-03-15 08:30:00", "08:30"), as typed fields are read; a text that does
    // not read is no answer.
    static std::optional<int> compareForExpression(const rt::Value& left, const rt::Value& right);

    // A total order for sorting: null first, then booleans, numbers, texts, dates
    // and date-times, times, blobs; within a kind as above.
    static int compare(const rt::Value& left, const rt::Value& right);

    static int compareTexts(const QString& left, const QString& right);
};

} // namespace rt::expr
