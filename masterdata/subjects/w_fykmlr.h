#pragma once

#include "masterdata/keyed/entry_dialog.h"

namespace masterdata {

// The expense subject entry dialog: one row of fykm without its category. No window opens
// it; subjects are kept in the expense subjects window.
class w_fykmlr : public EntryDialog {
    Q_OBJECT

public:
    w_fykmlr();
};

} // namespace masterdata
