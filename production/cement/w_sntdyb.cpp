/*
 * Shows the balance of cement bills for a date range and prints it. The constructor builds the
 * window; open() sets the dates and triggers the same event as the 检索 button, so the first result
 * takes the path of every later one. That path is run(): it has p_sntdyb fill the work table,
 * reads the list and writes the headings. print() calculates nothing and passes the list as it
 * stands to the preview. Both take their title and prepared-by line from the same helpers.
 */
#include "w_sntdyb.h"

#include "cement_headings.h"

#include "common/globals/app_globals.h"
#include "common/lists/uo_dwsort.h"
#include "common/preview/st_preview.h"
#include "common/windows/centre_on_screen.h"

#include "masterdata/materials/report_fill.h"

#include "db/sqlca.h"
#include "list/def/program_definitions.h"
#include "list/instance/list_instance.h"
#include "list/store/list_store.h"
#include "ui/control_builder.h"
#include "ui/window_functions.h"
#include "value/clock.h"
#include "widgets/color_code.h"
#include "widgets/command_button.h"
#include "widgets/control_colors.h"
#include "widgets/edit_mask.h"
#include "widgets/font_faces.h"
#include "widgets/group_box.h"
#include "widgets/line.h"
#include "widgets/static_text.h"

#include <any>

namespace production {

namespace {

// Qt's date format, where MM is the month and mm would be minutes; the masks of the edit boxes use
// their own notation. The result must keep the dots and leading zeros, since p_sntdyb compares it
// as text.
const QString kDay = QStringLiteral("yyyy.MM.dd");

} // namespace

// The clock is kept by reference and also given to both date boxes, so it must outlive the window.
// The list gets its definition here, but its database connection only in open() and run().
w_sntdyb::w_sntdyb(const rt::Clock& clock)
    : w_autosize(rt::WindowKind::Popup)
    , m_clock(clock)
{
    setTitle(QStringLiteral("水泥提单结存月度统计报表"));
    setResizable(true);
    setSize(3538, 1912);
    lowerTopLine(84);
    rt::widgets::applyAreaBackColor(*clientArea(), rt::widgets::colors::kButtonFace);
    const QFont buttonFont = rt::widgets::systemFont({QStringLiteral("Arial"), 10, 700});
    const QFont noteFont = rt::widgets::systemFont({QStringLiteral("宋体"), 10, 400});

    rt::ControlBuilder build(*this);
    dw_1 = build.add(new common::uo_dwsort(QStringLiteral("dw_1"), {50, 428, 3401, 1356}), 10);
    dw_1->setDataObject(rt::list::programDefinitions(), QStringLiteral("d_sntdyb"));
    // The report shows no scroll bar either way; the wheel and the keys still move its rows.
    dw_1->setHorizontalScrollBar(false);
    dw_1->setVerticalScrollBar(false);
    st_1 = build.add(new rt::widgets::StaticText(QStringLiteral("st_1"), QStringLiteral("水泥提单结存月度统计报表"),
                                                 {1234, 48, 1042, 108}));
    st_1->setFont(rt::widgets::systemFont({QStringLiteral("Arial"), 12, 700}));
    const auto dateBox = [&](const char* name, const rt::UnitRect& place, int tabOrder) {
        auto* em = build.add(new rt::widgets::EditMask(QString::fromLatin1(name), QStringLiteral("yyyy.mm.dd"), place),
                             tabOrder);
        em->setSpin(true);
        em->setAutoSkip(true);
        em->setClock(m_clock);
        em->setFont(rt::widgets::systemFont({QStringLiteral("Arial"), 9, 400}));
        return em;
    };
    const auto button = [&](const char* name, const char* caption, const rt::UnitRect& place, int tabOrder) {
        auto* cb = build.add(new rt::widgets::CommandButton(QString::fromLatin1(name), QString::fromUtf8(caption), place),
                             tabOrder);
        cb->setFont(buttonFont);
        return cb;
    };
    em_1 = dateBox("em_1", {366, 296, 407, 92}, 20);
    cb_4 = button("cb_4", "退出", {2917, 272, 352, 112}, 50);
    st_2 = build.add(new rt::widgets::StaticText(QStringLiteral("st_2"), QStringLiteral("报表日期："), {32, 308, 343, 60}));
    st_2->setFont(rt::widgets::systemFont({QStringLiteral("Arial"), 9, 700}));
    cb_1 = button("cb_1", "打印", {2519, 272, 352, 112}, 60);
    cb_3 = button("cb_3", "检索", {2121, 272, 352, 112}, 60);
    dw_bmxx = build.add(new rt::list::ListControl(QStringLiteral("dw_bmxx"), {398, 8, 590, 280}), 10);
    dw_bmxx->setDataObject(rt::list::programDefinitions(), QStringLiteral("d_bm"));
    // Stays hidden; this window neither fills it nor reads from it.
    dw_bmxx->setVisible(false);
    st_3 = build.add(new rt::widgets::StaticText(QStringLiteral("st_3"), QStringLiteral("注：收入数=水泥提单数"),
                                                 {1010, 160, 690, 64}));
    st_3->setFont(noteFont);
    st_4 = build.add(new rt::widgets::StaticText(QStringLiteral("st_4"), QStringLiteral("结存数=收入数-进厂数"),
                                                 {1129, 228, 773, 64}));
    st_4->setFont(noteFont);
    em_2 = dateBox("em_2", {914, 292, 407, 92}, 30);
    gb_1 = build.add(new rt::widgets::GroupBox(QStringLiteral("gb_1"), QString(), {1970, 220, 1458, 184}));
    // The frame is created after the buttons it surrounds, and Qt stacks a later sibling on top.
    // Lowering it keeps the buttons visible and clickable.
    gb_1->lower();
    ln_5 = build.add(new rt::widgets::Line(QStringLiteral("ln_5"), {786, 336}, {910, 336}, 1, 0));

    on("cb_3", "clicked", [this] { run(); });
    on("cb_1", "clicked", [this] { print(); });
    on("cb_4", "clicked", [this] { rt::close(this); });
}

long w_sntdyb::open()
{
    w_autosize::open();
    common::centreOnScreen(*this);
    dw_1->setTransaction(&rt::sqlca());
    const QDate today = m_clock.today();
    // Both ends belong to the range, so 30 days back covers 31 days: opened on the 31st, it starts
    // on the 1st. The dates must be set before the event below, because run() reads them from the
    // boxes.
    em_1->setDate(today.addDays(-30));
    em_2->setDate(today);
    triggerEvent(QStringLiteral("cb_3"), QStringLiteral("clicked"));
    return 0;
}

// Changes the text of one named object in the report. Without a report instance it does nothing.
void w_sntdyb::setText(const QString& object, const QString& text)
{
    if (rt::list::ListInstance* report = dw_1->instance())
        report->setObjectProperty(object, QStringLiteral("text"), text);
}

// Used for the screen and for the preview, so the two show the same title.
QString w_sntdyb::title() const
{
    return companyTitle(QStringLiteral("水泥提单月度报表"));
}

void w_sntdyb::run()
{
    // The dates are taken once, so the calculation and the headings t_2 and t_3 agree even if a
    // box changes in between.
    const QString start = em_1->date().toString(kDay);
    const QString end = em_2->date().toString(kDay);
    dw_1->setTransaction(&rt::sqlca());
    rt::openWithParm(QStringLiteral("w_message"), QStringLiteral("计算中......."));
    // The end comes before the start, as p_sntdyb expects. On failure the list is not read again
    // and its headings keep their former texts.
    if (!masterdata::fillReportTable(QStringLiteral("p_sntdyb"), {end, start, common::globals().ugsdm}))
        return;
    // Reads the rows the procedure has just written, so it has to follow the fill.
    dw_1->store()->retrieve();
    masterdata::closeComputingNotice();
    setText(QStringLiteral("t_2"), start);
    setText(QStringLiteral("t_3"), end);
    setText(QStringLiteral("t_1"), title());
    setText(QStringLiteral("t_4"), preparerLine());
}

// The rows of the last run under the dates the boxes show now.
void w_sntdyb::print()
{
    common::st_preview preview;
    preview.bz = 4;
    preview.s_dataname = dw_1->dataObject();
    preview.d_dataname = dw_1->instance();
    // The indexes match the report's headings: text[1] goes with t_1, the title, then start, end
    // and preparer.
    preview.text[1] = title();
    preview.text[2] = em_1->text();
    preview.text[3] = em_2->text();
    preview.text[4] = preparerLine();
    // The any holds a copy of the structure, so a reader has to cast it back to exactly
    // common::st_preview.
    rt::openWithParm(QStringLiteral("w_preview"), std::any(preview));
}

} // namespace production
