#pragma once

#include "ledger_window.h"

namespace reports {

// 商品库存细帐: the ledger of the product handed over by the stock query (us_spdm) for the
// period of the period dialog, over all warehouses, filled when it opens. The code matches
// every product whose code contains it, each with its own balance. The maker and model boxes
// take input and filter nothing.
class w_sfcmx : public LedgerWindow {
    Q_OBJECT

public:
    w_sfcmx();

    rt::widgets::StaticText* st_4;   // 生产厂家：
    rt::widgets::SingleLineEdit* sle_3;
    rt::widgets::CommandButton* cb_6;
    rt::widgets::StaticText* st_5;   // 商品代码：
    rt::widgets::StaticText* st_6;   // 商品型号：
    rt::widgets::SingleLineEdit* sle_2;
    rt::widgets::CommandButton* cb_7;

protected:
    long open() override;
    void addConditions(QStringList& conditions, rt::SqlParams& values) const override;
    ledger::OpeningScope openingScope() const override;
};

} // namespace reports
