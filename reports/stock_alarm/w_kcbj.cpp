#include "w_kcbj.h"

#include "common/globals/app_globals.h"
#include "common/lists/uo_dwsort.h"

#include "ui/unit_geometry.h"
#include "widgets/command_button.h"
#include "widgets/group_box.h"

namespace reports {

namespace {

QString alarmTitle()
{
    return common::globals().ugsmc + QStringLiteral("[库存报警]");
}

} // namespace

w_kcbj::w_kcbj(const rt::Clock& clock)
    : ReportFrame(clock, QStringLiteral("库存报警"), QStringLiteral("d_kcbj"), Period::None)
{
    setSize(3543, 2220);
    // The alarm's own places: a narrower band lower down, the buttons inside it.
    rt::layout::setGeometry(gb_1, {59, 60, 3346, 300});
    rt::layout::setGeometry(cb_1, {2144, 164, 352, 96});
    rt::layout::setGeometry(cb_2, {2491, 164, 352, 96});
    rt::layout::setGeometry(cb_3, {2843, 164, 352, 96});
    rt::layout::move(dw_1, 50, 380);
}

// The list ends 180 above the window's bottom, below the band's top and height.
int w_kcbj::listHeight(int windowHeight, const rt::UnitRect& band) const
{
    return windowHeight - band.y - band.height - 180;
}

void w_kcbj::retrieve()
{
    retrieveTitled(alarmTitle());
}

void w_kcbj::print()
{
    preview(1, QStringLiteral("d_kcbj"), alarmTitle());
}

} // namespace reports
