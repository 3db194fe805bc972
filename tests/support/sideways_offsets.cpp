/*
 * Reads both offsets from the list's grid view; a list without one gives the struct's defaults, -1
 * and -1.
 */
#include "sideways_offsets.h"

#include "list/views/grid_view.h"
#include "list/views/list_control.h"

#include <QHeaderView>
#include <QScrollBar>

namespace test {

SidewaysOffsets sidewaysOffsets(const rt::list::ListControl& list)
{
    const rt::list::GridView* grid = list.gridView();
    if (!grid)
        return {};
    return {grid->horizontalScrollBar()->value(), grid->horizontalHeader()->offset()};
}

} // namespace test
