#include "preview_modes.h"
#include "preview_window.h"

#include "common/globals/app_globals.h"
#include "reports/balances/statement_balances.h"

#include "db/sqlca.h"
#include "db/transaction.h"
#include "list/instance/list_instance.h"
#include "list/report/list_preview_control.h"
#include "list/store/list_store.h"
#include "text/display_format.h"
#include "ui/message_box.h"
#include "ui/open_windows.h"
#include "ui/window_functions.h"

namespace common {

void prepareCustomerStatement(PreviewWindow& preview)
{
    const st_preview& record = preview.record();
    rt::openWithParm(QStringLiteral("w_message"), QStringLiteral("数据汇总中....."));
    rt::list::ListInstance& statement = *preview.dw_pre->instance();
    statement.setTransaction(&rt::sqlca());

    const QString ls_htno = record.text[2];
    const reports::StatementBalances balances =
        reports::statementBalances(rt::sqlca(), ls_htno, record.date_begin, record.date_end);
    const rt::Decimal ld_qcje = balances.opening;
    const rt::Decimal ld_je = balances.closing;

    QString detailFailure;
    for (const QString& name : {QStringLiteral("dw_1"), QStringLiteral("dw_2")})
        if (rt::list::ListInstance* detail = statement.child(name)) {
            detail->setTransaction(&rt::sqlca());
            if (detail->retrieve({rt::Value(ls_htno), rt::Value(record.date_begin), rt::Value(record.date_end)}) < 0
                && detailFailure.isEmpty())
                detailFailure = detail->store()->lastDbError().sqlErrText;
        }

    preview.setLayoutText(QStringLiteral("t_1"), globals().ugsmc + QStringLiteral("[客户对帐明细单]"));
    preview.setLayoutText(QStringLiteral("t_syk"), reports::balanceLabel(ld_qcje, QStringLiteral("期初")));
    preview.setLayoutText(QStringLiteral("t_ljsyk"), reports::balanceLabel(ld_je, QStringLiteral("期末")));
    preview.setLayoutText(QStringLiteral("t_4"), reports::balanceAmount(ld_qcje, QStringLiteral("########.00")));
    preview.setLayoutText(QStringLiteral("t_2"), record.text[3]);
    preview.setLayoutText(QStringLiteral("t_7"), record.text[2]);
    preview.setLayoutText(QStringLiteral("t_8"), reports::balanceAmount(ld_je, QStringLiteral("#####.00")));
    preview.setLayoutText(QStringLiteral("t_5"), rt::text::formatValue(rt::Value(record.date_begin), QStringLiteral("yyyy-mm-dd")));
    preview.setLayoutText(QStringLiteral("t_6"), rt::text::formatValue(rt::Value(record.date_end), QStringLiteral("yyyy-mm-dd")));

    if (rt::Window* notice = rt::openWindows().find(QStringLiteral("w_message")))
        rt::close(notice);
    // Balances made of failed statements would print as if they were right.
    if (balances.failure.failed())
        rt::messageBox(QStringLiteral("提示"), QStringLiteral("期初、期末金额计算失败!\n") + balances.failure.sqlErrText,
                       rt::MessageIcon::StopSign);
    // Nor may a statement whose lines could not be read pass for one without lines.
    if (!detailFailure.isEmpty())
        rt::messageBox(QStringLiteral("提示"), QStringLiteral("数据读取失败!\n") + detailFailure, rt::MessageIcon::StopSign);
}

} // namespace common
