#pragma once

#include "masterdata/keyed/keyed_list_window.h"

namespace masterdata {

// 往来单位信息管理: every partner but the reserved rows in a read-only grid, four type-ahead
// boxes, add and modify through w_khxxlr, delete (the database refuses a code in use), the
// filter dialog and the column-choice print preview. Changing or deleting needs the modify
// right.
class w_khxx : public KeyedListWindow {
    Q_OBJECT

public:
    w_khxx();

private:
    void cb_7_clicked();
};

} // namespace masterdata
