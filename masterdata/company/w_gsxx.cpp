#include "w_gsxx.h"

#include "masterdata/keyed/store_writes.h"

#include "chrome/statusbar/frame_status_panels.h"
#include "chrome/statusbar/uo_pfc_statusbar.h"
#include "common/globals/app_globals.h"
#include "common/globals/global_text.h"
#include "common/windows/centre_on_screen.h"

#include "db/sqlca.h"
#include "list/def/program_definitions.h"
#include "list/store/list_store.h"
#include "list/views/list_control.h"
#include "ui/control_builder.h"
#include "ui/keys.h"
#include "ui/message_box.h"
#include "ui/window_functions.h"
#include "widgets/color_code.h"
#include "widgets/command_button.h"
#include "widgets/control_colors.h"
#include "widgets/picture_control.h"
#include "widgets/static_text.h"

#include <QApplication>
#include <QKeyEvent>

namespace masterdata {

namespace {

// Printed under sales documents when the company keeps no first footer line.
const QString kReminder = QStringLiteral(
    "温馨提醒：“客户请收到货后认真核对型号数量颜色，如有差异请在12小时内致电我司， 逾期不予受理。谢谢！");

} // namespace

w_gsxx::w_gsxx()
    : Window(rt::WindowKind::Popup)
{
    setTitle(QStringLiteral("公司信息"));
    setMaximizeBox(false);
    setResizable(false);
    setSize(2853, 1560);
    rt::widgets::applyAreaBackColor(*clientArea(), rt::widgets::colors::kButtonFace);

    rt::ControlBuilder build(*this);
    dw_1 = build.add(new rt::list::ListControl(QStringLiteral("dw_1"), {37, 24, 2779, 1220}), 20);
    dw_1->setDataObject(rt::list::programDefinitions(), QStringLiteral("d_dwsz"));
    // The one row fits the control: no sideways bar, which would bring a vertical one with it
    // and cover the fields' right edge.
    dw_1->setHorizontalScrollBar(false);
    p_1 = build.add(new rt::widgets::PictureControl(QStringLiteral("p_1"), QStringLiteral("Help!"), {60, 1300, 110, 96}));
    st_2 = build.add(new rt::widgets::StaticText(QStringLiteral("st_2"), QStringLiteral("在打印输出时会用到你所输入的公司信息。"),
                                                 {190, 1316, 1400, 64}));
    cb_1 = build.add(new rt::widgets::CommandButton(QStringLiteral("cb_1"), QStringLiteral("确定[&C]"),
                                                    {1966, 1296, 361, 100}),
                     30);
    cb_2 = build.add(new rt::widgets::CommandButton(QStringLiteral("cb_2"), QStringLiteral("退出[&W]"),
                                                    {2382, 1296, 361, 100}),
                     40);
    setCancelButton(QStringLiteral("cb_2"));
    cb_1->installEventFilter(this);

    on("cb_1", "clicked", [this] { cb_1_clicked(); });
    on("cb_2", "clicked", [this] { rt::close(this); });
    on("dw_1", "key_enter", [this] { return dw_1_key_enter(); });
}

long w_gsxx::open()
{
    common::centreOnScreen(*this);
    dw_1->setTransaction(&rt::sqlca());
    dw_1->store()->retrieve();
    dw_1->setFocus();
    return 0;
}

bool w_gsxx::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != cb_1 || event->type() != QEvent::KeyPress || static_cast<QKeyEvent*>(event)->isAutoRepeat())
        return Window::eventFilter(watched, event);
    const int key = static_cast<QKeyEvent*>(event)->key();
    // Esc belongs to the cancel button wherever the focus stands: it leaves without saving.
    if (key == Qt::Key_Escape)
        return Window::eventFilter(watched, event);
    triggerEvent(QStringLiteral("cb_1"), QStringLiteral("clicked"));
    // The keys that press a button would run OK a second time; any other key goes on (Tab
    // still moves the focus).
    return key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space;
}

long w_gsxx::dw_1_key_enter()
{
    // Enter moves to the next field as Tab does, and never saves.
    if (QWidget* focus = QApplication::focusWidget())
        rt::typeKeyIn(focus, Qt::Key_Tab);
    return 1;
}

void w_gsxx::cb_1_clicked()
{
    dw_1->acceptTextOrRevert();
    // Only a stored row reaches the globals and the status bar: after a refused save they would
    // print and show a company the database does not hold, and the next log-in would undo it.
    if (writeTellAndLog(*dw_1->store(), QStringLiteral("提示框"), QStringLiteral("存盘成功!"), QStringLiteral("存盘失败!"),
                        QStringLiteral("公司信息"), FailureLog::Plain))
        takeSavedValues();
}

void w_gsxx::takeSavedValues()
{
    const rt::list::ListStore& store = *dw_1->store();
    if (store.rowCount() < 1)
        return;
    common::AppGlobals& g = common::globals();
    g.ugsmc = common::globalText(store.item(1, u"dwmc"));
    g.ugsdz = common::globalText(store.item(1, u"dwdz"));
    g.ugsyb = common::globalText(store.item(1, u"dwyb"));
    g.ulxdh = common::globalText(store.item(1, u"lxdh"));
    g.uyw1 = common::globalText(store.item(1, u"yw1"));
    g.uyw2 = common::globalText(store.item(1, u"yw2"));
    g.uyw3 = common::globalText(store.item(1, u"yw3"));
    if (g.uyw1.isNull())
        g.uyw1 = kReminder;
    if (rt::Window* frame = rt::findWindow(QStringLiteral("w_main")))
        if (auto* bar = frame->control<chrome::uo_pfc_statusbar>(QStringLiteral("uo_statusbar_driver")))
            bar->of_settext(1, chrome::companyPanelText(g.ugsmc));
}

} // namespace masterdata
