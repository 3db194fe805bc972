/*
 * Sums the chosen month's production per product class over the ticked warehouses and shows it in
 * the common preview. The constructor builds the controls and binds the buttons, open() loads the
 * warehouse list, and summarise() does the rest in one pass: read the ticks, refill t_scbb_flhz,
 * open w_preview. The figures travel through that table and not in the preview record, so the fill
 * must succeed first.
 */
#include "w_cpflhz.h"

#include "class_summary_fill.h"
#include "ticked_warehouses.h"

#include "common/globals/app_globals.h"
#include "common/lists/uo_dwsort.h"
#include "common/preview/st_preview.h"

#include "db/sqlca.h"
#include "list/def/program_definitions.h"
#include "list/store/list_store.h"
#include "ui/control_builder.h"
#include "ui/message_box.h"
#include "ui/window_functions.h"
#include "widgets/command_button.h"
#include "widgets/edit_mask.h"
#include "widgets/static_text.h"

#include <any>

namespace production {

w_cpflhz::w_cpflhz()
{
    setTitle(QStringLiteral("产品分类汇总(按仓库)"));
    setResizable(true);
    setSize(1800, 1500);
    rt::ControlBuilder build(*this);
    st_1 = build.add(new rt::widgets::StaticText(QStringLiteral("st_1"), QStringLiteral("日期："), {50, 80, 200, 64}));
    em_1 = build.add(new rt::widgets::EditMask(QStringLiteral("em_1"), QStringLiteral("yyyy年mm月"), {260, 68, 500, 88}), 10);
    st_2 = build.add(new rt::widgets::StaticText(QStringLiteral("st_2"), QStringLiteral("仓库选择："), {50, 200, 347, 64}));
    dw_1 = build.add(new common::uo_dwsort(QStringLiteral("dw_1"), {50, 280, 1650, 900}), 20);
    cb_1 = build.add(new rt::widgets::CommandButton(QStringLiteral("cb_1"), QStringLiteral("确定[&O]"), {900, 1240, 347, 100}), 30);
    cb_2 = build.add(new rt::widgets::CommandButton(QStringLiteral("cb_2"), QStringLiteral("退出[&E]"), {1300, 1240, 347, 100}), 40);
    em_1->setSpin(true);
    dw_1->setDataObject(rt::list::programDefinitions(), QStringLiteral("d_sel_ck"));
    on("cb_1", "clicked", [this] { summarise(); });
    on("cb_2", "clicked", [this] { rt::close(this); });
}

long w_cpflhz::open()
{
    w_autosize::open();
    f_center();
    em_1->setDate(common::globals().unyr);
    // retrieve() reads through this transaction, so it has to be set before.
    dw_1->setTransaction(&rt::sqlca());
    dw_1->store()->retrieve();
    return 0;
}

void w_cpflhz::summarise()
{
    const TickedWarehouses ticked = TickedWarehouses::of(*dw_1->store());
    if (ticked.tooMany()) {
        TickedWarehouses::refuse();
        return;
    }
    rt::openWithParm(QStringLiteral("w_message"), QStringLiteral("数据汇总....."));
    QString error;
    // The ticked warehouses go in as a single group, so their production is summed together and
    // the other three groups stay null. With ToDate the year rows stop at the chosen month: for
    // 202405 they cover 202401 to 202405.
    const bool filled = fillClassSummary(rt::sqlca(), em_1->date().toString(QStringLiteral("yyyyMM")),
                                         {SummaryGroup{ticked.names, ticked.codes}}, SummaryYear::ToDate, &error);
    // The notice is found by name, as no pointer to it is held here, and goes away on success and
    // failure alike before anything else opens.
    if (rt::Window* notice = rt::findWindow(QStringLiteral("w_message")))
        rt::close(notice);
    // A refused fill is told and not printed: the emptied or half filled table would stand
    // as the month's summary.
    if (!filled) {
        rt::messageBox(QStringLiteral("提示"), QStringLiteral("数据汇总失败!\n") + error, rt::MessageIcon::StopSign);
        return;
    }
    common::st_preview record;
    record.bz = -101;
    record.s_dataname = QStringLiteral("d_scbb_flhz_fck");
    record.text[1] = common::globals().ugsmc + QStringLiteral("生产月报");
    rt::openWithParm(QStringLiteral("w_preview"), std::any(record));
}

} // namespace production
