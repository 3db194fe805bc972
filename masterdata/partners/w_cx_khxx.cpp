/*
 * Lists customers from d_cx_khxx and lets the operator narrow and sort them in memory. Opening
 * fills the staff drop-down through the hidden list dw_1 and then reads the grid; cb_1 builds a
 * filter from the fields, and a click on a column heading sorts. Neither of these reads the
 * database again. pre_col and click_time carry the last sort from one heading click to the next.
 */
#include "w_cx_khxx.h"

#include "console_fields.h"
#include "console_filter.h"

#include "common/windows/centre_on_screen.h"

#include "db/sqlca.h"
#include "list/def/program_definitions.h"
#include "list/store/list_store.h"
#include "list/views/list_control.h"
#include "ui/control_builder.h"
#include "ui/window_functions.h"
#include "widgets/check_box.h"
#include "widgets/color_code.h"
#include "widgets/command_button.h"
#include "widgets/control_colors.h"
#include "widgets/drop_down_list_box.h"
#include "widgets/group_box.h"
#include "widgets/single_line_edit.h"
#include "widgets/static_text.h"

namespace masterdata {

w_cx_khxx::w_cx_khxx()
    : Window(rt::WindowKind::Response)
{
    setTitle(QStringLiteral("客户信息查询"));
    setSize(3410, 2000);
    rt::widgets::applyBackColor(*clientArea(), rt::widgets::colors::kButtonFace);

    rt::ControlBuilder build(*this);
    gb_1 = build.add(new rt::widgets::GroupBox(QStringLiteral("gb_1"), QStringLiteral("查询台"), {27, 8, 3346, 560}), 0);
    st_1 = addConsoleLabel(build, "st_1", "客户名称", 40, 80);
    sle_1 = addConsoleEdit(build, "sle_1", 350, 80, 10);
    st_3 = addConsoleLabel(build, "st_3", "负责人", 1080, 80);
    sle_2 = addConsoleEdit(build, "sle_2", 1390, 80, 20);
    st_2 = addConsoleLabel(build, "st_2", "税号", 2120, 80);
    sle_3 = addConsoleEdit(build, "sle_3", 2430, 80, 30);
    cbx_1 = build.add(new rt::widgets::CheckBox(QStringLiteral("cbx_1"), QStringLiteral("模糊查找"), {350, 190, 500, 72}), 0);
    cbx_1->setChecked(true);
    st_4 = addConsoleLabel(build, "st_4", "地址", 40, 290);
    sle_4 = addConsoleEdit(build, "sle_4", 350, 290, 40);
    st_5 = addConsoleLabel(build, "st_5", "所属业务员", 1080, 290);
    ddlb_1 = build.add(new rt::widgets::DropDownListBox(QStringLiteral("ddlb_1"), {1390, 290, 700, 600}), 50);
    ddlb_1->setSorted(true);
    ddlb_1->setAllowEdit(false);
    // consoleFilter skips the text "none", so the staff field adds no condition until a name is
    // chosen.
    ddlb_1->setText(QStringLiteral("none"));
    cb_1 = build.add(new rt::widgets::CommandButton(QStringLiteral("cb_1"), QStringLiteral("确定[&C]"),
                                                    {2430, 420, 329, 100}),
                     60);
    cb_3 = build.add(new rt::widgets::CommandButton(QStringLiteral("cb_3"), QStringLiteral("返回[&E]"),
                                                    {2800, 420, 329, 100}),
                     70);
    // Stays hidden: it serves open only as the source of the staff names.
    dw_1 = build.add(new rt::list::ListControl(QStringLiteral("dw_1"), {40, 420, 200, 100}), 0);
    dw_1->setVisible(false);
    dw_cx_khxx = build.add(new rt::list::ListControl(QStringLiteral("dw_cx_khxx"), {27, 590, 3346, 1380}), 80);
    dw_cx_khxx->setDataObject(rt::list::programDefinitions(), QStringLiteral("d_cx_khxx"));

    // Enter on OK runs the query: the button clicks itself on Enter.
    on("cb_1", "clicked", [this] { cb_1_clicked(); });
    on("cb_3", "clicked", [this] { rt::close(this); });
    on("dw_cx_khxx", "clicked", [this] {
        dw_cx_khxx_clicked();
        return 0L;
    });
}

long w_cx_khxx::open()
{
    common::centreOnScreen(*this);
    dw_cx_khxx->setTransaction(&rt::sqlca());
    // On any result but 1 the staff names are left out, and the customers are still read below.
    if (dw_1->setDataObject(rt::list::programDefinitions(), QStringLiteral("d_name_li")) == 1) {
        dw_1->setTransaction(&rt::sqlca());
        const int staff = dw_1->store()->retrieve();
        // Rows count from 1, so a result of 0 or less adds no names.
        for (int row = 1; row <= staff; ++row)
            ddlb_1->addItem(dw_1->store()->item(row, u"ywymc").toString());
    }
    // Typing is switched off in this drop-down and "none" is not among its entries, so the empty
    // one is how a chosen name is taken back; consoleFilter skips an empty value as well.
    ddlb_1->addItem(QString());
    dw_cx_khxx->store()->retrieve();
    return 0;
}

void w_cx_khxx::cb_1_clicked()
{
    rt::list::ListStore& rows = *dw_cx_khxx->store();
    // The check box governs the customer name alone; the other fields must match exactly. With it
    // ticked, AB as the name and C in sle_2 give khxx_khmc like the literal %AB% and khxx_fzr =
    // the literal C.
    rows.setFilter(consoleFilter({
        {QStringLiteral("ywyxx_ywymc"), ddlb_1->text()},
        {QStringLiteral("khxx_khmc"), sle_1->text(), cbx_1->isChecked()},
        {QStringLiteral("khxx_fzr"), sle_2->text()},
        {QStringLiteral("khxx_sh"), sle_3->text()},
        {QStringLiteral("khxx_dz"), sle_4->text()},
    }));
    rows.filter();
}

void w_cx_khxx::dw_cx_khxx_clicked()
{
    const QString& object = dw_cx_khxx->eventArgs().objectName;
    // A heading is recognised by "_t" in its object name: khxx_khmc_t gives the column khxx_khmc.
    // A click on an object without it leaves the order alone.
    const qsizetype heading = object.indexOf(QLatin1String("_t"));
    if (heading < 0)
        return;
    const QString column = object.left(heading);
    QString direction = QStringLiteral("A");
    // Clicks on one heading alternate: the first sorts A and sets click_time to 1, the second
    // finds 1, sorts D and sets 0, the third sorts A again. Another heading starts with A whatever
    // click_time holds.
    if (column == pre_col && click_time != 0) {
        direction = QStringLiteral("D");
        click_time = 0;
    } else {
        click_time = 1;
    }
    // Stored only after the comparison above, which needs the column of the previous click.
    pre_col = column;
    dw_cx_khxx->store()->setSort(column + u' ' + direction);
    dw_cx_khxx->store()->sort();
}

} // namespace masterdata
