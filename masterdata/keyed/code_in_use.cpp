/*
 * Replaces a foreign-key error with a plain message; other errors return 0 and stay with the
 * engine.
 */
#include "code_in_use.h"

#include "db/sql_status.h"
#include "list/views/list_event_args.h"
#include "ui/message_box.h"

namespace masterdata {

long reportCodeInUse(const rt::list::ListEventArgs& error)
{
    if (error.sqlDbCode != rt::dbcode::kForeignKey)
        return 0;
    rt::messageBox(QStringLiteral("提示框"), QStringLiteral("该代码已经在其它地方使用，不能更改或删除"));
    return 1;
}

} // namespace masterdata
