#pragma once

#include "masterdata/keyed/keyed_list_window.h"

namespace masterdata {

// 仓库信息录入: the warehouses; the main warehouse "01" is never deleted.
class w_ck : public KeyedListWindow {
    Q_OBJECT

public:
    w_ck();
};

} // namespace masterdata
