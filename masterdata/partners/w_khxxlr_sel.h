#pragma once

#include "partner_entry_dialog.h"

namespace masterdata {

// The partner entry dialog of the pickers: always one new partner, saved with "新增[&C]",
// which closes it with lx 1 and the new code. "+" opens the category window, whose
// double-clicks append ",<name>" to 主营业务 (hkdz) of this form's row 1.
class w_khxxlr_sel : public PartnerEntryDialog {
    Q_OBJECT

public:
    w_khxxlr_sel();

    rt::widgets::CommandButton* cb_3;   // "+" main business from the product categories
    rt::widgets::CommandButton* cb_4;   // "..." industries
    rt::widgets::CommandButton* cb_5;   // "..." regions
    rt::widgets::CommandButton* cb_6;   // "..." partner categories

protected:
    long open() override;

private:
    void cb_1_clicked();
};

} // namespace masterdata
