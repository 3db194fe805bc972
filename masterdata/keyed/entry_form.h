#pragma once

#include "store_writes.h"

#include <QString>

#include <vector>

namespace rt {
class Value;
class Window;
}
namespace rt::list {
class ListControl;
}

namespace masterdata {

// The key column of the form's current row as text; "" when the form has no current row.
QString formCode(const rt::list::ListControl& form, const QString& keyColumn);

// Whether a required value is missing: null, or blanks only.
bool isBlankValue(const rt::Value& value);

// A value the save refuses to go without, and what the operator is told then.
struct RequiredField {
    QString column;
    QString message;
};

// The rows a save of the form answers for: its current row and every other row its write
// sends (typed into, or added and typed into), in the form's order.
std::vector<int> rowsTheSaveWrites(const rt::list::ListControl& form);

// A save's check of its required values on every row it writes, field by field in the order
// given, row by row: the first value missing is told (title "提示框"), its row becomes the
// current one, the focus goes back to the form with the cursor in that field, and true is
// returned. A form without rows is told the first message. False when nothing is missing.
bool refusedForAMissingValue(rt::list::ListControl& form, const std::vector<RequiredField>& required);

// Closes an entry dialog with an st_return record: `lx`, and as bh the code its form holds.
void closeWithFormCode(rt::Window& dialog, const rt::list::ListControl& form, const QString& keyColumn, short lx);

// 确定 of a code-table entry dialog: the pending edit is accepted; a blank code is refused
// with "代码不能为空!" (title "提示框") as refusedForAMissingValue tells it; otherwise the form
// is written, the operator told "存盘成功!" or "存盘失败!" and the outcome logged under
// `logSubject` as `failureLog` says. True when written; a refusal keeps the entry in the form.
bool confirmEntry(rt::list::ListControl& form, const QString& keyColumn, const QString& logSubject,
                  FailureLog failureLog);

} // namespace masterdata
