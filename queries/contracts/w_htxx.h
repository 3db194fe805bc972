#pragma once

#include "masterdata/keyed/keyed_list_window.h"

namespace queries {

// 合同信息管理: every contract, kept through 合同信息录入 (w_htxxlr); a contract deleted here
// takes its lines with it.
class w_htxx : public masterdata::KeyedListWindow {
    Q_OBJECT

public:
    w_htxx();
};

} // namespace queries
