/*
 * Keeps a report's pages and draws each page's primitives when the page is first read. page() and
 * pages() go through drawPage(), which holds one flag per page in m_undrawn, and find() and
 * texts() build on page(). pageOfRow() reads row ranges alone and so draws nothing.
 */
#include "report_document.h"

#include <algorithm>

namespace rt::list {

ReportDocument::ReportDocument(PageGeometry geometry, std::vector<ReportPage> pages, PageDrawer drawer)
    : m_geometry(std::move(geometry)), m_pages(std::move(pages))
{
    if (!drawer)
        return;
    m_drawer = std::make_shared<const PageDrawer>(std::move(drawer));
    // Sized only when there is a drawer; drawPage() tests the drawer first and never indexes the
    // empty vector.
    m_undrawn.assign(m_pages.size(), true);
}

void ReportDocument::drawPage(size_t index) const
{
    if (!m_drawer || !m_undrawn[index])
        return;
    (*m_drawer)(m_pages[index]);
    m_undrawn[index] = false;
}

const ReportPage& ReportDocument::page(int number) const
{
    // at() throws for a number out of range before drawPage() indexes the flags unchecked.
    const ReportPage& page = m_pages.at(size_t(number - 1));
    drawPage(size_t(number - 1));
    return page;
}

const std::vector<ReportPage>& ReportDocument::pages() const
{
    for (size_t index = 0; index < m_pages.size(); ++index)
        drawPage(index);
    return m_pages;
}

int ReportDocument::pageOfRow(int row) const
{
    for (const ReportPage& page : m_pages)
        if (page.firstRow > 0 && row >= page.firstRow && row <= page.lastRow)
            return page.number;
    return 0;
}

std::vector<const ReportPrimitive*> ReportDocument::find(int number, const QString& name) const
{
    std::vector<const ReportPrimitive*> found;
    if (number < 1 || number > pageCount())
        return found;
    for (const ReportPrimitive& primitive : page(number).primitives)
        if (primitive.object.compare(name, Qt::CaseInsensitive) == 0)
            found.push_back(&primitive);
    // Equal tops keep their drawing order; a line from y 40 to y 10 sorts at 10.
    std::stable_sort(found.begin(), found.end(), [](const ReportPrimitive* a, const ReportPrimitive* b) {
        const int ya = a->kind == ReportPrimitive::Kind::Line ? std::min(a->from.y(), a->to.y()) : a->rect.y();
        const int yb = b->kind == ReportPrimitive::Kind::Line ? std::min(b->from.y(), b->to.y()) : b->rect.y();
        return ya < yb;
    });
    return found;
}

QStringList ReportDocument::texts(int number, const QString& name) const
{
    QStringList all;
    for (const ReportPrimitive* primitive : find(number, name))
        if (primitive->kind == ReportPrimitive::Kind::Text)
            all.append(primitive->text);
    return all;
}

} // namespace rt::list
