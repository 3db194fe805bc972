// The frame from its opening to its close: the first sheet, the rights on the menu, the
// status bar, the shortcut keys, the company question, and the close through w_sjbf_tc.
#include "frame_fixture.h"

#include "app/menu/m_main.h"
#include "app/navigation/uo_saptree.h"
#include "app/w_main.h"

#include "chrome/statusbar/uo_pfc_statusbar.h"
#include "chrome/toolbar/uo_toolbar.h"
#include "chrome/toolbar/uo_toolbar_button.h"
#include "widgets/picture_control.h"
#include "common/globals/app_globals.h"

#include "db/sqlca.h"
#include "ui/menu_bar_view.h"
#include "ui/message.h"
#include "ui/open_windows.h"
#include "ui/window_functions.h"

#include <QAction>
#include <QApplication>
#include <QDate>
#include <QDir>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using frame_tests::FrameTest;

// The tool-bar buttons as "caption|tooltip", with "(off)" after a disabled one.
QStringList toolbarButtons(const app::w_main& frame)
{
    QStringList buttons;
    // Empty slots are skipped, so a position in the result is not necessarily a slot number in
    // iuo_buttons.
    for (const auto& button : frame.uo_toolbar_driver->iuo_buttons)
        if (button)
            buttons << button->buttontext + QLatin1Char('|') + button->tooltip +
                           (button->enabledProperty() ? QString() : QStringLiteral("(off)"));
    return buttons;
}

// Names the entries whose own flag is on, at any depth and in menu order. It does not ask whether
// the title above is enabled, so an entry out of reach under a greyed title would be listed as
// well.
QStringList enabledEntries(rt::MenuItem& menu)
{
    QStringList names;
    menu.forEachDescendant([&](rt::MenuItem& item) {
        if (!item.isSeparator() && item.isEnabled())
            names << item.name();
    });
    return names;
}

TEST_F(FrameTest, OpensWithTheSalesPageAsItsOnlySheetTodayAsWorkingDateAndTheStatusPanels)
{
    app::w_main* frame = openFrame();
    ASSERT_NE(frame, nullptr);
    ASSERT_EQ(frame->sheets().size(), 1);
    EXPECT_EQ(frame->sheets()[0]->className(), QStringLiteral("w_display_xs"));
    EXPECT_EQ(common::globals().unyr, QDate::currentDate());
    EXPECT_EQ(frame->title(), QStringLiteral("VeloradazovediV3"));
    const chrome::uo_pfc_statusbar& status = *frame->uo_statusbar_driver;
    EXPECT_EQ(status.shownText(1), QStringLiteral("【海湾通讯】"));
    EXPECT_TRUE(status.shownText(2).startsWith(QStringLiteral("操作者：收银员     |") +
                                               QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"))))
        << status.shownText(2).toStdString();
    EXPECT_TRUE(status.shownText(3).startsWith(QStringLiteral("Velora软件【")));
    // The fixture's company name is not blank, so opening the frame must not ask for the company.
    EXPECT_EQ(openCount(QStringLiteral("w_gsxx")), 0);
    // The open sheets are listed at the end of the system drop-down.
    const QMenu* system = frame->menuView().menu(frame->menu().find(QStringLiteral("系统设置")));
    ASSERT_NE(system, nullptr);
    // With one sheet open, the last entry of the drop-down is that sheet, ticked because it is the
    // active one.
    EXPECT_TRUE(system->actions().last()->isChecked());
}

TEST_F(FrameTest, EveryResizeMaximisesThePageAgainBesideTheTree)
{
    app::w_main* frame = openFrame();
    ASSERT_NE(frame, nullptr);
    rt::Window* page = frame->activeSheet();
    ASSERT_NE(page, nullptr);
    // The page is taken out of the maximised state first; otherwise the check after the resize
    // would pass even if the resize did nothing to it.
    page->setWindowState(rt::WindowState::Normal);
    QWidget* shown = frame->widget()->window();
    shown->showNormal();
    shown->resize(1000, 700);
    QApplication::processEvents();
    EXPECT_EQ(page->windowState(), rt::WindowState::Maximized);
    const QRect tree = frame->dw_3->geometry();
    const QRect sheets = frame->mdiArea()->geometry();
    // QRect::right() is the last column inside the rectangle, so a strict comparison means no
    // overlap: a tree at 0 with width 200 has right() 199, and a sheet area starting at 200
    // passes.
    EXPECT_GT(sheets.left(), tree.right());
    EXPECT_EQ(sheets.top(), tree.top());
    EXPECT_EQ(sheets.height(), tree.height());
    EXPECT_LE(sheets.right(), frame->clientArea()->width()) << "the sheet area ends at the frame's edge";
}

// The logo stands in the lower right corner of the sheet area as it is seen, however the
// frame is dragged.
TEST_F(FrameTest, TheLogoStandsInTheLowerRightCornerOfTheSheetArea)
{
    app::w_main* frame = openFrame();
    ASSERT_NE(frame, nullptr);
    QWidget* shown = frame->widget()->window();
    shown->showNormal();
    // The frame grows from 1000 to 1440 and then shrinks to 900, so the logo has to follow the
    // corner in both directions.
    for (const QSize size : {QSize(1000, 700), QSize(1440, 900), QSize(900, 560)}) {
        shown->resize(size);
        QApplication::processEvents();
        const QRect sheets = frame->mdiArea()->geometry();
        const QRect logo = frame->p_2->geometry();
        // geometry() is relative to the parent widget; the corner comparisons below mean something
        // only while logo and sheet area share one parent.
        EXPECT_EQ(frame->p_2->parentWidget(), frame->mdiArea()->parentWidget());
        EXPECT_NEAR(logo.right(), sheets.right(), 1) << size.width();
        EXPECT_NEAR(logo.bottom(), sheets.bottom(), 1) << size.height();
        EXPECT_TRUE(frame->p_2->isVisible());
    }
}

// The test sheet lists the open sheets under the third drop-down of the bar, and 系统设置
// lists them no more.
TEST_F(FrameTest, TheTestSheetListsTheOpenSheetsUnderTheThirdDropDown)
{
    app::w_main* frame = openFrame();
    ASSERT_NE(frame, nullptr);
    // This event opens the test sheet, which joins the sales page already open.
    frame->triggerEvent(QStringLiteral("ue_del"));
    ASSERT_EQ(openCount(QStringLiteral("w_test")), 1);
    // Picks the sheet entries out of a drop-down by two marks, checkable and a text starting with
    // an ampersand, and appends "*" to the ticked one. The ordinary entries of the menu have to be
    // left out, or the counts below would include them.
    const auto listed = [&](const QMenu* menu) {
        QStringList sheets;
        for (const QAction* action : menu->actions())
            if (action->isCheckable() && action->text().startsWith(u'&'))
                sheets << action->text() + (action->isChecked() ? QStringLiteral("*") : QString());
        return sheets;
    };
    // The index is zero-based, so 2 is the third title of the bar.
    const QMenu* third = frame->menuView().menu(frame->menu().items().at(2));
    const QMenu* system = frame->menuView().menu(frame->menu().find(QStringLiteral("系统设置")));
    ASSERT_NE(third, nullptr);
    ASSERT_NE(system, nullptr);
    // Two entries: the sales page opened with the frame, and the test sheet.
    EXPECT_EQ(listed(third).size(), 2) << listed(third).join(u' ').toStdString();
    EXPECT_TRUE(listed(third).last().endsWith(u'*')) << "the test sheet is in front";
    EXPECT_EQ(listed(system), QStringList());

    // A page opened from the tree lists the sheets under 系统设置 again, as every page does.
    const QRect caption = frame->dw_3->objectRect(2, u"name");
    // The click has to reach the child widget lying under the caption, not the tree itself, so
    // that child is looked up and the point mapped into its own coordinates.
    QWidget* under = frame->dw_3->childAt(caption.center());
    ASSERT_NE(under, nullptr);
    QTest::mouseClick(under, Qt::LeftButton, {}, under->mapFrom(frame->dw_3, caption.center()));
    QApplication::processEvents();
    ASSERT_EQ(openCount(QStringLiteral("w_display_c")), 1);
    EXPECT_EQ(listed(third), QStringList());
    // Three sheets have been opened by now, yet two are listed: opening a page from the tree does
    // not add to the pages already there.
    EXPECT_EQ(listed(system).size(), 2) << listed(system).join(u' ').toStdString();
    EXPECT_TRUE(listed(system).last().endsWith(u'*')) << "the page opened is in front";
}

// A wide screen: the banner runs across the whole workspace and is drawn at that width;
// the tree's rows fit it, so it shows no horizontal scroll bar.
TEST_F(FrameTest, OnAWideFrameTheBannerSpansTheWorkspaceAndTheTreeHasNoHorizontalScrollBar)
{
    app::w_main* frame = openFrame();
    ASSERT_NE(frame, nullptr);
    QWidget* shown = frame->widget()->window();
    shown->showNormal();
    for (const QSize size : {QSize(1000, 700), QSize(1440, 900)}) {
        shown->resize(size);
        QApplication::processEvents();
        // right() + 1 is the first column past the banner. Four pixels of slack are allowed: in a
        // client area 1000 wide, the banner has to reach at least 996.
        EXPECT_GE(frame->p_1->geometry().right() + 1, frame->clientArea()->width() - 4) << size.width();
        EXPECT_EQ(frame->p_1->picture().size(), frame->p_1->size()) << size.width();
    }
    // Only visibility is tested, because a scroll area may own a horizontal bar that it keeps
    // hidden.
    for (const QScrollBar* bar : frame->dw_3->findChildren<QScrollBar*>())
        if (bar->orientation() == Qt::Horizontal)
            EXPECT_FALSE(bar->isVisible());
}

TEST_F(FrameTest, WithoutRightsOnlyTheSystemDropDownWithHelpAboutAndExitIsEnabled)
{
    app::w_main* frame = openFrame();
    ASSERT_NE(frame, nullptr);
    // No rights were granted here, so these four are what the frame enables without any. The title
    // 系统设置 has to be among them, since entries under a greyed title can't be chosen.
    EXPECT_EQ(enabledEntries(frame->menu()), (QStringList{"系统设置", "帮助", "关于", "退出"}));
    QStringList enabledTitles;
    // The bar's actions are read as well as the menu items, to see that the item state reached
    // what the operator sees. The caption differs from the item name: 系统设置 is shown as 系统维护[&S].
    for (QAction* title : frame->menuBar()->actions())
        if (title->isEnabled())
            enabledTitles << title->text();
    EXPECT_EQ(enabledTitles, QStringList{QStringLiteral("系统维护[&S]")});
    // The buttons keep the state their entries had when the bar was built, before help,
    // about and exit were enabled again.
    const QStringList buttons = toolbarButtons(*frame);
    EXPECT_EQ(buttons.size(), 17);
    EXPECT_EQ(buttons.filter(QStringLiteral("(off)")).size(), buttons.size()) << buttons.join(u' ').toStdString();
}

TEST_F(FrameTest, TheToolBarShowsSeventeenButtonsInMenuOrderWithTheirTooltips)
{
    // Granted before the frame opens, because the buttons take their state while the bar is built;
    // a right missing at that moment would put "(off)" behind the button and break the comparison.
    grantEverything();
    app::w_main* frame = openFrame();
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(toolbarButtons(*frame),
              (QStringList{"经营历程|经营活动一览表", "进货查询|进货查询", "串号查询|手机串号查询", "销售查询|销售查询",
                           "销售对帐|销售对帐单", "应收,应付|应收,应付报表", "库存查询|库存查询", "维修查询|维修业务查询",
                           "资金查询|资金往来查询", "数据备份|数据备份", "帮助|帮助", "QQ客服|在线客服", "QQ群|加入QQ群",
                           "官方网站|官方网站", "淘宝店|淘宝购买", "关于|关于...", "退出|退出"}));
}

TEST_F(FrameTest, AnEntryRightWithoutItsDropDownRightLeavesTheTitleGreyed)
{
    // 销售查询 comes without its title 销售管理, while 进货单 comes with its title 进货管理. The second pair is
    // the counterpart: there the entry is reachable, and its neighbour 进货查询, not granted, stays
    // disabled.
    grant({QStringLiteral("销售查询"), QStringLiteral("进货管理"), QStringLiteral("进货单")});
    app::w_main* frame = openFrame();
    ASSERT_NE(frame, nullptr);
    rt::MenuItem& menu = frame->menu();
    EXPECT_FALSE(menu.find(QStringLiteral("销售管理"))->isEnabled());
    EXPECT_TRUE(menu.find(QStringLiteral("销售查询"))->isEnabled());
    EXPECT_FALSE(menu.find(QStringLiteral("销售查询"))->select()) << "out of reach under its greyed title";
    EXPECT_FALSE(frame->menuView().action(menu.find(QStringLiteral("销售管理")))->isEnabled());
    EXPECT_TRUE(menu.find(QStringLiteral("进货单"))->isReachable());
    EXPECT_FALSE(menu.find(QStringLiteral("进货查询"))->isEnabled());
    // A button follows its own entry's right only.
    EXPECT_EQ(toolbarButtons(*frame).filter(QStringLiteral("销售查询|")), QStringList{QStringLiteral("销售查询|销售查询")});
    // The button is found by its caption and its handler called directly. It opens the query
    // window although choosing the same entry through the menu was refused above.
    for (const auto& button : frame->uo_toolbar_driver->iuo_buttons)
        if (button && button->buttontext == QStringLiteral("销售查询"))
            button->clicked();
    EXPECT_EQ(openCount(QStringLiteral("w_cx_xs")), 1);
}

TEST_F(FrameTest, ShortcutKeysOpenTheirWindowsOnceAndNotWhenTheEntryIsDisabled)
{
    grantEverything();
    app::w_main* frame = openFrame();
    ASSERT_NE(frame, nullptr);
    QWidget* window = frame->widget()->window();
    window->activateWindow();
    QApplication::setActiveWindow(window);
    const std::pair<QKeyCombination, const char*> keys[] = {{Qt::Key_F1, "w_khxx"},
                                                            {Qt::CTRL | Qt::Key_M, "w_ywyxx"},
                                                            {Qt::Key_F2, "w_ysd"},
                                                            {Qt::Key_F3, "w_xsd"}};
    for (const auto& [key, className] : keys) {
        // The second press finds the window already open and must not add another, so the count
        // stays 1 instead of reaching 2.
        for (int press = 0; press < 2; ++press) {
            // The window opened by the previous press may have taken the activation, so the frame
            // is made active again before each key.
            QApplication::setActiveWindow(window);
            QTest::keyClick(window, key.key(), key.keyboardModifiers());
        }
        EXPECT_EQ(openCount(QString::fromLatin1(className)), 1) << className;
    }
    // Closed first, so that the count of 0 below proves the disabled entry did not open it; the
    // window left from the loop would still count as 1.
    rt::close(rt::findWindow(QStringLiteral("w_khxx")));
    frame->menu().find(QStringLiteral("往来单位信息"))->setEnabled(false);
    QApplication::setActiveWindow(window);
    QTest::keyClick(window, Qt::Key_F1);
    EXPECT_EQ(openCount(QStringLiteral("w_khxx")), 0);
}

TEST_F(FrameTest, AltEOpensTheRepairDropDownAndLeavesTheFrameOpen)
{
    grantEverything();
    app::w_main* frame = openFrame();
    ASSERT_NE(frame, nullptr);
    QWidget* window = frame->widget()->window();
    QApplication::setActiveWindow(window);
    QTest::keyClick(window, Qt::Key_E, Qt::AltModifier);
    EXPECT_EQ(QApplication::activePopupWidget(), frame->menuView().menu(frame->menu().find(QStringLiteral("维修管理"))));
    EXPECT_EQ(frame->menu().find(QStringLiteral("退出"))->shortcut(), 581);
    EXPECT_NE(rt::findWindow(QStringLiteral("w_main")), nullptr);
    // An open popup takes the keyboard and mouse for itself, so it is closed before the fixture
    // tears the frame down.
    if (QWidget* popup = QApplication::activePopupWidget())
        popup->close();
}

struct CompanyCase {
    QString name;
    bool asksForCompany;
};

// FrameTest already derives from ::testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class CompanyName : public FrameTest, public ::testing::WithParamInterface<CompanyCase> {};

TEST_P(CompanyName, ABlankNameOpensTheCompanyWindowAfterTheSalesPage)
{
    // Replaces the name that SetUp put in, and has to come before openFrame, since the question is
    // decided while the frame opens.
    common::globals().ugsmc = GetParam().name;
    ASSERT_NE(openFrame(), nullptr);
    EXPECT_EQ(openCount(QStringLiteral("w_gsxx")), GetParam().asksForCompany ? 1 : 0);
    EXPECT_EQ(openCount(QStringLiteral("w_display_xs")), 1);
}

// An empty name and one of blanks only both ask for the company. A null QString does not, although
// Qt compares it equal to an empty one, so the two must be told apart with isNull(). Blanks around
// a real name don't make it blank.
INSTANTIATE_TEST_SUITE_P(Frame, CompanyName,
                         ::testing::Values(CompanyCase{QStringLiteral(""), true}, CompanyCase{QStringLiteral("   "), true},
                                           CompanyCase{QString(), false}, CompanyCase{QStringLiteral(" 海湾 "), false}));

class Closing : public FrameTest {
protected:
    // Chooses 退出 and answers the exit dialog with `button` ("" closes it by its close box).
    void exitAnswering(const QString& button)
    {
        app::w_main* frame = openFrame();
        ASSERT_NE(frame, nullptr);
        // The answer is registered before 退出 is chosen, because the dialog is modal: by the time
        // select() returns it has to have been answered. The button name is captured by value, so
        // the handler doesn't depend on the caller's string.
        ui.modal.whenOpened(QStringLiteral("w_sjbf_tc"), [button](rt::Window& dialog) {
            if (button.isEmpty())
                dialog.widget()->window()->close();
            else
                dialog.triggerEvent(button, QStringLiteral("clicked"));
        });
        frame->menu().find(QStringLiteral("退出"))->select();
    }
};

TEST_F(Closing, ReturnOrTheDialogsCloseBoxKeepsFrameSheetsAndConnection)
{
    // Both answers run against one frame: the first round leaves it open, so openFrame in the
    // second round must hand back that frame, and the sales page is still counted once.
    for (const QString& button : {QStringLiteral("cb_2"), QString()}) {
        // An earlier dialog's answer left behind must not count as this one's.
        rt::message().stringParm = QStringLiteral("1");
        exitAnswering(button);
        EXPECT_NE(rt::findWindow(QStringLiteral("w_main")), nullptr) << button.toStdString();
        EXPECT_EQ(openCount(QStringLiteral("w_display_xs")), 1);
        EXPECT_TRUE(rt::sqlca().isConnected());
        EXPECT_TRUE(loggedOut.isEmpty());
    }
}

TEST_F(Closing, ExitLogsTheOperatorOutCommitsAndDisconnects)
{
    // The dialog's other button, cb_4, confirms the exit, where cb_2 above returns to the frame.
    exitAnswering(QStringLiteral("cb_4"));
    EXPECT_EQ(openCount(QStringLiteral("w_main")), 0);
    EXPECT_EQ(openCount(QStringLiteral("w_display_xs")), 0) << "the sheets close with the frame";
    // One name in the list shows that p_logout ran exactly once, and with the operator's name as
    // its argument.
    EXPECT_EQ(loggedOut, QStringList{QStringLiteral("收银员")});
    EXPECT_FALSE(rt::sqlca().isConnected());
}

// The frame as the operator sees it after the log-in; with FRAME_SCREENSHOT_DIR set the
// picture is kept there for a look by eye (under a virtual display, also the screen's).
TEST_F(FrameTest, TheFrameRendersWithMenuToolBarTreePageAndStatusBar)
{
    grantEverything();
    app::w_main* frame = openFrame();
    ASSERT_NE(frame, nullptr);
    QWidget* shown = frame->widget()->window();
    shown->showNormal();
    shown->resize(1280, 800);
    // Lets the pending resize and layout run, so the picture shows the frame at its new size.
    QApplication::processEvents();
    const QImage whole = shown->grab().toImage();
    EXPECT_FALSE(whole.isNull());
    const QString folder = qEnvironmentVariable("FRAME_SCREENSHOT_DIR");
    // Without the variable the test ends here, having checked only that the frame renders to a
    // picture.
    if (folder.isEmpty())
        return;
    QDir().mkpath(folder);
    whole.save(folder + QStringLiteral("/frame.png"));
    // grab() above has the widget paint itself, while this takes the pixels from the screen. A
    // platform without a real screen may give a null image, which is skipped and not counted as a
    // failure.
    const QImage onScreen = shown->screen()->grabWindow(shown->winId()).toImage();
    if (!onScreen.isNull())
        onScreen.save(folder + QStringLiteral("/frame_screen.png"));
}

} // namespace
