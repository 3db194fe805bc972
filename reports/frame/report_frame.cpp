/*
 * Builds the window common to the period reports and drives it through virtual methods that the
 * derived reports fill in. Opening sets the dates, binds the list to the transaction and then
 * fires the search button's event, which ends in the derived retrieve. The buttons reach retrieve
 * and print the same way, and the helpers below read the period from the date boxes each time. A
 * report without a period has null date controls, and em_1 is the one tested for it.
 */
#include "report_frame.h"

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
#include "value/value.h"
#include "widgets/color_code.h"
#include "widgets/command_button.h"
#include "widgets/control_colors.h"
#include "widgets/edit_mask.h"
#include "widgets/font_faces.h"
#include "widgets/group_box.h"
#include "widgets/line.h"
#include "widgets/static_text.h"

#include <any>

namespace reports {

namespace {

// Qt reads MM as the month and mm as minutes, so the capitals matter here; the edit masks below
// take their own notation.
const QString kDateForm = QStringLiteral("yyyy-MM-dd");

} // namespace

ReportFrame::ReportFrame(const rt::Clock& clock, const QString& title, const QString& definition, Period period)
    : Window(rt::WindowKind::Popup)
    , st_1(nullptr)
    , em_1(nullptr)
    , st_2(nullptr)
    , ln_1(nullptr)
    , em_2(nullptr)
    , m_clock(clock)
{
    setTitle(title);
    setResizable(true);
    setSize(4224, 2328);
    rt::widgets::applyAreaBackColor(*clientArea(), rt::widgets::colors::kButtonFace);

    rt::ControlBuilder build(*this);
    gb_1 = build.add(new rt::widgets::GroupBox(QStringLiteral("gb_1"), QString(), {59, 8, 4090, 300}));
    if (period == Period::Dates) {
        st_1 = build.add(new rt::widgets::StaticText(QStringLiteral("st_1"), QStringLiteral("日   期:"), {110, 84, 219, 64}));
        em_1 = build.add(new rt::widgets::EditMask(QStringLiteral("em_1"), QStringLiteral("yyyy-mm-dd"), {338, 72, 421, 88}), 10);
        st_2 = build.add(new rt::widgets::StaticText(QStringLiteral("st_2"), QStringLiteral("到"), {791, 84, 78, 64}));
        ln_1 = build.add(new rt::widgets::Line(QStringLiteral("ln_1"), {773, 152}, {883, 152}, 4, rt::widgets::rgb(0, 0, 0)));
        em_2 = build.add(new rt::widgets::EditMask(QStringLiteral("em_2"), QStringLiteral("yyyy-mm-dd"), {901, 72, 421, 88}), 20);
        for (rt::widgets::EditMask* date : {em_1, em_2}) {
            date->setSpin(true);
            date->setAutoSkip(true);
            date->setClock(clock);
        }
    }
    cb_1 = build.add(new rt::widgets::CommandButton(QStringLiteral("cb_1"), QStringLiteral("检索[&F]"), {2857, 64, 347, 104}), 70);
    cb_2 = build.add(new rt::widgets::CommandButton(QStringLiteral("cb_2"), QStringLiteral("打印[&P]"), {3237, 64, 347, 104}), 80);
    cb_3 = build.add(new rt::widgets::CommandButton(QStringLiteral("cb_3"), QStringLiteral("退出[&W]"), {3616, 64, 347, 104}), 90);
    dw_1 = build.add(new common::uo_dwsort(QStringLiteral("dw_1"), {59, 330, 4090, 1900}), 100);
    dw_1->setDataObject(rt::list::programDefinitions(), definition);
    // Puts the group box behind the controls that lie within its area.
    gb_1->lower();
    for (QWidget* control : std::initializer_list<QWidget*>{st_1, em_1, st_2, em_2, cb_1, cb_2, cb_3})
        if (control)
            control->setFont(rt::widgets::systemFont({QStringLiteral("Arial"), 9, 400}));

    // A report keeps its order and its groups: a click on the list sorts nothing.
    dw_1->replaceEvent(QStringLiteral("clicked"));
    on("dw_1", "clicked", [] { return 0L; });
    on("cb_1", "clicked", [this] { retrieve(); });
    on("cb_2", "clicked", [this] { print(); });
    on("cb_3", "clicked", [this] { rt::close(this); });
}

// The time is midnight, so an end date too stands for the start of its day.
rt::Value ReportFrame::dateArgument(const QDate& date)
{
    return date.isValid() ? rt::Value(QDateTime(date, QTime(0, 0))) : rt::Value();
}

long ReportFrame::open()
{
    if (em_1) {
        const QDate today = m_clock.today();
        // With the default of 1 the period runs from yesterday to today; 0 would start it today.
        em_1->setText(today.addDays(-openingDays()).toString(kDateForm));
        em_2->setText(today.toString(kDateForm));
    }
    common::centreOnScreen(*this);
    // Must precede the event below, whose retrieval needs the transaction.
    dw_1->setTransaction(&rt::sqlca());
    if (retrievesOnOpen())
        triggerEvent(QStringLiteral("cb_1"), QStringLiteral("clicked"));
    return 0;
}

long ReportFrame::resize(unsigned long sizeType, int newWidth, int newHeight)
{
    Window::resize(sizeType, newWidth, newHeight);
    const rt::UnitRect band = rt::layout::geometry(gb_1);
    rt::layout::setWidth(dw_1, newWidth - 130);
    rt::layout::setHeight(dw_1, listHeight(newHeight, band));
    return 0;
}

// With the box at x 59 and 300 high, a window 2328 high gives 2328 - 180 - 300 - 59 = 1789.
int ReportFrame::listHeight(int windowHeight, const rt::UnitRect& band) const
{
    return windowHeight - 180 - band.height - band.x;
}

QList<rt::Value> ReportFrame::periodArguments() const
{
    // A report without a period retrieves with no arguments at all.
    if (!em_1)
        return {};
    return {dateArgument(em_1->date()), dateArgument(em_2->date())};
}

void ReportFrame::retrieveTitled(const QString& title)
{
    rt::list::ListInstance* shown = dw_1->instance();
    shown->retrieve(periodArguments());
    shown->setObjectProperty(QStringLiteral("t_1"), QStringLiteral("text"), rt::Value(title));
}

// Only for a report with a period, since both date boxes are read. The literal brings the opening
// brackets that the ending closes: "[销售日报(" becomes the company name and then [销售日报(start--end)].
QString ReportFrame::periodTitle(const QString& literal) const
{
    return common::globals().ugsmc + literal + em_1->text() + QStringLiteral("--") + em_2->text() + QStringLiteral(")]");
}

void ReportFrame::preview(int mode, const QString& layout, const QString& title, const QString& window)
{
    common::st_preview record;
    record.bz = mode;
    record.s_dataname = layout;
    record.d_dataname = dw_1->instance();
    record.text[1] = title;
    // Without a period the record keeps the dates it was created with.
    if (em_1) {
        record.date_begin = em_1->date();
        record.date_end = em_2->date();
    }
    // The parameter holds a common::st_preview, so the window that opens has to take it out as
    // exactly that type.
    rt::openWithParm(window, std::any(record));
}

} // namespace reports
