#pragma once

#include "store_writes.h"

#include <QString>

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

// Closes an entry dialog with an st_return record: `lx`, and as bh the code its form holds.
void closeWithFormCode(rt::Window& dialog, const rt::list::ListControl& form, const QString& keyColumn, short lx);

// 确定 of a code-table entry dialog: the pending edit is accepted; a blank code is refused
// with "代码不能为空!" (title "提示框") and the focus goes back to the form; otherwise the form
// is written, the operator told "存盘成功!" or "存盘失败!" and the outcome logged under
// `logSubject` as `failureLog` says. True when written; a refusal keeps the entry in the form.
bool confirmEntry(rt::list::ListControl& form, const QString& keyColumn, const QString& logSubject,
                  FailureLog failureLog);

} // namespace masterdata
