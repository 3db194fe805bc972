#pragma once

#include "masterdata/keyed/keyed_list_window.h"

namespace cash {

// The opening stock of the warehouses, with each row's value and the totals, two filter
// boxes (product name, maker's mnemonic) and the quantity typed in the list.
class w_qccpkc : public masterdata::KeyedListWindow {
    Q_OBJECT

public:
    w_qccpkc();
};

} // namespace cash
