#pragma once

#include "ui/unit_rect.h"
#include "ui/window.h"

#include <QString>

namespace common {
class uo_dwsort;
}
namespace rt::widgets {
class CommandButton;
class GroupBox;
class StaticText;
}

namespace masterdata {

// What tells the material categories from the materials' warehouses: the table's grid, the
// hint above it, what a save logs, and what 删除 does after its question.
struct MaterialGridLook {
    QString title;
    QString definition;
    QString hint;                 // st_1 above the grid; "" for none
    QString logSubject;           // "原料分类信息": logs "…维护成功" and "…维护失败"
    // 删除 goes on to the whole save, with its notice and log line, also on an empty list;
    // otherwise it writes the deletion alone and tells only a failure.
    bool deleteSaves = false;
    QString keyColumn;
    QString protectedCode;        // refused by 删除 with protectedMessage; "" for none
    QString protectedMessage;
    int saveTabOrder = 0;         // 保存 stands first (w_ylck) or second (w_ylfl) after the grid
};

// One editable grid of a code table with 增加, 删除, 保存 and 返回. Every write checks its
// update and its commit: a refusal is rolled back, told and the rows stay as the operator
// left them (a refused deletion shows its row again). Changing or deleting a stored row needs
// the modify right. Closing with changes asks to save; a save that fails keeps the window.
class MaterialGridWindow : public rt::Window {
    Q_OBJECT

public:
    explicit MaterialGridWindow(MaterialGridLook look);

    common::uo_dwsort* dw_1;
    rt::widgets::CommandButton* cb_1;
    rt::widgets::CommandButton* cb_2;
    rt::widgets::CommandButton* cb_3;
    rt::widgets::CommandButton* cb_4;
    rt::widgets::GroupBox* gb_1;
    rt::widgets::StaticText* st_1 = nullptr;

protected:
    long open() override;
    long closequery() override;

private:
    void add();
    void remove();
    // 保存: writes, tells the outcome and logs it; true when written.
    bool save();
    // Writes without a word of success; a refusal is told. True when written.
    bool write();

    MaterialGridLook m_look;
};

} // namespace masterdata
