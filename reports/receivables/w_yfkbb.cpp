/*
 * Shows the net position of every partner on a single page built on the shared tab frame. Opening
 * fills the drop-down with partner names; 检索 clears the work table, computes the balances for the
 * two dates and puts the rows into the list or tells the failure. The name filters and the print
 * then work on what the list holds, so they follow a 检索.
 */
#include "w_yfkbb.h"

#include "reports/tab_frame/unshown_controls.h"

#include "balance_list.h"

#include "common/globals/app_globals.h"
#include "common/lists/uo_dwsort.h"
#include "common/windows/centre_on_screen.h"

#include "db/failure_cause.h"
#include "db/sqlca.h"
#include "list/store/list_store.h"
#include "ui/control_builder.h"
#include "ui/message_box.h"
#include "ui/window_functions.h"
#include "widgets/command_button.h"
#include "widgets/drop_down_list_box.h"
#include "widgets/edit_mask.h"
#include "widgets/static_text.h"

namespace reports {

namespace {

const TabReportFrameLook kLook{"应收,应付款报表", 3712, 2068, {9, 220, 3639, 1676}, "tabpage_1", "   应收,应付款报表   ",
                            "dw_2", "d_yfkbb", {5, 196, 3589, 1352}, "日期:", {119, 60, 200, 64},
                            {366, 52, 434, 84}, "st_6", "到", {814, 60, 100, 64}, {974, 52, 434, 92},
                            {"cb_3", "检索[&F]", {37, 60, 379, 96}}, {"cb_4", "打印[&P]", {416, 60, 379, 96}},
                            {"cb_5", "退出[&W]", {795, 60, 379, 96}}, 360, false, "Blob!"};

} // namespace

w_yfkbb::w_yfkbb(const rt::Clock& clock)
    : TabReportFrame(kLook, clock)
{
    rt::ControlBuilder onPage(page());
    st_1 = onPage.add(new rt::widgets::StaticText(QStringLiteral("st_1"), QStringLiteral("快速检索(按单位名称)"), {1220, 76, 640, 64}));
    ddlb_2 = onPage.add(new rt::widgets::DropDownListBox(QStringLiteral("ddlb_2"), {1870, 60, 900, 600}), 50);
    ddlb_2->setSorted(true);
    ddlb_2->setAllowEdit(true);
    cb_1 = onPage.add(new rt::widgets::CommandButton(QStringLiteral("cb_1"), QStringLiteral("筛选"), {2800, 60, 300, 96}), 60);
    UnshownControls unshown;
    unshown.endLabel = "终止日:";
    unshown.endLabelX = 1450;
    unshown.hint = "双击单位名称可查看对帐单";
    unshown.lookup = "d_hltjs_view";
    unshown.quickSearch = true;
    unshown.typeAheadColumn = "gysmc";
    unshown.salesman = true;
    addUnshownControls(*this, *page(), *list, unshown);
    // The names must be those given to the buttons in kLook, since the handlers are tied to the
    // controls by name.
    on("cb_3", "clicked", [this] { cb_3_clicked(); });
    on("cb_4", "clicked", [this] { cb_4_clicked(); });
    // The button takes the text of the box as a part of a name, which is why the box can be
    // edited; picking an entry, below, asks for that exact name.
    on("cb_1", "clicked", [this] { filterByNamePart(*list->store(), ddlb_2->text()); });
    connect(ddlb_2, &rt::widgets::DropDownListBox::selectionChanged, this,
            [this](int) { filterByName(*list->store(), ddlb_2->text()); });
}

long w_yfkbb::open()
{
    QStringList partners;
    common::readPartnerNames(rt::sqlca(), common::BalanceReport::Net, partners);
    for (const QString& partner : partners)
        ddlb_2->addItem(partner);
    // An empty entry lets the operator pick no partner, and the empty text starts the window
    // without one.
    ddlb_2->addItem(QString());
    ddlb_2->setText(QString());
    common::centreOnScreen(*this);
    setPeriod(10);
    return 0;
}

void w_yfkbb::cb_3_clicked()
{
    emptyBalanceWorkTable();
    // Neither a second computation nor a print of a half-finished list can be started while this
    // one runs.
    query->setEnabled(false);
    print->setEnabled(false);
    showNotice();
    const common::BalanceRun run =
        common::computeBalances(rt::sqlca(), common::BalanceReport::Net, em_1->date(), em_2->date());
    closeNotice();
    // The buttons come back before the outcome is looked at, so the early return on a failure
    // leaves the window usable.
    query->setEnabled(true);
    print->setEnabled(true);
    // A failed computation is told and leaves the list empty: part of the balances would pass for all.
    if (run.failure.failed()) {
        // The rows of an earlier run are still in the list here, because only showBalanceRows,
        // which a failure never reaches, would clear them.
        list->store()->reset();
        rt::messageBox(QStringLiteral("提示"), QStringLiteral("数据汇总失败!\n") + rt::warnedCause(run.failure),
                       rt::MessageIcon::StopSign);
        return;
    }
    showBalanceRows(*list, common::BalanceReport::Net, run.rows);
    // The period is written into the list's heading only beside rows that were computed.
    setListText(QStringLiteral("t_2"), em_1->text());
    setListText(QStringLiteral("t_3"), em_2->text());
}

void w_yfkbb::cb_4_clicked()
{
    printList(QStringLiteral("d_yfkbb"), 3, common::globals().ugsmc + QStringLiteral("[应收,应付款报表汇总]"));
}

} // namespace reports
