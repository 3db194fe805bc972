#pragma once

#include "page_geometry.h"
#include "report_page.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

namespace rt::list {

// A list's report as pages of positioned primitives: what the preview shows, the
// printer and the PDF get, and tests read. Made by ReportPaginator.
//
// The pages are known at once, their primitives may be drawn when a page is first read:
// a preview that shows the first page of a long report draws that page alone.
class ReportDocument {
public:
    // Draws the primitives of `page` (its numbers and rows set) into it.
    using PageDrawer = std::function<void(ReportPage& page)>;

    ReportDocument() = default;
    // Pages as given; with `drawer`, their primitives are drawn by it when first read.
    ReportDocument(PageGeometry geometry, std::vector<ReportPage> pages, PageDrawer drawer = {});

    const PageGeometry& geometry() const { return m_geometry; }
    int pageCount() const { return int(m_pages.size()); }
    // `number` is 1-based.
    const ReportPage& page(int number) const;
    const std::vector<ReportPage>& pages() const;
    // The page that holds detail row `row`, 0 when none does.
    int pageOfRow(int row) const;

    // The primitives of object `name` on page `number`, top to bottom.
    std::vector<const ReportPrimitive*> find(int number, const QString& name) const;
    // The texts of object `name` on page `number`, top to bottom.
    QStringList texts(int number, const QString& name) const;

private:
    void drawPage(size_t index) const;

    PageGeometry m_geometry;
    mutable std::vector<ReportPage> m_pages;
    mutable std::vector<bool> m_undrawn;
    // One drawer for the copies of a document, each drawing its own pages.
    std::shared_ptr<const PageDrawer> m_drawer;
};

} // namespace rt::list
