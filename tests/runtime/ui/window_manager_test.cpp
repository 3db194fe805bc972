// The tests labelled wm run where a window manager decides activation and focus: a window
// shown is activated by it, and a message box that closes hands the activation back to the
// window it stood over.
#include "window_manager_input.h"

#include "ui/message_box.h"

#include <QApplication>
#include <QGuiApplication>
#include <QLineEdit>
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

} // namespace
