#include "common/windows/register_common_windows.h"
#include "common/windows/w_message.h"

#include "window_place.h"

#include "ui/testing/ui_test_scope.h"
#include "ui/window_classes.h"
#include "ui/window_functions.h"
#include "widgets/static_text.h"

#include <QAction>
#include <QDialog>
#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QTimer>
#include <QTest>
#include <QVBoxLayout>

#include <ostream>

#include <gtest/gtest.h>

namespace {

class Notice : public ::testing::Test {
protected:
    void SetUp() override { common::registerCommonWindows(rt::windowClasses()); }

    common::w_message* openNotice(const QString& text)
    {
        if (rt::openWithParm(QStringLiteral("w_message"), text) != 1)
            return nullptr;
        return rt::findWindow<common::w_message>(QStringLiteral("w_message"));
    }

    rt::testing::UiTestScope ui;
};

TEST_F(Notice, ShowsTheCallersTextCentredAndTheCallerGoesOn)
{
    for (const QString& text : {QStringLiteral("正在读取数据......"), QStringLiteral("版本升级中...."), QString()}) {
        common::w_message* notice = openNotice(text);
        ASSERT_NE(notice, nullptr);
        EXPECT_TRUE(notice->isVisible());
        EXPECT_EQ(notice->st_1->text(), text);
        EXPECT_TRUE(notice->st_1->isVisible());
        EXPECT_FALSE(notice->st_2->isVisible());
        EXPECT_EQ(notice->width(), 1134);
        EXPECT_EQ(notice->height(), 108);
        EXPECT_EQ(placeOf(*notice), centredPlace(*notice));
        EXPECT_EQ(rt::close(rt::findWindow(QStringLiteral("w_message"))), 1);
        EXPECT_FALSE(rt::isValid(QStringLiteral("w_message")));
    }
}

// The caller's work follows the open at once on this thread, with no event loop between: the
// notice's text has been drawn before the open returns, or the operator sees a blank notice.
TEST_F(Notice, ItsTextIsDrawnBeforeTheCallersWorkBegins)
{
    struct PaintsOfText : QObject {
        int paints = 0;
        bool eventFilter(QObject* watched, QEvent* event) override
        {
            if (event->type() == QEvent::Paint && watched->objectName() == u"st_1")
                ++paints;
            return false;
        }
    } seen;
    qApp->installEventFilter(&seen);
    common::w_message* notice = openNotice(QStringLiteral("查询中....."));
    qApp->removeEventFilter(&seen);
    ASSERT_NE(notice, nullptr);
    EXPECT_GT(seen.paints, 0);
    EXPECT_EQ(rt::close(notice), 1);
}

TEST_F(Notice, ALongTextDoesNotGrowTheWindow)
{
    common::w_message* notice = openNotice(QString(200, QChar(u'查')));
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->width(), 1134);
    EXPECT_EQ(notice->height(), 108);
}

class NoticeKey : public Notice, public ::testing::WithParamInterface<Qt::Key> {};

TEST_P(NoticeKey, AnyKeyClosesIt)
{
    common::w_message* notice = openNotice(QStringLiteral("查询中....."));
    ASSERT_NE(notice, nullptr);
    QTest::keyClick(notice->widget(), GetParam());
    QTest::qWait(20);
    EXPECT_FALSE(rt::isValid(QStringLiteral("w_message")));
}

INSTANTIATE_TEST_SUITE_P(Keys, NoticeKey,
                         ::testing::Values(Qt::Key_Escape, Qt::Key_Return, Qt::Key_A, Qt::Key_F5));

// The window whose work the notice is shown over: it keeps the activation and the keyboard.
struct WindowBehind {
    WindowBehind()
    {
        auto* layout = new QVBoxLayout(&window);
        edit = new QLineEdit;
        layout->addWidget(edit);
        search = new QAction(&window);
        search->setShortcut(QKeySequence(Qt::ALT | Qt::Key_F));
        window.addAction(search);
        QObject::connect(search, &QAction::triggered, [this] { ++searches; });
        window.show();
        QApplication::setActiveWindow(&window);
        edit->setFocus();
    }
    QWidget window;
    QLineEdit* edit = nullptr;
    QAction* search = nullptr;
    int searches = 0;
};

struct KeyPress {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
};

void PrintTo(const KeyPress& press, std::ostream* out)
{
    *out << QKeySequence(press.key | press.modifiers).toString().toStdString();
}

class NoticeKeyBehind : public Notice, public ::testing::WithParamInterface<KeyPress> {};

// The operator cannot reach the notice, which never takes the keyboard: the key pressed in the
// window behind closes it, and goes no further, as it would have with the notice active.
TEST_P(NoticeKeyBehind, AKeyInTheWindowBehindClosesItAndStaysTheNotices)
{
    WindowBehind behind;
    ASSERT_EQ(QApplication::focusWidget(), behind.edit);
    ASSERT_NE(openNotice(QStringLiteral("查询中....")), nullptr);
    QTest::keyClick(QApplication::focusWidget(), GetParam().key, GetParam().modifiers);
    QTest::qWait(20);
    EXPECT_FALSE(rt::isValid(QStringLiteral("w_message")));
    EXPECT_EQ(QApplication::activeWindow(), &behind.window);
    EXPECT_EQ(QApplication::focusWidget(), behind.edit);
    EXPECT_EQ(behind.edit->text(), QString());
    EXPECT_EQ(behind.searches, 0);

    // Closed, the notice takes no more keys.
    QTest::keyClick(behind.edit, Qt::Key_B);
    QTest::keyClick(behind.edit, Qt::Key_F, Qt::AltModifier);
    EXPECT_EQ(behind.edit->text(), QStringLiteral("b"));
    EXPECT_EQ(behind.searches, 1);
}

INSTANTIATE_TEST_SUITE_P(Keys, NoticeKeyBehind,
                         ::testing::Values(KeyPress{Qt::Key_Escape, {}}, KeyPress{Qt::Key_Return, {}},
                                           KeyPress{Qt::Key_A, {}}, KeyPress{Qt::Key_F5, {}},
                                           KeyPress{Qt::Key_F, Qt::AltModifier}));

// The message the work ends with, opened while the notice shows: it stands in front, the notice
// out of sight, and its keys answer it; once it is gone the notice is there again, and a key in
// the window behind closes it as before.
TEST_F(Notice, ADialogOpenedOverItStandsInFrontAndTakesItsOwnKeys)
{
    WindowBehind behind;
    common::w_message* notice = openNotice(QStringLiteral("查询中....."));
    ASSERT_NE(notice, nullptr);
    QWidget* shown = notice->widget()->window();
    ASSERT_TRUE(shown->isVisible());
    {
        QDialog message(&behind.window);
        auto* answer = new QLineEdit(&message);
        message.setModal(true);
        message.show();
        QApplication::processEvents();
        EXPECT_FALSE(shown->isVisible());
        answer->setFocus();
        QTest::keyClick(answer, Qt::Key_A);
        QTest::keyClick(answer, Qt::Key_Return);
        QTest::qWait(20);
        EXPECT_EQ(answer->text(), QStringLiteral("a"));
        ASSERT_TRUE(rt::isValid(QStringLiteral("w_message")));
    }
    QApplication::processEvents();
    EXPECT_TRUE(shown->isVisible());
    QApplication::setActiveWindow(&behind.window);
    behind.edit->setFocus();
    QTest::keyClick(behind.edit, Qt::Key_Return);
    QTest::qWait(20);
    EXPECT_FALSE(rt::isValid(QStringLiteral("w_message")));
    EXPECT_EQ(behind.edit->text(), QString());
}

// A message the work shows while the notice stands is answered by the key the operator presses
// in it; the notice stays for its caller to close, and a key in the window behind still closes it.
TEST_F(Notice, AKeyInABoxShownOverItAnswersTheBox)
{
    WindowBehind behind;
    ASSERT_NE(openNotice(QStringLiteral("查询中.....")), nullptr);
    QMessageBox box(QMessageBox::Information, QStringLiteral("提示:"), QStringLiteral("请选择单位"), QMessageBox::Ok,
                    &behind.window);
    // Pressed as the window system hands it over: to the box's window, which gives it to the
    // control with the focus.
    QTimer::singleShot(0, &box, [&box] {
        ASSERT_NE(box.windowHandle(), nullptr);
        QTest::keyClick(box.windowHandle(), Qt::Key_Return);
    });
    // A key the box never heard leaves it open: it is then closed for the test to go on.
    QTimer::singleShot(500, &box, [&box] { box.done(-1); });
    EXPECT_EQ(box.exec(), int(QMessageBox::Ok));
    EXPECT_TRUE(rt::isValid(QStringLiteral("w_message")));
    QTest::keyClick(behind.edit, Qt::Key_A);
    QTest::qWait(20);
    EXPECT_FALSE(rt::isValid(QStringLiteral("w_message")));
    EXPECT_EQ(behind.edit->text(), QString());
}

TEST_F(Notice, ClosedByItsCallerItLeavesTheKeysToTheWindowBehind)
{
    WindowBehind behind;
    ASSERT_NE(openNotice(QStringLiteral("计算中.......")), nullptr);
    rt::close(rt::findWindow(QStringLiteral("w_message")));
    QTest::keyClick(behind.edit, Qt::Key_A);
    EXPECT_EQ(behind.edit->text(), QStringLiteral("a"));
}

TEST_F(Notice, TheCallersCloseAfterAKeyClosedItDoesNoHarm)
{
    common::w_message* notice = openNotice(QStringLiteral("数据汇总中......."));
    ASSERT_NE(notice, nullptr);
    QTest::keyClick(notice->widget(), Qt::Key_Space);
    QTest::qWait(20);
    EXPECT_EQ(rt::close(rt::findWindow(QStringLiteral("w_message"))), -1);
}

TEST_F(Notice, EachShowingStartsFromTheDesign)
{
    common::w_message* first = openNotice(QStringLiteral("计算中......."));
    ASSERT_NE(first, nullptr);
    first->st_1->setText(QStringLiteral("changed"));
    rt::close(first);
    common::w_message* second = openNotice(QStringLiteral("保存中...."));
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->st_1->text(), QStringLiteral("保存中...."));
}

} // namespace
