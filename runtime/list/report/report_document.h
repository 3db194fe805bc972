#pragma once

#include "page_geometry.h"
#include "report_page.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace rt::list {

// A list's report as pages of positioned primitives: what the preview shows, the
// printer and the PDF get, and tests read. Made by ReportPaginator.
class ReportDocument {
public:
    ReportDocument() = default;
    ReportDocument(PageGeometry geometry, std::vector<ReportPage> pages)
        : m_geometry(std::move(geometry)), m_pages(std::move(pages)) {}

    const PageGeometry& geometry() const { return m_geometry; }
    int pageCount() const { return int(m_pages.size()); }
    // `number` is 1-based.
    const ReportPage& page(int number) const { return m_pages.at(size_t(number - 1)); }
    const std::vector<ReportPage>& pages() const { return m_pages; }
    // The page that holds detail row `row`, 0 when none does.
    int pageOfRow(int row) const;

    // The primitives of object `name` on page `number`, top to bottom.
    std::vector<const ReportPrimitive*> find(int number, const QString& name) const;
    // The texts of object `name` on page `number`, top to bottom.
    QStringList texts(int number, const QString& name) const;

private:
    PageGeometry m_geometry;
    std::vector<ReportPage> m_pages;
};

} // namespace rt::list
