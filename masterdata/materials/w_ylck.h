#pragma once

#include "material_grid_window.h"

namespace masterdata {

// 原料仓库信息录入: the warehouses under a materials title; 删除 writes at once.
class w_ylck : public MaterialGridWindow {
    Q_OBJECT

public:
    w_ylck();
};

} // namespace masterdata
