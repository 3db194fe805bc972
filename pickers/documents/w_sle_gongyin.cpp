/*
 * Adapts the general pick list to suppliers: the number read in open() decides which column
 * choose() returns.
 */
#include "w_sle_gongyin.h"

#include "pickers/support/pick_list.h"

#include "common/lists/sle_filter.h"
#include "common/lists/uo_dwsort.h"

#include "list/views/list_control.h"

#include "ui/message.h"
#include "ui/window_functions.h"
#include "widgets/color_code.h"
#include "widgets/control_colors.h"

#include <cmath>

namespace pickers {

w_sle_gongyin::w_sle_gongyin(const PickListMember& member, const rt::Clock& clock)
    : DocumentPickList(member, clock)
{
    rt::widgets::applyBackColor(*sle_1, rt::widgets::rgb(166, 202, 240));
    dw_1->setHorizontalScrollBar(false);   // the supplier list scrolls up and down only
}

long w_sle_gongyin::open()
{
    // Read before the base open(), as the message is shared and another window opened meanwhile
    // could replace it.
    const double mode = rt::message().doubleParm;
    DocumentPickList::open();
    // 1.9 gives mode 1 and -0.5 gives 0; NaN and infinity, which have no int value, also give 0.
    m_in_i = std::isfinite(mode) ? int(std::trunc(mode)) : 0;
    return 0;
}

void w_sle_gongyin::choose(int)
{
    returnCurrentRow(*this, *dw_1, m_in_i == 1 ? u"gysdm" : u"gysmc");
}

void w_sle_gongyin::cancel()
{
    rt::closeWithReturn(this, QString());
}

} // namespace pickers
