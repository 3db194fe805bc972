#pragma once

#include "ui/dialog_request.h"

namespace common {

enum class StoredRowChange { Modify, Delete };

// Whether the operator may change or delete rows already stored: only the modify right
// uxgqx "1" allows it. Otherwise the operator is told "你不具备修改数据权限" or
// "你不具备删除数据权限" (with `icon`) and the caller leaves the rows alone. Adding rows needs
// no right.
bool mayChangeStoredRows(StoredRowChange change, rt::MessageIcon icon = rt::MessageIcon::Information);

} // namespace common
