#include "w_kcbj.h"

#include "common/globals/app_globals.h"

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
