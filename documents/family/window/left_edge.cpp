/*
 * Scrolls the grid of a line list sideways to its smallest position; a list without a grid view is
 * left alone.
 */
#include "left_edge.h"

#include "list/views/grid_view.h"
#include "list/views/list_control.h"

#include <QScrollBar>

namespace documents {

void showLeftEdge(rt::list::ListControl& lines)
{
    if (rt::list::GridView* grid = lines.gridView())
        grid->horizontalScrollBar()->setValue(grid->horizontalScrollBar()->minimum());
}

} // namespace documents
