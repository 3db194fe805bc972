#pragma once

#include <QString>

namespace common {
struct EntryDialogPair;
}
namespace rt::list {
class ListControl;
}

namespace masterdata {

// What the partner list and the supplier list do with their read-only grid. `job` is the
// log's subject ("客户信息维护", "供应商信息维护"), followed by 成功 or 失败 and errtext.

// Opens the pair's entry dialog to add, then shows the outcome in the list (the protocol of
// common/records), the returned code trimmed of blanks.
void addThroughDialog(rt::list::ListControl& list, const common::EntryDialogPair& pair);

// The same to modify the current row, after the modify right; nothing without a row
// ("无记录可修改!"). A dialog left with lx 4 leaves the list unread unless `rereadWhenLeft`.
void modifyThroughDialog(rt::list::ListControl& list, const common::EntryDialogPair& pair, bool rereadWhenLeft);

// The delete right, the question "请确认是否删除当前记录?" (title `questionTitle`), then the
// current row goes and the list is saved at once (its outcome titled `outcomeTitle`).
void deleteCurrentRow(rt::list::ListControl& list, const QString& job,
                      const QString& questionTitle = QStringLiteral("客户信息"),
                      const QString& outcomeTitle = QStringLiteral("提示框"));

// Sends the list's pending deletions in one update: committed with "存盘成功!" and the success
// log, or rolled back with "存盘失败!" and the failure log with the database's reason; a
// refused deletion is then read back into the list, so later saves do not meet it again.
bool saveDeletions(rt::list::ListControl& list, const QString& job,
                   const QString& outcomeTitle = QStringLiteral("提示框"));

} // namespace masterdata
