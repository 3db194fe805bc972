/*
 * Shows one month's material prices in dw_1, with em_1 holding the month that month() turns into
 * the retrieval argument. 检索 and 计算单价 both end in list(), which reads that month again through the
 * store. A cell edit sets m_changed, a successful save() clears it, and closequery() reads it to
 * decide whether to ask. The constructor builds the controls and handlers; open() supplies the
 * transaction and the month before the first retrieval.
 */
#include "w_yldj.h"

#include "business_month.h"
#include "f_getyldj.h"

#include "masterdata/keyed/store_writes.h"

#include "common/globals/app_globals.h"
#include "common/lists/uo_dwsort.h"
#include "common/log/f_log.h"
#include "common/maintenance/grid_rows.h"
#include "common/windows/centre_on_screen.h"

#include "db/failure_cause.h"
#include "db/sqlca.h"
#include "list/def/program_definitions.h"
#include "list/store/list_store.h"
#include "ui/control_builder.h"
#include "ui/message_box.h"
#include "ui/window_functions.h"
#include "value/clock.h"
#include "widgets/color_code.h"
#include "widgets/command_button.h"
#include "widgets/control_colors.h"
#include "widgets/edit_mask.h"
#include "widgets/font_faces.h"
#include "widgets/group_box.h"
#include "widgets/static_text.h"

namespace masterdata {

namespace {

const QString kBox = QStringLiteral("提示框");

} // namespace

// The clock is kept by reference and read in open(), so it has to outlive the window.
w_yldj::w_yldj(const rt::Clock& clock)
    : w_autosize(rt::WindowKind::Main)
    , m_clock(clock)
{
    setTitle(QStringLiteral("原料加权平均单价"));
    setResizable(true);
    setSize(2638, 1768);
    lowerTopLine(84);
    rt::widgets::applyAreaBackColor(*clientArea(), rt::widgets::colors::kButtonFace);

    rt::ControlBuilder build(*this);
    st_1 = build.add(new rt::widgets::StaticText(QStringLiteral("st_1"), QStringLiteral("原料加权平均单价"),
                                                 {900, 24, 800, 90}),
                     0);
    st_1->setFont(rt::widgets::systemFont({QStringLiteral("Arial"), 12, 700}));
    dw_1 = build.add(new common::uo_dwsort(QStringLiteral("dw_1"), {27, 130, 2560, 1260}), 10);
    dw_1->setDataObject(rt::list::programDefinitions(), QStringLiteral("d_yldj"));
    dw_1->setHorizontalScrollBar(false);   // the list scrolls up and down only
    em_1 = build.add(new rt::widgets::EditMask(QStringLiteral("em_1"), QStringLiteral("yyyy年mm月"), {40, 1470, 420, 88}),
                     20);
    em_1->setSpin(true);
    em_1->setAutoSkip(true);
    em_1->setClock(clock);
    cb_1 = build.add(new rt::widgets::CommandButton(QStringLiteral("cb_1"), QStringLiteral("检索"), {490, 1464, 300, 100}),
                     30);
    gb_1 = build.add(new rt::widgets::GroupBox(QStringLiteral("gb_1"), QString(), {1380, 1410, 1200, 200}), 0);
    const auto button = [&](const char* name, const char* caption, int x, int tabOrder) {
        return build.add(new rt::widgets::CommandButton(QString::fromLatin1(name), QString::fromUtf8(caption),
                                                        {x, 1464, 330, 100}),
                         tabOrder);
    };
    cb_2 = button("cb_2", "计算单价", 1430, 40);
    cb_3 = button("cb_3", "保存", 1810, 50);
    cb_4 = button("cb_4", "退出", 2190, 60);

    on("cb_1", "clicked", [this] { list(); });
    // The computation runs before the list is read again, so the rows shown are those left after
    // it, for the same month.
    on("cb_2", "clicked", [this] {
        f_getyldj(month());
        list();
    });
    on("cb_3", "clicked", [this] { save(); });
    on("cb_4", "clicked", [this] { rt::close(this); });
    on("dw_1", "itemchanged", [this] {
        m_changed = true;
        return 0L;
    });
}

long w_yldj::open()
{
    w_autosize::open();
    common::centreOnScreen(*this);
    // Both the transaction and the month must be in place before list(), which retrieves through
    // the one and passes the other.
    dw_1->setTransaction(&rt::sqlca());
    em_1->setDate(lastBusinessMonth(m_clock.today()));
    list();
    return 0;
}

// Qt writes the month as capital MM, whereas the edit mask uses mm. March 2024 gives "202403"; an
// invalid date gives an empty string.
QString w_yldj::month() const
{
    return em_1->date().toString(QStringLiteral("yyyyMM"));
}

void w_yldj::list()
{
    dw_1->store()->retrieve({month()});
}

bool w_yldj::save()
{
    // Text still being typed in a cell is settled first, so that the write includes it.
    dw_1->acceptTextOrRevert();
    // Declared ahead of the write so that it is in scope during the write and the failure message
    // that follows.
    const rt::CauseToldBySave toldHere;
    const QString& operatorName = common::globals().uname;
    if (!common::writeAndCommit(*dw_1->store(), rt::sqlca())) {
        tellWriteFailure(kBox, QStringLiteral("存盘失败!"));
        common::f_log(rt::sqlca(), operatorName, QStringLiteral("原料价格信息维护失败") + common::globals().errtext);
        return false;
    }
    rt::messageBox(kBox, QStringLiteral("存盘成功!"));
    // A failed write returns before this point, so the mark stays set and closing asks again.
    m_changed = false;
    common::f_log(rt::sqlca(), operatorName, QStringLiteral("原料单价信息维护成功"));
    return true;
}

long w_yldj::closequery()
{
    // Settling the open cell comes before the test of m_changed, so that a last edit not yet
    // accepted can still count as a change.
    dw_1->acceptTextOrRevert();
    if (!m_changed)
        return 0;
    // An answer of 1 is OK and goes on to save(); any other answer returns 0, which lets the
    // window close without writing the edits.
    if (rt::messageBox(QStringLiteral("提示:"), QStringLiteral("数据已修改,现在是否保存?"), rt::MessageIcon::Question,
                       rt::MessageButtons::OKCancel)
        != 1)
        return 0;
    return save() ? 0 : 1;   // a refused save keeps the window open with the rows
}

} // namespace masterdata
