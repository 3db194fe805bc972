#pragma once

#include "masterdata/keyed/entry_dialog.h"

namespace cash {

// Adds or changes one opening stock row. Choosing the product (typed, from the list or with
// "查商品") proposes its cost price yssj2 and moves on to the warehouse; a typed code that no
// product has opens the product picker, whose cancel refuses the typed text.
class w_addqccpkc : public masterdata::EntryDialog {
    Q_OBJECT

public:
    w_addqccpkc();

protected:
    long itemChanged() override;
    long buttonClicked() override;

private:
    void takeProduct(int row, const QString& code);

};

} // namespace cash
