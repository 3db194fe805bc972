/*
 * Shows the stored log in a read-only list and can empty it. The list is only a view: clearing
 * runs a DELETE directly on the connection, and the list is then read again to show what the table
 * holds. The order in the clearing matters, because the log entry about it has to be written after
 * the transaction has ended.
 */
#include "w_sys_log.h"

#include "modify_right.h"

#include "common/globals/app_globals.h"
#include "common/lists/uo_dwsort.h"
#include "common/log/f_log.h"
#include "common/windows/centre_on_screen.h"

#include "db/failure_cause.h"
#include "db/sqlca.h"
#include "db/transaction_guard.h"
#include "list/def/program_definitions.h"
#include "list/store/list_store.h"
#include "ui/control_builder.h"
#include "ui/message_box.h"
#include "ui/window_functions.h"
#include "widgets/command_button.h"

namespace common {

w_sys_log::w_sys_log()
    : Window(rt::WindowKind::Popup)
{
    setTitle(QStringLiteral("sys_log"));
    setResizable(false);
    setMaximizeBox(false);
    setSize(2900, 1500);

    rt::ControlBuilder build(*this);
    dw_1 = build.add(new uo_dwsort(QStringLiteral("dw_1"), {20, 20, 2860, 1290}), 10);
    dw_1->setDataObject(rt::list::programDefinitions(), QStringLiteral("d_log"));
    dw_1->setReadOnly(true);
    cb_1 = build.add(new rt::widgets::CommandButton(QStringLiteral("cb_1"), QStringLiteral("清除日志"),
                                                    {2040, 1350, 380, 100}), 20);
    cb_2 = build.add(new rt::widgets::CommandButton(QStringLiteral("cb_2"), QStringLiteral("退出"),
                                                    {2480, 1350, 380, 100}), 30);

    on("cb_1", "clicked", [this] { cb_1_clicked(); });
    on("cb_2", "clicked", [this] { rt::close(this); });
}

long w_sys_log::open()
{
    centreOnScreen(*this);
    // The connection has to be set before retrieve, which reads through it.
    dw_1->setTransaction(&rt::sqlca());
    dw_1->store()->retrieve();
    return 0;
}

void w_sys_log::cb_1_clicked()
{
    // By ruling the clearing needs the delete right and leaves a row of its own: a log emptied
    // by anybody without a trace would hide what it recorded.
    if (!mayChangeStoredRows(StoredRowChange::Delete))
        return;
    if (rt::messageBox(QStringLiteral("清除日志？"), QStringLiteral("是否清除日志?"), rt::MessageIcon::Question,
                       rt::MessageButtons::YesNoCancel)
        != 1)
        return;
    // Empties only the rows on screen, and only after a Yes; No and Cancel have both returned
    // above. The retrieve at the end fills the list again whether or not the DELETE succeeded.
    dw_1->store()->reset();
    rt::Transaction& sqlca = rt::sqlca();
    bool cleared = false;
    rt::SqlStatus failure;
    {
        rt::TransactionGuard work(sqlca);
        // True only if both steps succeed: after a failed DELETE, && skips the commit.
        cleared = !sqlca.execute(u"DELETE FROM LOG").failed() && work.commit();
        // Read while the guard still exists, since ending the work could replace the connection's
        // last failure.
        if (!cleared)
            failure = sqlca.lastFailure();
    }
    const QString& operatorName = globals().uname;
    if (cleared) {
        // Written after the guard's block: inside it before the DELETE, the row would be deleted
        // with the others, and an abandoned transaction would take it along.
        f_log(sqlca, operatorName, QStringLiteral("系统日志清除成功"));
    } else {
        rt::messageBox(QStringLiteral("清除日志"), QStringLiteral("日志清除失败！\r\r") + rt::warnedCause(failure),
                       rt::MessageIcon::StopSign);
        f_log(sqlca, operatorName, QStringLiteral("系统日志清除失败") + globals().errtext);
    }
    dw_1->store()->retrieve();
}

} // namespace common
