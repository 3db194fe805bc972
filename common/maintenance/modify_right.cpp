#include "modify_right.h"

#include "common/globals/app_globals.h"

#include "ui/message_box.h"

namespace common {

bool mayChangeStoredRows(StoredRowChange change, rt::MessageIcon icon)
{
    if (globals().uxgqx == QLatin1String("1"))
        return true;
    rt::messageBox(QStringLiteral("提示"), change == StoredRowChange::Modify
                                             ? QStringLiteral("你不具备修改数据权限")
                                             : QStringLiteral("你不具备删除数据权限"),
                   icon);
    return false;
}

} // namespace common
