/*
 * Writes a store, commits, tells the operator, logs the outcome and returns whether it worked.
 */
#include "save_and_log.h"

#include "common/globals/app_globals.h"
#include "common/log/f_log.h"

#include "db/sqlca.h"
#include "list/store/list_store.h"
#include "ui/message_box.h"

namespace masterdata {

bool saveAndLog(rt::list::ListStore& store, const QString& savedLog, const QString& failedLog)
{
    rt::Transaction& sqlca = rt::sqlca();
    const QString& operatorName = common::globals().uname;
    const QString title = QStringLiteral("提示框");
    // A failed update skips the commit. Row states are reset only after the commit, so a failed
    // one leaves them pending.
    if (store.update() == 1 && sqlca.commit().ok()) {
        store.resetUpdate();
        rt::messageBox(title, QStringLiteral("存盘成功!"));
        common::f_log(sqlca, operatorName, savedLog);
        return true;
    }
    sqlca.rollback();
    store.discardUpdate();
    rt::messageBox(title, QStringLiteral("存盘失败!"), rt::MessageIcon::StopSign);
    // Logged after the rollback, as f_log uses the same transaction.
    common::f_log(sqlca, operatorName, failedLog);
    return false;
}

} // namespace masterdata
