#pragma once

#include "filter_row.h"

#include <QString>

#include <vector>

namespace common {

// The operator text of a comparison label: "    = " for "等于" (blanks around the label
// ignored), " LLike ", " RLike " and " LRLike " for 左匹配, 右匹配 and 包含; empty for any
// other text.
QString comparisonOperator(const QString& label);
// The label of an operator text, compared exactly; empty for any other text.
QString comparisonLabel(const QString& operatorText);

// The filter expression of the rows and its readable form, "商品名称 包含 abc 且 金额 大于 100".
// `invalidRow` is the first row (1-based) whose value a number column cannot compare with, 0
// when every row is good; the texts are then empty.
struct FilterText {
    QString filter;
    QString label;
    int invalidRow = 0;
};

// A row takes part when it names a column and, unless it is the last row, has a logic. Each
// makes "(column op value)": text compares as a quoted literal, the like comparisons match
// their value literally at the start, the end or anywhere, dates without a format compare as
// 'yyyy-mm-dd', a column with a display format compares its formatted text, and a number
// column its number. Rows follow one another joined by their logic, without brackets around
// groups. A row taking part without a value to filter on empties the whole filter (the list
// shows all its rows), one without a heading or a shown value the whole label.
FilterText buildFilterText(const std::vector<FilterRow>& rows);

} // namespace common
