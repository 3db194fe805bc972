#pragma once

#include "ui/window.h"

namespace common {
class uo_dwsort;
}
namespace rt {
class Clock;
}
namespace rt::list {
class ListControl;
}
namespace rt::widgets {
class CommandButton;
class DropDownListBox;
class EditMask;
class GroupBox;
class SingleLineEdit;
class StaticText;
}

namespace reports {

// The query console of the statement windows: the period (a week up to today), the partner by
// name from a list or the partner picker, 检索, 打印 and 返回 in a group box over the statement
// list, which follows the window's size. Each window adds its retrieval and print. The account,
// the handler, 高级查询 and 排序 stand hidden in the console: the account list is filled at
// opening, nothing reads them.
class StatementConsole : public rt::Window {
    Q_OBJECT

public:
    StatementConsole(const QString& title, const QString& definition, const QString& pickerParameter,
                     const rt::Clock& clock);

    rt::widgets::GroupBox* gb_1;
    rt::widgets::StaticText* st_1;
    rt::widgets::EditMask* em_1;
    rt::widgets::StaticText* st_2;
    rt::widgets::EditMask* em_2;
    rt::widgets::StaticText* st_3;
    rt::widgets::DropDownListBox* ddlb_1;
    rt::widgets::CommandButton* cb_4;  // 查单位
    rt::widgets::CommandButton* cb_1;  // 检索(&F)
    rt::widgets::CommandButton* cb_3;  // 打 印(&P)
    rt::widgets::CommandButton* cb_2;  // 返 回(&W)
    rt::widgets::StaticText* st_4;       // hidden
    rt::widgets::DropDownListBox* ddlb_2;  // hidden: the accounts
    rt::widgets::StaticText* st_5;       // hidden
    rt::widgets::SingleLineEdit* sle_1;  // hidden: the handler
    rt::widgets::CommandButton* cb_5;    // hidden: 高级查询
    rt::widgets::CommandButton* cb_6;    // hidden: 排序
    common::uo_dwsort* dw_cx_qd;
    rt::list::ListControl* dw_1;         // hidden

protected:
    long open() override;
    long resize(unsigned long sizeType, int newWidth, int newHeight) override;

    // False, after telling the operator "请选择单位", while no partner is chosen.
    bool partnerChosen() const;
    static void showNotice();
    static void closeNotice();
    // The partner picker opens on every partner, without a kind.
    void pickAnyPartner() { m_pickerParameter.clear(); }

private:
    void pickPartner();

    QString m_pickerParameter;
    const rt::Clock& m_clock;
};

} // namespace reports
