/*
 * Shows the purchase statistics for a range of dates as one of two reports, by quantity or by
 * amount. The radio buttons choose the report definition, the date edits give its arguments, and
 * cb_1_clicked() retrieves the rows and writes the heading. Opening the window and changing the
 * report both end in that same method, so the rows and the heading are renewed together. Printing
 * hands the list on screen to the preview window.
 */
#include "w_jhsptj.h"

#include "common/globals/app_globals.h"
#include "common/lists/uo_dwsort.h"
#include "common/preview/st_preview.h"
#include "common/windows/centre_on_screen.h"

#include "db/sqlca.h"
#include "list/def/program_definitions.h"
#include "list/instance/list_instance.h"
#include "ui/control_builder.h"
#include "ui/unit_geometry.h"
#include "ui/window_functions.h"
#include "value/clock.h"
#include "widgets/color_code.h"
#include "widgets/command_button.h"
#include "widgets/control_colors.h"
#include "widgets/edit_mask.h"
#include "widgets/group_box.h"
#include "widgets/line.h"
#include "widgets/radio_button.h"
#include "widgets/static_text.h"

#include <any>

namespace queries {

namespace {

const QString kDateMask = QStringLiteral("yyyy-mm-dd");

} // namespace

// The clock is kept by reference and read again in open(), so it must outlive the window.
w_jhsptj::w_jhsptj(const rt::Clock& clock)
    : Window(rt::WindowKind::Popup)
    , m_clock(clock)
{
    setTitle(QStringLiteral("进货商品统计报表"));
    setSize(3543, 2220);
    rt::widgets::applyAreaBackColor(*clientArea(), rt::widgets::colors::kButtonFace);
    rt::ControlBuilder build(*this);
    gb_1 = build.add(new rt::widgets::GroupBox(QStringLiteral("gb_1"), QString(), {59, 60, 3346, 300}));
    st_1 = build.add(new rt::widgets::StaticText(QStringLiteral("st_1"), QStringLiteral("日   期:"), {142, 176, 206, 60}));
    em_1 = build.add(new rt::widgets::EditMask(QStringLiteral("em_1"), kDateMask, {379, 164, 503, 88}), 10);
    st_2 = build.add(new rt::widgets::StaticText(QStringLiteral("st_2"), QStringLiteral("到"), {923, 176, 87, 60}));
    // The dash between the two dates is drawn across "到".
    build.add(new rt::widgets::Line(QStringLiteral("ln_1"), {901, 200}, {1015, 200}, 4, 0));
    em_2 = build.add(new rt::widgets::EditMask(QStringLiteral("em_2"), kDateMask, {1042, 164, 503, 88}), 20);
    for (rt::widgets::EditMask* edit : {em_1, em_2}) {
        edit->setSpin(true);
        edit->setClock(clock);
    }
    em_1->setAutoSkip(true);
    em_2->setAutoSkip(true);
    cb_1 = build.add(new rt::widgets::CommandButton(QStringLiteral("cb_1"), QStringLiteral("检索[&F]"), {2144, 164, 352, 96}), 30);
    cb_2 = build.add(new rt::widgets::CommandButton(QStringLiteral("cb_2"), QStringLiteral("打印[&P]"), {2491, 164, 352, 96}), 40);
    cb_3 = build.add(new rt::widgets::CommandButton(QStringLiteral("cb_3"), QStringLiteral("退出[&W]"), {2843, 164, 352, 96}), 50);
    rb_1 = build.add(new rt::widgets::RadioButton(QStringLiteral("rb_1"), QStringLiteral("按数量统计"), {375, 264, 457, 80}), 60);
    rb_2 = build.add(new rt::widgets::RadioButton(QStringLiteral("rb_2"), QStringLiteral("按金额统计"), {859, 264, 457, 80}), 70);
    // Has to agree with the definition d_jhsptj loaded below. title(), chooseReport() and
    // cb_2_clicked() ask only rb_1 which report is shown, and take unchecked to mean the amount.
    rb_1->setChecked(true);
    dw_1 = build.add(new common::uo_dwsort(QStringLiteral("dw_1"), {50, 380, 3413, 1681}), 80);
    dw_1->setDataObject(rt::list::programDefinitions(), QStringLiteral("d_jhsptj"));
    // A click on the report sorts nothing.
    dw_1->replaceEvent(QStringLiteral("clicked"));

    on("cb_1", "clicked", [this] { cb_1_clicked(); });
    on("cb_2", "clicked", [this] { cb_2_clicked(); });
    on("cb_3", "clicked", [this] { rt::close(this); });
    on("rb_1", "clicked", [this] { chooseReport(); });
    on("rb_2", "clicked", [this] { chooseReport(); });
    on("dw_1", "clicked", [] { return 0L; });
}

// The dates and the transaction are set before the first retrieval because it needs both. The
// range starts 360 days back, not a calendar year: on 27 December of a common year it begins on 1
// January.
long w_jhsptj::open()
{
    const QDate today = m_clock.today();
    em_1->setDate(today.addDays(-360));
    em_2->setDate(today);
    common::centreOnScreen(*this);
    dw_1->setTransaction(&rt::sqlca());
    cb_1_clicked();
    return 0;
}

long w_jhsptj::resize(unsigned long, int, int)
{
    const rt::UnitRect panel = rt::layout::geometry(gb_1);
    // For the size set in the constructor this gives back the size dw_1 was built with: 3543 - 130
    // = 3413 wide and 2220 - 59 - 300 - 180 = 1681 high.
    rt::layout::resize(dw_1, width() - 130, height() - panel.x - panel.height - 180);
    return 0;
}

// Put together from the controls at each call, for the heading of the report and of the print. The
// caption of the window is a separate text, set once in the constructor.
QString w_jhsptj::title() const
{
    return common::globals().ugsmc + (rb_1->isChecked() ? QStringLiteral("[进货数量统计(") : QStringLiteral("[进货金额统计(")) +
           em_1->text() + QStringLiteral("--") + em_2->text() + QStringLiteral(")]");
}

// The dates go to the report by position, the start first. The heading is written into the object
// t_1, so both report definitions need a text of that name.
void w_jhsptj::cb_1_clicked()
{
    rt::list::ListInstance& report = *dw_1->instance();
    report.retrieve({em_1->date(), em_2->date()});
    report.setObjectProperty(QStringLiteral("t_1"), QStringLiteral("text"), title());
}

// Serves both radio buttons. A new definition replaces the one in dw_1, so the transaction is set
// again before retrieving, and the heading has to be written anew into the new report's t_1.
void w_jhsptj::chooseReport()
{
    dw_1->setDataObject(rt::list::programDefinitions(),
                        rb_1->isChecked() ? QStringLiteral("d_jhsptj") : QStringLiteral("d_jhsptj_je"));
    dw_1->setTransaction(&rt::sqlca());
    cb_1_clicked();
}

void w_jhsptj::cb_2_clicked()
{
    common::st_preview record;
    record.bz = -101;
    record.d_dataname = dw_1->instance();
    // The same choice as in chooseReport(); the two must stay in step, or the name would not
    // belong to the instance passed with it.
    record.s_dataname = rb_1->isChecked() ? QStringLiteral("d_jhsptj") : QStringLiteral("d_jhsptj_je");
    record.text[1] = title();
    record.date_begin = em_1->date();
    record.date_end = em_2->date();
    // The std::any holds its own copy of the record, so the local one may go out of scope. The
    // instance in it is still the one that dw_1 shows, not a second list.
    rt::openWithParm(QStringLiteral("w_preview"), std::any(record));
}

} // namespace queries
