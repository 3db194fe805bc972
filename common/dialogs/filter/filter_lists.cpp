/*
 * Prepares the two lists a filter works from: the columns of a list control with their labels and
 * formats, and the distinct values found in one column. fillColumnList() has to run first, because
 * columnEntry() and fillValueList() read the rows it writes. A value entry pairs the text shown to
 * the operator with the text the filter compares, and listedValue() translates between the two.
 */
#include "filter_lists.h"

#include "list/def/code_table.h"
#include "list/def/column_type.h"
#include "list/instance/list_instance.h"
#include "list/store/list_store.h"
#include "list/views/list_control.h"
#include "text/display_format.h"

#include <QSet>

namespace common {
namespace {

QString text(const rt::list::ListStore& store, int row, const char* column)
{
    return store.item(row, QString::fromLatin1(column)).toString();
}

// What the value list reads of the column list is taken without its outer blanks.
QString entryText(const rt::list::ListStore& columns, int entry, const char* column)
{
    return text(columns, entry, column).trimmed();
}

// The value of `value` as the filter compares it, for a column of `type` with `format`.
QString filterValue(const rt::Value& value, const QString& type, const QString& format)
{
    // Null gives an empty text. fillValueList() then leaves the row out, unless a code table or
    // drop-down supplies a text for null.
    if (value.isNull())
        return {};
    // Four characters are enough to group the types: "char(10)" gives "char", and both "date" and
    // "datetime" give "date".
    const QString kind = type.left(4).toLower();
    // A column's own format wins over the rules by type below.
    if (!format.isEmpty())
        return rt::text::formatValue(value, format);
    if (kind == u"char")
        return value.toString();
    // The time of day is dropped, so without a format all the times of one day become a single
    // entry.
    if (kind == u"date")     // the filter reads a date column as String(column, 'yyyy-mm-dd')
        return rt::text::formatValue(rt::Value(value.toDateTime().date()), QStringLiteral("yyyy-mm-dd"));
    return rt::text::formatValue(rt::Value(value.toDecimal()), QString());
}

// Matches a row's value with a drop-down's data column, which may be of another type. Numbers of
// different types compare as decimals, and a number 5 matches a text "5" through the last test.
// That test excludes nulls, so a null is not taken for an empty text.
bool sameValue(const rt::Value& a, const rt::Value& b)
{
    return a == b || (a.isNumber() && b.isNumber() && a.toDecimal() == b.toDecimal())
        || (!a.isNull() && !b.isNull() && a.toString() == b.toString());
}

} // namespace

void fillColumnList(rt::list::ListInstance& filtered, rt::list::ListStore& columns)
{
    columns.reset();
    const int count = filtered.describe(QStringLiteral("DataWindow.Column.Count")).toInt();
    for (int i = 1; i <= count; ++i) {
        const QString name = filtered.describe(u'#' + QString::number(i) + QStringLiteral(".name")).trimmed();
        QString label = filtered.describe(name + QStringLiteral("_t.tag")).trimmed();
        // The heading's tag is preferred as label; its visible text stands in when the tag is
        // empty or unset.
        if (label.isEmpty() || label == u"?")
            label = filtered.describe(name + QStringLiteral("_t.text")).trimmed();
        // "!" is Describe's answer for an object that does not exist, so a column without a `_t`
        // heading is not offered.
        if (label == u"!")
            continue;
        const QString type = filtered.describe(name + QStringLiteral(".coltype")).trimmed();
        const QString style = filtered.describe(name + QStringLiteral(".edit.style")).trimmed();
        QString format = filtered.describe(name + QStringLiteral(".format")).trimmed();
        // An empty format makes filterValue() go by the column's type instead.
        if (format == u"[general]" || format == u"?")
            format.clear();
        const int row = columns.insertRow(0);
        // The column list's columns are texts, which take any text.
        (void)columns.setItem(row, u"col_name", name);
        (void)columns.setItem(row, u"col_label", label);
        (void)columns.setItem(row, u"col_type", type);
        (void)columns.setItem(row, u"col_editstyle", style);
        (void)columns.setItem(row, u"col_editformat", format);
        if (style == u"dddw") {
            (void)columns.setItem(row, u"col_dddwdispcol",
                            filtered.describe(name + QStringLiteral(".dddw.displaycolumn")).trimmed());
            (void)columns.setItem(row, u"col_dddwdatacol", filtered.describe(name + QStringLiteral(".dddw.datacolumn")).trimmed());
        } else if (style == u"ddlb") {
            (void)columns.setItem(row, u"col_ddlbvalues", filtered.describe(name + QStringLiteral(".values")).trimmed());
        }
    }
}

// Rows count from 1, so 0 means the column is not listed. The name must match exactly, including
// case.
int columnEntry(const rt::list::ListStore& columns, const QString& column)
{
    for (int row = 1; row <= columns.rowCount(); ++row) {
        if (text(columns, row, "col_name") == column)
            return row;
    }
    return 0;
}

void fillValueList(rt::list::ListControl& filtered, const rt::list::ListStore& columns, int entry,
                   rt::list::ListStore& values)
{
    const QString column = entryText(columns, entry, "col_name");
    const QString type = entryText(columns, entry, "col_type");
    const QString format = entryText(columns, entry, "col_editformat");
    const QString style = entryText(columns, entry, "col_editstyle");
    // Emptied before the checks below, so an early return leaves no values of a previously chosen
    // column.
    values.reset();
    const rt::list::ListStore* rows = filtered.store();
    if (!rows)
        return;
    const int number = rows->columnNumber(column);
    if (number < 1)
        return;
    std::optional<rt::list::CodeTable> codes;
    // Column numbers start at 1 but the definition's vector at 0: column 3 is columns[2]. The
    // codes are parsed as the column's own type so that they can be matched with its stored
    // values. If the table does not parse, values are shown as they are compared.
    if (style == u"ddlb")
        codes = rt::list::CodeTable::parse(entryText(columns, entry, "col_ddlbvalues"), rows->definition().columns[size_t(number - 1)].type);
    // Stays null when the column has no drop-down child; the compared text is then shown.
    const rt::list::ListStore* dropDown = nullptr;
    if (style == u"dddw") {
        if (rt::list::ListInstance* child = filtered.getChild(column))
            dropDown = child->store();
    }
    const QString dataColumn = entryText(columns, entry, "col_dddwdatacol");
    const QString displayColumn = entryText(columns, entry, "col_dddwdispcol");
    QSet<QString> listed;
    for (int row = 1; row <= rows->rowCount(); ++row) {
        const rt::Value value = rows->item(row, number);
        const QString compared = filterValue(value, type, format);
        QString shown = compared;
        if (codes) {
            // By the value's own pair: a text search of the table would show a value that first
            // occurs inside another entry's shown text unchanged, so the list would offer a code.
            shown = codes->displayFor(value).value_or(compared);
        } else if (dropDown) {
            // A value missing from the drop-down stays empty and is skipped below, whereas one
            // missing from a code table is still listed under its compared text.
            shown.clear();
            for (int line = 1; line <= dropDown->rowCount(); ++line) {
                if (sameValue(dropDown->item(line, dataColumn), value)) {
                    shown = dropDown->item(line, displayColumn).toString();
                    break;
                }
            }
        }
        // Entries are unique by shown text and keep the order of first appearance. With a code
        // table of 1 = Open and 2 = Closed, rows holding 2, 1, 2 give Closed/2 and then Open/1.
        if (shown.isEmpty() || listed.contains(shown))
            continue;
        listed.insert(shown);
        const int added = values.insertRow(0);
        // The value list's columns are texts, which take any text.
        (void)values.setItem(added, u"col_data", shown);
        (void)values.setItem(added, u"col_filterdata", compared);
    }
}

// `known` and `wanted` name columns of the value list, so one search serves both directions: from
// "col_data" to "col_filterdata" it turns Open into 1, and with the two swapped 1 into Open. A
// text that is not listed comes back unchanged.
QString listedValue(const rt::list::ListStore& values, const char* known, const QString& text, const char* wanted)
{
    for (int entry = 1; entry <= values.rowCount(); ++entry) {
        // The qualifier is needed because the parameter `text` hides the helper of the same name.
        if (common::text(values, entry, known) == text)
            return common::text(values, entry, wanted);
    }
    return text;
}

} // namespace common
