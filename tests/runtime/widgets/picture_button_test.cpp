/*
 * Sends simulated pointer, key and focus events to picture buttons and checks which picture name
 * they show afterwards. A button swaps between two names, one ending in 1 for the normal look and
 * one ending in 2 for the highlight. Pointer, press and focus bring the highlight; a release, the
 * loss of focus or showNormal() takes it away. The last tests look at the plain picture control,
 * its size and its handling of bad data.
 */
#include "widgets/picture_button.h"
#include "widgets/mouse_event_reporter.h"

#include "active_window.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using rt::widgets::PictureButton;

class PictureButtonTest : public ::testing::Test {
protected:
    PictureButtonTest()
        : m_login(QStringLiteral("p_2"), QStringLiteral("res\\登录1.jpg"), {1358, 708, 379, 112}, &m_window),
          m_exit(QStringLiteral("p_3"), QStringLiteral("res\\退出1.jpg"), {1902, 708, 379, 112}, &m_window)
    {
        m_window.resize(600, 300);
        // EXPECT is used because an ASSERT cannot stand in a constructor. The focus test needs the
        // window active, since hasFocus() is false for a widget in an inactive window.
        EXPECT_TRUE(showActive(m_window));
    }

    QString loginPicture() const { return m_login.pictureName(); }

    // Declared before the buttons, which take it as their parent: they are then destroyed first
    // and leave it, where otherwise the window would delete members it does not own.
    QWidget m_window;
    PictureButton m_login;
    PictureButton m_exit;
};

TEST_F(PictureButtonTest, PointerMovingOverItHighlightsItUntilTheWindowRestoresIt)
{
    QTest::mouseMove(&m_login, QPoint(10, 10));
    EXPECT_EQ(loginPicture(), QStringLiteral("res\\登录2.jpg"));
    EXPECT_TRUE(m_login.isShowingHighlighted());

    // This point lies outside both buttons, so the pointer has left the button, and the highlight
    // still stays.
    QTest::mouseMove(&m_window, QPoint(590, 290));
    EXPECT_EQ(loginPicture(), QStringLiteral("res\\登录2.jpg"));
    m_login.showNormal();
    EXPECT_EQ(loginPicture(), QStringLiteral("res\\登录1.jpg"));
}

TEST_F(PictureButtonTest, PressHighlightsAndReleaseRestoresAndClicks)
{
    QSignalSpy clicks(&m_login, &PictureButton::clicked);
    QTest::mousePress(&m_login, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(loginPicture(), QStringLiteral("res\\登录2.jpg"));
    QTest::mouseRelease(&m_login, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(loginPicture(), QStringLiteral("res\\登录1.jpg"));
    EXPECT_EQ(clicks.count(), 1);
}

TEST_F(PictureButtonTest, FocusHighlightsAndEnterClicks)
{
    QSignalSpy clicks(&m_exit, &PictureButton::clicked);
    m_exit.setFocus();
    ASSERT_TRUE(m_exit.hasFocus());
    EXPECT_EQ(m_exit.pictureName(), QStringLiteral("res\\退出2.jpg"));

    QTest::keyClick(&m_exit, Qt::Key_Return);
    // A count of one also shows that gaining the focus did not click.
    EXPECT_EQ(clicks.count(), 1);

    m_login.setFocus();
    EXPECT_EQ(m_exit.pictureName(), QStringLiteral("res\\退出1.jpg"));
}

TEST_F(PictureButtonTest, MouseEventsReportUnitsAndFlags)
{
    QSignalSpy moves(&m_login.mouse(), &rt::widgets::MouseEventReporter::moved);
    QTest::mouseMove(&m_login, QPoint(7, 3));
    ASSERT_GE(moves.count(), 1);
    const QList<QVariant> last = moves.last();
    // In units, 7 pixels across are 7 × 32 / 7 = 32 and 3 pixels down are 3 × 4 = 12.
    EXPECT_EQ(last.at(1).toInt(), 32);
    EXPECT_EQ(last.at(2).toInt(), 12);

    // The flags add up as in the Windows mouse messages: left 1 and control 8 give 9; right 2,
    // shift 4 and middle 16 give 22.
    EXPECT_EQ(rt::widgets::MouseEventReporter::keyFlags(Qt::LeftButton, Qt::ControlModifier), 9u);
    EXPECT_EQ(rt::widgets::MouseEventReporter::keyFlags(Qt::RightButton | Qt::MiddleButton,
                                                        Qt::ShiftModifier),
              22u);
}

TEST(PictureControlTest, OwnSizeOrStretchedToTheControl)
{
    rt::widgets::PictureControl logo(QStringLiteral("p_2"), QStringLiteral("res\\logo2.jpg"),
                                     {1861, 1264, 631, 144}, nullptr);
    EXPECT_EQ(logo.size(), QSize(138, 36));   // 631 × 144 units

    logo.setPictureName(QStringLiteral("pic\\kj01.ico"));
    EXPECT_EQ(logo.size(), QSize(138, 36));
    // Switching this on resizes the control at once to the picture it already has, and each later
    // picture name resizes it again.
    logo.setOriginalSize(true);
    EXPECT_EQ(logo.size(), QSize(32, 32));
    logo.setPictureName(QStringLiteral("res\\dlnew.jpg"));
    EXPECT_EQ(logo.size(), QSize(546, 253));
}

TEST(PictureControlTest, UnreadablePictureDataShowsNothing)
{
    rt::widgets::PictureControl photo(QStringLiteral("p_1"), QStringLiteral(".\\pic.bmp"),
                                      {0, 0, 400, 500}, nullptr);
    photo.setPictureData(QByteArray("not a picture"));
    // The bad data also clears the name given at construction, so neither the old picture nor its
    // name is left.
    EXPECT_TRUE(photo.picture().isNull());
    EXPECT_TRUE(photo.pictureName().isEmpty());
}

} // namespace
