#pragma once

#include <QString>

namespace rt::list {
class ListControl;
class ListInstance;
class ListStore;
}

namespace common {

// The rows of the column list (dddw_filterlabelcol) for the filtered list: one per column
// with a heading text, in the definition's order, labelled by the heading's tag or else its
// text, with the column's type, edit style, display format (empty for "[general]") and its
// drop-down columns or code table.
void fillColumnList(rt::list::ListInstance& filtered, rt::list::ListStore& columns);

// The row of the column list for `column`, 0 when there is none.
int columnEntry(const rt::list::ListStore& columns, const QString& column);

// The rows of the value list (dddw_filtercoldata) for the column of entry `entry`: each text
// the column shows in the filtered list's rows (its code table's or drop-down's text where it
// has one), once, in the order of first appearance, with the value the filter compares: the
// stored value as text, through the display format where there is one, a date as yyyy-mm-dd.
void fillValueList(rt::list::ListControl& filtered, const rt::list::ListStore& columns, int entry,
                   rt::list::ListStore& values);

// The `wanted` column ("col_data", "col_filterdata") of the first value-list row whose `known`
// column holds `text`; `text` itself when no row does.
QString listedValue(const rt::list::ListStore& values, const char* known, const QString& text, const char* wanted);

} // namespace common
