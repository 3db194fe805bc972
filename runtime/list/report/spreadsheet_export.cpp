#include "spreadsheet_export.h"

#include "report_context.h"
#include "report_layout.h"
#include "sheet_writer.h"
#include "workbook_close.h"
#include "xlsx_kit.h"
#include "list/expr/band_flow.h"
#include "ui/units.h"

#include <QFile>

#include <xlsxwriter.h>

#include <algorithm>

namespace rt::list {
namespace {

struct ExportColumn {
    const ReportObject* object = nullptr;
    int x = 0;
    int width = 0;
    QString heading;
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

// The objects of a band other than the detail that a line of the sheet shows, each under the
// column whose place across it begins in: its column and the object.
std::vector<std::pair<int, const ReportObject*>> bandLine(const ReportLayout& layout, int band,
                                                          const std::vector<ExportColumn>& columns)
{
    std::vector<std::pair<int, const ReportObject*>> line;
    for (int index : layout.band(band).objects) {
        const ReportObject& object = layout.object(index);
        if (object.kind != ReportObject::Kind::Column && object.kind != ReportObject::Kind::Compute
            && object.kind != ReportObject::Kind::Text)
            continue;
        const int x = layout.unitsX(object.x.defaultInteger(0));
        for (size_t c = 0; c < columns.size(); ++c) {
            if (x >= columns[c].x && x < columns[c].x + std::max(columns[c].width, 1)) {
                line.emplace_back(int(c), &object);
                break;
            }
        }
    }
    return line;
}

// One object's value for `row` in the cell of `line` and `column`: a text its text, a field
// its value, or the text its code table shows.
void writeObject(SheetWriter& writer, const ReportContext& context, int line, int column, const ReportObject& object,
                 int row)
{
    if (object.kind == ReportObject::Kind::Text)
        writer.text(line, column, object.text.text(context, row));
    else if (object.showsCode)
        writer.text(line, column, context.lookupDisplay(row, object.column));
    else
        writer.value(line, column, context.value(row, object.column), object.format);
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

    lxw_workbook* workbook = newWorkbook(path);
    if (!workbook)
        return fail(error, "the workbook " + path + " could not be made");
    const XlsxKit& kit = *xlsxKit();
    lxw_worksheet* sheet = kit.workbook_add_worksheet(workbook, nullptr);
    SheetWriter writer(workbook, sheet);
    lxw_format* bold = kit.workbook_add_format(workbook);
    kit.format_set_bold(bold);

    for (size_t c = 0; c < columns.size(); ++c) {
        // The layout's width in screen pixels, which is what the spreadsheet's widths count.
        kit.worksheet_set_column_pixels(sheet, lxw_col_t(c), lxw_col_t(c), uint32_t(std::max(1, rt::units::xToPixels(columns[c].width))),
                                    nullptr);
        writer.text(0, int(c), columns[c].heading, bold);
    }
    // The rows, with the group headers and trailers and the summary between and after them
    // as the report prints them: a band's objects go to the column they stand over.
    using Kind = rt::expr::FlowBand::Kind;
    auto bandOf = [&layout](Kind kind, int level) { return layout.flowBand(kind, level); };
    const std::vector<rt::expr::FlowBand> flow = rt::expr::bandFlow(
        context, context.groupLevels(), [&](Kind kind, int level) {
            return kind == Kind::Detail || (bandOf(kind, level) >= 0 && !bandLine(layout, bandOf(kind, level), columns).empty());
        });
    int line = 0;
    for (const rt::expr::FlowBand& band : flow) {
        ++line;
        if (band.kind != Kind::Detail) {
            for (const auto& [c, object] : bandLine(layout, bandOf(band.kind, band.level), columns))
                if (object->visible.flag(context, band.row, true))
                    writeObject(writer, context, line, c, *object, band.row);
            continue;
        }
        for (size_t c = 0; c < columns.size(); ++c)
            writeObject(writer, context, line, int(c), *columns[c].object, band.row);
    }
    return closeWorkbook(workbook, writer.firstError(), path, error);
}

} // namespace rt::list
