#pragma once

#include "material_grid_window.h"

namespace masterdata {

// 原料分类录入: the material categories; 删除 goes on to the whole save.
class w_ylfl : public MaterialGridWindow {
    Q_OBJECT

public:
    w_ylfl();
};

} // namespace masterdata
