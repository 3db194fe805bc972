/*
 * Drives edits and a static text with key, focus and mouse events, and counts the resulting
 * signals with QSignalSpy. Text set by the program must not raise modified; typed text raises it
 * once, when Enter or a loss of focus commits it. Focus moves only take effect in an active
 * window, so the edit tests show theirs before they rely on setFocus.
 */
#include "widgets/multi_line_edit.h"
#include "widgets/single_line_edit.h"
#include "widgets/static_text.h"

#include "active_window.h"

#include <QApplication>
#include <QKeyEvent>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using rt::widgets::SingleLineEdit;

// Types any text, one key event per character, as an input method delivers it.
void typeText(QWidget& target, const QString& text)
{
    // The key code stays Key_unknown, so the character reaches the widget only through the event's
    // text. sendEvent delivers before it returns, which lets the events live on the stack.
    for (const QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(&target, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(&target, &release);
    }
}

class SingleLineEditTest : public ::testing::Test {
protected:
    SingleLineEditTest()
        : m_password(QStringLiteral("sle_pa"), {1367, 516, 914, 96}, &m_window),
          m_other(QStringLiteral("sle_1"), {0, 0, 400, 88}, &m_window)
    {
        // EXPECT, because ASSERT returns from the function and cannot be used in a constructor.
        EXPECT_TRUE(showActive(m_window));
        m_password.setFocus();
    }

    // Declared before the edits: it must exist when they take it as parent, and must be destroyed
    // after them, or it would delete members as its children.
    QWidget m_window;
    SingleLineEdit m_password;
    SingleLineEdit m_other;
};

TEST_F(SingleLineEditTest, ModifiedFollowsTypingNotProgramText)
{
    QSignalSpy modified(&m_password, &SingleLineEdit::modified);
    m_password.setText(QStringLiteral("set by the program"));
    m_other.setFocus();
    EXPECT_EQ(modified.count(), 0);

    m_password.setFocus();
    QTest::keyClicks(&m_password, QStringLiteral("abc"));
    QTest::keyClick(&m_password, Qt::Key_Return);
    // Three typed characters and one Enter give one signal: it counts commits, not keys.
    EXPECT_EQ(modified.count(), 1);
    m_other.setFocus();                 // nothing typed since the commit
    EXPECT_EQ(modified.count(), 1);
}

TEST_F(SingleLineEditTest, LimitCountsCharactersAndPasswordMasks)
{
    m_password.setLimit(3);
    typeText(m_password, QStringLiteral("密码1234"));
    EXPECT_EQ(m_password.text(), QStringLiteral("密码1"));   // characters, not bytes
    // Zero lifts the limit: the three characters kept so far stay, and all four new ones are
    // appended.
    m_password.setLimit(0);
    typeText(m_password, QStringLiteral("2345"));
    EXPECT_EQ(m_password.text(), QStringLiteral("密码12345"));

    m_password.setPassword(true);
    EXPECT_NE(m_password.displayText(), m_password.text());
}

TEST_F(SingleLineEditTest, KeyReleasesAreReported)
{
    QSignalSpy releases(&m_password, &SingleLineEdit::keyReleased);
    QTest::keyClick(&m_password, Qt::Key_Down);
    // ASSERT, since first() below needs a non-empty list.
    ASSERT_EQ(releases.count(), 1);
    EXPECT_EQ(releases.first().at(0).toInt(), int(Qt::Key_Down));
}

TEST(MultiLineEditTest, ModifiedOnLeavingAfterTyping)
{
    QWidget window;
    rt::widgets::MultiLineEdit notes(QStringLiteral("mle_1"), {0, 0, 800, 400}, &window);
    SingleLineEdit other(QStringLiteral("sle_1"), {0, 500, 400, 88}, &window);
    ASSERT_TRUE(showActive(window));
    QSignalSpy modified(&notes, &rt::widgets::MultiLineEdit::modified);

    notes.setText(QStringLiteral("第一行\n第二行"));
    notes.setFocus();
    other.setFocus();
    EXPECT_EQ(modified.count(), 0);

    notes.setFocus();
    QTest::keyClicks(&notes, QStringLiteral("x"));
    other.setFocus();
    EXPECT_EQ(modified.count(), 1);
}

TEST(StaticTextTest, ClickAndCaptionAsItStands)
{
    rt::widgets::StaticText link(QStringLiteral("st_1"), QStringLiteral("<b>帮助</b> & 说明"),
                                 {0, 0, 600, 72}, nullptr);
    link.setPointer(QStringLiteral("HyperLink!"));
    EXPECT_EQ(link.cursor().shape(), Qt::PointingHandCursor);
    // Plain text keeps the caption's tags and ampersand as literal characters.
    EXPECT_EQ(link.textFormat(), Qt::PlainText);

    QSignalSpy clicks(&link, &rt::widgets::StaticText::clicked);
    QTest::mouseClick(&link, Qt::LeftButton, {}, QPoint(3, 3));
    EXPECT_EQ(clicks.count(), 1);
}

} // namespace
