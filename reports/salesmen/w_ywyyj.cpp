/*
 * Lists the salesmen's results on the common report frame, with a type-ahead box over the list.
 * The frame does the retrieving and previewing; this window supplies the definition, the title and
 * the box, and has the group figures recalculated whenever the box's text changes.
 */
#include "w_ywyyj.h"

#include "common/lists/sle_filter.h"
#include "common/lists/uo_dwsort.h"

#include "list/instance/list_instance.h"
#include "list/store/list_store.h"
#include "ui/control_builder.h"
#include "widgets/command_button.h"
#include "widgets/font_faces.h"
#include "widgets/static_text.h"

namespace reports {

w_ywyyj::w_ywyyj(const rt::Clock& clock)
    : ReportFrame(clock, QStringLiteral("业务员业绩报表"), QStringLiteral("d_ywyyj"))
{
    rt::ControlBuilder build(*this);
    st_3 = build.add(new rt::widgets::StaticText(QStringLiteral("st_3"), QStringLiteral("快速检索（按业务员）"),
                                                 {1420, 30, 600, 56}));
    sle_1 = build.add(new common::sle_filter(QStringLiteral("sle_1"), {1420, 84, 600, 84}), 30);
    for (QWidget* control : std::initializer_list<QWidget*>{st_3, sle_1})
        control->setFont(rt::widgets::systemFont({QStringLiteral("Arial"), 9, 400}));
    // The subtotals stand again under the rows the box lets through.
    on("sle_1", "modified", [this] { dw_1->store()->groupCalc(); });
}

long w_ywyyj::open()
{
    ReportFrame::open();
    // Comes after the frame's own opening, and ties the box to the list and to the column its text
    // is compared with.
    sle_1->initdw(dw_1, QStringLiteral("v_ywdj_jsr"));
    return 0;
}

void w_ywyyj::retrieve()
{
    retrieveTitled(title());
}

QString w_ywyyj::title() const
{
    // Shared by retrieve and print, so the heading on the screen and on paper has the same
    // wording. It is built at each call and not stored.
    return periodTitle(QStringLiteral("[业务员业绩("));
}

void w_ywyyj::print()
{
    // The printed form has a definition of its own, apart from the one on the screen, and opens in
    // the preview window that offers a choice of columns.
    preview(1, QStringLiteral("d_ywyyj_print"), title(), QStringLiteral("w_preview_selcol"));
}

} // namespace reports
