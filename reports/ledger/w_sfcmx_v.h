#pragma once

#include "ledger_window.h"

namespace rt::widgets {
class DropDownListBox;
}

namespace reports {

// 商品收,发,存细帐: the lines of one product in a period and warehouse, each with its quantity
// received or issued and the product's stock after it, from the opening quantity at the start
// of the period. The warehouse box names one warehouse for the lines, while the opening counts
// every warehouse whose name contains it.
class w_sfcmx_v : public LedgerWindow {
    Q_OBJECT

public:
    w_sfcmx_v();

    rt::widgets::StaticText* st_4;
    rt::widgets::StaticText* st_5;
    rt::widgets::DropDownListBox* ddlb_1;
    rt::widgets::CommandButton* cb_8;   // ...
    rt::widgets::StaticText* st_7;

protected:
    long open() override;
    void addConditions(QStringList& conditions, rt::SqlParams& values) const override;
    ledger::OpeningScope openingScope() const override;
};

} // namespace reports
