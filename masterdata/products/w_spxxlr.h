#pragma once

#include "product_entry_dialog.h"

namespace masterdata {

// The product entry dialog of the product list: adds products one after another, each
// starting as a copy of the product last shown, or changes one product.
class w_spxxlr : public ProductEntryDialog {
    Q_OBJECT

public:
    w_spxxlr() = default;

    short lx = 0;   // 1 add, 2 modify

protected:
    long open() override;
    void afterSave() override;
};

} // namespace masterdata
