#include "page_geometry.h"

#include <QtMath>

#include <algorithm>

namespace rt::list {
namespace {

// Scales a length in units at 100 % to the layout's scale, rounding to the nearest unit.
int atScale(int units, int zoom)
{
    return int((qint64(units) * 100 + zoom / 2) / zoom);
}

} // namespace

int PageGeometry::xUnitsOfMillimetres(double millimetres)
{
    // 3072/7 units an inch, 25.4 millimetres an inch.
    return qRound(millimetres * 3072.0 / (7.0 * 25.4));
}

int PageGeometry::yUnitsOfMillimetres(double millimetres)
{
    return qRound(millimetres * 384.0 / 25.4);
}

PageGeometry PageGeometry::of(const PrintSettings& settings, DefaultPrinterPaper* defaultPaper)
{
    return of(settings, PrintSettings::boundedLayoutZoom(settings.layoutZoom), defaultPaper);
}

PageGeometry PageGeometry::of(const PrintSettings& settings, int zoom, DefaultPrinterPaper* defaultPaper)
{
    PageGeometry geometry;
    geometry.m_zoom = zoom;
    geometry.m_pageSize = PaperSize::pageSize(settings.paperSize, defaultPaper);
    geometry.m_orientation = settings.isLandscape() ? QPageLayout::Landscape : QPageLayout::Portrait;
    // Millimetres, not points: Qt rounds the points of the ISO sizes to whole ones.
    QSizeF sheet = geometry.m_pageSize.size(QPageSize::Millimeter);
    if (geometry.m_orientation == QPageLayout::Landscape)
        sheet.transpose();
    geometry.m_paper = QSize(atScale(xUnitsOfMillimetres(sheet.width()), zoom),
                             atScale(yUnitsOfMillimetres(sheet.height()), zoom));
    const QMargins& margins = settings.margins;
    QRect content(QPoint(atScale(margins.left(), zoom), atScale(margins.top(), zoom)),
                  QPoint(geometry.m_paper.width() - atScale(margins.right(), zoom) - 1,
                         geometry.m_paper.height() - atScale(margins.bottom(), zoom) - 1));
    // Margins wider than the sheet leave a content area of one unit rather than none.
    if (content.width() < 1)
        content.setWidth(1);
    if (content.height() < 1)
        content.setHeight(1);
    geometry.m_content = content;
    return geometry;
}

PageGeometry PageGeometry::ofLayout(const PrintSettings& settings, int layoutWidth, DefaultPrinterPaper* defaultPaper)
{
    PrintSettings chosen = settings;
    if (chosen.orientation == PrintSettings::kOrientationDesigned
        && layoutWidth > of(settings, defaultPaper).content().width())
        chosen.orientation = PrintSettings::kLandscape;
    PageGeometry geometry = of(chosen, defaultPaper);
    // A scale the operator set is the one printed, whatever it leaves off the sheet.
    if (layoutWidth <= geometry.content().width() || geometry.m_zoom != PrintSettings::kLayoutZoomAsDesigned)
        return geometry;
    // Wider than the sheet still: the largest scale at which the layout fits across, which may
    // be below the least an operator may choose.
    int zoom = std::max(1, int(qint64(geometry.m_zoom) * geometry.content().width() / layoutWidth));
    geometry = of(chosen, zoom, defaultPaper);
    while (layoutWidth > geometry.content().width() && zoom > 1)
        geometry = of(chosen, --zoom, defaultPaper);
    return geometry;
}

QPageLayout PageGeometry::pageLayout() const
{
    return QPageLayout(m_pageSize, m_orientation, QMarginsF(0, 0, 0, 0));
}

double PageGeometry::devicePixelsPerUnitX(double dotsPerInch) const
{
    return dotsPerInch * 7.0 / 3072.0 * m_zoom / 100.0;
}

double PageGeometry::devicePixelsPerUnitY(double dotsPerInch) const
{
    return dotsPerInch / 384.0 * m_zoom / 100.0;
}

} // namespace rt::list
