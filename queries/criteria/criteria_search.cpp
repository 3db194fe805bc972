#include "criteria_search.h"

#include "db/failure_cause.h"
#include "db/sqlca.h"
#include "list/instance/list_instance.h"
#include "list/store/list_store.h"
#include "list/views/list_control.h"
#include "ui/message_box.h"
#include "ui/window.h"
#include "ui/window_functions.h"

namespace queries {

int runCriteriaSearch(rt::list::ListControl& list, const rt::list::OneOffQuery& query, const QString& notice)
{
    rt::list::ListInstance* instance = list.instance();
    if (!instance)
        return -1;
    rt::openWithParm(QStringLiteral("w_message"), notice);
    if (!instance->transaction())
        list.setTransaction(&rt::sqlca());
    // A statement refused before it ran never reached the store, which reports the
    // failures of the retrievals it makes itself. The retrieval replaces the rows; a refused
    // one leaves them, and the list is emptied before the refusal is told.
    const rt::list::DbError before = list.store()->lastDbError();
    const int rows = instance->retrieveOnce(query);
    if (rows < 0) {
        list.store()->reset();
        const rt::list::DbError& after = list.store()->lastDbError();
        if (after.sqlErrText == before.sqlErrText && after.sql == before.sql)
            rt::messageBox(QStringLiteral("数据库错误"), rt::failureText(rt::SqlStatus::error(-1, instance->lastError())),
                           rt::MessageIcon::StopSign);
    }
    if (rt::Window* window = rt::findWindow(QStringLiteral("w_message")))
        rt::close(window);
    return rows;
}

} // namespace queries
