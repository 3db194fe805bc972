#pragma once

#include "ui/unit_rect.h"
#include "ui/window.h"

#include <QString>

#include <array>

namespace common {
class uo_dwsort;
struct EntryDialogPair;
}
namespace rt::widgets {
class CommandButton;
class GroupBox;
}

namespace masterdata {

// What tells one read-only list of records, kept one at a time through its entry dialog,
// from another: title, sizes, the list definition, the texts its save logs, and the one code
// (if any) that may never be deleted.
struct KeyedListLook {
    QString title;
    int width = 0;
    int height = 0;
    rt::UnitRect groupBox;
    std::array<int, 5> buttonX{};   // cb_1, cb_5, cb_2, cb_3, cb_4, in a row at y 88
    rt::UnitRect list;
    QString definition;
    QString logSubject;             // "仓库信息": logs "仓库信息维护成功" and "…维护失败"
    QString protectedCode;          // refused by delete with protectedMessage, "" for none
    QString protectedMessage;
};

// A read-only list of a code table (warehouses, accounts) whose rows are added and changed
// in the entry dialog its pair names, and deleted here after a question. Changing or
// deleting a stored row needs the modify right. A deletion the database refuses (a code in
// use) is rolled back and the rows are read again, so nothing stays pending.
class KeyedListWindow : public rt::Window {
    Q_OBJECT

public:
    KeyedListWindow(const QString& className, KeyedListLook look);

    rt::widgets::GroupBox* gb_1;
    rt::widgets::CommandButton* cb_1;   // 增 加
    rt::widgets::CommandButton* cb_5;   // 修 改
    rt::widgets::CommandButton* cb_2;   // 删 除
    rt::widgets::CommandButton* cb_3;   // 保 存
    rt::widgets::CommandButton* cb_4;   // 返 回
    common::uo_dwsort* dw_1;

protected:
    long open() override;
    long closequery() override;

private:
    void cb_1_clicked();
    void cb_5_clicked();
    void cb_2_clicked();
    void cb_3_clicked();
    const common::EntryDialogPair& pair() const;

    QString m_className;
    KeyedListLook m_look;
};

} // namespace masterdata
