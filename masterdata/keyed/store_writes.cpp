#include "store_writes.h"

#include "common/globals/app_globals.h"
#include "common/globals/errtext.h"
#include "common/log/f_log.h"

#include "db/failure_cause.h"
#include "db/sqlca.h"
#include "list/store/list_store.h"
#include "ui/message_box.h"

namespace masterdata {

bool writeAndCommit(rt::list::ListStore& store, const std::function<bool()>& underLock)
{
    rt::Transaction& sqlca = rt::sqlca();
    // A commit the database refuses wrote nothing either.
    if ((!underLock || (sqlca.beginWrite().ok() && underLock())) && store.update() == 1 && sqlca.commit().ok()) {
        store.resetUpdate();
        return true;
    }
    // The statement or the commit that failed names the reason; a row found changed, only the store.
    const rt::SqlStatus& failure = sqlca.lastFailure();
    common::keepErrtext(failure.failed() ? failure.sqlErrText : store.lastDbError().sqlErrText);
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

void tellRefusedWrite(const rt::list::ListStore& store, const QString& title, const QString& failed)
{
    // The list's own box leaves a row found changed to the save: no statement failed, one found nothing to write.
    if (store.lastDbError().rowChanged && !rt::sqlca().lastFailure().failed())
        rt::messageBox(QStringLiteral("数据库错误"), QStringLiteral("数据已被其他操作员修改或删除,请重新读取!"),
                       rt::MessageIcon::StopSign);
    tellWriteFailure(title, failed);
}

bool writeTellAndLog(rt::list::ListStore& store, const QString& title, const QString& success, const QString& failure,
                     const QString& logSubject, FailureLog failureLog)
{
    const rt::CauseToldBySave toldHere;
    const bool written = writeAndCommit(store);
    if (written)
        rt::messageBox(title, success);
    else
        tellRefusedWrite(store, title, failure);
    common::f_log(rt::sqlca(), common::globals().uname, maintenanceLogText(logSubject, written, failureLog));
    return written;
}

QString maintenanceLogText(const QString& logSubject, bool written, FailureLog failureLog)
{
    if (written)
        return logSubject + QStringLiteral("维护成功");
    const QString reason = failureLog == FailureLog::WithReason ? common::globals().errtext : QString();
    return logSubject + QStringLiteral("维护失败") + reason;
}

} // namespace masterdata
