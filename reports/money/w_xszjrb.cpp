/*
 * Shows the daily sales money figures in the report list and prints them under the same title.
 * retrieve() empties the list, checks the two dates, has salesMoneyDays() do the calculation and
 * copies its days into rows.
 */
#include "w_xszjrb.h"

#include "sales_money.h"

#include "common/globals/app_globals.h"
#include "common/lists/uo_dwsort.h"

#include "db/sqlca.h"
#include "list/instance/list_instance.h"
#include "list/store/list_store.h"
#include "ui/message_box.h"
#include "value/value.h"
#include "widgets/edit_mask.h"

namespace reports {

namespace {

// Shared by the list's heading and the print, so the two cannot differ.
QString moneyTitle()
{
    return common::globals().ugsmc + QStringLiteral("[销售资金日报]");
}

} // namespace

w_xszjrb::w_xszjrb(const rt::Clock& clock)
    : ReportFrame(clock, QStringLiteral("销售资金日报"), QStringLiteral("d_xszjrb"))
{
}

void w_xszjrb::retrieve()
{
    rt::list::ListStore& rows = *dw_1->store();
    // Emptied before the dates are checked, so a refused period leaves no rows of an earlier one
    // on screen.
    rows.reset();
    if (!em_1->date().isValid() || !em_2->date().isValid()) {
        rt::messageBox(QStringLiteral("提示"), QStringLiteral("日期不正确!"), rt::MessageIcon::Exclamation);
        return;
    }
    QString error;
    const std::vector<money::MoneyDay> days = money::salesMoneyDays(rt::sqlca(), em_1->date(), em_2->date(), &error);
    // An empty `error` is the sign of success. After a failure `days` is empty too, so the loop
    // adds nothing and no part of a period is shown.
    if (!error.isEmpty())
        rt::messageBox(QStringLiteral("提示"), QStringLiteral("销售资金日报计算失败!\n") + error, rt::MessageIcon::StopSign);
    for (const money::MoneyDay& day : days) {
        const int row = rows.insertRow(0);
        // The report's own columns are as wide as the stored figures they show or sum.
        (void)rows.setItem(row, u"rq", rt::Value(day.day));
        (void)rows.setItem(row, u"xsje", rt::Value(day.sales));
        (void)rows.setItem(row, u"xjsk", rt::Value(day.receipts));
        (void)rows.setItem(row, u"ljqk", rt::Value(day.arrears));
    }
    // Makes the last row current, which is the latest day with its closing arrears. Without days
    // there is no row to go to.
    if (!days.empty())
        rows.setRow(rows.rowCount());
    dw_1->instance()->setObjectProperty(QStringLiteral("t_1"), QStringLiteral("text"), rt::Value(moneyTitle()));
}

void w_xszjrb::print()
{
    preview(1, QStringLiteral("d_xszjrb"), moneyTitle());
}

} // namespace reports
