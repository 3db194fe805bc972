#pragma once

#include "ui/dialog_request.h"

#include <QString>

#include <functional>

struct st_appstyle;

namespace common {
struct EntryDialogPair;
}
namespace rt::list {
class ListControl;
}

namespace masterdata {

// The add, modify, delete and save of a read-only list kept through its entry dialog: the
// list window's buttons run these, the differences between lists given as the values below.

// How a list hands a record to its dialog and takes the outcome back.
struct DialogHandOver {
    // Where the modify right is asked: before anything else, once there is a row to change,
    // or not here (the dialog asks it at its save).
    enum class ModifyRight { First, OnTheRow, AtTheDialog };
    ModifyRight modifyRight = ModifyRight::First;
    // The code the dialog returns is trimmed of blanks before the list looks for it.
    bool trimsReturnedCode = true;
    // A dialog left without saving (lx 4) still reads the list again.
    bool rereadWhenLeft = true;
    // What the modify request carries besides the key of the current row (the row given).
    std::function<void(st_appstyle& request, int row)> completeModifyRequest = {};
};

// Opens the pair's entry dialog to add, then shows the outcome in the list (the protocol of
// common/records).
void addThroughDialog(rt::list::ListControl& list, const common::EntryDialogPair& pair,
                      const DialogHandOver& handOver = {});

// The same to modify the current row; nothing without a row ("无记录可修改!").
void modifyThroughDialog(rt::list::ListControl& list, const common::EntryDialogPair& pair,
                         const DialogHandOver& handOver = {});

// The delete right, the question "请确认是否删除当前记录?" (title `questionTitle`), then the
// current row goes and the list is saved at once (its outcome titled `outcomeTitle`). `job` is
// the log's subject ("客户信息维护"), followed by 成功 or 失败 and errtext. A missing right is
// told with `refusalIcon`.
void deleteCurrentRow(rt::list::ListControl& list, const QString& job,
                      const QString& questionTitle = QStringLiteral("客户信息"),
                      const QString& outcomeTitle = QStringLiteral("提示框"),
                      rt::MessageIcon refusalIcon = rt::MessageIcon::Information);

// Sends the list's pending deletions in one update: committed with "存盘成功!" and the success
// log, or rolled back with "存盘失败!" and the failure log with the database's reason; a
// refused deletion is then read back into the list, so later saves do not meet it again.
bool saveDeletions(rt::list::ListControl& list, const QString& job,
                   const QString& outcomeTitle = QStringLiteral("提示框"));

// Opens the filter dialog w_filter over the list, after taking off a search box's narrowing,
// so that the dialog starts from all rows.
void openFilterDialog(rt::list::ListControl& list);

} // namespace masterdata
