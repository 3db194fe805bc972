/*
 * Shows the concrete quota prices and prints them. open picks the layout for the working month,
 * reads the rows once and writes the month into the heading; the radio buttons then only filter
 * the rows in memory. Printing passes the list on display, with the layout name and month, to the
 * common preview window.
 */
#include "w_report_dejg.h"

#include "common/globals/app_globals.h"
#include "common/preview/st_preview.h"
#include "common/windows/centre_on_screen.h"

#include "db/sqlca.h"
#include "list/def/program_definitions.h"
#include "list/instance/list_instance.h"
#include "list/store/list_store.h"
#include "list/views/list_control.h"
#include "ui/control_builder.h"
#include "ui/unit_geometry.h"
#include "ui/window_functions.h"
#include "widgets/color_code.h"
#include "widgets/command_button.h"
#include "widgets/control_colors.h"
#include "widgets/group_box.h"
#include "widgets/radio_button.h"

#include <any>

namespace production {
namespace {

QString workingMonth()
{
    return common::globals().unyr.toString(QStringLiteral("yyyy年MM月"));
}

} // namespace

// Six-digit year and month text sorts like the dates themselves, so a string comparison is enough:
// 200503 still gives the older layout, 200504 the newer one. An invalid working date formats as
// empty text, which sorts first and gives the older layout.
QString w_report_dejg::layoutName()
{
    return common::globals().unyr.toString(QStringLiteral("yyyyMM")) > u"200503" ? QStringLiteral("d_dejg_print_2005")
                                                                                 : QStringLiteral("d_dejg_print");
}

w_report_dejg::w_report_dejg()
    : Window(rt::WindowKind::Main)
{
    setTitle(QStringLiteral("混凝土定额价格表打印"));
    setResizable(true);
    setSize(4000, 2300);
    rt::widgets::applyAreaBackColor(*clientArea(), rt::widgets::colors::kButtonFace);
    rt::ControlBuilder build(*this);
    gb_1 = build.add(new rt::widgets::GroupBox(QStringLiteral("gb_1"), QString(), {37, 8, 2200, 160}));
    rb_1 = build.add(new rt::widgets::RadioButton(QStringLiteral("rb_1"), QStringLiteral("全部"), {80, 64, 300, 72}), 10);
    rb_2 = build.add(new rt::widgets::RadioButton(QStringLiteral("rb_2"), QStringLiteral("非泵送砼"), {420, 64, 400, 72}), 20);
    rb_3 = build.add(new rt::widgets::RadioButton(QStringLiteral("rb_3"), QStringLiteral("泵送砼"), {860, 64, 400, 72}), 30);
    rb_4 = build.add(new rt::widgets::RadioButton(QStringLiteral("rb_4"), QStringLiteral("水下砼和道路砼"), {1300, 64, 600, 72}), 40);
    cb_3 = build.add(new rt::widgets::CommandButton(QStringLiteral("cb_3"), QStringLiteral("打印"), {2400, 56, 330, 96}), 50);
    cb_2 = build.add(new rt::widgets::CommandButton(QStringLiteral("cb_2"), QStringLiteral("退出"), {2800, 56, 330, 96}), 60);
    dw_1 = build.add(new rt::list::ListControl(QStringLiteral("dw_1"), {37, 190, 3900, 2000}), 70);
    gb_1->lower();
    rb_1->setChecked(true);
    dw_1->setDataObject(rt::list::programDefinitions(), QStringLiteral("d_dejg_print"));

    // Only 全部 asks for a sort; the class buttons just set a filter on lb.
    on("rb_1", "clicked", [this] { narrow(QString(), true); });
    on("rb_2", "clicked", [this] { narrow(QStringLiteral("lb='非泵送砼'"), false); });
    on("rb_3", "clicked", [this] { narrow(QStringLiteral("lb='泵送砼'"), false); });
    // This button covers two classes, so a row passes if lb is either one.
    on("rb_4", "clicked", [this] { narrow(QStringLiteral("lb='水下砼' or lb='道路砼'"), false); });
    on("cb_3", "clicked", [this] { print(); });
    on("cb_2", "clicked", [this] { rt::close(this); });
}

long w_report_dejg::open()
{
    common::centreOnScreen(*this);
    // The constructor has already set the older layout, so it is replaced only when the month
    // calls for the other. This comes before the read, which must fill the definition that stays
    // on display.
    if (layoutName() != u"d_dejg_print")
        dw_1->setDataObject(rt::list::programDefinitions(), layoutName());
    dw_1->setTransaction(&rt::sqlca());
    dw_1->store()->retrieve();
    // The heading month is written into the instance of the final layout; for March 2005 it reads
    // 2005年03月.
    if (rt::list::ListInstance* shown = dw_1->instance())
        shown->setObjectProperty(QStringLiteral("t_2"), QStringLiteral("text"), rt::Value(workingMonth()));
    return 0;
}

long w_report_dejg::resize(unsigned long sizeType, int newWidth, int newHeight)
{
    Window::resize(sizeType, newWidth, newHeight);
    const rt::UnitRect list = rt::layout::geometry(dw_1);
    rt::layout::setWidth(dw_1, newWidth - 80);
    // With the list at y 190, a new height of 2300 leaves 2300 - 190 - 150 = 1960 for it.
    rt::layout::setHeight(dw_1, newHeight - list.y - 150);
    return 0;
}

void w_report_dejg::narrow(const QString& filter, bool sort)
{
    rt::list::ListStore& rows = *dw_1->store();
    // Each call replaces the previous filter rather than adding to it, so the buttons can be
    // clicked in any order. An empty filter brings back all rows.
    rows.setFilter(filter);
    rows.filter();
    if (sort) {
        rows.setSort(QStringLiteral("lb,scbh"));
        rows.sort();
    }
}

void w_report_dejg::print()
{
    common::st_preview record;
    record.bz = 2;
    record.d_dataname = dw_1->instance();
    // The name is worked out again here, so it matches the list on display as long as the working
    // month is the one open saw.
    record.s_dataname = layoutName();
    record.text[1] = QStringLiteral("商品混凝土主要财料预算定额及价格信息表");
    record.text[2] = workingMonth();
    rt::openWithParm(QStringLiteral("w_preview"), std::any(record));
}

} // namespace production
