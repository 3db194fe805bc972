/*
 * Shows the sales ranking of a period, by customer or by product, sorted by amount or by quantity.
 * open() fills in the dates and triggers the search button's click; the search retrieves, sets the
 * heading and sorts. A change of grouping swaps the list definition and searches again, while a
 * change of measure only sorts the loaded rows anew. Printing hands the list's instance, the
 * heading and the two dates to the preview window.
 */
#include "w_xsph.h"

#include "common/globals/app_globals.h"
#include "common/lists/uo_dwsort.h"
#include "common/preview/st_preview.h"
#include "common/windows/centre_on_screen.h"

#include "db/sqlca.h"
#include "list/def/program_definitions.h"
#include "list/instance/list_instance.h"
#include "list/store/list_store.h"
#include "ui/control_builder.h"
#include "ui/unit_geometry.h"
#include "ui/window_functions.h"
#include "value/clock.h"
#include "widgets/color_code.h"
#include "widgets/command_button.h"
#include "widgets/control_colors.h"
#include "widgets/edit_mask.h"
#include "widgets/font_faces.h"
#include "widgets/group_box.h"
#include "widgets/line.h"
#include "widgets/radio_button.h"
#include "widgets/static_text.h"

#include <any>

namespace documents {

namespace {

// Qt reads MM as the month and mm as minutes, so this form cannot be shared with the edit masks'
// lower-case yyyy-mm-dd.
const QString kDateForm = QStringLiteral("yyyy-MM-dd");

// Gives midnight at the start of the date, or an empty value for an invalid date.
rt::Value dateArgument(const QDate& date)
{
    return date.isValid() ? rt::Value(QDateTime(date, QTime(0, 0))) : rt::Value();
}

} // namespace

w_xsph::w_xsph(const rt::Clock& clock)
    : Window(rt::WindowKind::Popup)
    , m_clock(clock)
{
    setTitle(QStringLiteral("销售排行"));
    setResizable(true);
    setSize(4224, 2328);
    rt::widgets::applyAreaBackColor(*clientArea(), rt::widgets::colors::kButtonFace);

    const auto font = [](QWidget* control) {
        control->setFont(rt::widgets::systemFont({QStringLiteral("Arial"), 9, 400}));
    };
    rt::ControlBuilder build(*this);
    gb_1 = build.add(new rt::widgets::GroupBox(QStringLiteral("gb_1"), QString(), {37, 8, 4114, 196}));
    st_1 = build.add(new rt::widgets::StaticText(QStringLiteral("st_1"), QStringLiteral("日   期:"), {87, 84, 219, 64}));
    em_1 = build.add(new rt::widgets::EditMask(QStringLiteral("em_1"), QStringLiteral("yyyy-mm-dd"), {315, 72, 421, 88}), 10);
    st_2 = build.add(new rt::widgets::StaticText(QStringLiteral("st_2"), QStringLiteral("到"), {768, 84, 78, 64}));
    ln_1 = build.add(new rt::widgets::Line(QStringLiteral("ln_1"), {750, 152}, {860, 152}, 4, rt::widgets::rgb(0, 0, 0)));
    em_2 = build.add(new rt::widgets::EditMask(QStringLiteral("em_2"), QStringLiteral("yyyy-mm-dd"), {878, 72, 421, 88}), 20);
    gb_2 = build.add(new rt::widgets::GroupBox(QStringLiteral("gb_2"), QString(), {1390, 24, 695, 164}));
    rb_2 = build.add(new rt::widgets::RadioButton(QStringLiteral("rb_2"), QStringLiteral("金额排行"), {1430, 84, 315, 72}), 30);
    rb_1 = build.add(new rt::widgets::RadioButton(QStringLiteral("rb_1"), QStringLiteral("数量排行"), {1755, 84, 315, 72}), 40);
    gb_3 = build.add(new rt::widgets::GroupBox(QStringLiteral("gb_3"), QString(), {2130, 24, 640, 164}));
    rb_3 = build.add(new rt::widgets::RadioButton(QStringLiteral("rb_3"), QStringLiteral("按客户"), {2170, 84, 279, 72}), 50);
    rb_4 = build.add(new rt::widgets::RadioButton(QStringLiteral("rb_4"), QStringLiteral("按商品"), {2470, 84, 279, 72}), 60);
    cb_1 = build.add(new rt::widgets::CommandButton(QStringLiteral("cb_1"), QStringLiteral("检索[&F]"), {2857, 64, 347, 104}), 70);
    cb_2 = build.add(new rt::widgets::CommandButton(QStringLiteral("cb_2"), QStringLiteral("打印[&P]"), {3237, 64, 347, 104}), 80);
    cb_3 = build.add(new rt::widgets::CommandButton(QStringLiteral("cb_3"), QStringLiteral("退出[&W]"), {3616, 64, 347, 104}), 90);
    dw_1 = build.add(new common::uo_dwsort(QStringLiteral("dw_1"), {37, 220, 4114, 1900}), 100);
    dw_1->setDataObject(rt::list::programDefinitions(), QStringLiteral("d_xsph"));
    // The frame's area encloses the date boxes, radio buttons and push buttons, so it goes beneath
    // its siblings and does not cover them.
    gb_1->lower();
    for (QWidget* control : std::initializer_list<QWidget*>{st_1, em_1, st_2, em_2, rb_2, rb_1, rb_3, rb_4, cb_1, cb_2, cb_3})
        font(control);
    for (rt::widgets::EditMask* date : {em_1, em_2}) {
        date->setSpin(true);
        date->setAutoSkip(true);
        date->setClock(clock);
    }
    // The handlers read these two buttons, so they are set before the first search: it sorts by
    // amount and groups by customer, which matches the d_xsph definition loaded above.
    rb_2->setChecked(true);
    rb_3->setChecked(true);

    // The ranking keeps its order: a click on the list sorts nothing.
    dw_1->replaceEvent(QStringLiteral("clicked"));
    on("dw_1", "clicked", [] { return 0L; });
    on("cb_1", "clicked", [this] { cb_1_clicked(); });
    on("cb_2", "clicked", [this] { cb_2_clicked(); });
    on("cb_3", "clicked", [this] { rt::close(this); });
    on("rb_2", "clicked", [this] { sortByMeasure(); });
    on("rb_1", "clicked", [this] { sortByMeasure(); });
    on("rb_3", "clicked", [this] { showGrouping(); });
    on("rb_4", "clicked", [this] { showGrouping(); });
}

long w_xsph::open()
{
    // The period starts as yesterday to today; opened on the first of a month, it begins on the
    // last day of the month before.
    const QDate today = m_clock.today();
    em_1->setText(today.addDays(-1).toString(kDateForm));
    em_2->setText(today.toString(kDateForm));
    common::centreOnScreen(*this);
    // The list needs its transaction before the click triggered below, which retrieves at once.
    dw_1->setTransaction(&rt::sqlca());
    triggerEvent(QStringLiteral("cb_1"), QStringLiteral("clicked"));
    return 0;
}

long w_xsph::resize(unsigned long sizeType, int newWidth, int newHeight)
{
    Window::resize(sizeType, newWidth, newHeight);
    // The list takes the height left under the top frame. With the frame as built (height 196, x
    // 37), a new height of 2328 gives 2328 - 180 - 196 - 37 = 1915, and a new width of 4224 gives
    // 4094.
    const rt::UnitRect band = rt::layout::geometry(gb_1);
    rt::layout::setWidth(dw_1, newWidth - 130);
    rt::layout::setHeight(dw_1, newHeight - 180 - band.height - band.x);
    return 0;
}

void w_xsph::cb_1_clicked()
{
    // A box without a valid date binds no value, so the period yields no rows.
    dw_1->store()->retrieve({dateArgument(em_1->date()), dateArgument(em_2->date())});
    // The heading carries the period and belongs to the definition shown, so each search writes it
    // again; without an instance it is skipped.
    if (rt::list::ListInstance* shown = dw_1->instance())
        shown->setObjectProperty(QStringLiteral("t_1"), QStringLiteral("text"), rt::Value(reportTitle()));
    // Sorting comes last, so that the rows just read follow the checked measure.
    sortByMeasure();
}

void w_xsph::sortByMeasure()
{
    rt::list::ListStore& rows = *dw_1->store();
    // The d asks for descending order, which puts the largest quantity or amount first. The sort
    // must be set before sort() applies it, and no query runs here.
    rows.setSort(rb_1->isChecked() ? QStringLiteral("sl d") : QStringLiteral("ysje d"));
    rows.sort();
}

void w_xsph::showGrouping()
{
    // The order matters: the definition for the checked grouping goes in first, then the
    // transaction, and only then the search that fills the new list.
    dw_1->setDataObject(rt::list::programDefinitions(), definitionShown());
    dw_1->setTransaction(&rt::sqlca());
    triggerEvent(QStringLiteral("cb_1"), QStringLiteral("clicked"));
}

QString w_xsph::definitionShown() const
{
    // The only place that ties the grouping to a definition name. The list and the print both ask
    // here, so the name given to the preview agrees with the list shown.
    return rb_3->isChecked() ? QStringLiteral("d_xsph") : QStringLiteral("d_xsph_sp");
}

QString w_xsph::reportTitle() const
{
    // Used for the list's heading and for the preview. It takes the date boxes' text as displayed,
    // giving the company name followed by [销售排行(from--to)].
    return common::globals().ugsmc + QStringLiteral("[销售排行(") + em_1->text() + QStringLiteral("--") + em_2->text()
           + QStringLiteral(")]");
}

void w_xsph::cb_2_clicked()
{
    common::st_preview preview;
    preview.bz = 1;
    preview.s_dataname = definitionShown();
    preview.d_dataname = dw_1->instance();
    preview.text[1] = reportTitle();
    preview.date_begin = em_1->date();
    preview.date_end = em_2->date();
    // std::any takes its own copy of the structure, so the window's parameter does not refer to
    // this local one.
    rt::openWithParm(QStringLiteral("w_preview"), std::any(preview));
}

} // namespace documents
