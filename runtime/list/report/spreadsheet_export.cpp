#include "spreadsheet_export.h"

#include "report_context.h"
#include "report_layout.h"
#include "sheet_layout.h"
#include "sheet_writer.h"
#include "workbook_close.h"
#include "xlsx_kit.h"
#include "list/expr/band_flow.h"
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
        ++m_line;
        for (size_t c = 0; c < columns.size(); ++c)
            write(int(c), *columns[c].object, row);
    }

    // A line of a band; a line that shows nothing for `row` takes no line of the sheet.
    void band(const BandLine& cells, int row)
    {
        bool written = false;
        for (const BandCell& cell : cells) {
            std::vector<const ReportObject*> shown;
            for (const ReportObject* object : cell.objects)
                if (object->visible.flag(m_context, row, true) && !displayText(*object, row).isEmpty())
                    shown.push_back(object);
            if (shown.empty())
                continue;
            if (!written)
                ++m_line;
            written = true;
            if (shown.size() == 1) {
                write(cell.column, *shown.front(), row);
                continue;
            }
            // Objects that share a cell share it as the texts they show.
            QStringList joined;
            for (const ReportObject* object : shown)
                joined << displayText(*object, row);
            m_writer.text(m_line, cell.column, joined.join(u' '));
        }
    }

private:
    QString displayText(const ReportObject& object, int row) const
    {
        if (object.kind == Kind::Text)
            return shownText(object, m_context, row, m_texts);
        if (object.showsCode)
            return m_context.lookupDisplay(row, object.column);
        return rt::text::formatValue(m_context.value(row, object.column), object.format);
    }

    // A text its text, a code its code table's text, a value the value in its display format.
    void write(int column, const ReportObject& object, int row)
    {
        if (object.kind == Kind::Text || object.showsCode)
            m_writer.text(m_line, column, displayText(object, row));
        else
            m_writer.value(m_line, column, m_context.value(row, object.column), object.format);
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
                            const QHash<QString, QString>* texts)
{
    if (!source.definition || !source.rows)
        return fail(error, QStringLiteral("no list to export"));
    const ReportLayout layout(*source.definition, source.properties);
    const ReportContext context(source);
    const std::vector<SheetColumn> columns = sheetColumns(layout, context, texts);

    lxw_workbook* workbook = newWorkbook(path);
    if (!workbook)
        return fail(error, "the workbook " + path + " could not be made");
    const XlsxKit& kit = *xlsxKit();
    lxw_worksheet* sheet = kit.workbook_add_worksheet(workbook, nullptr);
    SheetWriter writer(workbook, sheet);
    lxw_format* heading = kit.workbook_add_format(workbook);
    kit.format_set_bold(heading);
    lxw_format* wrappedHeading = nullptr;

    for (size_t c = 0; c < columns.size(); ++c) {
        // The layout's width in screen pixels, which is what the spreadsheet's widths count.
        kit.worksheet_set_column_pixels(sheet, lxw_col_t(c), lxw_col_t(c), uint32_t(std::max(1, rt::units::xToPixels(columns[c].width))),
                                    nullptr);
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
    // line of its own, its objects in the columns they stand over.
    std::map<int, std::vector<BandLine>> linesOfBands;
    auto linesOf = [&](int band) -> const std::vector<BandLine>& {
        auto found = linesOfBands.find(band);
        if (found == linesOfBands.end())
            found = linesOfBands.emplace(band, bandLines(layout, band, columns)).first;
        return found->second;
    };
    using FlowKind = rt::expr::FlowBand::Kind;
    const std::vector<rt::expr::FlowBand> flow = rt::expr::bandFlow(
        context, context.groupLevels(), [&](FlowKind kind, int level) {
            return kind == FlowKind::Detail || !linesOf(layout.flowBand(kind, level)).empty();
        });
    SheetLines lines(writer, context, texts);
    for (const rt::expr::FlowBand& band : flow) {
        if (band.kind == FlowKind::Detail) {
            lines.detail(columns, band.row);
            continue;
        }
        for (const BandLine& line : linesOf(layout.flowBand(band.kind, band.level)))
            lines.band(line, band.row);
    }
    for (const BandLine& line : linesOf(layout.footer()))
        lines.band(line, context.rowCount());
    return closeWorkbook(workbook, writer.firstError(), path, error);
}

} // namespace rt::list
