/*
 * Has the database compute the customer credit alarm and shows the result. cb_1 runs the
 * procedure, commits, and then loads dw_1; picking a salesman afterwards only filters and sorts
 * the rows already loaded. open prepares this by setting the end date, filling the salesman box
 * and letting the hidden dw_2 share the rows of dw_1. Printing hands the shown list to the common
 * preview window.
 */
#include "w_xybj.h"

#include "common/globals/app_globals.h"
#include "common/preview/st_preview.h"
#include "common/windows/centre_on_screen.h"

#include "db/failure_cause.h"
#include "db/procedure_result.h"
#include "db/sqlca.h"
#include "list/def/program_definitions.h"
#include "list/expr/literal_quoting.h"
#include "list/instance/list_instance.h"
#include "list/store/list_store.h"
#include "list/views/list_control.h"
#include "ui/control_builder.h"
#include "ui/message_box.h"
#include "ui/unit_geometry.h"
#include "ui/window_functions.h"
#include "value/clock.h"
#include "widgets/color_code.h"
#include "widgets/command_button.h"
#include "widgets/control_colors.h"
#include "widgets/drop_down_list_box.h"
#include "widgets/edit_mask.h"
#include "widgets/group_box.h"
#include "widgets/static_text.h"

#include <any>

namespace production {

// The clock is kept by reference and also given to em_1, so it must outlive the window.
w_xybj::w_xybj(const rt::Clock& clock)
    : Window(rt::WindowKind::Popup)
    , m_clock(clock)
{
    setTitle(QStringLiteral("客户信用报警"));
    setResizable(true);
    setSize(3451, 2148);
    rt::widgets::applyAreaBackColor(*clientArea(), rt::widgets::colors::kButtonFace);

    rt::ControlBuilder build(*this);
    ddlb_1 = build.add(new rt::widgets::DropDownListBox(QStringLiteral("ddlb_1"), {2647, 84, 622, 512}), 60);
    st_5 = build.add(new rt::widgets::StaticText(QStringLiteral("st_5"), QStringLiteral("选择业务员："), {2258, 92, 402, 64}));
    st_4 = build.add(new rt::widgets::StaticText(QStringLiteral("st_4"), QStringLiteral("个月"), {754, 212, 187, 64}));
    st_3 = build.add(new rt::widgets::StaticText(
        QStringLiteral("st_3"), QStringLiteral("注：信用报警指的是在设定的期限内(默认为3个月)客户没有付款或是提供水泥"),
        {1056, 100, 1134, 204}));
    em_2 = build.add(new rt::widgets::EditMask(QStringLiteral("em_2"), QStringLiteral("##"), {539, 200, 201, 84}), 20);
    st_2 = build.add(new rt::widgets::StaticText(QStringLiteral("st_2"), QStringLiteral("报警条件："), {155, 216, 389, 64}));
    em_1 = build.add(new rt::widgets::EditMask(QStringLiteral("em_1"), QStringLiteral("yyyy-mm-dd"), {535, 80, 457, 80}), 10);
    st_1 = build.add(new rt::widgets::StaticText(QStringLiteral("st_1"), QStringLiteral("报警终止日期："), {96, 92, 462, 64}));
    cb_3 = build.add(new rt::widgets::CommandButton(QStringLiteral("cb_3"), QStringLiteral("打印"), {2624, 196, 325, 96}), 40);
    cb_2 = build.add(new rt::widgets::CommandButton(QStringLiteral("cb_2"), QStringLiteral("退出"), {2999, 196, 325, 96}), 50);
    cb_1 = build.add(new rt::widgets::CommandButton(QStringLiteral("cb_1"), QStringLiteral("检索"), {2249, 196, 325, 96}), 30);
    gb_1 = build.add(new rt::widgets::GroupBox(QStringLiteral("gb_1"), QString(), {37, 40, 3378, 288}));
    dw_1 = build.add(new rt::list::ListControl(QStringLiteral("dw_1"), {18, 344, 3378, 1680}), 70);
    dw_2 = build.add(new rt::list::ListControl(QStringLiteral("dw_2"), {2569, 464, 375, 424}));
    gb_1->lower();
    dw_2->setVisible(false);
    ddlb_1->setSorted(true);
    // The start text stands for no restriction; filterBySalesman tests for this very word, so the
    // two must agree.
    ddlb_1->setText(QStringLiteral("none"));
    em_1->setSpin(true);
    em_1->setClock(clock);
    // The period of 1 to 12 months, two digits so that 10 to 12 show whole.
    em_2->setSpin(true);
    em_2->setSpinRange(QStringLiteral("1~12"));
    em_2->setText(QStringLiteral("3"));
    dw_1->setDataObject(rt::list::programDefinitions(), QStringLiteral("d_xybj"));
    dw_2->setDataObject(rt::list::programDefinitions(), QStringLiteral("d_xybj"));

    on("cb_1", "clicked", [this] { retrieve(); });
    on("cb_2", "clicked", [this] { rt::close(this); });
    on("cb_3", "clicked", [this] { print(); });
    on("ddlb_1", "selectionchanged", [this] { filterBySalesman(); });
}

long w_xybj::open()
{
    common::centreOnScreen(*this);
    const QDate workingDate = common::globals().unyr.isValid() ? common::globals().unyr : m_clock.today();
    // Qt's date format needs MM for the month although the mask of the edit spells it mm. Nothing
    // is calculated on opening; that waits for 检索.
    em_1->setText(workingDate.toString(QStringLiteral("yyyy-MM-dd")));
    fillSalesmen();
    // The rows are owned by the list shown, so that the preview can share them in turn.
    dw_1->setTransaction(&rt::sqlca());
    dw_1->store()->shareData(*dw_2->store());
    return 0;
}

long w_xybj::resize(unsigned long sizeType, int newWidth, int newHeight)
{
    Window::resize(sizeType, newWidth, newHeight);
    const rt::UnitRect list = rt::layout::geometry(dw_1);
    // The list keeps its top edge and takes the rest of the height: with y at 344, a new height of
    // 2148 gives 2148 - 344 - 100 = 1704.
    rt::layout::setHeight(dw_1, newHeight - list.y - 100);
    rt::layout::setWidth(dw_1, newWidth - 80);
    return 0;
}

void w_xybj::fillSalesmen()
{
    QString error;
    // A store without a control is enough to read the names. If it can't be created, the box still
    // gets its blank entry below.
    auto staff = rt::list::ListStore::create(rt::list::programDefinitions(), QStringLiteral("d_ywyxx"), &error);
    if (staff) {
        staff->setTransaction(&rt::sqlca());
        staff->retrieve();
        for (int row = 1; row <= staff->rowCount(); ++row)
            ddlb_1->addItem(staff->item(row, u"ywymc").toString());
    }
    // The blank entry is the way back to all salesmen, because filterBySalesman clears the filter
    // for blank text.
    ddlb_1->addItem(QString());
}

void w_xybj::retrieve()
{
    rt::open(QStringLiteral("w_wait"));
    // Every argument bound; the cement codes are those the cement code save left.
    const QStringList& codes = common::globals().ls_sndm;
    // The arguments are bound by position: end date, months, then three codes. value() gives an
    // empty string past the end of the list, so a shorter code list still binds five arguments.
    const rt::ProcedureResult result = rt::sqlca().call(
        u"p_khxybj", rt::SqlParams::positional({em_1->text(), em_2->text().trimmed(), codes.value(0), codes.value(1),
                                                codes.value(2)}));
    // A failed calculation is rolled back and told, and nothing is shown: the rows it left
    // half written would read as alarms. A commit that fails is told by its own cause.
    const rt::SqlStatus outcome = result.status.failed() ? result.status : rt::sqlca().commit();
    const bool failed = outcome.failed();
    // Rolling back before the message box keeps the transaction from staying open while the user
    // reads it.
    if (failed)
        rt::sqlca().rollback();
    // The wait window is closed before the failure test, so that it goes away on both paths and
    // doesn't stand beside the message.
    if (rt::Window* wait = rt::findWindow(QStringLiteral("w_wait")))
        rt::close(wait);
    if (failed) {
        rt::messageBox(QStringLiteral("提示"), QStringLiteral("信用报警计算失败!\n") + rt::warnedCause(outcome),
                       rt::MessageIcon::Exclamation);
        return;
    }
    dw_1->setTransaction(&rt::sqlca());
    dw_1->store()->retrieve();
    // Reached only after a successful commit, so after a failure the headings stay as they were,
    // like the rows.
    if (rt::list::ListInstance* shown = dw_1->instance()) {
        shown->setObjectProperty(QStringLiteral("t_1"), QStringLiteral("text"), rt::Value(title()));
        shown->setObjectProperty(QStringLiteral("t_2"), QStringLiteral("text"), rt::Value(em_1->text()));
    }
    // The fresh rows are narrowed to the salesman still chosen in the box, so a new calculation
    // keeps the selection.
    filterBySalesman();
}

void w_xybj::filterBySalesman()
{
    rt::list::ListStore& rows = *dw_1->store();
    const QString chosen = ddlb_1->text();
    const QString trimmed = chosen.trimmed();
    // Only the test uses the trimmed text; the filter compares the name exactly as the box holds
    // it. An empty filter shows all rows again.
    rows.setFilter(trimmed.isEmpty() || trimmed == u"none"
                       ? QString()
                       : QStringLiteral("ywyxx_ywymc=") + rt::expr::quoteLiteral(chosen));
    rows.filter();
    // The settlement mark comes first so that the rows of one group stand together; the date
    // orders them within it.
    rows.setSort(QStringLiteral("jshzb.ywbz,jshzb.date"));
    rows.sort();
}

void w_xybj::print()
{
    common::st_preview preview;
    preview.s_dataname = QStringLiteral("d_xybj");
    // The preview gets the list instance on display rather than a new read, along with the same
    // title() text that retrieve puts in the heading.
    preview.d_dataname = dw_1->instance();
    preview.bz = 2;
    preview.text[1] = title();
    preview.text[2] = em_1->text();
    rt::openWithParm(QStringLiteral("w_preview"), std::any(preview));
}

QString w_xybj::title() const
{
    return common::globals().ugsmc + QStringLiteral("客户信用报警清单");
}

} // namespace production
