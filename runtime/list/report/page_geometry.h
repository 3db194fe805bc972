#pragma once

#include "print_settings.h"

#include <QMargins>
#include <QPageLayout>
#include <QPageSize>
#include <QRect>
#include <QSize>

namespace rt::list {

// The paper a report is laid out on, in layout units at the layout's scale.
//
// Layout units are physical lengths on paper by the rule the screen uses (ui/units.h):
// across, 32 units are 7 pixels of a 96-dpi screen, so one unit is 7/3072 inch; down,
// 4 units are a pixel, one unit 1/384 inch. A layout printed at a layout scale of z
// percent puts 100/z units where one unit would be, so a page of z = 50 holds twice the
// units each way. Everything here is whole units; renderers alone convert to devices.
class PageGeometry {
public:
    // The default printer's paper, for the settings that print on it, as `defaultPaper` keeps
    // it, or asked of the print system without one.
    static PageGeometry of(const PrintSettings& settings, DefaultPrinterPaper* defaultPaper = nullptr);
    // The sheet of a layout `layoutWidth` units wide at 100 %, whatever the layout: one printed
    // as designed that is wider than the upright sheet holds prints across it, and one wider
    // than its sheet holds even so prints smaller, at the largest scale at which it fits across,
    // while its scale is its own (100 %); any other scale the settings give is the one printed.
    static PageGeometry ofLayout(const PrintSettings& settings, int layoutWidth,
                                 DefaultPrinterPaper* defaultPaper = nullptr);

    // The whole sheet and the area inside the margins, both in layout units.
    QSize paper() const { return m_paper; }
    QRect content() const { return m_content; }
    int layoutZoom() const { return m_zoom; }
    const QPageSize& pageSize() const { return m_pageSize; }
    QPageLayout::Orientation orientation() const { return m_orientation; }
    // The sheet for a printer: margins 0, as the report draws its own.
    QPageLayout pageLayout() const;

    // Device pixels of one layout unit at `dotsPerInch`, scale included.
    double devicePixelsPerUnitX(double dotsPerInch) const;
    double devicePixelsPerUnitY(double dotsPerInch) const;

    // Millimetres of paper to layout units at 100 %.
    static int xUnitsOfMillimetres(double millimetres);
    static int yUnitsOfMillimetres(double millimetres);

private:
    static PageGeometry of(const PrintSettings& settings, int zoom, DefaultPrinterPaper* defaultPaper);

    QSize m_paper;
    QRect m_content;
    int m_zoom = 100;
    QPageSize m_pageSize;
    QPageLayout::Orientation m_orientation = QPageLayout::Portrait;
};

} // namespace rt::list
