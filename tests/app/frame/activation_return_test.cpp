// A window opened from the frame's menu over a sale hands the activation and the keyboard
// focus back to the sale when it closes, so that the next serial scanned lands in the sale.
#include "frame_fixture.h"

#include "app/menu/m_main.h"
#include "app/w_main.h"

#include "ui/menu_bar_view.h"
#include "ui/menu_item.h"
#include "ui/window.h"
#include "ui/window_functions.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using frame_tests::FrameTest;

TEST_F(FrameTest, ReturnFromTheBankAccountsGivesTheSaleBackItsFocus)
{
    grantEverything();
    app::w_main* frame = openFrame();
    ASSERT_NE(frame, nullptr);
    QWidget* frameWindow = frame->widget()->window();
    QApplication::setActiveWindow(frameWindow);
    QTest::keyClick(frameWindow, Qt::Key_F3);
    QApplication::processEvents();
    rt::Window* sale = rt::findWindow(QStringLiteral("w_xsd"));
    ASSERT_NE(sale, nullptr);
    QWidget* saleWindow = sale->widget()->window();
    ASSERT_EQ(QApplication::activeWindow(), saleWindow);
    QWidget* saleFocus = QApplication::focusWidget();
    ASSERT_NE(saleFocus, nullptr);
    ASSERT_TRUE(sale->widget()->isAncestorOf(saleFocus));

    // A click on the frame's menu bar activates the frame; then 基础信息 → 银行帐户.
    QApplication::setActiveWindow(frameWindow);
    QTest::keyClick(frameWindow, Qt::Key_B, Qt::AltModifier);
    auto* basic = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(basic, nullptr);
    QAction* accounts = frame->menuView().action(frame->menu().find(QStringLiteral("银行帐户")));
    ASSERT_NE(accounts, nullptr);
    QTest::mouseClick(basic, Qt::LeftButton, {}, basic->actionGeometry(accounts).center());
    QApplication::processEvents();
    rt::Window* bank = rt::findWindow(QStringLiteral("w_yhzh"));
    ASSERT_NE(bank, nullptr);
    ASSERT_EQ(QApplication::activeWindow(), bank->widget()->window());

    auto* back = bank->control<QAbstractButton>(QStringLiteral("cb_4"));
    ASSERT_NE(back, nullptr);
    ASSERT_EQ(back->text(), QStringLiteral("返 回(&W)"));
    QTest::mouseClick(back, Qt::LeftButton);
    QApplication::processEvents();

    EXPECT_EQ(rt::findWindow(QStringLiteral("w_yhzh")), nullptr);
    EXPECT_EQ(QApplication::activeWindow(), saleWindow);
    EXPECT_EQ(QApplication::focusWidget(), saleFocus);
}

} // namespace
