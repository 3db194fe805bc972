/*
 * Lists the documents or cash entries of a period and opens the current one in the view window for
 * its kind. A member record makes the difference between the two lists: definition, print layout,
 * number column, the map from kind to window and whether there is an account box. The frame
 * supplies the dates and the opening sequence. Choosing an account filters the rows already
 * fetched and does not query again.
 */
#include "history_window.h"

#include "common/globals/app_globals.h"
#include "common/lists/uo_dwsort.h"

#include "db/sqlca.h"
#include "list/def/program_definitions.h"
#include "list/expr/literal_quoting.h"
#include "list/instance/list_instance.h"
#include "list/store/list_store.h"
#include "ui/control_builder.h"
#include "ui/message_box.h"
#include "ui/unit_geometry.h"
#include "ui/window_functions.h"
#include "widgets/command_button.h"
#include "widgets/drop_down_list_box.h"
#include "widgets/font_faces.h"
#include "widgets/edit_mask.h"
#include "widgets/line.h"
#include "widgets/static_text.h"

namespace reports {

// The frame is initialised from the member before the member is moved into m_member. The frame's
// default period is used, so the date controls moved below exist.
HistoryWindow::HistoryWindow(const rt::Clock& clock, HistoryMember member)
    : ReportFrame(clock, member.title, member.definition)
    , st_3(nullptr)
    , m_member(std::move(member))
{
    rt::ControlBuilder build(*this);
    st_4 = build.add(new rt::widgets::StaticText(QStringLiteral("st_4"), QStringLiteral("注:双击记录行可以查看单据凭证"),
                                                 {110, 216, 1300, 64}));
    // Tab position 75 puts this button between 检索 at 70 and 打印 at 80, as on screen.
    cb_4 = build.add(new rt::widgets::CommandButton(QStringLiteral("cb_4"), QStringLiteral("单据查看[&V]"),
                                                    {467, 64, 370, 104}),
                     75);
    ddlb_1 = nullptr;
    if (m_member.accountFilter) {
        ddlb_1 = build.add(new rt::widgets::DropDownListBox(QStringLiteral("ddlb_1"), {1950, 72, 500, 500}), 30);
        ddlb_1->setSorted(true);
        st_3 = build.add(new rt::widgets::StaticText(QStringLiteral("st_3"), QStringLiteral("银行帐户:"), {1640, 84, 300, 64}));
        on("ddlb_1", "selectionchanged", [this] { filterByAccount(); });
    }
    // The top row, left to right: 检索, 单据查看, 打印, 退出, the journal's account, the dates.
    rt::layout::setX(cb_1, 110);
    rt::layout::setX(cb_2, 847);
    rt::layout::setX(cb_3, 1204);
    // The account box starts at 1950 and is 500 wide, so it ends at 2450 and the dates follow at
    // 2540. Without it they take 1640, where its label would stand.
    moveDates(m_member.accountFilter ? 2540 : 1640);
    for (QWidget* control : std::initializer_list<QWidget*>{st_4, cb_4, ddlb_1, st_3})
        if (control)
            control->setFont(rt::widgets::systemFont({QStringLiteral("Arial"), 9, 400}));
    on("cb_4", "clicked", [this] { viewCurrent(); });
    on("dw_1", "doubleclicked", [this] { viewCurrent(); });
}

// Moves the date group as a whole so that st_1 lands on x. The distance is taken once, before st_1
// itself moves: from 110 to 1640 it is 1530, which brings em_1 from 338 to 1868. The line has two
// end points instead of a position, so both ends are shifted.
void HistoryWindow::moveDates(int x)
{
    const int by = x - rt::layout::geometry(st_1).x;
    for (QWidget* part : std::initializer_list<QWidget*>{st_1, em_1, st_2, em_2})
        rt::layout::setX(part, rt::layout::geometry(part).x + by);
    const QPoint shift(by, 0);
    ln_1->setEnds(ln_1->beginUnits() + shift, ln_1->endUnits() + shift);
}

HistoryMember HistoryWindow::business()
{
    return {QStringLiteral("经营历程一览表"), QStringLiteral("d_jylc"), QStringLiteral("d_jylc_print"),
            QStringLiteral("[经营历程]"), QStringLiteral("djhm"),
            {{1, QStringLiteral("w_ysd_v")}, {2, QStringLiteral("w_xsd_v")}, {3, QStringLiteral("w_ckdb_pl_v")},
             {5, QStringLiteral("w_ysd_cktz_v")}, {7, QStringLiteral("w_addfkd_v")}, {8, QStringLiteral("w_addskd_v")},
             {9, QStringLiteral("w_addfkd_qtfy_v")}, {10, QStringLiteral("w_addskd_qtfy_v")},
             {20, QStringLiteral("w_bjd_v")}, {30, QStringLiteral("w_cpcf_v")}, {31, QStringLiteral("w_cpzz_v")},
             {11, QStringLiteral("w_cprk_v")}, {44, QStringLiteral("w_ylly_v")}},
            false};
}

// The kinds are numbered differently here than in business(): w_addfkd_v is 1 here and 7 there, so
// the two maps cannot be exchanged.
HistoryMember HistoryWindow::cashJournal()
{
    return {QStringLiteral("现金银行帐"), QStringLiteral("d_xjyh"), QStringLiteral("d_xjyh_print"),
            QStringLiteral("[现金流水帐]"), QStringLiteral("xjdjhm"),
            {{1, QStringLiteral("w_addfkd_v")}, {3, QStringLiteral("w_addfkd_qtfy_v")}, {2, QStringLiteral("w_addskd_v")},
             {4, QStringLiteral("w_addskd_qtfy_v")}},
            true};
}

long HistoryWindow::open()
{
    dw_1->setReadOnly(true);
    if (ddlb_1) {
        std::unique_ptr<rt::list::ListStore> accounts =
            rt::list::ListStore::create(rt::list::programDefinitions(), QStringLiteral("d_yhzh"), nullptr);
        if (accounts) {
            accounts->setTransaction(&rt::sqlca());
            accounts->retrieve();
            for (int row = 1; row <= accounts->rowCount(); ++row)
                ddlb_1->addItem(accounts->item(row, u"zh").toString());
        }
        // Choosing the blank item takes the account filter off again.
        ddlb_1->addItem(QString());
    }
    dw_1->setRowFocusIndicator(rt::list::ListControl::FocusIndicator::Hand);
    // Comes last because the frame's open already retrieves; the list and the account box are set
    // up by then.
    return ReportFrame::open();
}

void HistoryWindow::retrieve()
{
    // A filter chosen before holds for the new rows too.
    dw_1->instance()->retrieve(periodArguments());
}

void HistoryWindow::filterByAccount()
{
    rt::list::ListStore& rows = *dw_1->store();
    const QString account = ddlb_1->text();
    // An empty expression lets every row through.
    rows.setFilter(account.isEmpty() ? QString() : "zh = " + rt::expr::quoteLiteral(account));
    rows.filter();
    // After filtering, the rows are put in order of rq and, within it, of xjdjhm.
    rows.setSort(QStringLiteral("rq a,xjdjhm a"));
    rows.sort();
}

void HistoryWindow::viewCurrent()
{
    const rt::list::ListStore& rows = *dw_1->store();
    if (rows.rowCount() < 1) {
        rt::messageBox(QStringLiteral("提示框"), QStringLiteral("无单据可查看!"));
        return;
    }
    const int row = rows.getRow();
    const rt::Value kind = rows.item(row, u"lx");
    // A row without a kind is passed over silently, and so is a kind that has no entry in the map.
    if (kind.isNull())
        return;
    const auto view = m_member.views.find(int(kind.toInteger()));
    if (view != m_member.views.end())
        rt::openWithParm(view->second, rows.item(row, m_member.numberColumn).toString());
}

void HistoryWindow::print()
{
    // Prints the rows shown, in a layout of their own. The title carries no period; the dates
    // reach the preview in its record.
    preview(1, m_member.printLayout, common::globals().ugsmc + m_member.printTitle);
}

} // namespace reports
