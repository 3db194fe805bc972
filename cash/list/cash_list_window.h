#pragma once

#include "cash/shape/cash_member.h"

#include "ui/window.h"

#include <vector>

namespace common {
class sle_filter;
class uo_dwsort;
}
namespace rt::widgets {
class CommandButton;
class GroupBox;
class StaticText;
}

namespace documents::cash {

// The list of a member's cash rows: read-only, narrowed by its type-ahead boxes, and the
// only way into the member's entry dialog (增加, 修改 or a double-click). 删除 removes the
// current row, with the outstanding amount of the document it settled, in one transaction;
// a deletion the database refuses stays pending until 保存 writes it again.
class CashListWindow : public rt::Window {
    Q_OBJECT

public:
    explicit CashListWindow(const CashMember& member);

    rt::widgets::GroupBox* gb_1;
    rt::widgets::CommandButton* cb_1;   // 增加[&N]
    rt::widgets::CommandButton* cb_3;   // 修改[&M]
    rt::widgets::CommandButton* cb_2;   // 删除[&D]
    rt::widgets::CommandButton* cb_4;   // 保存[&S]
    rt::widgets::CommandButton* cb_6;   // 查询[&F]
    rt::widgets::CommandButton* cb_5;   // 返回[&W]
    rt::widgets::StaticText* st_2;
    std::vector<common::sle_filter*> searchBoxes;   // sle_1, sle_2, sle_3
    common::uo_dwsort* dw_1;

protected:
    long open() override;
    long resize(unsigned long sizeType, int newWidth, int newHeight) override;

private:
    void add();
    void modify();
    void remove();
    void saveList();
    bool writeList();

    const CashMember& m_member;
};

} // namespace documents::cash
