#pragma once

#include "common/records/entry_dialog_protocol.h"

#include "ui/unit_rect.h"
#include "ui/window.h"

#include <QString>

namespace common {
class uo_dwsort;
}
namespace rt::widgets {
class CommandButton;
}

namespace masterdata {

// What tells one entry dialog of a code table from another: the table and its key, the
// form, the window's title and places, and its texts.
struct EntryDialogLook {
    QString table;                  // "ckxx"
    QString keyColumn;              // "ckdm"
    common::ReceivedKey receivedKey = common::ReceivedKey::Trimmed;
    QString definition;             // "d_ckxxlr"
    QString designTitle;            // kept when the dialog is opened in neither mode
    int width = 0;
    int height = 0;
    rt::UnitRect form;
    rt::UnitRect okButton;          // cb_1 "确定[&C]"
    QString leaveCaption;           // cb_2: "返回[&W]" or "退出[&W]"
    rt::UnitRect leaveButton;
    QString duplicateMessage;       // "该仓库代码已存在"
    QString logSubject;             // "仓库信息": logs "仓库信息维护成功" and "…维护失败"
};

// The modal dialog that adds (lx 1) or changes (lx 2) one row of a code table and hands back
// st_return: lx 1 and the stored code after a save, lx 4 and the code the form holds when
// left. A typed code that is already stored is refused at once; an empty or blank code is
// refused at 确定. The code is stored exactly as typed.
class EntryDialog : public rt::Window {
    Q_OBJECT

public:
    explicit EntryDialog(EntryDialogLook look);

    common::uo_dwsort* dw_1;
    rt::widgets::CommandButton* cb_1;
    rt::widgets::CommandButton* cb_2;

protected:
    long open() override;

private:
    long dw_1_itemchanged();
    void cb_1_clicked();
    void cb_2_clicked();

    EntryDialogLook m_look;
};

} // namespace masterdata
