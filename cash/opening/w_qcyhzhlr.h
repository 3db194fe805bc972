#pragma once

#include "masterdata/keyed/entry_dialog.h"

namespace cash {

// Adds or changes one opening account balance; the account is chosen from the accounts' list.
class w_qcyhzhlr : public masterdata::EntryDialog {
    Q_OBJECT

public:
    w_qcyhzhlr();
};

} // namespace cash
