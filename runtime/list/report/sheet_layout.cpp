#include "sheet_layout.h"

#include "report_context.h"
#include "report_layout.h"
#include "list/def/list_definition.h"

#include <algorithm>
#include <limits>
#include <optional>

namespace rt::list {
namespace {

using Kind = ReportObject::Kind;

// The row the sheet reads its objects' places and visibility at, as the report draws them.
int sampleRow(const ReportContext& context)
{
    return context.rowCount() > 0 ? 1 : 0;
}

bool isCellObject(const ReportObject& object)
{
    return object.kind == Kind::Column || object.kind == Kind::Compute || object.kind == Kind::Text;
}

// A heading that stands on its layout's second line ("\n商品代码") is the text alone in its
// cell: line breaks count only between its lines.
QString withoutOuterLineBreaks(const QString& text)
{
    const auto isBreak = [](QChar c) { return c == u'\n' || c == u'\r'; };
    qsizetype first = 0;
    qsizetype end = text.size();
    while (first < end && isBreak(text.at(first)))
        ++first;
    while (end > first && isBreak(text.at(end - 1)))
        --end;
    return text.mid(first, end - first);
}

int overlap(int x, int width, int otherX, int otherWidth)
{
    return std::min(x + width, otherX + otherWidth) - std::max(x, otherX);
}

// Whether a text `width` wide at `x` stands over the column: it covers at least half of the
// column, or half of itself when it is the narrower.
bool standsOver(int x, int width, const SheetColumn& column)
{
    const int columnWidth = std::max(column.width, 1);
    const int cover = overlap(x, width, column.x, columnWidth);
    return cover > 0 && 2 * cover >= std::min(width, columnWidth);
}

// The headings the header band prints over the columns, one per column, empty where it prints
// none. A heading stands over its column and no other (a title across the page, or a heading
// over a group of columns, heads none) and reaches down into the headings' line, the lowest
// such texts end in: a label higher up that happens to stand over a column is no heading.
std::vector<QString> headerHeadings(const ReportLayout& layout, const ReportContext& context, int sample,
                                    const QHash<QString, QString>* texts, const std::vector<SheetColumn>& columns)
{
    struct Candidate {
        size_t column;
        int top;
        int bottom;
        QString text;
    };
    std::vector<Candidate> candidates;
    const int header = layout.header();
    for (int index : header >= 0 ? layout.band(header).objects : std::vector<int>{}) {
        const ReportObject& object = layout.object(index);
        if (object.kind != Kind::Text || !object.visible.flag(context, sample, true))
            continue;
        const int x = layout.unitsX(object.x.integer(context, sample, 0));
        const int width = std::max(1, layout.unitsX(object.width.integer(context, sample, 0)));
        std::vector<size_t> over;
        for (size_t c = 0; c < columns.size(); ++c)
            if (standsOver(x, width, columns[c]))
                over.push_back(c);
        if (over.size() != 1)
            continue;
        const QString text = shownText(object, context, sample, texts);
        if (text.trimmed().isEmpty())
            continue;
        const int top = layout.unitsY(object.y.integer(context, sample, 0));
        candidates.push_back({over.front(), top, top + layout.unitsY(object.height.integer(context, sample, 0)), text});
    }
    int line = std::numeric_limits<int>::min();
    for (const Candidate& candidate : candidates)
        line = std::max(line, candidate.bottom);
    std::vector<QString> headings(columns.size());
    std::vector<int> chosenTop(columns.size(), std::numeric_limits<int>::min());
    for (const Candidate& candidate : candidates) {
        if (2 * candidate.bottom < 2 * line - (candidate.bottom - candidate.top) || candidate.top <= chosenTop[candidate.column])
            continue;
        headings[candidate.column] = candidate.text;
        chosenTop[candidate.column] = candidate.top;
    }
    return headings;
}

struct PlacedObject {
    const ReportObject* object;
    int x;
    int y;
    int width;
    int height;
};

// The column an object beginning at `x` and ending before `right` stands in: the one it
// begins over, else the first it covers; none when it stands over none (over a column the
// sheet leaves out, as the report leaves out a hidden column).
std::optional<size_t> startColumn(const std::vector<SheetColumn>& columns, int x, int right)
{
    for (size_t c = 0; c < columns.size(); ++c)
        if (x >= columns[c].x && x < columns[c].x + std::max(columns[c].width, 1))
            return c;
    for (size_t c = 0; c < columns.size(); ++c)
        if (columns[c].x >= x && columns[c].x < right)
            return c;
    return std::nullopt;
}

BandLine cellsOf(std::vector<PlacedObject> line, const std::vector<SheetColumn>& columns)
{
    std::stable_sort(line.begin(), line.end(), [](const PlacedObject& a, const PlacedObject& b) { return a.x < b.x; });
    BandLine cells;
    auto cellAt = [&cells](size_t column) -> BandCell* {
        for (BandCell& cell : cells)
            if (cell.column == int(column))
                return &cell;
        return nullptr;
    };
    for (const PlacedObject& placed : line) {
        const int right = placed.x + std::max(placed.width, 1);
        const std::optional<size_t> start = startColumn(columns, placed.x, right);
        if (!start)
            continue;
        size_t column = *start;
        if (cellAt(column)) {
            for (size_t next = column + 1; next < columns.size()
                 && overlap(placed.x, right - placed.x, columns[next].x, std::max(columns[next].width, 1)) > 0;
                 ++next) {
                if (!cellAt(next)) {
                    column = next;
                    break;
                }
            }
        }
        if (BandCell* cell = cellAt(column))
            cell->objects.push_back(placed.object);
        else
            cells.push_back(BandCell{int(column), {placed.object}});
    }
    return cells;
}

} // namespace

QString shownText(const ReportObject& object, const ReportContext& context, int row,
                  const QHash<QString, QString>* texts)
{
    if (texts) {
        const auto found = texts->constFind(object.name.toLower());
        if (found != texts->constEnd())
            return *found;
    }
    return object.text.text(context, row);
}

std::vector<SheetColumn> sheetColumns(const ReportLayout& layout, const ReportContext& context,
                                      const QHash<QString, QString>* texts)
{
    std::vector<SheetColumn> columns;
    const int detail = layout.detail();
    if (detail < 0)
        return columns;
    const ListDefinition& definition = layout.definition();
    const int sample = sampleRow(context);
    for (int index : layout.band(detail).objects) {
        const ReportObject& object = layout.object(index);
        if (object.kind != Kind::Column && object.kind != Kind::Compute)
            continue;
        if (!object.visible.flag(context, sample, true))
            continue;
        SheetColumn column;
        column.object = &object;
        column.x = layout.unitsX(object.x.integer(context, sample, 0));
        column.width = layout.unitsX(object.width.integer(context, sample, 0));
        columns.push_back(column);
    }
    std::stable_sort(columns.begin(), columns.end(), [](const SheetColumn& a, const SheetColumn& b) { return a.x < b.x; });
    const std::vector<QString> printed = headerHeadings(layout, context, sample, texts, columns);
    for (size_t c = 0; c < columns.size(); ++c) {
        SheetColumn& column = columns[c];
        const ReportObject& object = *column.object;
        const QString headingName = object.name.toLower() + QStringLiteral("_t");
        if (texts && texts->contains(headingName)) {
            column.heading = texts->value(headingName);
        } else if (const int placed = layout.objectIndex(headingName); placed >= 0) {
            column.heading = layout.object(placed).text.text(context, sample);
        } else if (!printed[c].isEmpty()) {
            column.heading = printed[c];
        } else if (object.kind == Kind::Column) {
            // A column the report heads with nothing keeps its heading on screen, if any;
            // never its name, which no operator reads.
            column.heading = definition.columns[size_t(object.column)].heading;
        }
        column.heading = withoutOuterLineBreaks(column.heading.replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    }
    return columns;
}

std::vector<BandLine> bandLines(const ReportLayout& layout, const ReportContext& context, int band,
                                const std::vector<SheetColumn>& columns)
{
    std::vector<BandLine> lines;
    if (band < 0 || columns.empty())
        return lines;
    const int sample = sampleRow(context);
    std::vector<PlacedObject> placed;
    for (int index : layout.band(band).objects) {
        const ReportObject& object = layout.object(index);
        if (!isCellObject(object) || !object.visible.flag(context, sample, true))
            continue;
        placed.push_back({&object, layout.unitsX(object.x.integer(context, sample, 0)),
                          layout.unitsY(object.y.integer(context, sample, 0)),
                          layout.unitsX(object.width.integer(context, sample, 0)),
                          layout.unitsY(object.height.integer(context, sample, 0))});
    }
    std::stable_sort(placed.begin(), placed.end(), [](const PlacedObject& a, const PlacedObject& b) { return a.y < b.y; });
    std::vector<PlacedObject> line;
    int lineTop = 0;
    int lineHeight = 0;
    for (const PlacedObject& object : placed) {
        if (!line.empty() && object.y >= lineTop + std::max(1, lineHeight / 2)) {
            lines.push_back(cellsOf(std::move(line), columns));
            line.clear();
        }
        if (line.empty()) {
            lineTop = object.y;
            lineHeight = object.height;
        }
        line.push_back(object);
    }
    if (!line.empty())
        lines.push_back(cellsOf(std::move(line), columns));
    return lines;
}

} // namespace rt::list
