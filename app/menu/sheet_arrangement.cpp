/*
 * Lays out the sheets of a frame's QMdiArea in one of three ways. Qt supplies the grid and the
 * cascade; full-width rows have no QMdiArea call, so they are computed here from the viewport's
 * size.
 */
#include "sheet_arrangement.h"

#include "ui/frame_window.h"

#include <QMdiArea>
#include <QMdiSubWindow>

namespace app {

namespace {

void tileHorizontally(QMdiArea& area)
{
    QList<QMdiSubWindow*> sheets;
    for (QMdiSubWindow* sheet : area.subWindowList())
        if (!sheet->isMinimized() && sheet->isVisible())
            sheets << sheet;
    // Guards the division below, which would otherwise divide by zero.
    if (sheets.isEmpty())
        return;
    const QRect space = area.viewport()->rect();
    // Integer division: three sheets in 500 pixels get 166, 166 and 168.
    const int height = space.height() / int(sheets.size());
    int top = 0;
    for (QMdiSubWindow* sheet : sheets) {
        sheet->showNormal();
        // The last sheet takes what the division left over.
        const int own = sheet == sheets.last() ? space.height() - top : height;
        sheet->setGeometry(0, top, space.width(), own);
        top += own;
    }
}

} // namespace

void arrangeSheets(rt::FrameWindow& frame, SheetLayout layout)
{
    QMdiArea* area = frame.mdiArea();
    if (!area)
        return;
    switch (layout) {
    case SheetLayout::Tile:
        area->tileSubWindows();
        return;
    case SheetLayout::Cascade:
        area->cascadeSubWindows();
        return;
    case SheetLayout::TileHorizontal:
        tileHorizontally(*area);
        return;
    }
}

} // namespace app
