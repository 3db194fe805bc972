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

// A window of a field over a list: a frame that takes the focus, whose cell editor or drop-down
// a test puts inside it.
struct FieldOverList {
    QWidget window;
    QLineEdit* first = new QLineEdit;
    QFrame* list = new QFrame;

    FieldOverList()
    {
        auto* layout = new QVBoxLayout(&window);
        list->setFocusPolicy(Qt::StrongFocus);
        layout->addWidget(first);
        layout->addWidget(list);
    }
};

// The window shown and activated by the window manager, with the focus put on `control`.
bool showWithFocusOn(QWidget& window, QWidget* control)
{
    if (!test::showActive(window))
        return false;
    control->setFocus();
    test::settle(100);
    return true;
}

// The message shown over the active window, as answered, once the events its closing posts ran.
int messageAnswer()
{
    const int answer = rt::messageBox(QStringLiteral("提示"), QStringLiteral("wm"));
    test::settle();
    return answer;
}

TEST(WindowManager, ActivatesAShownWindowAndGivesItBackAfterAMessage)
{
    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"));
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* first = new QLineEdit;
    auto* second = new QLineEdit;
    layout->addWidget(first);
    layout->addWidget(second);
    ASSERT_TRUE(showWithFocusOn(window, second));

    test::pressInNextModal(Qt::Key_Return);
    EXPECT_EQ(messageAnswer(), 1);

    EXPECT_EQ(QApplication::activeWindow(), &window);
    EXPECT_EQ(QApplication::focusWidget(), second) << test::describeWidget(QApplication::focusWidget()).toStdString();
}

// The control that had the focus went while the message showed (a list's cell editor): the
// focus comes back to the nearest of its containers that takes it, not to the window's first
// control, which the window manager's activation alone would choose.
TEST(WindowManager, AMessageGivesTheFocusToTheNearestContainerOfAControlThatWent)
{
    FieldOverList shown;
    auto* editor = new QLineEdit(shown.list);
    ASSERT_TRUE(showWithFocusOn(shown.window, editor));

    test::whenModalActive([editor](QWidget& box) {
        delete editor;
        QTest::keyClick(&box, Qt::Key_Return);
    });
    EXPECT_EQ(messageAnswer(), 1);

    EXPECT_EQ(QApplication::activeWindow(), &shown.window);
    EXPECT_EQ(QApplication::focusWidget(), shown.list) << test::describeWidget(QApplication::focusWidget()).toStdString();
}

// Once the control that had the focus has gone, the toolkit puts the window's focus on a control
// of its own choosing while the window is inactive (here another field): only a control inside
// the container left of the one that went counts as the window's choice.
TEST(WindowManager, AFocusMovedOutsideTheContainerOfAControlThatWentIsNotKept)
{
    FieldOverList shown;
    auto* editor = new QLineEdit(shown.list);
    ASSERT_TRUE(showWithFocusOn(shown.window, editor));

    test::whenModalActive([editor, first = shown.first](QWidget& box) {
        delete editor;
        first->setFocus();
        QTest::keyClick(&box, Qt::Key_Return);
    });
    EXPECT_EQ(messageAnswer(), 1);

    EXPECT_EQ(QApplication::focusWidget(), shown.list) << test::describeWidget(QApplication::focusWidget()).toStdString();
}

// A modal window opened while a drop-down's list is open (the second press of a double-click on a
// drop-down cell opens it) gives the focus back to the window the list drops from, whose
// drop-down went meanwhile.
TEST(WindowManager, AModalOpenedOverAnOpenDropDownListGivesTheFocusToTheWindowBelowIt)
{
    FieldOverList shown;
    auto* dropDown = new QComboBox(shown.list);
    dropDown->addItems({QStringLiteral("P01"), QStringLiteral("P02")});
    ASSERT_TRUE(showWithFocusOn(shown.window, dropDown));
    dropDown->showPopup();
    test::settle(100);
    ASSERT_TRUE(QApplication::activePopupWidget());

    test::whenModalActive([dropDown](QWidget& box) {
        delete dropDown;
        QTest::keyClick(&box, Qt::Key_Return);
    });
    EXPECT_EQ(messageAnswer(), 1);

    EXPECT_EQ(QApplication::activeWindow(), &shown.window);
    EXPECT_EQ(QApplication::focusWidget(), shown.list) << test::describeWidget(QApplication::focusWidget()).toStdString();
}

} // namespace
