/*
 * Turns a report's bands into flow items, spreads these over pages, and later draws each page from
 * the places found. In paginate() rows become units, units fill page plans, the plans give the
 * page numbers, and only then are the headers and footers to be shown laid out. Nested reports
 * come in by recursion from bandItems through nestedItems and reportItems back to bandItems, so a
 * child's bands become items in its parent's flow. Pieces name their source by its index in
 * m_sources, where 0 is the report itself. The paginator ends up inside the document's drawing
 * callback, which runs drawPage.
 */
#include "report_paginator.h"

#include "nested_report_rows.h"
#include "primitive_builder.h"
#include "report_context.h"
#include "report_layout.h"
#include "report_layouts.h"
#include "list/expr/band_flow.h"
#include "list/store/list_store.h"

#include <algorithm>
#include <limits>

namespace rt::list {
namespace {

// An open lower edge: slice() measures such a piece to the band's designed height, yet draw()
// still takes objects whose top lies below that height.
constexpr int kToBandEnd = std::numeric_limits<int>::max();
// A piece that takes every object of its band, whatever its top, placed from the band's own top.
constexpr int kFromAnywhere = std::numeric_limits<int>::min();
// A definition that nests itself, directly or not, stops here rather than recursing forever.
constexpr int kMaxNesting = 8;

// Without pieces the item takes up room in the flow and draws nothing.
FlowItem spacer(int height)
{
    FlowItem item;
    item.height = height;
    return item;
}

// Item heights stay as they are, so the flow down the page is not affected. Shifts add up over the
// nesting: a grandchild at 5 in a child at 20 is drawn at 25.
void shift(std::vector<FlowItem>& items, QPoint by)
{
    for (FlowItem& item : items)
        for (BandPiece& piece : item.pieces)
            piece.at += by;
}

} // namespace

struct ReportPaginator::Source {
    ReportSource source;
    std::unique_ptr<ReportContext> context;
    // Owned by an entry of m_layouts, which moves along with the paginator, so the pointer
    // outlasts the move in paginate().
    const ReportLayout* layout = nullptr;
    // Names of the report objects from the outermost one down, joined by dots; empty marks the
    // report itself.
    QString path;
    int depth = 0;
};

ReportPaginator::ReportPaginator(const ReportSource& source, const PrintSettings& settings, NestedReportRows* nested,
                                 ReportLayouts* layouts, DefaultPrinterPaper* defaultPaper)
    : m_settings(settings), m_nested(nested), m_kept(layouts)
{
    // The first source added gets index 0, on which paginate() and drawPage() rely. It must come
    // before the geometry, which needs the layout's width.
    sourceFor(source, QString(), 0);
    m_geometry = PageGeometry::ofLayout(settings, m_sources.front()->layout->width(), defaultPaper);
}

// Defaulted here because Source is complete only in this file, and destroying m_sources needs the
// complete type.
ReportPaginator::ReportPaginator(ReportPaginator&&) noexcept = default;
ReportPaginator::~ReportPaginator() = default;

const ReportLayout& ReportPaginator::layoutOf(const ReportSource& source)
{
    // The key compares addresses, not contents: sources that share definition and properties share
    // one layout.
    const auto key = std::make_pair(source.definition, source.properties);
    auto found = m_layouts.find(key);
    if (found == m_layouts.end())
        found = m_layouts
                    .emplace(key, m_kept ? m_kept->of(source)
                                         : std::make_shared<const ReportLayout>(*source.definition, source.properties))
                    .first;
    return *found->second;
}

// Sources are appended and not removed, so the index returned stays good for the pieces that store
// it.
int ReportPaginator::sourceFor(const ReportSource& source, const QString& path, int depth)
{
    auto added = std::make_unique<Source>();
    added->source = source;
    added->context = std::make_unique<ReportContext>(source);
    added->layout = &layoutOf(source);
    added->path = path;
    added->depth = depth;
    // A child first met while a page is drawn shows that page's numbers.
    added->context->setPage(m_shownPage, m_shownCount);
    m_sources.push_back(std::move(added));
    return int(m_sources.size()) - 1;
}

int ReportPaginator::heightOf(const std::vector<FlowItem>& items)
{
    int height = 0;
    for (const FlowItem& item : items)
        height += item.height;
    return height;
}

// Cuts the band at its nested reports. Stretches above, between and below them become slices; each
// group of overlapping reports becomes a run of items, one per line of its columns. Since a page
// can break only between items, a band with nested reports can break inside them. The result is
// never empty, because a last slice is always added.
std::vector<FlowItem> ReportPaginator::bandItems(int source, int band, int row)
{
    const Source& owner = *m_sources[size_t(source)];
    const ReportLayout& layout = *owner.layout;
    const ReportBand& declared = layout.band(band);
    auto slice = [&](int from, int to) {
        FlowItem item;
        item.height = std::max(0, (to == kToBandEnd ? declared.height : to) - from);
        item.pieces.push_back(BandPiece{source, band, row, from, to, QPoint()});
        return item;
    };
    // A single item is what keeps a band without nested reports whole at a page break.
    if (declared.reports.empty())
        return {slice(0, kToBandEnd)};

    // The nested reports of the band, as tall as designed; those that overlap down the
    // band flow side by side.
    const ReportContext& context = *owner.context;
    struct Placed {
        int object;
        int top;
        int bottom;
    };
    std::vector<Placed> reports;
    for (int index : declared.reports) {
        const ReportObject& object = layout.object(index);
        // A hidden report takes no part in the grouping, so its area flows as ordinary band.
        if (!object.visible.flag(context, row, true))
            continue;
        const int top = layout.unitsY(object.y.integer(context, row, 0));
        const int height = std::max(0, layout.unitsY(object.height.integer(context, row, 0)));
        reports.push_back({index, top, top + height});
    }
    // The grouping below looks only forward, so it needs the reports in order of their tops.
    std::sort(reports.begin(), reports.end(), [](const Placed& a, const Placed& b) { return a.top < b.top; });

    std::vector<FlowItem> items;
    const PrimitiveBuilder builder(layout, context, nullptr);
    int cursor = 0;
    // Each turn takes one group. Reports at 10 to 50, 30 to 80 and 90 to 100 give a group from 10
    // to 80 and one from 90 to 100, with slices from 0 to 10 and from 80 to 90 before them. A
    // report that starts exactly where the group ends begins a group of its own.
    for (size_t first = 0; first < reports.size();) {
        // Later groups start at or below the cursor anyway, so this matters for a first report
        // placed above the band: a top of -5 becomes 0.
        int top = std::max(cursor, reports[first].top);
        int bottom = std::max(top, reports[first].bottom);
        size_t last = first + 1;
        while (last < reports.size() && reports[last].top < bottom) {
            bottom = std::max(bottom, reports[last].bottom);
            ++last;
        }
        if (top > cursor)
            items.push_back(slice(cursor, top));

        std::vector<std::vector<FlowItem>> columns;
        for (size_t i = first; i < last; ++i) {
            std::vector<FlowItem> column;
            // A report that starts lower than its group is pushed down by blank room at the head
            // of its column.
            if (reports[i].top > top)
                column.push_back(spacer(reports[i].top - top));
            std::vector<FlowItem> child = nestedItems(source, row, reports[i].object);
            column.insert(column.end(), std::make_move_iterator(child.begin()), std::make_move_iterator(child.end()));
            columns.push_back(std::move(column));
        }
        // Objects beside the reports keep their place beside the first lines.
        int besideBottom = -1;
        for (int index : declared.objects) {
            const ReportObject& object = layout.object(index);
            if (object.kind == ReportObject::Kind::Report)
                continue;
            const int objectTop = builder.top(object, row);
            if (objectTop >= top && objectTop < bottom)
                besideBottom = std::max(besideBottom, objectTop + layout.unitsY(object.height.integer(context, row, 0)));
        }
        // All these objects sit in one item and so share the group's first line, which grows to
        // reach the lowest of their bottoms. The piece itself spans the whole group, so that
        // draw() finds each of them by its top.
        if (besideBottom >= 0) {
            FlowItem beside = slice(top, bottom);
            beside.height = besideBottom - top;
            columns.push_back({beside});
        }

        // Merges the columns line by line, each line as tall as its tallest item. Columns of
        // heights 10, 10, 10 and 25, 5 give lines of 25, 10 and 10.
        size_t slotCount = 0;
        for (const auto& column : columns)
            slotCount = std::max(slotCount, column.size());
        int grown = 0;
        for (size_t slot = 0; slot < slotCount; ++slot) {
            FlowItem zipped;
            for (auto& column : columns) {
                if (slot >= column.size())
                    continue;
                zipped.height = std::max(zipped.height, column[slot].height);
                for (BandPiece& piece : column[slot].pieces)
                    zipped.pieces.push_back(piece);
            }
            grown += zipped.height;
            items.push_back(std::move(zipped));
        }
        // Keeps the designed height when little is printed: a group designed 70 tall that printed
        // 45 gets 25 of blank room.
        if (grown < bottom - top)
            items.push_back(spacer(bottom - top - grown));
        // The cursor counts in designed positions, not printed ones; whatever stands below the
        // group moves down with its growth because it comes later in the flow.
        cursor = bottom;
        first = last;
    }
    // Added even when no height is left, since objects placed below the designed end still belong
    // to it.
    items.push_back(slice(cursor, kToBandEnd));
    return items;
}

// An empty result is normal when there are no rows to be had or the nesting is too deep; bandItems
// then fills the report's place with blank room.
std::vector<FlowItem> ReportPaginator::nestedItems(int source, int row, int reportObject)
{
    const Source& owner = *m_sources[size_t(source)];
    const ReportObject& object = owner.layout->object(reportObject);
    const ListDefinition& definition = owner.layout->definition();
    if (!m_nested || object.report < 0 || owner.depth >= kMaxNesting)
        return {};
    const NestedReport& report = definition.reports[size_t(object.report)];
    QList<rt::Value> arguments;
    // Arguments are evaluated in the parent's context for the parent's row, so each row can ask
    // for other rows of the child.
    for (const rt::expr::Expression& argument : report.compiledArguments)
        arguments.append(argument.evaluate(*owner.context, row));
    const ListStore* store = m_nested->rows(definition, report, arguments);
    if (!store)
        return {};

    const QString path = owner.path.isEmpty() ? object.name : owner.path + u'.' + object.name;
    const int depth = owner.depth + 1;
    // Parent rows that get the same store under the same object share one source. The path keeps
    // one store shown by two objects apart, as draw() passes the path on with each primitive.
    const auto key = std::make_pair(store, path);
    auto found = m_childSources.find(key);
    if (found == m_childSources.end())
        found = m_childSources.emplace(key, sourceFor(ReportSource::of(*store), path, depth)).first;
    std::vector<FlowItem> items = reportItems(found->second);
    // Only the sideways place is applied here; bandItems has already settled the height at which
    // the child starts.
    shift(items, QPoint(owner.layout->unitsX(object.x.integer(*owner.context, row, 0)), 0));
    return items;
}

// Lays a child out as one unbroken flow: its header once with the first row, its rows, its footer
// once with the last. The units are flattened, so groups in a child start no pages.
std::vector<FlowItem> ReportPaginator::reportItems(int source)
{
    std::vector<FlowItem> items;
    auto append = [&items](std::vector<FlowItem> more) {
        items.insert(items.end(), std::make_move_iterator(more.begin()), std::make_move_iterator(more.end()));
    };
    const ReportLayout& layout = *m_sources[size_t(source)]->layout;
    const int rows = m_sources[size_t(source)]->context->rowCount();
    if (layout.header() >= 0)
        append(bandItems(source, layout.header(), rows > 0 ? 1 : 0));
    std::vector<Unit> units;
    appendRowUnits(source, units, false);
    for (Unit& unit : units)
        append(std::move(unit.items));
    if (layout.footer() >= 0)
        append(bandItems(source, layout.footer(), rows));
    return items;
}

// With forPages, items carry their row number and units their page breaks. Without it both stay
// unset, so a child's rows are not mistaken for rows of the page.
void ReportPaginator::appendRowUnits(int source, std::vector<Unit>& units, bool forPages)
{
    const ReportLayout& layout = *m_sources[size_t(source)]->layout;
    const ReportContext& context = *m_sources[size_t(source)]->context;
    const ListDefinition& definition = layout.definition();
    const int rows = context.rowCount();
    const int levels = context.groupLevels();
    auto unitOf = [&](int band, int row) {
        Unit unit;
        unit.items = bandItems(source, band, row);
        return unit;
    };

    // Row 0 stands for no row. The detail band is added here just for the nested reports it holds.
    if (rows == 0) {
        const int detail = layout.detail();
        if (detail >= 0 && !layout.band(detail).reports.empty())
            units.push_back(unitOf(detail, 0));
    }
    using Kind = rt::expr::FlowBand::Kind;
    auto bandOf = [&layout](Kind kind, int level) { return layout.flowBand(kind, level); };
    const std::vector<rt::expr::FlowBand> flow
        = rt::expr::bandFlow(context, levels, [&bandOf](Kind kind, int level) { return bandOf(kind, level) >= 0; });
    int rowBegun = 0;
    for (const rt::expr::FlowBand& band : flow) {
        Unit unit = unitOf(bandOf(band.kind, band.level), band.row);
        // Every item of the band gets the row, so a page that holds only the middle of a long
        // nested report still knows which row it shows.
        if (band.kind == Kind::Detail)
            for (FlowItem& item : unit.items)
                item.detailRow = forPages ? band.row : 0;
        // The first band of a row (a group's header or its detail) is where a group that
        // begins with the row starts its new page.
        const bool beginsRow = (band.kind == Kind::GroupHeader || band.kind == Kind::Detail) && band.row != rowBegun;
        if (beginsRow) {
            rowBegun = band.row;
            // Row 1 needs no break, as it already starts on the first page. All levels are checked
            // because several groups may begin with the same row: if level 1 resets the count and
            // level 2 asks for a new page, one break serves both.
            for (int level = 1; forPages && band.row > 1 && level <= levels; ++level) {
                const GroupLevel& group = definition.groups[size_t(level - 1)];
                const std::optional<rt::expr::RowRange> range = context.groupRange(level, band.row);
                if (range && range->first == band.row && (group.newPage || group.resetPageCount)) {
                    unit.newPage = true;
                    unit.resetsPageCount = unit.resetsPageCount || group.resetPageCount;
                }
            }
        }
        units.push_back(std::move(unit));
    }
}

// Sorts objects into pieces by their top alone: an object that reaches past the end of its piece
// is drawn whole with the piece that holds its top.
void ReportPaginator::draw(const FlowItem& item, QPoint at, std::vector<ReportPrimitive>& out) const
{
    for (const BandPiece& piece : item.pieces) {
        const Source& owner = *m_sources[size_t(piece.source)];
        const ReportLayout& layout = *owner.layout;
        // Texts set for single objects go to the report itself only, not to nested ones.
        const PrimitiveBuilder builder(layout, *owner.context, owner.path.isEmpty() ? &m_settings.objectTexts : nullptr);
        // Objects keep tops counted from the band's edge, so the piece's start is taken off: with
        // a piece from 40 placed at 300, an object at 55 lands at 315.
        const QPoint origin = at + piece.at - QPoint(0, piece.from == kFromAnywhere ? 0 : piece.from);
        for (int index : layout.band(piece.band).objects) {
            const ReportObject& object = layout.object(index);
            if (object.kind == ReportObject::Kind::Report)
                continue;
            const int top = builder.top(object, piece.row);
            // The lower limit belongs to the piece and the upper to the next, so an object on a
            // cut is drawn once.
            if (top < piece.from || top >= piece.to)
                continue;
            builder.build(object, piece.row, origin, owner.path, out);
        }
    }
}

void ReportPaginator::drawWhole(int source, int band, int row, QPoint at, std::vector<ReportPrimitive>& out) const
{
    FlowItem item;
    item.pieces.push_back(BandPiece{source, band, row, kFromAnywhere, kToBandEnd, QPoint()});
    draw(item, at, out);
}

// Moves this paginator into the document it returns, so it is to be called once.
ReportDocument ReportPaginator::paginate()
{
    const ReportLayout& layout = *m_sources.front()->layout;
    const int rows = m_sources.front()->context->rowCount();
    const QRect content = m_geometry.content();

    const int header = layout.header();
    const int footer = layout.footer();
    // Measured once, so the body has the same top and bottom on every page.
    const int headerHeight = header >= 0 ? heightOf(bandItems(0, header, rows > 0 ? 1 : 0)) : 0;
    const int footerHeight = footer >= 0 ? heightOf(bandItems(0, footer, rows > 0 ? 1 : 0)) : 0;
    const int bodyTop = headerHeight;
    // A header and footer taller than the sheet still leave a line for the body to move on.
    const int bodyBottom = std::max(bodyTop + 1, content.height() - footerHeight);

    std::vector<Unit> units;
    appendRowUnits(0, units, true);

    // Starting with one plan gives even a report without units a page.
    std::vector<PagePlan> plans(1);
    int y = bodyTop;
    auto newPage = [&](bool resets) {
        plans.emplace_back();
        plans.back().resetsPageCount = resets;
        y = bodyTop;
    };
    for (Unit& unit : units) {
        if (unit.newPage && !plans.back().body.empty())
            newPage(unit.resetsPageCount);
        for (FlowItem& item : unit.items) {
            // An item that ends exactly at the bottom still fits. One too tall for an empty page
            // is placed there all the same, as another page would offer no more room; without the
            // test for an empty body it would only add blank pages.
            if (y + item.height > bodyBottom && !plans.back().body.empty())
                newPage(false);
            // Taken after newPage, which may move the plans in memory.
            PagePlan& plan = plans.back();
            if (item.detailRow > 0) {
                if (plan.firstRow == 0)
                    plan.firstRow = item.detailRow;
                plan.lastRow = item.detailRow;
            }
            plan.body.emplace_back(y, std::move(item));
            y += plan.body.back().second.height;
        }
    }

    // page() counts from the last page that reset the count.
    std::vector<ReportPage> pages(plans.size());
    // Five pages of which the fourth resets the count show 1, 2, 3, 1, 2 with counts of 3, 3, 3,
    // 2, 2, while number runs from 1 to 5.
    for (size_t start = 0; start < plans.size();) {
        size_t end = start + 1;
        while (end < plans.size() && !plans[end].resetsPageCount)
            ++end;
        for (size_t i = start; i < end; ++i) {
            pages[i].number = int(i) + 1;
            pages[i].shownNumber = int(i - start) + 1;
            pages[i].shownCount = int(end - start);
        }
        start = end;
    }

    // What each page's header and footer hold, read with that page's numbers, as the
    // children they meet are.
    int carriedRow = rows > 0 ? 1 : 0;
    for (size_t i = 0; i < plans.size(); ++i) {
        PagePlan& plan = plans[i];
        ReportPage& page = pages[i];
        page.firstRow = plan.firstRow;
        page.lastRow = plan.lastRow;
        m_shownPage = page.shownNumber;
        m_shownCount = page.shownCount;
        // Must come before bandItems, whose arguments, positions and heights may be expressions
        // that read the page numbers.
        for (const auto& source : m_sources)
            source->context->setPage(m_shownPage, m_shownCount);
        // A page without detail rows shows the last row before it: if page 2 ends with row 14 and
        // page 3 holds only the summary, header and footer of page 3 both use row 14.
        plan.headRow = plan.firstRow > 0 ? plan.firstRow : carriedRow;
        plan.footRow = plan.lastRow > 0 ? plan.lastRow : plan.headRow;
        carriedRow = plan.footRow;
        if (header >= 0)
            plan.header = bandItems(0, header, plan.headRow);
        if (footer >= 0)
            plan.footer = bandItems(0, footer, plan.footRow);
    }
    m_plans = std::move(plans);
    m_bodyBottom = bodyBottom;

    // Copied before the move below, which leaves the member moved from.
    const PageGeometry geometry = m_geometry;
    // Drawing meets no layout it did not lay out already.
    m_kept = nullptr;
    // The shared pointer keeps the callback copyable, although the paginator itself can only be
    // moved.
    auto drawing = std::make_shared<const ReportPaginator>(std::move(*this));
    return ReportDocument(geometry, std::move(pages), [drawing](ReportPage& page) { drawing->drawPage(page); });
}

void ReportPaginator::drawPage(ReportPage& page) const
{
    // Looked up by the running number, since shownNumber can repeat after a reset.
    const PagePlan& plan = m_plans[size_t(page.number - 1)];
    // The contexts are shared by all pages, so they are set anew for each one; pages can then be
    // drawn in any order.
    for (const auto& source : m_sources)
        source->context->setPage(page.shownNumber, page.shownCount);
    const ReportLayout& layout = *m_sources.front()->layout;
    std::vector<ReportPrimitive>& out = page.primitives;
    const QPoint origin = m_geometry.content().topLeft();
    auto drawItems = [&](const std::vector<FlowItem>& items, int top) {
        for (const FlowItem& item : items) {
            draw(item, origin + QPoint(0, top), out);
            top += item.height;
        }
    };
    // Later primitives lie over earlier ones, so the background comes first and the foreground
    // last. Both start at the corner of the content area and take no room in the flow.
    if (layout.background() >= 0)
        drawWhole(0, layout.background(), plan.headRow, origin, out);
    drawItems(plan.header, 0);
    for (const auto& [top, item] : plan.body)
        draw(item, origin + QPoint(0, top), out);
    // The footer starts at the fixed end of the body, however little the page holds.
    drawItems(plan.footer, m_bodyBottom);
    if (layout.foreground() >= 0)
        drawWhole(0, layout.foreground(), plan.headRow, origin, out);
}

} // namespace rt::list
