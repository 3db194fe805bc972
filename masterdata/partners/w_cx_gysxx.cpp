/*
 * Shows the rows of d_gysxx below a panel of four condition fields. The constructor builds the
 * controls and wires the buttons, open connects the grid to the database and fills it, and cb_1
 * turns the fields into a filter on the rows already held. Pressing cb_1 therefore sends no query,
 * and rows changed in the database since opening do not show up through it.
 */
#include "w_cx_gysxx.h"

#include "console_fields.h"
#include "console_filter.h"

#include "common/lists/uo_dwsort.h"
#include "common/windows/centre_on_screen.h"

#include "db/sqlca.h"
#include "list/def/program_definitions.h"
#include "list/store/list_store.h"
#include "ui/control_builder.h"
#include "ui/window_functions.h"
#include "widgets/color_code.h"
#include "widgets/command_button.h"
#include "widgets/control_colors.h"
#include "widgets/group_box.h"
#include "widgets/single_line_edit.h"
#include "widgets/static_text.h"

namespace masterdata {

w_cx_gysxx::w_cx_gysxx()
    : Window(rt::WindowKind::Response)
{
    setTitle(QStringLiteral("供应商信息查询"));
    setSize(3410, 2000);
    rt::widgets::applyBackColor(*clientArea(), rt::widgets::colors::kButtonFace);

    rt::ControlBuilder build(*this);
    gb_1 = build.add(new rt::widgets::GroupBox(QStringLiteral("gb_1"), QStringLiteral("查询控制台"), {27, 8, 3346, 330}), 0);
    st_2 = addConsoleLabel(build, "st_2", "货商代码", 40, 80);
    sle_1 = addConsoleEdit(build, "sle_1", 350, 80, 10);
    st_1 = addConsoleLabel(build, "st_1", "货商名称", 1080, 80);
    sle_2 = addConsoleEdit(build, "sle_2", 1390, 80, 20);
    // The control numbers do not follow the layout: sle_4 comes before sle_3 in the second row,
    // and the tab order 30, 40 goes by position.
    st_3 = addConsoleLabel(build, "st_3", "税号", 40, 200);
    sle_4 = addConsoleEdit(build, "sle_4", 350, 200, 30);
    st_4 = addConsoleLabel(build, "st_4", "负责人", 1080, 200);
    sle_3 = addConsoleEdit(build, "sle_3", 1390, 200, 40);
    cb_1 = build.add(new rt::widgets::CommandButton(QStringLiteral("cb_1"), QStringLiteral("确定[&C]"),
                                                    {2430, 192, 329, 100}),
                     50);
    cb_2 = build.add(new rt::widgets::CommandButton(QStringLiteral("cb_2"), QStringLiteral("返回[&E]"),
                                                    {2800, 192, 329, 100}),
                     60);
    dw_1 = build.add(new common::uo_dwsort(QStringLiteral("dw_1"), {27, 360, 3346, 1610}), 70);
    dw_1->setDataObject(rt::list::programDefinitions(), QStringLiteral("d_gysxx"));

    on("cb_1", "clicked", [this] { cb_1_clicked(); });
    on("cb_2", "clicked", [this] { rt::close(this); });
}

long w_cx_gysxx::open()
{
    common::centreOnScreen(*this);
    // The transaction must be set before retrieve, which reads through it.
    dw_1->setTransaction(&rt::sqlca());
    dw_1->store()->retrieve();
    return 0;
}

void w_cx_gysxx::cb_1_clicked()
{
    rt::list::ListStore& rows = *dw_1->store();
    // No condition sets contains, so its default false applies: 0012 in sle_1 alone gives gysdm =
    // the literal 0012. With all four fields empty the expression is empty too and replaces the
    // one from the press before.
    rows.setFilter(consoleFilter({
        {QStringLiteral("gysdm"), sle_1->text()},
        {QStringLiteral("gysmc"), sle_2->text()},
        {QStringLiteral("fzr"), sle_3->text()},
        {QStringLiteral("sh"), sle_4->text()},
    }));
    rows.filter();
}

} // namespace masterdata
