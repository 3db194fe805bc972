#pragma once

#include "masterdata/keyed/entry_dialog.h"

namespace cash {

// Adds or changes one opening receivable and payable of a partner; the partner is typed,
// chosen from the partners' list or picked with the button beside the code.
class w_qcysklr : public masterdata::EntryDialog {
    Q_OBJECT

public:
    w_qcysklr();

protected:
    long itemChanged() override;
    long buttonClicked() override;
};

} // namespace cash
