#pragma once

#include "w_kcbb.h"

namespace masterdata {

// 物资收，发，存月度报表(分类汇总): the monthly material report summed by category, always in
// quantities over every category; the report's title line carries "(分类汇总)" in print only.
class w_kcbb_flhz : public w_kcbb {
    Q_OBJECT

public:
    explicit w_kcbb_flhz(const rt::Clock& clock);
};

} // namespace masterdata
