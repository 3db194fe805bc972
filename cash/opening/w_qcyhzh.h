#pragma once

#include "masterdata/keyed/keyed_list_window.h"

namespace cash {

// The opening balances of the bank and cash accounts, with their total.
class w_qcyhzh : public masterdata::KeyedListWindow {
    Q_OBJECT

public:
    w_qcyhzh();
};

} // namespace cash
