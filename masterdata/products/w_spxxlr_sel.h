#pragma once

#include "product_entry_dialog.h"

namespace masterdata {

// The product entry dialog of the product pickers: adds one product, starting empty, and
// closes once it is saved, so the picker can read its products again.
class w_spxxlr_sel : public ProductEntryDialog {
    Q_OBJECT

public:
    w_spxxlr_sel() = default;

protected:
    long open() override;
    void afterSave() override;
};

} // namespace masterdata
