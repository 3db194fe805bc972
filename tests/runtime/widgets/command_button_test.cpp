#include "widgets/command_button.h"
#include "widgets/single_line_edit.h"

#include "active_window.h"

#include <QDialog>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using rt::widgets::CommandButton;

class CommandButtonTest : public ::testing::Test {
protected:
    CommandButtonTest()
        : m_edit(QStringLiteral("sle_1"), {100, 100, 800, 88}, &m_dialog),
          m_ok(QStringLiteral("cb_1"), QStringLiteral("确 定(&C)"), {887, 560, 375, 104}, &m_dialog),
          m_cancel(QStringLiteral("cb_2"), QStringLiteral("取 消(&E)"), {1641, 132, 375, 104}, &m_dialog),
          m_save(QStringLiteral("cb_3"), QStringLiteral("保存[&S]"), {100, 300, 329, 92}, &m_dialog)
    {
        m_ok.setDefaultButton(true);
        m_cancel.setCancelButton(true);
        m_dialog.show();
        m_edit.setFocus();
    }

    QDialog m_dialog;
    rt::widgets::SingleLineEdit m_edit;
    CommandButton m_ok;
    CommandButton m_cancel;
    CommandButton m_save;
};

TEST_F(CommandButtonTest, EnterAndEscInAnEditGoToDefaultAndCancelButtons)
{
    QSignalSpy okClicks(&m_ok, &QPushButton::clicked);
    QSignalSpy cancelClicks(&m_cancel, &QPushButton::clicked);

    QTest::keyClick(&m_edit, Qt::Key_Return);
    QTest::keyClick(&m_edit, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(okClicks.count(), 2);

    QTest::keyClick(&m_edit, Qt::Key_Escape);
    EXPECT_EQ(cancelClicks.count(), 1);
    EXPECT_TRUE(m_dialog.isVisible());   // Esc went to the button, not to the dialog
}

TEST_F(CommandButtonTest, HiddenDefaultButtonStillAnswersButADisabledOneDoesNot)
{
    QSignalSpy okClicks(&m_ok, &QPushButton::clicked);
    m_ok.hide();
    QTest::keyClick(&m_edit, Qt::Key_Return);
    EXPECT_EQ(okClicks.count(), 1);

    m_ok.setEnabled(false);
    QTest::keyClick(&m_edit, Qt::Key_Return);
    EXPECT_EQ(okClicks.count(), 1);
}

TEST_F(CommandButtonTest, EnterOnAFocusedButtonClicksThatButton)
{
    QSignalSpy okClicks(&m_ok, &QPushButton::clicked);
    QSignalSpy saveClicks(&m_save, &QPushButton::clicked);
    m_save.setFocus();

    QTest::keyClick(&m_save, Qt::Key_Return);

    EXPECT_EQ(saveClicks.count(), 1);
    EXPECT_EQ(okClicks.count(), 0);
}

TEST_F(CommandButtonTest, OnlyOneDefaultButtonPerWindow)
{
    m_save.setDefaultButton(true);
    EXPECT_TRUE(m_save.isDefaultButton());
    EXPECT_FALSE(m_ok.isDefaultButton());

    m_save.setDefaultButton(false);
    EXPECT_FALSE(m_save.isDefaultButton());
    QSignalSpy okClicks(&m_ok, &QPushButton::clicked);
    QTest::keyClick(&m_edit, Qt::Key_Return);
    EXPECT_EQ(okClicks.count(), 0);
}

TEST_F(CommandButtonTest, AltWithTheAccessLetterClicksTheButton)
{
    ASSERT_TRUE(showActive(m_dialog));
    QSignalSpy saveClicks(&m_save, &QPushButton::clicked);
    QTest::keyClick(&m_edit, Qt::Key_S, Qt::AltModifier);
    // A shortcut presses the button visibly first, so the click comes a moment later.
    EXPECT_TRUE(QTest::qWaitFor([&] { return saveClicks.count() == 1; }));
}

TEST_F(CommandButtonTest, BoldChangesOnlyTheWeight)
{
    const int points = m_save.font().pointSize();
    m_save.setBold(true);
    EXPECT_TRUE(m_save.font().bold());
    EXPECT_EQ(m_save.font().pointSize(), points);
}

} // namespace
