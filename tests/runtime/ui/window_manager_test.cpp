// The tests labelled wm run where a window manager decides activation and focus: a window
// shown is activated by it, and a message box that closes hands the activation and the focus
// back to the window it stood over.
#include "window_manager_input.h"

#include "ui/message_box.h"

#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QGuiApplication>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

TEST(WindowManager, ActivatesAShownWindowAndGivesItBackAfterAMessage)
{
    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"));
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* first = new QLineEdit;
    auto* second = new QLineEdit;
    layout->addWidget(first);
    layout->addWidget(second);
    ASSERT_TRUE(test::showActive(window));
    second->setFocus();
    test::settle(100);

    test::pressInNextModal(Qt::Key_Return);
    EXPECT_EQ(rt::messageBox(QStringLiteral("提示"), QStringLiteral("wm")), 1);
    test::settle();

    EXPECT_EQ(QApplication::activeWindow(), &window);
    EXPECT_EQ(QApplication::focusWidget(), second) << test::describeWidget(QApplication::focusWidget()).toStdString();
}

// The control that had the focus went while the message showed (a list's cell editor): the
// focus comes back to the nearest of its containers that takes it, not to the window's first
// control, which the window manager's activation alone would choose.
TEST(WindowManager, AMessageGivesTheFocusToTheNearestContainerOfAControlThatWent)
{
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* first = new QLineEdit;
    auto* list = new QFrame;
    list->setFocusPolicy(Qt::StrongFocus);
    auto* editor = new QLineEdit(list);
    layout->addWidget(first);
    layout->addWidget(list);
    ASSERT_TRUE(test::showActive(window));
    editor->setFocus();
    test::settle(100);

    test::whenModalActive([editor](QWidget& box) {
        delete editor;
        QTest::keyClick(&box, Qt::Key_Return);
    });
    EXPECT_EQ(rt::messageBox(QStringLiteral("提示"), QStringLiteral("wm")), 1);
    test::settle();

    EXPECT_EQ(QApplication::activeWindow(), &window);
    EXPECT_EQ(QApplication::focusWidget(), list) << test::describeWidget(QApplication::focusWidget()).toStdString();
}

// Once the control that had the focus has gone, the toolkit puts the window's focus on a control
// of its own choosing while the window is inactive (here another field): only a control inside
// the container left of the one that went counts as the window's choice.
TEST(WindowManager, AFocusMovedOutsideTheContainerOfAControlThatWentIsNotKept)
{
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* first = new QLineEdit;
    auto* list = new QFrame;
    list->setFocusPolicy(Qt::StrongFocus);
    auto* editor = new QLineEdit(list);
    layout->addWidget(first);
    layout->addWidget(list);
    ASSERT_TRUE(test::showActive(window));
    editor->setFocus();
    test::settle(100);

    test::whenModalActive([editor, first](QWidget& box) {
        delete editor;
        first->setFocus();
        QTest::keyClick(&box, Qt::Key_Return);
    });
    EXPECT_EQ(rt::messageBox(QStringLiteral("提示"), QStringLiteral("wm")), 1);
    test::settle();

    EXPECT_EQ(QApplication::focusWidget(), list) << test::describeWidget(QApplication::focusWidget()).toStdString();
}

// A modal window opened while a drop-down's list is open (the second press of a double-click on a
// drop-down cell opens it) gives the focus back to the window the list drops from, whose
// drop-down went meanwhile.
TEST(WindowManager, AModalOpenedOverAnOpenDropDownListGivesTheFocusToTheWindowBelowIt)
{
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* first = new QLineEdit;
    auto* list = new QFrame;
    list->setFocusPolicy(Qt::StrongFocus);
    auto* dropDown = new QComboBox(list);
    dropDown->addItems({QStringLiteral("P01"), QStringLiteral("P02")});
    layout->addWidget(first);
    layout->addWidget(list);
    ASSERT_TRUE(test::showActive(window));
    dropDown->setFocus();
    test::settle(100);
    dropDown->showPopup();
    test::settle(100);
    ASSERT_TRUE(QApplication::activePopupWidget());

    test::whenModalActive([dropDown](QWidget& box) {
        delete dropDown;
        QTest::keyClick(&box, Qt::Key_Return);
    });
    EXPECT_EQ(rt::messageBox(QStringLiteral("提示"), QStringLiteral("wm")), 1);
    test::settle();

    EXPECT_EQ(QApplication::activeWindow(), &window);
    EXPECT_EQ(QApplication::focusWidget(), list) << test::describeWidget(QApplication::focusWidget()).toStdString();
}

} // namespace
