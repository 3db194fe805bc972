#pragma once

#include "masterdata/keyed/keyed_list_window.h"

namespace masterdata {

// 供应商信息: the older supplier file gysxx in a read-only list with a search box on the name;
// add and modify through w_gysxxlr, delete with a save at once. Changing or deleting needs
// the modify right.
class w_gysxx : public KeyedListWindow {
    Q_OBJECT

public:
    w_gysxx();
};

} // namespace masterdata
