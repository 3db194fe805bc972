/*
 * Reports the funds of each account over a period, on the shared tab frame. Opening sets the
 * period and reads the account names, which every later 检索 reuses. 检索 empties the list, computes
 * the funds for those accounts and the two dates, and then either tells the failure or appends one
 * row per result and writes the period into the heading. Printing works on the list as it stands.
 */
#include "w_yhzhzjbb.h"

#include "reports/tab_frame/unshown_controls.h"

#include "balance_list.h"

#include "common/balances/bank_funds.h"

#include "common/globals/app_globals.h"
#include "common/lists/uo_dwsort.h"
#include "common/windows/centre_on_screen.h"

#include "db/failure_cause.h"
#include "db/sqlca.h"
#include "list/store/list_store.h"
#include "ui/message_box.h"
#include "ui/window_functions.h"
#include "widgets/command_button.h"
#include "widgets/edit_mask.h"
#include "widgets/font_faces.h"

namespace reports {

namespace {

const TabReportFrameLook kLook{"银行帐户资金报表", 3639, 2068, {9, 220, 3579, 1676}, "tabpage_1", "   银行帐户报表   ",
                            "dw_2", "d_yhzhzjbb", {5, 196, 3511, 1352}, "日期:", {96, 64, 200, 64},
                            {366, 52, 434, 84}, "ln_1", nullptr, {832, 88, 101, 0}, {969, 48, 434, 92},
                            {"cb_3", "检索[&F]", {37, 60, 379, 96}}, {"cb_4", "打印[&P]", {416, 60, 379, 96}},
                            {"cb_5", "退出[&W]", {795, 60, 379, 96}}, 360, false, "Blob!"};

} // namespace

w_yhzhzjbb::w_yhzhzjbb(const rt::Clock& clock)
    : TabReportFrame(kLook, clock)
{
    // Both date fields get the same bold face in place of the frame's own.
    const QFont dates = rt::widgets::systemFont({QStringLiteral("宋体"), 10, 700});
    em_1->setFont(dates);
    em_2->setFont(dates);
    UnshownControls unshown;
    unshown.endLabel = "终止日:";
    unshown.endLabelX = 1450;
    unshown.lookup = "d_yhzh";
    unshown.quickSearch = true;
    unshown.quickSearchCaption = true;
    unshown.typeAheadColumn = "gysmc";
    unshown.salesman = true;
    addUnshownControls(*this, *page(), *list, unshown);
    // These names must match the button names in kLook, because the handlers are tied by name.
    on("cb_3", "clicked", [this] { cb_3_clicked(); });
    on("cb_4", "clicked", [this] { cb_4_clicked(); });
}

long w_yhzhzjbb::open()
{
    common::centreOnScreen(*this);
    setPeriod(30);
    // Runs once per window: an account created later is missing from the report until the window
    // is opened again.
    common::readAccounts(rt::sqlca(), m_accounts);
    return 0;
}

void w_yhzhzjbb::cb_3_clicked()
{
    emptyBalanceWorkTable();
    rt::list::ListStore& rows = *list->store();
    // Cleared before the computation, so that a failure returns with an empty list and not with
    // the rows of an earlier period.
    rows.reset();
    showNotice();
    const common::BankFundsRun run = common::computeBankFunds(rt::sqlca(), m_accounts, em_1->date(), em_2->date());
    // The notice is closed before the outcome is looked at, so it does not stay behind the failure
    // message.
    closeNotice();
    if (run.failure.failed()) {
        rt::messageBox(QStringLiteral("提示"), QStringLiteral("数据汇总失败!\n") + rt::warnedCause(run.failure),
                       rt::MessageIcon::StopSign);
        return;
    }
    for (const common::AccountFunds& account : run.rows) {
        // Row 0 appends, so the accounts keep the order of the computed result. Their amounts are
        // always present, unlike the optional ones of the partner balances, and are rounded
        // directly: 100.004 is stored as 100.00.
        const int at = rows.insertRow(0);
        // The report's own columns are as wide as the stored figures they show or sum.
        (void)rows.setItem(at, u"zhmc", rt::Value(account.zhmc));
        (void)rows.setItem(at, u"qcje", rt::Value(account.qcje.rounded(2)));
        (void)rows.setItem(at, u"bqsk", rt::Value(account.bqsk.rounded(2)));
        (void)rows.setItem(at, u"bqfk", rt::Value(account.bqfk.rounded(2)));
        (void)rows.setItem(at, u"qmje", rt::Value(account.qmje.rounded(2)));
        // Each account's row is brought into view as it comes: the list ends on the last one.
        (void)list->scrollToRow(at);
    }
    // Clears the marks left by the inserts and setters, since these rows are computed and not
    // edits to be saved.
    rows.resetUpdate();
    // The heading is written only after a successful run, so the period shown belongs to the rows
    // below it.
    setListText(QStringLiteral("t_3"), em_2->text());
    setListText(QStringLiteral("t_2"), em_1->text());
}

void w_yhzhzjbb::cb_4_clicked()
{
    printList(QStringLiteral("d_yhzhzjbb"), 3, common::globals().ugsmc + QStringLiteral("[银行帐户资金]"));
}

} // namespace reports
