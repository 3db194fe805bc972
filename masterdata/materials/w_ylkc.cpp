/*
 * Lists material stock as of the date in em_1 and lets sle_1 narrow the rows by name. The
 * constructor lays out the controls; open() then sets today's date, ties the name box to the list,
 * attaches the transaction and runs the first query. 查询 runs the same query() again with whatever
 * date em_1 then holds.
 */
#include "w_ylkc.h"

#include "common/globals/app_globals.h"
#include "common/lists/sle_filter.h"
#include "common/lists/uo_dwsort.h"
#include "common/windows/centre_on_screen.h"

#include "db/sqlca.h"
#include "list/def/program_definitions.h"
#include "list/store/list_store.h"
#include "ui/control_builder.h"
#include "ui/window_functions.h"
#include "value/clock.h"
#include "widgets/color_code.h"
#include "widgets/command_button.h"
#include "widgets/control_colors.h"
#include "widgets/edit_mask.h"
#include "widgets/group_box.h"
#include "widgets/static_text.h"

namespace masterdata {

// The clock is held by reference and asked for the date in open(), so it must live longer than the
// window.
w_ylkc::w_ylkc(const rt::Clock& clock)
    : w_autosize(rt::WindowKind::Popup)
    , m_clock(clock)
{
    setTitle(QStringLiteral("商品库存查询"));
    setResizable(true);
    setSize(2971, 1860);
    rt::widgets::applyAreaBackColor(*clientArea(), rt::widgets::colors::kButtonFace);

    rt::ControlBuilder build(*this);
    dw_1 = build.add(new common::uo_dwsort(QStringLiteral("dw_1"), {27, 24, 2900, 1440}), 10);
    dw_1->setDataObject(rt::list::programDefinitions(), QStringLiteral("d_ylkc"));
    dw_1->setHorizontalScrollBar(false);   // the list scrolls up and down only
    st_1 = build.add(new rt::widgets::StaticText(QStringLiteral("st_1"), QStringLiteral("查询日期："), {40, 1510, 300, 64}),
                     0);
    em_1 = build.add(new rt::widgets::EditMask(QStringLiteral("em_1"), QStringLiteral("yyyy.mm.dd"), {350, 1496, 420, 88}),
                     20);
    em_1->setSpin(true);
    em_1->setAutoSkip(true);
    em_1->setClock(clock);
    st_2 = build.add(new rt::widgets::StaticText(QStringLiteral("st_2"), QStringLiteral("检索（按原料名称）："),
                                                 {40, 1630, 560, 64}),
                     0);
    sle_1 = build.add(new common::sle_filter(QStringLiteral("sle_1"), {610, 1616, 600, 88}), 30);
    gb_1 = build.add(new rt::widgets::GroupBox(QStringLiteral("gb_1"), QString(), {2000, 1490, 900, 200}), 0);
    cb_1 = build.add(new rt::widgets::CommandButton(QStringLiteral("cb_1"), QStringLiteral("查询"), {2080, 1550, 330, 100}),
                     40);
    cb_2 = build.add(new rt::widgets::CommandButton(QStringLiteral("cb_2"), QStringLiteral("退出"), {2490, 1550, 330, 100}),
                     50);

    on("cb_1", "clicked", [this] { query(); });
    on("cb_2", "clicked", [this] { rt::close(this); });
}

long w_ylkc::open()
{
    w_autosize::open();
    common::centreOnScreen(*this);
    em_1->setDate(m_clock.today());
    // Ties the name box to the ylmc column of dw_1, the column its filter works on.
    sle_1->initdw(dw_1, QStringLiteral("ylmc"));
    // query() retrieves at once, so the transaction and the date above have to be set before it.
    dw_1->setTransaction(&rt::sqlca());
    query();
    return 0;
}

void w_ylkc::query()
{
    const QDate day = em_1->date();
    // The notice stays up while the retrieval runs and is closed after it.
    rt::openWithParm(QStringLiteral("w_message"), QStringLiteral("查询中....."));
    // The arguments go by position: date, then company code. The date is passed as midnight, so 5
    // March 2024 becomes 2024-03-05 00:00; an invalid date is passed as an empty rt::Value
    // instead.
    dw_1->store()->retrieve({day.isValid() ? rt::Value(QDateTime(day, QTime(0, 0))) : rt::Value(),
                             common::globals().ugsdm});
    // The notice is looked up by name because no pointer to it was kept; if it is no longer open,
    // there is nothing to close.
    if (rt::Window* notice = rt::findWindow(QStringLiteral("w_message")))
        rt::close(notice);
}

} // namespace masterdata
