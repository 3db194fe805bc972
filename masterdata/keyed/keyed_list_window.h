#pragma once

#include "ui/unit_rect.h"
#include "ui/window.h"

#include <QString>
#include <QStringList>

#include <array>
#include <optional>
#include <vector>

namespace common {
class sle_filter;
class uo_dwsort;
struct EntryDialogPair;
}
namespace rt::widgets {
class CommandButton;
class GroupBox;
}

namespace masterdata {

enum class ListCommand { Add, Modify, Delete, Save, Query, Close };

// One button of the list's row: its control name, caption, command and place.
struct ListButton {
    QString name;
    QString caption;
    ListCommand command;
    rt::UnitRect place;
};

// A type-ahead filter box (sle_filter) with its caption, bound to one column of the list.
struct ListSearchBox {
    QString captionName;   // "st_1"
    QString caption;
    rt::UnitRect captionPlace;
    QString boxName;       // "sle_1"
    rt::UnitRect boxPlace;
    QString column;
    bool shown = true;
};

// The list follows a resizable window: width less `widthLess`, height less `heightLess`,
// both taken from the window's outer size.
struct ListResize {
    int widthLess = 0;
    int heightLess = 0;
};

// What tells one read-only list of records, kept one at a time through its entry dialog,
// from another: title, sizes, the list definition, the texts its save logs, and the one code
// (if any) that may never be deleted. The fields after `protectedMessage` hold the code
// tables' behaviour by default; the record lists (opening balances, stock records) set them.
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

    std::vector<ListButton> buttons = {};   // empty: the code tables' row at buttonX
    QString groupBoxName = QStringLiteral("gb_1");
    std::vector<ListSearchBox> searchBoxes = {};
    bool focusesFirstSearchBox = true;         // when it is shown
    QString deleteTitle = QStringLiteral("信息录入");
    QString saveTitle = QStringLiteral("请注意:");
    QString saveSuccess = QStringLiteral("数据已保存成功!");
    QString saveFailure = QStringLiteral("数据保存失败!");
    // 删除 goes on to 保存, with its message and log line, also on an empty list.
    bool deleteSaves = false;
    // The modify right is asked by 修改 itself; otherwise the dialog asks it at its save.
    bool modifyAsksTheRight = true;
    bool asksToSaveOnClose = true;
    QString queryWindow = {};                  // opened by 查询
    std::optional<ListResize> resize = {};     // none: a window of fixed size
    QStringList typedColumns = {};             // columns typed in the list; none: read-only
};

// A read-only list of a code table (warehouses, accounts) or of records (opening balances,
// stock records) whose rows are added and changed in the entry dialog its pair names, and
// deleted here after a question. Changing or deleting a stored row needs the modify right.
// A deletion the database refuses (a code in use) is rolled back and the rows are read
// again, so nothing stays pending.
class KeyedListWindow : public rt::Window {
    Q_OBJECT

public:
    KeyedListWindow(const QString& className, KeyedListLook look);

    // The code tables' row of buttons; null in a list that names its own buttons.
    rt::widgets::GroupBox* gb_1;
    rt::widgets::CommandButton* cb_1 = nullptr;   // 增 加
    rt::widgets::CommandButton* cb_5 = nullptr;   // 修 改
    rt::widgets::CommandButton* cb_2 = nullptr;   // 删 除
    rt::widgets::CommandButton* cb_3 = nullptr;   // 保 存
    rt::widgets::CommandButton* cb_4 = nullptr;   // 返 回
    common::uo_dwsort* dw_1;
    std::vector<common::sle_filter*> searchBoxes;

protected:
    long open() override;
    long closequery() override;
    long resize(unsigned long sizeType, int newWidth, int newHeight) override;

private:
    void bind(const QString& button, ListCommand command);
    void add();
    void modify();
    void remove();
    void save();
    const common::EntryDialogPair& pair() const;

    QString m_className;
    KeyedListLook m_look;
};

} // namespace masterdata
