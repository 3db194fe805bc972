#include "w_main.h"

#include "f_insertkh.h"
#include "f_update.h"
#include "f_ver.h"
#include "schema_files.h"

#include "app/menu/help_links.h"
#include "app/menu/m_main.h"
#include "chrome/statusbar/frame_status_panels.h"
#include "chrome/statusbar/uo_pfc_statusbar.h"
#include "chrome/toolbar/uo_toolbar.h"
#include "common/globals/app_globals.h"
#include "common/rights/gf_menu_rights.h"
#include "common/rights/menu_item_tree.h"
#include "common/windows/centre_on_screen.h"

#include "db/failure_cause.h"
#include "db/sqlca.h"
#include "ui/control_builder.h"
#include "ui/menu_bar_view.h"
#include "ui/message.h"
#include "ui/message_box.h"
#include "ui/unit_geometry.h"
#include "ui/window_functions.h"
#include "widgets/picture_control.h"

#include <QDate>
#include <QDateTime>
#include <QMdiArea>
#include <QMenuBar>
#include <QPalette>

namespace app {

namespace {

const QString kSalesPage = QStringLiteral("w_display_xs");

QString noticePanelText()
{
    QString address = helpLinkAddress(kWebSiteLink);
    return QStringLiteral("Velora软件【") + address + QStringLiteral("】");
}

} // namespace

w_main::w_main()
    : m_menu(std::make_unique<m_main>())
{
    setTitle(QStringLiteral("VeloradazovediV3"));
    setSize(6021, 2284);
    setWindowState(rt::WindowState::Maximized);
    // The resize event places the sheet area itself.
    setSheetAreaFillsClient(false);
    QPalette background = clientArea()->palette();
    background.setColor(QPalette::Window, QColor(241, 240, 238));
    clientArea()->setPalette(background);
    clientArea()->setAutoFillBackground(true);
    mdiArea()->setBackground(QColor(255, 255, 255));

    m_menuBar = new QMenuBar;
    setMenuBar(m_menuBar);
    m_menuView = new rt::MenuBarView(m_menu.get(), m_menuBar);
    leaveAltEToTheRepairDropDown();

    rt::ControlBuilder build(*this);
    dw_3 = build.add(new uo_saptree(QStringLiteral("dw_3"), {14, 556, 864, 1328}), 30);
    dw_3->setVScrollBar(false);
    // The tool bar places its buttons beside itself on the client area.
    uo_toolbar_driver = new chrome::uo_toolbar(clientArea());
    uo_toolbar_driver->setObjectName(QStringLiteral("uo_toolbar_driver"));
    rt::layout::setGeometry(uo_toolbar_driver, {0, 0, 5001, 180});
    p_1 = build.add(new rt::widgets::PictureControl(QStringLiteral("p_1"), QStringLiteral("res\\new.jpg"),
                                                    {14, 232, 5975, 256}));
    p_2 = build.add(new rt::widgets::PictureControl(QStringLiteral("p_2"), QStringLiteral("res\\logo2.jpg"),
                                                    {1861, 1264, 631, 144}));
    for (rt::widgets::PictureControl* picture : {p_1, p_2}) {
        picture->setOriginalSize(true);
        picture->setEnabled(false);
        picture->raise();
    }
    static_cast<QWidget*>(dw_3)->raise();
    uo_statusbar_driver = new chrome::uo_pfc_statusbar(clientArea());
    uo_statusbar_driver->setObjectName(QStringLiteral("uo_statusbar_driver"));
    uo_statusbar_driver->raise();

    registerTemplateEvents();
}

w_main::~w_main() = default;

void w_main::wf_setmicrohelp(const QString&) {}

// Alt+E is both the access key of "维修管理[&E]" and the shortcut of 退出; as two shortcuts of
// one key neither would act. The key opens the drop-down, as every Alt+letter of the bar
// does; 退出 keeps its code and caption and is reached from its menu entry and button.
void w_main::leaveAltEToTheRepairDropDown()
{
    rt::MenuItem* exitEntry = m_menu->find(QStringLiteral("退出"));
    QAction* exitAction = m_menuView->action(exitEntry);
    if (!exitAction)
        return;
    exitAction->setShortcut({});
    // The view applies the item's shortcut again on every change of the item.
    connect(exitEntry, &rt::MenuItem::changed, exitAction, [exitAction] { exitAction->setShortcut({}); });
}

void w_main::registerTemplateEvents()
{
    on("ue_exit", [this] { rt::close(this); });
    on("ue_add", [] { rt::open(QStringLiteral("w_main2")); });
    on("ue_del", [this] { openTestSheet(); });
    for (const char* event : {"ue_adm", "ue_close", "ue_upd", "ue_qry", "ue_pro", "ue_prn", "ue_can"})
        on(QString::fromLatin1(event), [] {});
}

long w_main::open()
{
    // Shown maximised; this is its place whenever it is restored.
    common::centreOnScreen(*this);
    setTimer(60);
    prepareDatabase();
    common::MenuItemTree rights(*m_menu);
    common::gf_menu_rights(rights);
    buildToolbar();
    inv_supermenu.menustyle = chrome::nvo_supermenu_class::style_gradient;
    inv_supermenu.of_registerwindow(this);
    enableAlwaysAvailableEntries();
    setUpStatusBar();
    openFirstPage();
    common::globals().unyr = QDate::currentDate();
    markCurrentPage();
    const QString& company = common::globals().ugsmc;
    if (!company.isNull() && company.trimmed().isEmpty())
        rt::open(QStringLiteral("w_gsxx"));
    return 0;
}

void w_main::prepareDatabase()
{
    rt::Transaction& sqlca = rt::sqlca();
    // The version lives in the row "zzsys", so that row must exist before the check.
    f_insertkh(sqlca, QStringLiteral("zzsys"), QStringLiteral("默认"));
    f_insertkh(sqlca, QStringLiteral("零售"), QStringLiteral("零售"));
    if (f_ver(sqlca, kSchemaVersion) != 0)
        return;
    rt::openWithParm(QStringLiteral("w_message"), QStringLiteral("版本升级中...."));
    const rt::SqlStatus upgraded = f_update(sqlca, kSchemaVersion, schema::files());
    if (rt::Window* notice = rt::findWindow(QStringLiteral("w_message")))
        rt::close(notice);
    // The old version stays, so the upgrade runs again at the next start.
    if (!upgraded.ok()) {
        rt::messageBox(QStringLiteral("提示"), QStringLiteral("数据库升级失败!\r\n") + rt::warnedCause(upgraded),
                       rt::MessageIcon::StopSign);
    }
}

// The tool bar's buttons take the state their entries have now, before the entries that
// every operator may use are enabled again.
void w_main::buildToolbar()
{
    uo_toolbar_driver->of_setalign(QStringLiteral("Bottom"));
    uo_toolbar_driver->of_readmenu(m_menu.get());
    uo_toolbar_driver->of_draw();
}

void w_main::enableAlwaysAvailableEntries()
{
    rt::MenuItem* system = m_menu->find(QStringLiteral("系统设置"));
    system->setEnabled(true);
    for (const char16_t* name : {u"退出", u"关于", u"帮助"})
        system->find(QString::fromUtf16(name))->setEnabled(true);
}

void w_main::setUpStatusBar()
{
    uo_statusbar_driver->of_addpanels(chrome::framePanels(common::globals().ugsmc, noticePanelText()));
    refreshClock();
}

void w_main::refreshClock()
{
    uo_statusbar_driver->of_settext(2, chrome::operatorClockText(common::globals().uname, QDateTime::currentDateTime()));
}

void w_main::openFirstPage()
{
    // The sheets are listed at the end of the eighth drop-down.
    if (QMenu* windowList = m_menuView->menu(m_menu->find(QStringLiteral("系统设置"))))
        setHomeWindowList(windowList);
    rt::openSheet(kSalesPage, *this, rt::SheetArrangement::Layered);
}

void w_main::openTestSheet()
{
    // This sheet lists the open sheets at the end of the third drop-down instead, until the
    // next sheet opens.
    rt::openSheet(QStringLiteral("w_test"), *this, rt::SheetArrangement::Layered);
    if (QMenu* windowList = m_menuView->menu(m_menu->items().value(2)))
        attachWindowList(windowList);
}

void w_main::markCurrentPage()
{
    dw_3->markCurrentRow(uo_saptree::kCurrentRowOfSalesPage);
}

long w_main::timer()
{
    refreshClock();
    return 0;
}

long w_main::closequery()
{
    // A stale answer of an earlier dialog must not count as this one's.
    rt::message().stringParm.clear();
    rt::open(QStringLiteral("w_sjbf_tc"));
    if (rt::message().stringParm != QLatin1String("1"))
        return 1;
    rt::Transaction& sqlca = rt::sqlca();
    sqlca.call(u"p_logout", rt::SqlParams::positional({common::globals().uname}));
    sqlca.commit();
    sqlca.disconnect();
    return 0;
}

long w_main::resize(unsigned long, int, int)
{
    const int workspaceW = workspaceWidth();
    rt::layout::setWidth(p_1, workspaceW);
    rt::layout::setWidth(uo_toolbar_driver, width() - 20);
    uo_toolbar_driver->of_resize();
    uo_statusbar_driver->of_resize();
    const rt::UnitRect banner = rt::layout::geometry(p_1);
    rt::layout::setY(dw_3, banner.y + banner.height + 5);
    rt::layout::setHeight(dw_3, height() - banner.height - 510);
    // The sheet area lies right of the tree, as high as it, and ends at the frame's right
    // edge, so a page maximised in it is seen whole.
    const rt::UnitRect tree = rt::layout::geometry(dw_3);
    QMdiArea* sheets = mdiArea();
    const int sheetsX = tree.x + tree.width + 10;
    rt::layout::setGeometry(sheets, {sheetsX, tree.y, workspaceW - sheetsX, tree.height});
    if (rt::Window* sheet = activeSheet())
        sheet->setWindowState(rt::WindowState::Maximized);
    // The logo stands in the lower right corner of the sheet area.
    const rt::UnitRect area = rt::layout::geometry(sheets);
    const rt::UnitRect logo = rt::layout::geometry(p_2);
    rt::layout::move(p_2, area.x + area.width - logo.width, area.y + area.height - logo.height);
    return 0;
}

} // namespace app
