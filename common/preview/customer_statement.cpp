/*
 * Fills a statement list for one customer and period: opening and closing balance, two nested
 * detail lists and the header texts. A waiting notice covers the whole run. Failures do not stop
 * it; they are collected on the way and reported at the end, after the notice is closed, so the
 * user may see a partly filled statement followed by one or two messages.
 */
#include "customer_statement.h"

#include "common/globals/app_globals.h"
#include "common/balances/statement_balances.h"

#include "db/failure_cause.h"
#include "db/sqlca.h"
#include "db/transaction.h"
#include "list/instance/list_instance.h"
#include "list/store/list_store.h"
#include "text/display_format.h"
#include "ui/message_box.h"
#include "ui/open_windows.h"
#include "ui/window_functions.h"

namespace common {

void showCustomerStatement(rt::list::ListInstance& statement, const CustomerStatementRequest& request)
{
    rt::openWithParm(QStringLiteral("w_message"), QStringLiteral("数据汇总中....."));
    statement.setTransaction(&rt::sqlca());

    const common::StatementBalances balances =
        common::statementBalances(rt::sqlca(), request.code, request.begin, request.end);
    const rt::Decimal ld_qcje = balances.opening;
    const rt::Decimal ld_je = balances.closing;

    rt::SqlStatus detailFailure;
    // A layout without one of these children is passed over. Both are read even if the first
    // fails, with the same code and period as the balances, so lines and totals cover the same
    // range.
    for (const QString& name : {QStringLiteral("dw_1"), QStringLiteral("dw_2")})
        if (rt::list::ListInstance* detail = statement.child(name)) {
            detail->setTransaction(&rt::sqlca());
            // Only a negative result is a failure; 0 means no lines in the period. The first
            // failure is kept: if dw_1 and dw_2 both fail, the message gives the cause from dw_1.
            if (detail->retrieve({rt::Value(request.code), rt::Value(request.begin), rt::Value(request.end)}) < 0
                && !detailFailure.failed())
                detailFailure = detail->store()->lastDbError().status();
        }

    // The texts go to layout objects by name, so these names must match those in the statement's
    // layout.
    const auto write = [&statement](const char* object, const QString& text) {
        statement.setObjectProperty(QString::fromLatin1(object), QStringLiteral("text"), rt::Value(text));
    };
    write("t_1", globals().ugsmc + QStringLiteral("[客户对帐明细单]"));
    // Label and amount come from the same balance in separate calls, so t_syk belongs with t_4 and
    // t_ljsyk with t_8; a change to one balance has to reach both.
    write("t_syk", common::balanceLabel(ld_qcje, QStringLiteral("期初")));
    write("t_ljsyk", common::balanceLabel(ld_je, QStringLiteral("期末")));
    write("t_4", common::balanceAmount(ld_qcje, QStringLiteral("########.00")));
    write("t_2", request.name);
    write("t_7", request.code);
    write("t_8", common::balanceAmount(ld_je, QStringLiteral("#####.00")));
    write("t_5", rt::text::formatValue(rt::Value(request.begin), QStringLiteral("yyyy-mm-dd")));
    write("t_6", rt::text::formatValue(rt::Value(request.end), QStringLiteral("yyyy-mm-dd")));

    // Found by the name it was opened under, and skipped if it is no longer open.
    if (rt::Window* notice = rt::openWindows().find(QStringLiteral("w_message")))
        rt::close(notice);
    // Balances made of failed statements would show as if they were right.
    if (balances.failure.failed()) {
        rt::messageBox(QStringLiteral("提示"), QStringLiteral("期初、期末金额计算失败!\n") + rt::warnedCause(balances.failure),
                       rt::MessageIcon::StopSign);
    }
    // Nor may a statement whose lines could not be read pass for one without lines.
    if (detailFailure.failed()) {
        rt::messageBox(QStringLiteral("提示"), QStringLiteral("数据读取失败!\n") + rt::warnedCause(detailFailure),
                       rt::MessageIcon::StopSign);
    }
}

} // namespace common
