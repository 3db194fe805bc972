#pragma once

#include "price_figures.h"

#include "ui/window.h"

#include <array>

namespace rt::widgets {
class CommandButton;
class DropDownListBox;
class GroupBox;
class SingleLineEdit;
class StaticText;
}

namespace reports {

// 商品询价系统: a product's latest, highest and lowest sale and purchase price; a chosen
// partner narrows the customer side's sales (w_xjxt) or the supplier side's purchases
// (w_xjxt_jh).
class PriceInquiryWindow : public rt::Window {
    Q_OBJECT

public:
    explicit PriceInquiryWindow(NarrowedSide side);

    rt::widgets::GroupBox* gb_1;
    rt::widgets::StaticText* st_1;
    rt::widgets::SingleLineEdit* sle_1;  // product code
    rt::widgets::CommandButton* cb_5;    // 查商品
    rt::widgets::StaticText* st_3;
    rt::widgets::DropDownListBox* ddlb_1;
    rt::widgets::CommandButton* cb_4;    // 查单位
    rt::widgets::StaticText* st_6;
    rt::widgets::CommandButton* cb_1;    // 检索(&F)
    rt::widgets::CommandButton* cb_2;    // 返 回(&W)
    rt::widgets::GroupBox* gb_3;         // 销售
    rt::widgets::GroupBox* gb_2;         // 进货
    std::array<rt::widgets::SingleLineEdit*, 6> figures;  // sle_2 … sle_7

protected:
    long open() override;

private:
    void inquire();
    void pickProduct();
    void pickPartner();

    NarrowedSide m_side;
};

} // namespace reports
