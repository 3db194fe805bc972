/*
 * Writes texts and typed values into worksheet cells, choosing the cell's type by the value's kind
 * and its number format by the mask. Numbers, dates and times take their format from a cache keyed
 * by the format string, while the remaining kinds go through text(). The result of each cell write
 * passes to note(), which keeps the first error while later writes go on.
 */
#include "sheet_writer.h"

#include "excel_format.h"
#include "xlsx_kit.h"
#include "text/display_format.h"

namespace rt::list {
namespace {

constexpr int kMaxCellText = 32767;   // the spreadsheet's limit; longer texts are cut there

} // namespace

void SheetWriter::text(int row, int column, const QString& text, lxw_format* format)
{
    // An empty text writes no cell at all, so its format is not applied either.
    if (text.isEmpty())
        return;
    const QByteArray utf8 = text.left(kMaxCellText).toUtf8();
    note(xlsxKit()->worksheet_write_string(m_sheet, lxw_row_t(row), lxw_col_t(column), utf8.constData(), format));
}

void SheetWriter::value(int row, int column, const rt::Value& value, const QString& mask)
{
    switch (value.kind()) {
    case rt::Value::Kind::Null:
        return;
    case rt::Value::Kind::Integer:
    case rt::Value::Kind::Decimal:
    case rt::Value::Kind::Real: {
        rt::Decimal number = value.toDecimal();
        // Rounded as a decimal before it becomes a double: at two places 2.346 is stored as 2.35,
        // not merely shown so.
        if (const std::optional<int> places = ExcelFormat::roundingPlaces(mask))
            number = number.rounded(*places);
        // The spreadsheet holds numbers as doubles: the one place a value becomes one.
        note(xlsxKit()->worksheet_write_number(m_sheet, lxw_row_t(row), lxw_col_t(column), number.toDouble(),
                                    format(ExcelFormat::numberFormat(mask))));
        return;
    }
    case rt::Value::Kind::Date:
    case rt::Value::Kind::DateTime:
    case rt::Value::Kind::Time: {
        // Starts all zero, so a Date stands at 0:00:00 and a Time carries no date.
        lxw_datetime moment{};
        if (value.kind() != rt::Value::Kind::Time) {
            const QDate date = value.kind() == rt::Value::Kind::Date ? value.toDate() : value.toDateTime().date();
            if (!date.isValid())
                return;
            moment.year = date.year();
            moment.month = date.month();
            moment.day = date.day();
        }
        if (value.kind() != rt::Value::Kind::Date) {
            const QTime time = value.kind() == rt::Value::Kind::Time ? value.toTime() : value.toDateTime().time();
            moment.hour = time.hour();
            moment.min = time.minute();
            // Whole seconds only: milliseconds are dropped.
            moment.sec = time.second();
        }
        note(xlsxKit()->worksheet_write_datetime(m_sheet, lxw_row_t(row), lxw_col_t(column), &moment,
                                      format(ExcelFormat::dateFormat(mask, value.kind()))));
        return;
    }
    default:
        text(row, column, rt::text::formatValue(value, mask));
    }
}

lxw_format* SheetWriter::format(const QString& numberFormat)
{
    // Cells with the same format string share one workbook format; the workbook owns it, so the
    // cache holds bare pointers.
    auto found = m_formats.find(numberFormat);
    if (found == m_formats.end()) {
        lxw_format* added = xlsxKit()->workbook_add_format(m_workbook);
        xlsxKit()->format_set_num_format(added, numberFormat.toUtf8().constData());
        found = m_formats.insert(numberFormat, added);
    }
    return *found;
}

void SheetWriter::note(lxw_error error)
{
    if (error != LXW_NO_ERROR && m_error == LXW_NO_ERROR)
        m_error = error;
}

} // namespace rt::list
