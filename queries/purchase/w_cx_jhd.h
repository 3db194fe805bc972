#pragma once

#include "queries/consoles/base/console_base.h"
#include "queries/criteria/criteria_table.h"

namespace rt::widgets {
class CheckBox;
class CommandButton;
class DropDownListBox;
class SingleLineEdit;
class StaticText;
}

namespace queries {

// 进货查询: the purchase and purchase-return lines by date range, supplier, warehouse,
// product (equal, or contained with "模糊查询"), maker, model, note, handler, category,
// serial, and only the serials not yet sold; a double-click on a purchase line shows its
// receipt. It writes nothing.
class w_cx_jhd : public ConsoleBase {
    Q_OBJECT

public:
    explicit w_cx_jhd(const rt::Clock& clock);

    rt::widgets::StaticText* st_1;
    rt::widgets::StaticText* st_2;
    rt::widgets::StaticText* st_3;
    rt::widgets::DropDownListBox* ddlb_name;   // supplier
    rt::widgets::CommandButton* cb_4;
    rt::widgets::StaticText* st_5;
    rt::widgets::SingleLineEdit* sle_1;        // product name
    rt::widgets::CommandButton* cb_5;
    rt::widgets::StaticText* st_7;
    rt::widgets::DropDownListBox* ddlb_1;      // warehouse
    rt::widgets::StaticText* st_66;
    rt::widgets::DropDownListBox* ddlb_2;      // handler
    rt::widgets::StaticText* st_10;
    rt::widgets::SingleLineEdit* sle_7;        // note
    rt::widgets::StaticText* st_8;
    rt::widgets::SingleLineEdit* sle_5;        // maker
    rt::widgets::CommandButton* cb_10;
    rt::widgets::StaticText* st_4;
    rt::widgets::SingleLineEdit* sle_3;        // model
    rt::widgets::CommandButton* cb_8;
    rt::widgets::StaticText* st_6;
    rt::widgets::DropDownListBox* ddlb_3;      // major category
    rt::widgets::CommandButton* cb_6;          // 高级查询
    rt::widgets::CommandButton* cb_7;          // 排序
    rt::widgets::CheckBox* cbx_1;              // 模糊查询
    rt::widgets::StaticText* st_9;
    rt::widgets::SingleLineEdit* sle_6;        // serial
    rt::widgets::CommandButton* cb_1;          // 检 索(&F)
    rt::widgets::CommandButton* cb_3;          // 打印(&P)
    rt::widgets::CommandButton* cb_2;          // 返 回(&W)
    rt::widgets::StaticText* st_11;
    rt::widgets::StaticText* st_12;
    rt::widgets::CheckBox* cbx_2;              // 只显示未销售串号

    static const CriteriaTable& criteria();

protected:
    long open() override;
    long resize(unsigned long sizeType, int newWidth, int newHeight) override;

private:
    void cb_4_clicked();
    void dw_cx_qd_doubleclicked();
};

} // namespace queries
