/*
 * Runs one narrowed retrieval behind a wait cursor and a notice window, then undoes both before
 * any error is reported.
 */
#include "condition_retrieval.h"

#include "list/instance/list_instance.h"
#include "list/views/list_control.h"
#include "ui/message_box.h"
#include "ui/window.h"
#include "ui/window_functions.h"

#include <QGuiApplication>

namespace common {

int retrieveWithCondition(rt::list::ListControl& list, const QueryConditionText& condition)
{
    rt::list::ListInstance* instance = list.instance();
    // Leaving here, before the cursor and drawing are touched, means there is nothing to undo. A
    // refused condition is empty too and stops here.
    if (condition.isEmpty() || !instance)
        return 0;
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    list.setUpdatesEnabled(false);
    rt::openWithParm(QStringLiteral("w_message"), QStringLiteral("正在读取数据......"));
    const int rows = instance->retrieveOnce(condition.query);
    // The notice is looked up again by name, so one that is already gone is simply skipped.
    if (rt::Window* notice = rt::findWindow(QStringLiteral("w_message")))
        rt::close(notice);
    list.setUpdatesEnabled(true);
    QGuiApplication::restoreOverrideCursor();
    if (rows < 0)
        rt::messageBox(QStringLiteral("警告"), QStringLiteral("查询条件不能执行：\n") + instance->lastError(),
                       rt::MessageIcon::StopSign);
    return rows;
}

} // namespace common
