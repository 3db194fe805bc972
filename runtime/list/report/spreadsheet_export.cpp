#include "spreadsheet_export.h"

#include "excel_format.h"
#include "report_context.h"
#include "report_layout.h"
#include "workbook_close.h"
#include "text/display_format.h"
#include "ui/units.h"

#include <QFile>

#include <xlsxwriter.h>

#include <algorithm>

namespace rt::list {
namespace {

constexpr int kMaxCellText = 32767;   // the spreadsheet's limit; longer texts are cut there

struct ExportColumn {
    const ReportObject* object = nullptr;
    int x = 0;
    int width = 0;
    QString heading;
};

class SheetWriter {
public:
    SheetWriter(lxw_workbook* workbook, lxw_worksheet* sheet) : m_workbook(workbook), m_sheet(sheet) {}

    void text(int row, int column, const QString& text, lxw_format* format = nullptr)
    {
        if (text.isEmpty())
            return;
        const QByteArray utf8 = text.left(kMaxCellText).toUtf8();
        note(worksheet_write_string(m_sheet, lxw_row_t(row), lxw_col_t(column), utf8.constData(), format));
    }

    void value(int row, int column, const rt::Value& value, const QString& mask)
    {
        switch (value.kind()) {
        case rt::Value::Kind::Null:
            return;
        case rt::Value::Kind::Integer:
        case rt::Value::Kind::Decimal:
        case rt::Value::Kind::Real: {
            rt::Decimal number = value.toDecimal();
            if (const std::optional<int> places = ExcelFormat::roundingPlaces(mask))
                number = number.rounded(*places);
            // The spreadsheet holds numbers as doubles: the one place a value becomes one.
            note(worksheet_write_number(m_sheet, lxw_row_t(row), lxw_col_t(column), number.toDouble(),
                                        format(ExcelFormat::numberFormat(mask))));
            return;
        }
        case rt::Value::Kind::Date:
        case rt::Value::Kind::DateTime:
        case rt::Value::Kind::Time: {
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
                moment.sec = time.second();
            }
            note(worksheet_write_datetime(m_sheet, lxw_row_t(row), lxw_col_t(column), &moment,
                                          format(ExcelFormat::dateFormat(mask, value.kind()))));
            return;
        }
        default:
            text(row, column, rt::text::formatValue(value, mask));
        }
    }

    lxw_format* format(const QString& numberFormat)
    {
        auto found = m_formats.find(numberFormat);
        if (found == m_formats.end()) {
            lxw_format* added = workbook_add_format(m_workbook);
            format_set_num_format(added, numberFormat.toUtf8().constData());
            found = m_formats.insert(numberFormat, added);
        }
        return *found;
    }

    lxw_error firstError() const { return m_error; }

private:
    void note(lxw_error error)
    {
        if (error != LXW_NO_ERROR && m_error == LXW_NO_ERROR)
            m_error = error;
    }

    lxw_workbook* m_workbook;
    lxw_worksheet* m_sheet;
    QHash<QString, lxw_format*> m_formats;
    lxw_error m_error = LXW_NO_ERROR;
};

std::vector<ExportColumn> columnsOf(const ReportLayout& layout, const ReportContext& context,
                                    const QHash<QString, QString>* texts)
{
    std::vector<ExportColumn> columns;
    const int detail = layout.detail();
    if (detail < 0)
        return columns;
    const ListDefinition& definition = layout.definition();
    const int sample = context.rowCount() > 0 ? 1 : 0;
    for (int index : layout.band(detail).objects) {
        const ReportObject& object = layout.object(index);
        if (object.kind != ReportObject::Kind::Column && object.kind != ReportObject::Kind::Compute)
            continue;
        if (!object.visible.flag(context, sample, true))
            continue;
        ExportColumn column;
        column.object = &object;
        column.x = layout.unitsX(object.x.integer(context, sample, 0));
        column.width = layout.unitsX(object.width.integer(context, sample, 0));
        const QString headingName = object.name.toLower() + QStringLiteral("_t");
        if (texts && texts->contains(headingName)) {
            column.heading = texts->value(headingName);
        } else if (const int placed = layout.objectIndex(headingName); placed >= 0) {
            column.heading = layout.object(placed).text.text(context, sample);
        } else if (object.kind == ReportObject::Kind::Column
                   && !definition.columns[size_t(object.column)].heading.isEmpty()) {
            column.heading = definition.columns[size_t(object.column)].heading;
        } else {
            column.heading = object.name;
        }
        columns.push_back(column);
    }
    std::stable_sort(columns.begin(), columns.end(), [](const ExportColumn& a, const ExportColumn& b) { return a.x < b.x; });
    return columns;
}

int fail(QString* error, const QString& reason)
{
    if (error)
        *error = reason;
    return -1;
}

} // namespace

int SpreadsheetExport::save(const ReportSource& source, const QString& path, QString* error,
                            const QHash<QString, QString>* texts)
{
    if (!source.definition || !source.rows)
        return fail(error, QStringLiteral("no list to export"));
    const ReportLayout layout(*source.definition, source.properties);
    const ReportContext context(source);
    const std::vector<ExportColumn> columns = columnsOf(layout, context, texts);

    const QByteArray fileName = QFile::encodeName(path);
    lxw_workbook* workbook = workbook_new(fileName.constData());
    if (!workbook)
        return fail(error, "the workbook " + path + " could not be made");
    lxw_worksheet* sheet = workbook_add_worksheet(workbook, nullptr);
    SheetWriter writer(workbook, sheet);
    lxw_format* bold = workbook_add_format(workbook);
    format_set_bold(bold);

    for (size_t c = 0; c < columns.size(); ++c) {
        // The layout's width in screen pixels, which is what the spreadsheet's widths count.
        worksheet_set_column_pixels(sheet, lxw_col_t(c), lxw_col_t(c), uint32_t(std::max(1, rt::units::xToPixels(columns[c].width))),
                                    nullptr);
        writer.text(0, int(c), columns[c].heading, bold);
    }
    const int rows = context.rowCount();
    for (int row = 1; row <= rows; ++row) {
        for (size_t c = 0; c < columns.size(); ++c) {
            const ReportObject& object = *columns[c].object;
            if (object.showsCode)
                writer.text(row, int(c), context.lookupDisplay(row, object.column));
            else
                writer.value(row, int(c), context.value(row, object.column), object.format);
        }
    }
    return closeWorkbook(workbook, writer.firstError(), path, error);
}

} // namespace rt::list
