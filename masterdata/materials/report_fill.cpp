#include "report_fill.h"

#include "db/failure_cause.h"
#include "db/sqlca.h"
#include "ui/message_box.h"
#include "ui/window_functions.h"

namespace masterdata {

// A failed fill is rolled back and told, and the run stops: going on would show the work
// table's earlier rows under this run's title, a failure passed off as the report.
bool fillReportTable(const QString& procedure, const QStringList& arguments)
{
    rt::Transaction& sqlca = rt::sqlca();
    QList<rt::Value> bound;
    for (const QString& argument : arguments)
        bound.append(rt::Value(argument));
    const rt::ProcedureResult filled = sqlca.call(procedure, rt::SqlParams::positional(bound));
    if (!filled.status.failed() && sqlca.commit().ok())
        return true;
    const rt::SqlStatus failure = filled.status.failed() ? filled.status : sqlca.lastFailure();
    sqlca.rollback();
    closeComputingNotice();
    rt::messageBox(QStringLiteral("提示"), rt::saveFailedText(failure, QStringLiteral("报表计算失败!")));
    return false;
}

void closeComputingNotice()
{
    if (rt::Window* notice = rt::findWindow(QStringLiteral("w_message")))
        rt::close(notice);
}

} // namespace masterdata
