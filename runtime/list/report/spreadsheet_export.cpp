#include "spreadsheet_export.h"

#include "report_context.h"
#include "report_layout.h"
#include "sheet_layout.h"
#include "sheet_writer.h"
#include "workbook_close.h"
#include "xlsx_kit.h"
#include "nested_report_rows.h"
#include "list/expr/band_flow.h"
#include "list/store/list_store.h"
#include "text/display_format.h"
#include "ui/units.h"

#include <xlsxwriter.h>

#include <algorithm>
#include <map>

namespace rt::list {
namespace {

using Kind = ReportObject::Kind;

// Writes the lines of the report into the sheet, one line of the sheet after the other.
class SheetLines {
public:
    SheetLines(SheetWriter& writer, const ReportContext& context, const QHash<QString, QString>* texts)
        : m_writer(writer), m_context(context), m_texts(texts) {}

    void detail(const std::vector<SheetColumn>& columns, int row)
    {
        cells(++m_line, 0, m_context, columns, row);
    }

    // A line of a band; a line that shows nothing for `row` takes no line of the sheet.
    void band(const BandLine& cells, int row)
    {
        bool written = false;
        for (const BandCell& cell : cells) {
            std::vector<const ReportObject*> shown;
            for (const ReportObject* object : cell.objects)
                if (object->visible.flag(m_context, row, true) && !displayText(m_context, *object, row).isEmpty())
                    shown.push_back(object);
            if (shown.empty())
                continue;
            if (!written)
                ++m_line;
            written = true;
            if (shown.size() == 1) {
                write(m_line, cell.column, m_context, *shown.front(), row);
                continue;
            }
            // Objects that share a cell share it as the texts they show.
            QStringList joined;
            for (const ReportObject* object : shown)
                joined << displayText(m_context, *object, row);
            m_writer.text(m_line, cell.column, joined.join(u' '));
        }
    }

    // The nested reports the detail band shows in `row`, under its line and beside each other
    // as they print, left to right: each its headings over its rows, in the columns after the
    // report before it. `widths` grows to the columns they take and their layout widths.
    void nested(const ReportLayout& layout, int row, NestedReportRows& source, lxw_format* heading,
                std::vector<int>& widths)
    {
        std::vector<const ReportObject*> reports;
        for (int index : layout.band(layout.detail()).reports) {
            const ReportObject& object = layout.object(index);
            if (object.report >= 0 && object.visible.flag(m_context, row, true))
                reports.push_back(&object);
        }
        std::stable_sort(reports.begin(), reports.end(), [&](const ReportObject* a, const ReportObject* b) {
            return a->x.integer(m_context, row, 0) < b->x.integer(m_context, row, 0);
        });
        size_t first = 0;
        int lines = 0;
        for (const ReportObject* object : reports) {
            const NestedReport& report = layout.definition().reports[size_t(object->report)];
            QList<rt::Value> arguments;
            for (const rt::expr::Expression& argument : report.compiledArguments)
                arguments.append(argument.evaluate(m_context, row));
            const ListStore* store = source.rows(layout.definition(), report, arguments);
            if (!store)
                continue;
            const ReportSource rows = ReportSource::of(*store);
            const ReportLayout childLayout(*rows.definition, rows.properties);
            const ReportContext child(rows);
            const std::vector<SheetColumn> columns = sheetColumns(childLayout, child, nullptr);
            if (widths.size() < first + columns.size())
                widths.resize(first + columns.size(), 0);
            for (size_t c = 0; c < columns.size(); ++c) {
                m_writer.text(m_line + 1, int(first + c), columns[c].heading, heading);
                widths[first + c] = std::max(widths[first + c], columns[c].width);
            }
            for (int r = 1; r <= child.rowCount(); ++r)
                cells(m_line + 1 + r, int(first), child, columns, r);
            first += columns.size();
            lines = std::max(lines, 1 + child.rowCount());
        }
        m_line += lines;
    }

private:
    void cells(int line, int first, const ReportContext& context, const std::vector<SheetColumn>& columns, int row)
    {
        for (size_t c = 0; c < columns.size(); ++c)
            write(line, first + int(c), context, *columns[c].object, row);
    }

    QString displayText(const ReportContext& context, const ReportObject& object, int row) const
    {
        if (object.kind == Kind::Text)
            return shownText(object, context, row, m_texts);
        if (object.showsCode)
            return context.lookupDisplay(row, object.column);
        return rt::text::formatValue(context.value(row, object.column), object.format);
    }

    // A text its text, a code its code table's text, a value the value in its display format.
    void write(int line, int column, const ReportContext& context, const ReportObject& object, int row)
    {
        if (object.kind == Kind::Text || object.showsCode)
            m_writer.text(line, column, displayText(context, object, row));
        else
            m_writer.value(line, column, context.value(row, object.column), object.format);
    }

    SheetWriter& m_writer;
    const ReportContext& m_context;
    const QHash<QString, QString>* m_texts;
    int m_line = 0;   // the sheet's line last written; the headings are line 0
};

int fail(QString* error, const QString& reason)
{
    if (error)
        *error = reason;
    return -1;
}

} // namespace

int SpreadsheetExport::save(const ReportSource& source, const QString& path, QString* error,
                            const QHash<QString, QString>* texts, NestedReportRows* nested)
{
    if (!source.definition || !source.rows)
        return fail(error, QStringLiteral("没有可导出的列表!"));
    const ReportLayout layout(*source.definition, source.properties);
    const ReportContext context(source);
    const std::vector<SheetColumn> columns = sheetColumns(layout, context, texts);

    lxw_workbook* workbook = newWorkbook(path);
    if (!workbook)
        return fail(error, QStringLiteral("工作簿%1不能建立,请检查文件夹和权限!").arg(path));
    const XlsxKit& kit = *xlsxKit();
    lxw_worksheet* sheet = kit.workbook_add_worksheet(workbook, nullptr);
    SheetWriter writer(workbook, sheet);
    lxw_format* heading = kit.workbook_add_format(workbook);
    kit.format_set_bold(heading);
    lxw_format* wrappedHeading = nullptr;

    std::vector<int> widths;
    for (size_t c = 0; c < columns.size(); ++c) {
        widths.push_back(columns[c].width);
        // A heading on two lines keeps them.
        if (columns[c].heading.contains(u'\n') && !wrappedHeading) {
            wrappedHeading = kit.workbook_add_format(workbook);
            kit.format_set_bold(wrappedHeading);
            kit.format_set_text_wrap(wrappedHeading);
        }
        writer.text(0, int(c), columns[c].heading, columns[c].heading.contains(u'\n') ? wrappedHeading : heading);
    }

    // The rows, with the group headers and trailers and the summary between and after them
    // as the report prints them, and the footer once at the end: each line of a band in a
    // line of its own, its objects in the columns they stand over; under each row the nested
    // reports it shows.
    std::map<int, std::vector<BandLine>> linesOfBands;
    auto linesOf = [&](int band) -> const std::vector<BandLine>& {
        auto found = linesOfBands.find(band);
        if (found == linesOfBands.end())
            found = linesOfBands.emplace(band, bandLines(layout, context, band, columns)).first;
        return found->second;
    };
    using FlowKind = rt::expr::FlowBand::Kind;
    const std::vector<rt::expr::FlowBand> flow = rt::expr::bandFlow(
        context, context.groupLevels(), [&](FlowKind kind, int level) {
            return kind == FlowKind::Detail || !linesOf(layout.flowBand(kind, level)).empty();
        });
    const bool nestsReports = nested && layout.detail() >= 0 && !layout.band(layout.detail()).reports.empty();
    SheetLines lines(writer, context, texts);
    for (const rt::expr::FlowBand& band : flow) {
        if (band.kind == FlowKind::Detail) {
            lines.detail(columns, band.row);
            if (nestsReports)
                lines.nested(layout, band.row, *nested, heading, widths);
            continue;
        }
        for (const BandLine& line : linesOf(layout.flowBand(band.kind, band.level)))
            lines.band(line, band.row);
    }
    for (const BandLine& line : linesOf(layout.footer()))
        lines.band(line, context.rowCount());
    // The layout's widths in screen pixels, which is what the spreadsheet's widths count.
    for (size_t c = 0; c < widths.size(); ++c)
        kit.worksheet_set_column_pixels(sheet, lxw_col_t(c), lxw_col_t(c), uint32_t(std::max(1, rt::units::xToPixels(widths[c]))),
                                        nullptr);
    return closeWorkbook(workbook, writer.firstError(), path, error);
}

} // namespace rt::list
