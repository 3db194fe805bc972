/*
 * Adds no behaviour of its own; it hands w_kcbb a title, a heading width and the by-category flag.
 */
#include "w_kcbb_flhz.h"

namespace masterdata {

w_kcbb_flhz::w_kcbb_flhz(const rt::Clock& clock)
    : w_kcbb(clock, {QStringLiteral("物资收，发，存月度报表(分类汇总)"), 1486, true})
{
}

} // namespace masterdata
