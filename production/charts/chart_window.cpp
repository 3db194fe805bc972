/*
 * Runs both yearly chart windows from one class: a ChartWindowKind supplies the texts and
 * definition names, the constructor builds the controls with the first measure's pair, and open
 * puts the working year in the edit. Reading goes through the clicked event of cb_1, which open
 * and loadPair trigger themselves, so retrieve is the one place that fetches data. The definitions
 * must be set before it runs, since they decide what the two lists read.
 */
#include "chart_window.h"

#include "common/globals/app_globals.h"
#include "common/windows/centre_on_screen.h"

#include "db/sqlca.h"
#include "list/def/program_definitions.h"
#include "list/store/list_store.h"
#include "list/views/list_control.h"
#include "ui/control_builder.h"
#include "ui/window_functions.h"
#include "value/clock.h"
#include "widgets/color_code.h"
#include "widgets/command_button.h"
#include "widgets/control_colors.h"
#include "widgets/edit_mask.h"
#include "widgets/font_faces.h"
#include "widgets/group_box.h"
#include "widgets/radio_button.h"
#include "widgets/static_text.h"

namespace production {

const ChartWindowKind& productionCharts()
{
    // The order is title, the two measure texts, then chart before table for each measure. All are
    // strings, so two swapped names would still compile. The object is static because the window
    // keeps only a reference to it.
    static const ChartWindowKind kind{QStringLiteral("生产图表"), QStringLiteral("产量"), QStringLiteral("产值"),
                                      QStringLiteral("d_mrsc_scltb"), QStringLiteral("d_scl"),
                                      QStringLiteral("d_mrsc_cztb"), QStringLiteral("d_cz")};
    return kind;
}

const ChartWindowKind& salesCharts()
{
    static const ChartWindowKind kind{QStringLiteral("销售走势图表"), QStringLiteral("销售量"), QStringLiteral("销售金额 "),
                                      QStringLiteral("d_xs_xsltb"), QStringLiteral("d_xsl"),
                                      QStringLiteral("d_xs_xsjetb"), QStringLiteral("d_xsje")};
    return kind;
}

// Both kind and clock are held by reference and must outlive the window.
ChartWindow::ChartWindow(const ChartWindowKind& kind, const rt::Clock& clock)
    : Window(rt::WindowKind::Main)
    , m_kind(kind)
    , m_clock(clock)
{
    setTitle(kind.title);
    setResizable(true);
    setSize(3300, 2300);
    rt::widgets::applyAreaBackColor(*clientArea(), rt::widgets::colors::kButtonFace);

    rt::ControlBuilder build(*this);
    dw_2 = build.add(new rt::list::ListControl(QStringLiteral("dw_2"), {37, 236, 1600, 560}), 80);
    cb_2 = build.add(new rt::widgets::CommandButton(QStringLiteral("cb_2"), QStringLiteral("退出"), {2780, 60, 347, 100}), 70);
    cb_1 = build.add(new rt::widgets::CommandButton(QStringLiteral("cb_1"), QStringLiteral("检索"), {2380, 60, 347, 100}), 60);
    rb_2 = build.add(new rt::widgets::RadioButton(QStringLiteral("rb_2"), kind.secondMeasure, {1700, 72, 400, 76}), 50);
    rb_1 = build.add(new rt::widgets::RadioButton(QStringLiteral("rb_1"), kind.firstMeasure, {1250, 72, 400, 76}), 40);
    st_1 = build.add(new rt::widgets::StaticText(QStringLiteral("st_1"), QStringLiteral("年"), {520, 80, 90, 64}));
    em_1 = build.add(new rt::widgets::EditMask(QStringLiteral("em_1"), QStringLiteral("yyyy"), {110, 68, 400, 88}), 10);
    dw_1 = build.add(new rt::list::ListControl(QStringLiteral("dw_1"), {37, 820, 3200, 1380}), 90);
    gb_1 = build.add(new rt::widgets::GroupBox(QStringLiteral("gb_1"), QString(), {37, 8, 3200, 196}));
    // The frame overlaps the buttons, radio buttons and year edit, so it goes to the bottom of the
    // stacking order to keep them visible and clickable.
    gb_1->lower();
    const QFont plain = rt::widgets::systemFont({QStringLiteral("Arial"), 10, 400});
    const QFont bold = rt::widgets::systemFont({QStringLiteral("Arial"), 10, 700});
    em_1->setFont(plain);
    for (QWidget* control : std::initializer_list<QWidget*>{cb_1, cb_2, rb_1, rb_2, st_1})
        control->setFont(bold);
    em_1->setSpin(true);
    em_1->setAutoSkip(true);
    em_1->setClock(clock);
    rb_1->setChecked(true);
    dw_1->setDataObject(rt::list::programDefinitions(), kind.firstChart);
    dw_2->setDataObject(rt::list::programDefinitions(), kind.firstTable);

    on("cb_1", "clicked", [this] { retrieve(); });
    on("cb_2", "clicked", [this] { rt::close(this); });
    on("rb_1", "clicked", [this] { loadPair(rb_1->isChecked()); });
    // loadPair takes whether the first measure is wanted, hence the negation: rb_2 checked gives
    // false and loads the second pair.
    on("rb_2", "clicked", [this] { loadPair(!rb_2->isChecked()); });
}

long ChartWindow::open()
{
    common::centreOnScreen(*this);
    // Without a valid global working date the clock's today decides. A date of 17 March 2005 puts
    // 2005 in the edit, and the triggered click reads that year at once.
    const QDate workingDate = common::globals().unyr.isValid() ? common::globals().unyr : m_clock.today();
    em_1->setText(workingDate.toString(QStringLiteral("yyyy")));
    triggerEvent(QStringLiteral("cb_1"), QStringLiteral("clicked"));
    return 0;
}

void ChartWindow::retrieve()
{
    // The year as the edit reads it; an edit without a valid year reads no rows.
    const QDate year = em_1->date();
    const rt::Value argument = year.isValid() ? rt::Value(year.toString(QStringLiteral("yyyy"))) : rt::Value(em_1->text());
    // Set on every read, so loadPair can swap the definitions without attending to the connection
    // itself.
    dw_1->setTransaction(&rt::sqlca());
    dw_2->setTransaction(&rt::sqlca());
    dw_2->store()->retrieve({argument});
    dw_1->store()->retrieve({argument});
}

void ChartWindow::loadPair(bool first)
{
    // Both definitions change before the click is triggered, so chart and table are read for the
    // same measure and year.
    dw_1->setDataObject(rt::list::programDefinitions(), first ? m_kind.firstChart : m_kind.secondChart);
    dw_2->setDataObject(rt::list::programDefinitions(), first ? m_kind.firstTable : m_kind.secondTable);
    triggerEvent(QStringLiteral("cb_1"), QStringLiteral("clicked"));
}

} // namespace production
