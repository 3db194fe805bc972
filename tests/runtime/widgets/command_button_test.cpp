/*
 * Tests command buttons inside an open window: which button answers Enter, Esc and Alt with a
 * letter, and in what order the events arrive. Keys are mostly sent to the edit, and signal spies
 * on the buttons show where they ended up. The default and cancel roles are held by the window, so
 * setting a flag on a button and naming a button on the window are two ways to the same state. The
 * last two tests use buttons in a plain QWidget to cover the flags without such a window and the
 * conversion from units to pixels.
 */
#include "widgets/command_button.h"
#include "widgets/single_line_edit.h"

#include "active_window.h"
#include "open_window.h"

#include "ui/control_builder.h"
#include "ui/testing/ui_test_scope.h"
#include "ui/unit_geometry.h"
#include "ui/units.h"
#include "ui/window.h"
#include "ui/window_functions.h"

#include <QApplication>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using rt::widgets::CommandButton;
using rt::widgets::SingleLineEdit;

// The window under test: cb_1 starts as default button, cb_2 as cancel button, and cb_3 as
// neither, which leaves it free to take over a role.
class w_buttons : public rt::Window {
public:
    w_buttons()
        : Window(rt::WindowKind::Popup)
    {
        rt::ControlBuilder build(*this);
        edit = build.add(new SingleLineEdit(QStringLiteral("sle_1"), {100, 100, 800, 88}), 10);
        ok = build.add(new CommandButton(QStringLiteral("cb_1"), QStringLiteral("确 定(&C)"), {887, 560, 375, 104}), 20);
        cancel = build.add(new CommandButton(QStringLiteral("cb_2"), QStringLiteral("取 消(&E)"), {1641, 132, 375, 104}), 30);
        save = build.add(new CommandButton(QStringLiteral("cb_3"), QStringLiteral("保存[&S]"), {100, 300, 329, 92}), 40);
        // The flags come after build.add() because a button that is not yet in a window ignores
        // them, as FlagsDoNothing shows.
        ok->setDefaultButton(true);
        cancel->setCancelButton(true);
    }

    // Plain pointers to controls the window has taken in; nothing here deletes them.
    SingleLineEdit* edit;
    CommandButton* ok;
    CommandButton* cancel;
    CommandButton* save;
};

class CommandButtonTest : public ::testing::Test {
protected:
    // A failed ASSERT here keeps the test body from running, so the tests use the pointers
    // unchecked. The focus is left in the edit, where most of them send their keys.
    void SetUp() override
    {
        m_window = openWindow<w_buttons>(QStringLiteral("w_buttons"));
        ASSERT_NE(m_window, nullptr);
        m_edit = m_window->edit;
        m_ok = m_window->ok;
        m_cancel = m_window->cancel;
        m_save = m_window->save;
        m_edit->setFocus();
    }

    // As a member it exists before SetUp() opens the window.
    rt::testing::UiTestScope m_ui;
    w_buttons* m_window = nullptr;
    SingleLineEdit* m_edit = nullptr;
    CommandButton* m_ok = nullptr;
    CommandButton* m_cancel = nullptr;
    CommandButton* m_save = nullptr;
};

TEST_F(CommandButtonTest, EnterAndEscInAnEditGoToDefaultAndCancelButtons)
{
    QSignalSpy okClicks(m_ok, &QPushButton::clicked);
    QSignalSpy cancelClicks(m_cancel, &QPushButton::clicked);

    // Return and the keypad's Enter are different keys in Qt, so each is pressed once to reach the
    // count of 2.
    QTest::keyClick(m_edit, Qt::Key_Return);
    QTest::keyClick(m_edit, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(okClicks.count(), 2);

    QTest::keyClick(m_edit, Qt::Key_Escape);
    EXPECT_EQ(cancelClicks.count(), 1);
    // Esc went to the button, not to the window
    EXPECT_TRUE(m_window->widget()->isVisible());
    EXPECT_TRUE(rt::isValid(QStringLiteral("w_buttons")));
}

TEST_F(CommandButtonTest, HiddenDefaultButtonStillAnswersButADisabledOneDoesNot)
{
    QSignalSpy okClicks(m_ok, &QPushButton::clicked);
    m_ok->hide();
    QTest::keyClick(m_edit, Qt::Key_Return);
    EXPECT_EQ(okClicks.count(), 1);

    // The button stays hidden here, so the missing second click is due to the disabling alone.
    m_ok->setEnabled(false);
    QTest::keyClick(m_edit, Qt::Key_Return);
    EXPECT_EQ(okClicks.count(), 1);
}

TEST_F(CommandButtonTest, EnterOnAFocusedButtonClicksThatButton)
{
    QSignalSpy okClicks(m_ok, &QPushButton::clicked);
    QSignalSpy saveClicks(m_save, &QPushButton::clicked);
    // With the focus on a button that is not the default one, Enter belongs to that button, and
    // the default button must not answer as well.
    m_save->setFocus();

    QTest::keyClick(m_save, Qt::Key_Return);

    EXPECT_EQ(saveClicks.count(), 1);
    EXPECT_EQ(okClicks.count(), 0);
}

TEST_F(CommandButtonTest, OnlyOneDefaultButtonPerWindow)
{
    m_save->setDefaultButton(true);
    EXPECT_TRUE(m_save->isDefaultButton());
    EXPECT_FALSE(m_ok->isDefaultButton());

    // Giving up the role does not hand it back to m_ok, which lost it to m_save above: Enter then
    // clicks neither role's former holder m_ok nor restores its flag.
    m_save->setDefaultButton(false);
    EXPECT_FALSE(m_save->isDefaultButton());
    QSignalSpy okClicks(m_ok, &QPushButton::clicked);
    QTest::keyClick(m_edit, Qt::Key_Return);
    EXPECT_EQ(okClicks.count(), 0);
}

TEST_F(CommandButtonTest, TheButtonsFlagsAreTheWindowsDefaultAndCancelButton)
{
    EXPECT_EQ(m_window->defaultButton(), QStringLiteral("cb_1"));
    EXPECT_EQ(m_window->cancelButton(), QStringLiteral("cb_2"));

    // The same state from the other side: naming cb_3 on the window moves the flag from one button
    // to the other.
    m_window->setDefaultButton(QStringLiteral("cb_3"));
    EXPECT_TRUE(m_save->isDefaultButton());
    EXPECT_FALSE(m_ok->isDefaultButton());
    m_ok->setCancelButton(false);   // not the cancel button: nothing changes
    EXPECT_TRUE(m_cancel->isCancelButton());
}

TEST_F(CommandButtonTest, TheEditCommitsItsTypingBeforeTheDefaultButtonAnswersEnter)
{
    // Both signals write to one list, so their order can be compared. The exact match also rules
    // out a modified for each letter of "abc", which would add entries.
    QStringList order;
    QObject::connect(m_edit, &SingleLineEdit::modified, [&] { order << QStringLiteral("modified"); });
    QObject::connect(m_ok, &QPushButton::clicked, [&] { order << QStringLiteral("clicked"); });

    QTest::keyClicks(m_edit, QStringLiteral("abc"));
    QTest::keyClick(m_edit, Qt::Key_Return);

    EXPECT_EQ(order, QStringList({QStringLiteral("modified"), QStringLiteral("clicked")}));
}

TEST_F(CommandButtonTest, AltWithTheAccessLetterClicksTheButton)
{
    // Qt matches shortcuts only in the active window, so without this the access key would do
    // nothing.
    ASSERT_TRUE(showActive(*m_window->widget()));
    QSignalSpy saveClicks(m_save, &QPushButton::clicked);
    // At the press, before the release reaches the edit with the focus.
    QTest::keyPress(m_edit, Qt::Key_S, Qt::AltModifier);
    EXPECT_EQ(saveClicks.count(), 1);
    QTest::keyRelease(m_edit, Qt::Key_S, Qt::AltModifier);
    // Leaves time for a delayed click, from the release or from a timer, to raise the count to 2.
    QTest::qWait(200);
    EXPECT_EQ(saveClicks.count(), 1);
}

TEST_F(CommandButtonTest, AnAccessKeyTwoButtonsShareClicksNeitherAndPutsTheFocusOnEachInTurn)
{
    rt::ControlBuilder build(*m_window);
    CommandButton* other = build.add(new CommandButton(QStringLiteral("cb_4"), QStringLiteral("删除[&S]"), {500, 300, 329, 92}), 50);
    // A child added to a window already on screen stays hidden until it is shown.
    other->show();
    ASSERT_TRUE(showActive(*m_window->widget()));
    m_edit->setFocus();
    QSignalSpy saveClicks(m_save, &QPushButton::clicked);
    QSignalSpy otherClicks(other, &QPushButton::clicked);
    QTest::keyClick(m_edit, Qt::Key_S, Qt::AltModifier);
    // Which button comes first is left open; the second press must then reach the other one.
    QWidget* first = QApplication::focusWidget();
    EXPECT_TRUE(first == m_save || first == other);
    QTest::keyClick(first, Qt::Key_S, Qt::AltModifier);
    QWidget* second = QApplication::focusWidget();
    EXPECT_TRUE((second == m_save || second == other) && second != first);
    // Waits before counting, so that a click arriving late would still be caught.
    QTest::qWait(200);
    EXPECT_EQ(saveClicks.count(), 0);
    EXPECT_EQ(otherClicks.count(), 0);
}

TEST_F(CommandButtonTest, BoldChangesOnlyTheWeight)
{
    // Read before the change, so a font built anew with another size would be noticed.
    const int points = m_save->font().pointSize();
    m_save->setBold(true);
    EXPECT_TRUE(m_save->font().bold());
    EXPECT_EQ(m_save->font().pointSize(), points);
}

TEST(CommandButtonOutsideAWindowTest, FlagsDoNothing)
{
    // A plain QWidget has no default or cancel button to record, so both setters pass without
    // effect.
    QWidget parent;
    CommandButton button(QStringLiteral("cb_1"), QStringLiteral("确定"), {0, 0, 375, 104}, &parent);
    button.setDefaultButton(true);
    button.setCancelButton(true);
    EXPECT_FALSE(button.isDefaultButton());
    EXPECT_FALSE(button.isCancelButton());
}

TEST(CommandButtonPlacementTest, PlacedControlReadsBackItsUnitsUntilMovedInPixels)
{
    QWidget window;
    CommandButton button(QStringLiteral("cb_3"), QStringLiteral("保存[&S]"), {759, 36, 329, 92}, &window);
    EXPECT_EQ(button.objectName(), QStringLiteral("cb_3"));
    // Units differ by axis: vertically 4 make a pixel, so 36 becomes 9 and 92 becomes 23, while
    // across 759 becomes 166 and 329 becomes 72.
    EXPECT_EQ(button.geometry(), QRect(166, 9, 72, 23));
    EXPECT_EQ(rt::layout::geometry(&button), (rt::UnitRect{759, 36, 329, 92}));

    // After a move in pixels the units are worked out from the pixel geometry: y 10 reads as 40
    // and the height of 23 as 92.
    button.move(10, 10);
    EXPECT_EQ(rt::layout::geometry(&button),
              (rt::UnitRect{rt::units::xFromPixels(10), 40, rt::units::xFromPixels(72), 92}));
}

} // namespace
