/*
 * Works out where the parts of the status bar stand, without painting anything. layOutPanels walks
 * from left to right, each panel starting where the one before ended plus a gap, and
 * resizeGripLines places the corner lines on its own. Both depend only on their arguments. Pixel
 * distances pass through h or v, because the two directions convert to layout units separately.
 */
#include "status_panel_layout.h"

#include "ui/units.h"

#include <algorithm>

namespace chrome {
namespace {

int h(int pixels) { return rt::units::xFromPixels(pixels); }
int v(int pixels) { return rt::units::yFromPixels(pixels); }

int wholeUnits(const rt::Decimal& value)
{
    return int(value.rounded(0).toLongLong());
}

// The fixed width of a panel: the larger of its width and its minimum width, in pixels.
int fixedWidth(const us_statusbar_panel& panel)
{
    return h(wholeUnits(std::max(panel.width, rt::Decimal(panel.minwidth))));
}

} // namespace

std::vector<PanelGeometry> layOutPanels(const std::vector<us_statusbar_panel>& panels, int count, int width,
                                        int height, bool parentMaximized)
{
    // A count above the list's size is cut down to it; zero or less gives an empty result.
    count = std::min(count, int(panels.size()));
    std::vector<PanelGeometry> laidOut;
    const int y1 = 0;
    const int y2 = height - v(3);
    const int workWidth = width - 20 + h(3);
    int startX = 0;
    for (int index = 1; index <= count; ++index) {
        const us_statusbar_panel& panel = panels[std::size_t(index - 1)];
        PanelGeometry geometry;
        geometry.panel = index;
        geometry.x1 = startX;

        int thisWidth = 0;
        // The first panel stretches over what the others leave: with 1000 units and others of 300
        // and 280 it gets 420. The gaps are not subtracted here, so the last panel, which ends at
        // `workWidth`, comes out narrower by them.
        if (panel.widthtype == 0 && index == 1) {
            int others = 0;
            for (int loop = 2; loop <= count; ++loop)
                others += fixedWidth(panels[std::size_t(loop - 1)]);
            thisWidth = std::max(0, workWidth - others);
        } else if (panel.widthtype == 0) {
            thisWidth = fixedWidth(panel);
        } else {
            // For other width types `width` is a share of the bar: 0.25 of 1000 units gives 250,
            // but not less than the minimum width.
            thisWidth = wholeUnits(std::max(rt::Decimal(workWidth) * panel.width, rt::Decimal(h(panel.minwidth))));
        }
        const bool last = index == count;
        // The last panel ignores its own width and ends at `workWidth`. When the panels before it
        // need more room than there is, its right edge falls left of its start and the text width
        // turns negative.
        geometry.x2 = last ? workWidth : startX + thisWidth;
        startX = geometry.x2 + h(3);

        const int x1 = geometry.x1;
        const int x2 = geometry.x2;
        const double middle = (y2 - y1) * 0.5;
        int before = 0;
        if (panel.havebitmap) {
            const int pictureWidth = h(16);
            const int pictureHeight = v(16);
            geometry.picture = QRectF(x1 + h(1), middle - pictureHeight * 0.5, pictureWidth, pictureHeight);
            before = pictureWidth + h(2);
        }
        before += h(3);
        const bool besideGrip = last && !parentMaximized;
        // The box is 56 units high and starts 24 above the middle, so its centre lies 4 units
        // below the middle of the panel.
        geometry.text = QRectF(x1 + before, middle - 24, x2 - x1 - before - (besideGrip ? h(12) : h(3)), 56);
        geometry.bottom = QLineF(x1, y2, besideGrip ? x2 - h(12) : x2 + h(1), y2);
        geometry.left = QLineF(x1, y1, x1, y2);
        geometry.right = QLineF(x2, y1, x2, besideGrip ? y2 - v(12) : y2);
        geometry.top = QLineF(x1, y1, x2, y1);
        laidOut.push_back(geometry);
    }
    return laidOut;
}

std::vector<GripLine> resizeGripLines(int width, int height)
{
    const int beginX = width - h(13);
    const int topY = v(4);
    const int endX = width - h(1);
    const int bottomY = height - v(4);
    std::vector<GripLine> lines;
    for (int number = 1; number <= 12; ++number) {
        // Skipping 4, 8 and 12 leaves three groups of three lines with a gap after each; the first
        // of each group (1, 5, 9) is the light one. Each higher number starts further right and
        // ends further down, so the lines shorten towards the corner.
        if (number % 4 == 0)
            continue;
        lines.push_back({number, QLineF(beginX + h(number - 1), bottomY, endX, topY + v(number - 1)), number % 4 == 1});
    }
    return lines;
}

} // namespace chrome
