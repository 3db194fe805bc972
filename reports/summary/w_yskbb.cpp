/*
 * Runs a database procedure that summarises receivables for a period, then shows the result in the
 * list built by TabReportFrame. summarise calls the procedure, commits and retrieves the list, and
 * ends in narrow, which filters and sorts the rows already loaded. Choosing a salesman or state
 * only calls narrow; the state also decides which procedure the next summarise calls. Opening the
 * window sets the period and the list's transaction but retrieves nothing.
 */
#include "w_yskbb.h"

#include "reports/tab_frame/unshown_controls.h"

#include "common/globals/app_globals.h"
#include "common/lists/uo_dwsort.h"
#include "common/preview/st_preview.h"
#include "common/windows/centre_on_screen.h"

#include "db/failure_cause.h"
#include "db/sqlca.h"
#include "db/transaction.h"
#include "list/expr/literal_quoting.h"
#include "list/store/list_store.h"
#include "ui/control_builder.h"
#include "ui/message_box.h"
#include "ui/window_functions.h"
#include "value/clock.h"
#include "widgets/command_button.h"
#include "widgets/drop_down_list_box.h"
#include "widgets/edit_mask.h"
#include "widgets/font_faces.h"
#include "widgets/static_text.h"

#include <any>

namespace reports {

namespace {

// The values are matched to the look's fields by position, so their order matters. The look must
// not ask for listAsPrinted: this window uses `list` throughout without testing it.
const TabReportFrameLook kLook{"应收款报表", 3639, 2116, {9, 168, 3602, 1840}, "tabpage_1", "   应收款报表汇总   ",
                            "dw_2", "d_hltjs_view", {0, 196, 3534, 1508}, "起始日:", {91, 64, 260, 64},
                            {366, 52, 434, 84}, "st_3", "终止日:", {841, 60, 260, 64}, {1111, 48, 434, 92},
                            {"cb_3", "汇总", {2267, 40, 361, 104}}, {"cb_4", "打印", {2665, 40, 361, 104}},
                            {"cb_5", "退出", {3063, 40, 361, 104}}, 320};

// Empty, blank and "none" all mean that nothing was chosen; the boxes start on "none" and also
// offer a blank entry.
bool noChoice(const QString& text)
{
    return text.trimmed().isEmpty() || text.trimmed() == QLatin1String("none");
}

} // namespace

w_yskbb::w_yskbb(const rt::Clock& clock)
    : TabReportFrame(kLook, clock)
{
    rt::ControlBuilder build(*this);
    st_1 = build.add(new rt::widgets::StaticText(QStringLiteral("st_1"),
                                                 QStringLiteral("注:选择工程情况可加快汇总数据的速度.工程情况在合同管理中定义"),
                                                 {1906, 32, 1216, 152}));
    // Controls added through this builder belong to the tab page and are placed relative to it,
    // while the note above belongs to the window.
    rt::ControlBuilder onPage(page());
    st_5 = onPage.add(new rt::widgets::StaticText(QStringLiteral("st_5"), QStringLiteral("业务员"), {41, 72, 229, 60}));
    ddlb_1 = onPage.add(new rt::widgets::DropDownListBox(QStringLiteral("ddlb_1"), {283, 60, 485, 516}), 50);
    st_4 = onPage.add(new rt::widgets::StaticText(QStringLiteral("st_4"), QStringLiteral("工程情况："), {800, 72, 334, 64}));
    st_4->setEnabled(false);
    ddlb_2 = onPage.add(new rt::widgets::DropDownListBox(QStringLiteral("ddlb_2"), {1120, 56, 576, 544}), 60);
    cb_1 = onPage.add(new rt::widgets::CommandButton(QStringLiteral("cb_1"), QStringLiteral("高级查询"), {1751, 44, 375, 100}), 70);
    // The labels and buttons are bold: the note and the salesman's label in the Chinese face.
    const QFont chinese = rt::widgets::systemFont({QStringLiteral("宋体"), 9, 700});
    const QFont latin = rt::widgets::systemFont({QStringLiteral("Arial"), 9, 700});
    st_1->setFont(chinese);
    st_5->setFont(chinese);
    for (QWidget* control : std::initializer_list<QWidget*>{st_4, cb_1, query, print, quit})
        control->setFont(latin);
    for (rt::widgets::DropDownListBox* box : {ddlb_1, ddlb_2}) {
        box->setSorted(true);
        box->setText(QStringLiteral("none"));
    }
    // The blank first entry lets the user go back to all states.
    for (const char* state : {" ", "未完未清", "未完已清", "已完未清", "已完已清"})
        ddlb_2->addItem(QString::fromUtf8(state));

    UnshownControls unshown;
    unshown.lookup = "d_hltjs_view";
    addUnshownControls(*this, *page(), *list, unshown);
    on("cb_3", "clicked", [this] { summarise(); });
    on("cb_1", "clicked", [this] { advancedQuery(); });
    on("cb_4", "clicked", [this] { printSummary(); });
    // Connected after the boxes got their first text, so setting up the window does not filter the
    // list.
    for (rt::widgets::DropDownListBox* box : {ddlb_1, ddlb_2})
        connect(box, &rt::widgets::DropDownListBox::selectionChanged, this, [this](int) { narrow(); });
}

long w_yskbb::open()
{
    rt::SqlCursor staff = rt::sqlca().query(u"SELECT ywymc FROM ywyxx ORDER BY ywydm");
    while (staff.next())
        ddlb_1->addItem(staff.value(0).toString());
    // The blank entry removes the salesman condition again; narrow skips an empty text.
    ddlb_1->addItem(QString());
    ddlb_1->setText(QStringLiteral("none"));
    common::centreOnScreen(*this);
    setPeriod(366);
    // Needed before the first retrieve, which comes only with summarise.
    list->setTransaction(&rt::sqlca());
    return 0;
}

// Builds the filter from the boxes that hold a choice. Salesman A with state 未完未清 gives
// ywyxx_ywymc = "A" and ywbz = "未完未清"; with no choice in either box there is no condition. The
// names are those of the list's columns, and the values are quoted as literals of the filter
// expression.
void w_yskbb::narrow()
{
    QStringList clauses;
    if (!ddlb_1->text().isEmpty() && ddlb_1->text() != QLatin1String("none"))
        clauses << QStringLiteral("ywyxx_ywymc = ") + rt::expr::quoteLiteral(ddlb_1->text(), u'"');
    if (!ddlb_2->text().trimmed().isEmpty() && ddlb_2->text() != QLatin1String("none"))
        clauses << QStringLiteral("ywbz = ") + rt::expr::quoteLiteral(ddlb_2->text(), u'"');
    rt::list::ListStore& rows = *list->store();
    rows.setFilter(clauses.join(QStringLiteral(" and ")));
    rows.filter();
    rows.setSort(QStringLiteral("jshzb.ywbz,jshzb.date,jshzb.htno"));
    rows.sort();
}

// The procedure has to finish and be committed before the list is retrieved: the retrieve takes no
// arguments, so the period and state reach it only through the call.
void w_yskbb::summarise()
{
    // Every argument is bound; the last three are the cement codes, empty until they are set.
    const QStringList& codes = common::globals().ls_sndm;
    // Passed by position, so the order is fixed: start, end, then the three codes. value() gives
    // an empty string where the list is shorter than three.
    QList<rt::Value> arguments{em_1->text(), em_2->text(), codes.value(0), codes.value(1), codes.value(2)};
    const bool byState = !noChoice(ddlb_2->text());
    // p_hltjs_ywbz takes the state as a sixth argument; p_hltjs gets only the five above.
    if (byState)
        arguments << ddlb_2->text();
    rt::open(QStringLiteral("w_wait"));
    const rt::ProcedureResult called = rt::sqlca().call(byState ? u"p_hltjs_ywbz" : u"p_hltjs",
                                                       rt::SqlParams::positional(arguments));
    // Closed before the status is examined, so the wait window goes away on failure as well as on
    // success.
    if (rt::Window* wait = rt::findWindow(QStringLiteral("w_wait")))
        rt::close(wait);
    if (called.status.failed()) {
        rt::sqlca().rollback();
        // Clears the rows of an earlier summary, which would otherwise stand under dates they do
        // not belong to.
        list->store()->reset();
        rt::messageBox(QStringLiteral("提示"), QStringLiteral("数据汇总失败!\n") + rt::warnedCause(called.status),
                       rt::MessageIcon::StopSign);
        return;
    }
    rt::sqlca().commit();
    list->store()->retrieve({});
    setListText(QStringLiteral("t_1"), common::globals().ugsmc + QStringLiteral("应收款报表"));
    setListText(QStringLiteral("t_2"), em_1->text());
    setListText(QStringLiteral("t_3"), em_2->text());
    // Applies the current choices to the new rows, since the boxes may have been set before the
    // summary ran.
    narrow();
}

void w_yskbb::advancedQuery()
{
    // The question comes only when the list has no rows. Declining it skips the summary, but the
    // condition dialog opens either way.
    if (list->store()->rowCount() == 0
        && rt::messageBox(QStringLiteral("提示信息"), QStringLiteral("是否重新汇总数据?"), rt::MessageIcon::Question,
                          rt::MessageButtons::YesNo) == 1)
        summarise();
    // std::any keeps the exact pointer type, so the receiver must ask for a ListControl*; without
    // the cast it would hold a pointer to the derived class.
    rt::openWithParm(QStringLiteral("w_lcondition"), std::any(static_cast<rt::list::ListControl*>(list)));
}

void w_yskbb::printSummary()
{
    common::st_preview preview;
    preview.s_dataname = QStringLiteral("d_hltjs_view");
    preview.d_dataname = list->instance();
    preview.bz = 4;
    preview.text[1] = common::globals().ugsmc + QStringLiteral("应收款报表");
    preview.text[2] = em_1->text();
    preview.text[3] = em_2->text();
    // The salesman goes to the print as its fourth text, empty rather than "none" when nobody is
    // chosen.
    preview.text[4] = noChoice(ddlb_1->text()) ? QString() : ddlb_1->text();
    rt::openWithParm(QStringLiteral("w_preview"), std::any(preview));
}

} // namespace reports
