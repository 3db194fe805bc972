#pragma once

#include "dialog_list_commands.h"
#include "store_writes.h"

#include "ui/unit_rect.h"
#include "ui/window.h"

#include <QString>
#include <QStringList>

struct st_appstyle;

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

enum class ListCommand { Add, Modify, Delete, Save, Query, Filter, Close };

// One button of the list's row: its control name, caption, command and place.
struct ListButton {
    QString name;
    QString caption;
    ListCommand command;
    rt::UnitRect place;
    std::optional<int> tabOrder = {};   // none: 40 on, in the row's order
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
    std::optional<int> tabOrder = {};   // none: 2 on, in the boxes' order
};

// A line of text over the list ("双击记录行查看记录"), st_2, bold and dark red.
struct ListHint {
    QString text;
    rt::UnitRect place;
    bool darkRed = false;   // the hint in dark red where its window gives that colour; else the window text's
};

// The list follows a resizable window: width less `widthLess`, height less `heightLess`,
// both taken from the window's outer size.
struct ListResize {
    int widthLess = 0;
    int heightLess = 0;
    bool groupBoxFollowsWidth = false;   // the group box too, less `widthLess`
};

// What tells one read-only list of records, kept one at a time through its entry dialog,
// from another: title, sizes, the list definition, the texts its save logs, and the one code
// (if any) that may never be deleted. The fields after `protectedMessage` hold the code
// tables' behaviour by default; the record lists (partners, suppliers, products, opening
// balances, stock records, service records, contracts) set them.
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
    int groupBoxTabOrder = 30;
    QString listName = QStringLiteral("dw_1");
    int listTabOrder = 10;
    bool boldTexts = true;                     // the buttons, the boxes' captions and the hint
    bool captionsAlignRight = false;
    std::optional<ListHint> hint = {};
    std::vector<ListSearchBox> searchBoxes = {};
    bool focusesFirstSearchBox = true;         // when it is shown
    QString deleteTitle = QStringLiteral("信息录入");
    QString saveTitle = QStringLiteral("请注意:");
    QString saveSuccess = QStringLiteral("数据已保存成功!");
    QString saveFailure = QStringLiteral("数据保存失败!");
    // 删除 goes on to 保存, with its message and log line, also on an empty list.
    bool deleteSaves = false;
    // 删除 and 保存 tell the outcome as the partner list does: the delete right asked even
    // without a row, "存盘成功!" or "存盘失败!" without its cause (saveTitle over both), the
    // log line `<logSubject>维护成功` or `…维护失败` with errtext, and the rows read again after
    // a refusal (see saveDeletions).
    bool savesLikeThePartnerList = false;
    // The icon of 删除's "你不具备删除数据权限" there.
    rt::MessageIcon deleteRefusalIcon = rt::MessageIcon::Information;
    FailureLog failureLog = FailureLog::WithReason;   // 保存 logs "…维护失败" followed by errtext
    // By default 修改 asks the modify right once there is a row, and the code the dialog
    // returns is looked for as it stands.
    DialogHandOver handOver{DialogHandOver::ModifyRight::OnTheRow, false};
    bool asksToSaveOnClose = true;
    // A deletion the database refuses for a code in use is told as such (reportCodeInUse).
    bool reportsCodeInUse = true;
    bool showsRowFocus = true;                 // the hand at the current row
    QString queryWindow = {};                  // opened by 查询 (Query; Filter opens w_filter)
    std::optional<ListResize> resize = {};     // none: a window of fixed size
    QStringList typedColumns = {};             // columns typed in the list; none: read-only
};

// Sets the look to keep its records as the partner list does: 删除 and 保存 tell and log
// their outcome as it does (savesLikeThePartnerList), the dialog asks the modify right, the
// returned code is trimmed, closing asks nothing, and the list grows with the window: its
// width the window's less 80, its height the window's less the group box's x, its height
// and 150 (the box's x, not its y: so the list has always had the height it has). A list of
// fixed size takes the resize off again.
void followThePartnerList(KeyedListLook& look);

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
    common::uo_dwsort* dw_1;   // the list, named by the look's listName
    std::vector<common::sle_filter*> searchBoxes;

protected:
    long open() override;
    long closequery() override;
    long resize(unsigned long sizeType, int newWidth, int newHeight) override;

    // What the modify request carries besides the key of the current row.
    virtual void completeModifyRequest(st_appstyle& request, int row) const;

private:
    void bind(const QString& button, ListCommand command);
    void add();
    void modify();
    void remove();
    void save();
    DialogHandOver handOver() const;
    const common::EntryDialogPair& pair() const;

    QString m_className;
    KeyedListLook m_look;
};

} // namespace masterdata
