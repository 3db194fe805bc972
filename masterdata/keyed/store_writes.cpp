#include "store_writes.h"

#include "common/globals/app_globals.h"
#include "common/log/f_log.h"

#include "db/failure_cause.h"
#include "db/sqlca.h"
#include "list/store/list_store.h"
#include "ui/message_box.h"

namespace masterdata {

bool writeAndCommit(rt::list::ListStore& store)
{
    rt::Transaction& sqlca = rt::sqlca();
    // A commit the database refuses wrote nothing either.
    if (store.update() == 1 && sqlca.commit().ok()) {
        store.resetUpdate();
        return true;
    }
    sqlca.rollback();
    store.discardUpdate();
    return false;
}

void tellWriteFailure(const QString& title, const QString& failed, rt::MessageIcon icon)
{
    const rt::SqlStatus failure = rt::sqlca().lastFailure();
    rt::messageBox(title, rt::saveFailedText(failure, failed), icon);
    rt::warnFailure(failure);
}

bool writeTellAndLog(rt::list::ListStore& store, const QString& title, const QString& success, const QString& failure,
                     const QString& logSubject)
{
    const rt::CauseToldBySave toldHere;
    const bool written = writeAndCommit(store);
    if (written)
        rt::messageBox(title, success);
    else if (store.lastDbError().rowChanged)
        rt::messageBox(title, QStringLiteral("数据已被其他操作员修改或删除,请重新读取!"));
    else
        tellWriteFailure(title, failure);
    const QString outcome = written ? QStringLiteral("维护成功") : QStringLiteral("维护失败") + common::globals().errtext;
    common::f_log(rt::sqlca(), common::globals().uname, logSubject + outcome);
    return written;
}

} // namespace masterdata
