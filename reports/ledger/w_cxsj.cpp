/*
 * Asks for the first and last day of a ledger period, hands both to w_sfcmx through the shared
 * globals and opens that window. open proposes a period ending today, and confirm stores what the
 * fields hold at that moment. Cancelling closes the window with the globals untouched.
 */
#include "w_cxsj.h"

#include "common/globals/app_globals.h"
#include "common/windows/centre_on_screen.h"

#include "ui/control_builder.h"
#include "ui/window_functions.h"
#include "value/clock.h"
#include "widgets/color_code.h"
#include "widgets/command_button.h"
#include "widgets/control_colors.h"
#include "widgets/edit_mask.h"
#include "widgets/font_faces.h"
#include "widgets/static_text.h"

namespace reports {

// The clock is kept by reference for open and also given to both date fields, so it must outlive
// the window.
w_cxsj::w_cxsj(const rt::Clock& clock)
    : Window(rt::WindowKind::Popup)
    , m_clock(clock)
{
    setTitle(QStringLiteral("查询时间确定"));
    setMaximizeBox(false);
    setResizable(false);
    setSize(1641, 768);
    // The area alone takes the button face: its edits, date fields and drop-downs keep their white.
    rt::widgets::applyAreaBackColor(*clientArea(), rt::widgets::colors::kButtonFace);
    rt::ControlBuilder build(*this);
    st_1 = build.add(new rt::widgets::StaticText(QStringLiteral("st_1"), QStringLiteral("操作时间确定"), {430, 40, 760, 100}));
    st_2 = build.add(new rt::widgets::StaticText(QStringLiteral("st_2"), QStringLiteral("启始日:"), {260, 200, 250, 64}));
    em_1 = build.add(new rt::widgets::EditMask(QStringLiteral("em_1"), QStringLiteral("yyyy-mm-dd"), {520, 188, 500, 88}), 10);
    st_3 = build.add(new rt::widgets::StaticText(QStringLiteral("st_3"), QStringLiteral("终止日:"), {260, 320, 250, 64}));
    em_2 = build.add(new rt::widgets::EditMask(QStringLiteral("em_2"), QStringLiteral("yyyy-mm-dd"), {520, 308, 500, 88}), 20);
    cb_1 = build.add(new rt::widgets::CommandButton(QStringLiteral("cb_1"), QStringLiteral("确定"), {330, 480, 347, 104}), 30);
    cb_2 = build.add(new rt::widgets::CommandButton(QStringLiteral("cb_2"), QStringLiteral("取消"), {900, 480, 347, 104}), 40);
    st_1->setFont(rt::widgets::systemFont({QStringLiteral("宋体"), 16, 700}));
    // systemFont is given only face, size and weight, so the underline is set on a copy of the
    // font, which is then put back.
    QFont heading = st_1->font();
    heading.setUnderline(true);
    st_1->setFont(heading);
    for (QWidget* control : std::initializer_list<QWidget*>{st_2, em_1, st_3, em_2, cb_1, cb_2})
        control->setFont(rt::widgets::systemFont({QStringLiteral("宋体"), 10, 400}));
    for (rt::widgets::EditMask* date : {em_1, em_2}) {
        date->setSpin(true);
        date->setAutoSkip(true);
        date->setClock(clock);
    }
    // Enter on a button is a click of it.
    on("cb_1", "clicked", [this] { confirm(); });
    on("cb_2", "clicked", [this] { rt::close(this); });
}

long w_cxsj::open()
{
    common::centreOnScreen(*this);
    const QDate today = m_clock.today();
    em_2->setText(today.toString(QStringLiteral("yyyy-MM-dd")));
    // Both ends count: when today is the 31st, 30 days back is the 1st, a period of 31 days.
    em_1->setText(today.addDays(-30).toString(QStringLiteral("yyyy-MM-dd")));
    return 0;
}

void w_cxsj::confirm()
{
    // The globals must be set before w_sfcmx opens, because its open copies them into its own
    // fields and retrieves at once. No member is used after the close.
    common::globals().udate_begin = em_1->date();
    common::globals().udate_end = em_2->date();
    rt::close(this);
    rt::open(QStringLiteral("w_sfcmx"));
}

} // namespace reports
