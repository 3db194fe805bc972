#pragma once

#include "masterdata/keyed/keyed_list_window.h"

namespace masterdata {

// 银行帐户录入: the bank and cash accounts, in account order; none is protected.
class w_yhzh : public KeyedListWindow {
    Q_OBJECT

public:
    w_yhzh();
};

} // namespace masterdata
