/*
 * Shows sales statistics by quantity or by amount on the report frame, with two radio buttons
 * choosing the list definition. A change of button swaps the definition in dw_1 and searches again
 * at once. The checked state of rb_1 is the one record of the choice, and title and print both
 * read it.
 */
#include "w_xssptj.h"

#include "common/lists/uo_dwsort.h"

#include "db/sqlca.h"
#include "list/def/program_definitions.h"
#include "ui/control_builder.h"
#include "widgets/font_faces.h"
#include "widgets/radio_button.h"

namespace reports {

w_xssptj::w_xssptj(const rt::Clock& clock)
    : ReportFrame(clock, QStringLiteral("销售商品统计报表"), QStringLiteral("d_xssptj"))
{
    rt::ControlBuilder build(*this);
    rb_1 = build.add(new rt::widgets::RadioButton(QStringLiteral("rb_1"), QStringLiteral("按数量统计"), {338, 196, 400, 72}), 30);
    rb_2 = build.add(new rt::widgets::RadioButton(QStringLiteral("rb_2"), QStringLiteral("按销售金额统计"), {800, 196, 520, 72}), 40);
    for (QWidget* control : std::initializer_list<QWidget*>{rb_1, rb_2})
        control->setFont(rt::widgets::systemFont({QStringLiteral("Arial"), 9, 400}));
    rb_1->setChecked(true);
    on("rb_1", "clicked", [this] { showLayout(rb_1->isChecked()); });
    // Negated so that both handlers pass true for the quantity layout.
    on("rb_2", "clicked", [this] { showLayout(!rb_2->isChecked()); });
}

void w_xssptj::showLayout(bool quantities)
{
    dw_1->setDataObject(rt::list::programDefinitions(),
                        quantities ? QStringLiteral("d_xssptj") : QStringLiteral("d_xssptj_je"));
    // Connected before the click triggered below, so the swapped-in list has its transaction when
    // that click is handled.
    dw_1->setTransaction(&rt::sqlca());
    triggerEvent(QStringLiteral("cb_1"), QStringLiteral("clicked"));
}

QString w_xssptj::layoutShown() const
{
    // Must name the same pair of definitions as showLayout, or the preview would use a layout
    // other than the one on screen.
    return rb_1->isChecked() ? QStringLiteral("d_xssptj") : QStringLiteral("d_xssptj_je");
}

QString w_xssptj::title() const
{
    return periodTitle(rb_1->isChecked() ? QStringLiteral("[销售数量统计(") : QStringLiteral("[销售金额统计("));
}

void w_xssptj::retrieve()
{
    retrieveTitled(title());
}

void w_xssptj::print()
{
    preview(-101, layoutShown(), title());
}

} // namespace reports
