#pragma once

#include "masterdata/keyed/entry_dialog.h"

namespace masterdata {

// The bank account entry dialog: one row of yhzh; the account to change is looked up exactly
// as received.
class w_yhzhlr : public EntryDialog {
    Q_OBJECT

public:
    w_yhzhlr();
};

} // namespace masterdata
