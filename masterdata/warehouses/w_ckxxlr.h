#pragma once

#include "masterdata/keyed/entry_dialog.h"

namespace masterdata {

// The warehouse entry dialog: one row of ckxx, its code at most 2 characters.
class w_ckxxlr : public EntryDialog {
    Q_OBJECT

public:
    w_ckxxlr();
};

} // namespace masterdata
