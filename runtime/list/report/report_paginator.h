#pragma once

#include "flow_item.h"
#include "page_geometry.h"
#include "print_settings.h"
#include "report_document.h"
#include "report_source.h"

#include <QString>

#include <map>
#include <memory>
#include <vector>

namespace rt::list {

class ListStore;
class NestedReportRows;
class ReportContext;
class ReportLayout;
class ReportLayouts;

// Lays a list's rows out on pages: the first of the report's two stages.
//
// Every page has the header band on top and the footer band at the bottom; between
// them the body flows: for each row the trailers of the groups that ended before it
// (innermost first), the headers of the groups that begin with it (outermost first),
// its detail band; after the last row the remaining trailers and the summary. A group
// with newpage begins a new page, one with resetpagecount also numbers its pages from
// 1. A band that does not fit below what is on a page goes to the next page whole. The
// header shows the first row of its page, the footer the last, a group's header its
// first row and its trailer its last, so "sum(x for group 1)" in a trailer adds up the
// group. Row numbers are the store's and never restart.
//
// A nested report grows its band to what it prints (never below its designed height)
// and breaks across pages between its bands; reports side by side flow together.
// A list without rows prints its header and summary on one page; if its detail band
// holds nested reports, as a composite's does, that band prints once.
//
// page() and pageCount() are evaluated only once every page is known.
class ReportPaginator {
public:
    // `nested` gives the rows of nested reports; without it they print nothing. `layouts`
    // keeps the layouts between paginations; without it each pagination lays its own out.
    // `defaultPaper` keeps the default printer's paper between them; without it the print
    // system is asked.
    ReportPaginator(const ReportSource& source, const PrintSettings& settings, NestedReportRows* nested = nullptr,
                    ReportLayouts* layouts = nullptr, DefaultPrinterPaper* defaultPaper = nullptr);
    ~ReportPaginator();

    ReportPaginator(ReportPaginator&&) noexcept;

    // The pages with their numbers and rows; each page's primitives are drawn when the page
    // is first read, from the rows as they stand now. The paginator goes with the document
    // for that, so the rows must outlive the document as they outlive the report.
    ReportDocument paginate();

private:
    struct Source;
    struct Unit {
        std::vector<FlowItem> items;
        bool newPage = false;
        bool resetsPageCount = false;
    };
    struct PagePlan {
        std::vector<std::pair<int, FlowItem>> body;   // top of each item below the header
        int firstRow = 0;
        int lastRow = 0;
        bool resetsPageCount = false;
        // The rows the header, the background and the foreground show, and the footer.
        int headRow = 0;
        int footRow = 0;
        std::vector<FlowItem> header;
        std::vector<FlowItem> footer;
    };

    int sourceFor(const ReportSource& source, const QString& path, int depth);
    const ReportLayout& layoutOf(const ReportSource& source);
    std::vector<FlowItem> bandItems(int source, int band, int row);
    std::vector<FlowItem> reportItems(int source);
    std::vector<FlowItem> nestedItems(int source, int row, int reportObject);
    void appendRowUnits(int source, std::vector<Unit>& units, bool forPages);
    static int heightOf(const std::vector<FlowItem>& items);
    void draw(const FlowItem& item, QPoint at, std::vector<ReportPrimitive>& out) const;
    void drawWhole(int source, int band, int row, QPoint at, std::vector<ReportPrimitive>& out) const;
    void drawPage(ReportPage& page) const;

    PrintSettings m_settings;
    PageGeometry m_geometry;
    NestedReportRows* m_nested;
    int m_shownPage = 1;
    int m_shownCount = 1;
    std::vector<PagePlan> m_plans;
    int m_bodyBottom = 0;
    // Sources are held by pointer: references to them stay valid while children are added.
    std::vector<std::unique_ptr<Source>> m_sources;
    std::map<std::pair<const ListStore*, QString>, int> m_childSources;
    ReportLayouts* m_kept;
    std::map<std::pair<const ListDefinition*, const ListProperties*>, std::shared_ptr<const ReportLayout>> m_layouts;
};

} // namespace rt::list
