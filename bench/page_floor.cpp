/*
 * Repaints a report page from copies with plain QPainter calls. copyFirstPage takes the
 * primitives, the page's place and the scales out of a preview once; paintEvent draws from those
 * copies alone, so a changed preview shows here only after another copy.
 */
#include "page_floor.h"

#include "plain_page_painter.h"

#include "list/report/list_report.h"
#include "list/report/report_document.h"
#include "list/report/report_preview.h"

#include <QPainter>

namespace bench {

PageFloor::PageFloor()
{
    show();
}

void PageFloor::copyFirstPage(const rt::list::ReportPreview& preview)
{
    const rt::list::ReportDocument& document = preview.report().document();
    m_primitives = document.pageCount() > 0 ? document.page(1).primitives : std::vector<rt::list::ReportPrimitive>{};
    m_page = preview.pageRect(1);
    // The preview shows a page at 100 % as large as on paper on a 96-dpi screen.
    const double dotsPerInch = 96.0 * preview.zoom() / 100.0;
    m_perUnitX = document.geometry().devicePixelsPerUnitX(dotsPerInch);
    m_perUnitY = document.geometry().devicePixelsPerUnitY(dotsPerInch);
    // Point sizes are resolved at the widget's own logical resolution, so the scale is the ratio
    // to it: at 100 % zoom, on a 96-dpi widget and with a layout zoom of 100, it is 1.
    m_fontScale = dotsPerInch / logicalDpiY() * document.geometry().layoutZoom() / 100.0;
    resize(preview.viewport()->size());
}

void PageFloor::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), QColor(128, 128, 128));
    // Until a page is copied the rectangle is empty and the grey ground is all that shows.
    if (m_page.isEmpty())
        return;
    painter.fillRect(m_page.translated(3, 3), QColor(64, 64, 64));
    painter.fillRect(m_page, Qt::white);
    painter.translate(m_page.topLeft());
    PlainPagePainter page(painter, m_perUnitX, m_perUnitY, m_fontScale);
    for (const rt::list::ReportPrimitive& primitive : m_primitives)
        page.draw(primitive);
}

} // namespace bench
