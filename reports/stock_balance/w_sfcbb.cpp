/*
 * Lets the user choose a period, warehouse and product, computes the balance rows and shows them
 * in the list. retrieve runs the computation on the window's own thread and handles pending events
 * before each product, so other handlers can run in the middle of it. m_running and m_closeAsked
 * coordinate this: closequery refuses a close during a run and only notes it, and retrieve closes
 * the window once the computation has returned. The rows are filled, filtered and sorted only
 * after a complete run.
 */
#include "w_sfcbb.h"

#include "stock_balance.h"

#include "console/console_pickers.h"

#include "common/lists/uo_dwsort.h"

#include "db/sqlca.h"
#include "list/instance/list_instance.h"
#include "list/store/list_store.h"
#include "ui/control_builder.h"
#include "ui/message_box.h"
#include "ui/tab_stops.h"
#include "ui/unit_geometry.h"
#include "ui/window_functions.h"
#include "value/value.h"
#include "widgets/command_button.h"
#include "widgets/drop_down_list_box.h"
#include "widgets/edit_mask.h"
#include "widgets/font_faces.h"
#include "widgets/group_box.h"
#include "widgets/line.h"
#include "widgets/single_line_edit.h"
#include "widgets/static_text.h"

#include <QApplication>
#include <QProgressBar>

#include <iterator>
#include <utility>

namespace reports {

namespace {

// No amount becomes a null value, so the column stays empty instead of showing 0.
rt::Value valueOf(const std::optional<rt::Decimal>& amount)
{
    return amount ? rt::Value(*amount) : rt::Value();
}

} // namespace

w_sfcbb::w_sfcbb(const rt::Clock& clock)
    : ReportFrame(clock, QStringLiteral("收发存报表"), QStringLiteral("d_sfcbb"))
{
    setSize(3840, 2256);
    // The frame's controls stand where this narrower window has room for them.
    rt::layout::setGeometry(gb_1, {59, 60, 3346, 300});
    rt::layout::setGeometry(st_1, {142, 144, 206, 60});
    rt::layout::setGeometry(em_1, {379, 132, 503, 88});
    ln_1->setEnds({901, 200}, {1015, 200});
    rt::layout::setGeometry(st_2, {923, 144, 87, 60});
    rt::layout::setGeometry(em_2, {1042, 132, 503, 88});
    rt::layout::setGeometry(cb_1, {2144, 164, 352, 96});
    rt::layout::setGeometry(cb_2, {2491, 164, 352, 96});
    rt::layout::setGeometry(cb_3, {2843, 164, 352, 96});
    rt::layout::setGeometry(dw_1, {50, 416, 3387, 968});
    gb_1->setFont(rt::widgets::systemFont({QStringLiteral("Arial"), 12, 400}));

    rt::ControlBuilder build(*this);
    st_3 = build.add(new rt::widgets::StaticText(QStringLiteral("st_3"), QStringLiteral("仓   库:"), {146, 252, 219, 72}));
    ddlb_1 = build.add(new rt::widgets::DropDownListBox(QStringLiteral("ddlb_1"), {379, 248, 480, 844}), 40);
    cb_5 = build.add(new rt::widgets::CommandButton(QStringLiteral("cb_5"), QStringLiteral("..."), {864, 252, 105, 88}), 40);
    st_4 = build.add(new rt::widgets::StaticText(QStringLiteral("st_4"), QStringLiteral("商品代码:"), {1111, 252, 265, 72}));
    sle_1 = build.add(new rt::widgets::SingleLineEdit(QStringLiteral("sle_1"), {1371, 248, 498, 84}), 40);
    cb_4 = build.add(new rt::widgets::CommandButton(QStringLiteral("cb_4"), QStringLiteral("..."), {1874, 244, 105, 88}), 40);
    hpb_1 = build.add(QStringLiteral("hpb_1"), {59, 356, 3730, 56}, new QProgressBar);
    hpb_1->setTextVisible(false);
    // Shown only for the length of a run; retrieve shows and hides it.
    hpb_1->hide();
    ddlb_1->setSorted(true);
    // Typing is allowed because the text is matched as part of a warehouse name, so it need not be
    // an entry of the list.
    ddlb_1->setAllowEdit(true);
    for (QWidget* control : std::initializer_list<QWidget*>{st_3, ddlb_1, st_4, sle_1})
        control->setFont(rt::widgets::systemFont({QStringLiteral("Arial"), 9, 400}));
    for (QWidget* button : std::initializer_list<QWidget*>{cb_1, cb_2, cb_3, cb_5, cb_4})
        button->setFont(rt::widgets::systemFont({QStringLiteral("Arial"), 9, 700}));
    // The design numbers the Tab chain 20 (the dates, 检索), 30 (打印, 退出) and 40 (the
    // warehouse and product boxes with their pickers, the report); controls of one number
    // follow each other in reading order.
    const std::pair<QWidget*, int> chain[] = {{cb_5, 40}, {cb_4, 40}, {sle_1, 40}, {ddlb_1, 40}, {dw_1, 40},
                                              {cb_3, 30}, {cb_2, 30}, {cb_1, 20}, {em_2, 20}, {em_1, 20}};
    for (const auto& [control, number] : chain)
        rt::setTabNumber(control, number);
    on("cb_5", "clicked", [this] { pickWarehouseInto(*ddlb_1); });
    on("cb_4", "clicked", [this] { pickProductInto(*sle_1); });
}

long w_sfcbb::open()
{
    ReportFrame::open();
    fillWarehouseBox(*ddlb_1, cb_5);
    return 0;
}

// A window height of 2256 with a band at 60 and 300 high gives 2256 - 60 - 300 - 200 = 1696.
int w_sfcbb::listHeight(int windowHeight, const rt::UnitRect& band) const
{
    return windowHeight - band.y - band.height - 200;
}

// Answers 1 to keep the window open while retrieve is still on the call stack and using its
// controls; 0 lets the close go ahead.
long w_sfcbb::closequery()
{
    if (!m_running)
        return 0;
    // The run stops at its next product and closes the window then.
    m_closeAsked = true;
    return 1;
}

QString w_sfcbb::title() const
{
    return periodTitle(QStringLiteral("[收发存报表("));
}

void w_sfcbb::showTitle()
{
    dw_1->instance()->setObjectProperty(QStringLiteral("t_1"), QStringLiteral("text"), rt::Value(title()));
}

// A click handled by processEvents can lead back here during a run, so a second call returns at
// once. The old rows are cleared before the computation, which leaves the list empty if the run
// fails or is stopped.
void w_sfcbb::retrieve()
{
    if (m_running)
        return;
    rt::list::ListStore& rows = *dw_1->store();
    rows.reset();
    m_running = true;
    cb_1->setEnabled(false);
    cb_2->setEnabled(false);
    hpb_1->setValue(0);
    hpb_1->show();
    rt::openWithParm(QStringLiteral("w_message"), QStringLiteral("数据汇总中......."));
    QString error;
    // The boxes are read once here, so changing them during the run does not alter what is being
    // computed.
    const balance::BalanceScope scope{em_1->date(), em_2->date(), sle_1->text(), ddlb_1->text()};
    const std::optional<std::vector<balance::BalanceRow>> computed =
        balance::balanceRows(rt::sqlca(), scope, [this](int done, int count) {
            // The number of products is known only once the product list has been read, so the
            // bar's maximum is set from inside the callback.
            hpb_1->setMaximum(count);
            hpb_1->setValue(done);
            // Repaints the bar and delivers a click on the close button; without it closequery
            // could not set m_closeAsked before the run ends.
            QApplication::processEvents();
            return !m_closeAsked;
        }, &error);
    // Looked up by name and closed only if it is still open.
    if (rt::Window* notice = rt::findWindow(QStringLiteral("w_message")))
        rt::close(notice);
    hpb_1->hide();
    cb_1->setEnabled(true);
    cb_2->setEnabled(true);
    // Must be cleared before the close below, or closequery would refuse that close too.
    m_running = false;
    // Tested before `computed`, because a stopped run also gives no rows and would otherwise be
    // reported as a failure.
    if (m_closeAsked) {
        rt::close(this);
        return;
    }
    if (!computed) {
        // No figure of a run that failed is shown.
        rt::messageBox(QStringLiteral("提示"), QStringLiteral("数据汇总失败!\n") + error, rt::MessageIcon::StopSign);
        return;
    }
    for (const balance::BalanceRow& product : *computed) {
        // The order of insertion does not matter, since the rows are sorted by product code below.
        const int row = rows.insertRow(0);
        // The report's own columns are as wide as the stored figures they show or sum.
        (void)rows.setItem(row, u"spdm", rt::Value(product.spdm));
        (void)rows.setItem(row, u"spmc", rt::Value(product.spmc));
        (void)rows.setItem(row, u"xh", rt::Value(product.xh));
        (void)rows.setItem(row, u"gg", rt::Value(product.gg));
        (void)rows.setItem(row, u"qcsl", rt::Value(product.qcsl));
        (void)rows.setItem(row, u"qcje", rt::Value(product.qcje));
        (void)rows.setItem(row, u"bqrksl", rt::Value(product.bqrksl));
        (void)rows.setItem(row, u"bqrkje", valueOf(product.bqrkje));
        (void)rows.setItem(row, u"bqcksl", rt::Value(product.bqcksl));
        (void)rows.setItem(row, u"bqckje", valueOf(product.bqckje));
        (void)rows.setItem(row, u"kcsl", rt::Value(product.kcsl));
        (void)rows.setItem(row, u"kcje", rt::Value(product.kcje));
    }
    showTitle();
    // A product with opening 0, receipts 5 and issues 5 closes at 0 but still shows, because it
    // moved in the period. The four quantities are never null, so each comparison has a value.
    rows.setFilter(QStringLiteral("qcsl<>0 or bqrksl<>0 or bqcksl<>0 or kcsl<>0"));
    rows.filter();
    rows.setSort(QStringLiteral("spdm a"));
    rows.sort();
}

void w_sfcbb::print()
{
    preview(1, QStringLiteral("d_sfcbb"), title());
}

} // namespace reports
