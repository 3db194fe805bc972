/*
 * Places a picker relative to its opener and ties search boxes to list columns, working only on
 * what the caller passes in.
 */
#include "product_picker_opening.h"

#include "common/lists/sle_filter.h"

#include "list/views/list_control.h"

#include "ui/unit_geometry.h"
#include "ui/window.h"

namespace pickers {

void placeBesideOpenersPrintButton(rt::Window& picker)
{
    if (rt::Window* opener = picker.owner())
        if (QWidget* print = opener->control(QStringLiteral("cb_7")))
            picker.setX(opener->x() + rt::layout::geometry(print).x);
}

void bindProductSearchBoxes(rt::list::ListControl* products, const std::array<common::sle_filter*, 5>& boxes)
{
    // Paired with the boxes by index: boxes[0] searches xh and boxes[4] yhda_zjm, so reordering
    // either side changes what a box searches.
    static const char* const kColumns[] = {"xh", "spmc", "spdm", "spxx_zjm", "yhda_zjm"};
    for (std::size_t i = 0; i < boxes.size(); ++i)
        boxes[i]->initdw(products, QString::fromLatin1(kColumns[i]));
}

} // namespace pickers
