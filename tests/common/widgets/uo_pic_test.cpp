/*
 * Checks a picture button that highlights on press, mouse move or focus and restores on release or
 * loss of focus. The pictures come in pairs whose names end in 1 (normal) and 2 (highlighted). A
 * parameterised suite runs one event sequence per case and compares the resulting name; the
 * separate tests below cover the pointer, the focus policy and clicking by keyboard.
 */
#include "common/widgets/uo_pic.h"

#include "ui/keys.h"
#include "widgets/mouse_event_reporter.h"

#include <QApplication>
#include <QFocusEvent>
#include <QSignalSpy>
#include <QTest>

#include <functional>

#include <ostream>

#include <gtest/gtest.h>

namespace {

using common::uo_pic;

// One case: the picture to start with, what is done to the button, and the picture expected
// afterwards.
struct PictureCase {
    const char* label;
    QString start;
    std::function<void(uo_pic&)> act;
    QString shown;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// PictureCase. It prints the label in place of the raw bytes.
void PrintTo(const PictureCase& c, std::ostream* os) { *os << c.label; }


// Delivers the focus event straight to the button, so the test needs neither a visible window nor
// real focus.
void focus(uo_pic& button, QEvent::Type type)
{
    QFocusEvent event(type, Qt::TabFocusReason);
    QApplication::sendEvent(&button, &event);
}

class UoPicPictures : public ::testing::TestWithParam<PictureCase> {};

TEST_P(UoPicPictures, ShowsThePictureItsRuleGives)
{
    uo_pic button(QStringLiteral("p_2"), GetParam().start);
    GetParam().act(button);
    EXPECT_EQ(button.pictureName(), GetParam().shown);
}

const QString login1 = QStringLiteral("res\\登录1.jpg");
const QString login2 = QStringLiteral("res\\登录2.jpg");

// Only the exact corner is ignored: (0, 0) changes nothing, while (0, 5) highlights. The restoring
// cases start from the highlighted picture.
INSTANTIATE_TEST_SUITE_P(
    Events, UoPicPictures,
    ::testing::Values(
        PictureCase{"PressHighlights", login1, [](uo_pic& b) { emit b.mouse().pressed(1, 10, 10); }, login2},
        PictureCase{"ReleaseRestores", login2, [](uo_pic& b) { emit b.mouse().released(1, 10, 10); }, login1},
        PictureCase{"MoveHighlights", login1, [](uo_pic& b) { emit b.mouse().moved(0, 20, 20); }, login2},
        PictureCase{"MoveAtTheCornerDoesNothing", login1, [](uo_pic& b) { emit b.mouse().moved(0, 0, 0); }, login1},
        PictureCase{"MoveAtXZeroYFiveHighlights", login1, [](uo_pic& b) { emit b.mouse().moved(0, 0, 5); }, login2},
        PictureCase{"FocusHighlights", login1, [](uo_pic& b) { focus(b, QEvent::FocusIn); }, login2},
        PictureCase{"LosingTheFocusRestores", login2, [](uo_pic& b) { focus(b, QEvent::FocusOut); }, login1},
        PictureCase{"LeadingBlankIsRemovedBeforeTheStem", QStringLiteral(" res\\退出1.jpg"),
                    [](uo_pic& b) { emit b.mouse().pressed(1, 10, 10); }, QStringLiteral("res\\退出2.jpg")},
        PictureCase{"RepeatedMovesKeepOnePicture", login1,
                    [](uo_pic& b) {
                        emit b.mouse().moved(0, 5, 5);
                        emit b.mouse().moved(0, 6, 6);
                    },
                    login2}),
    [](const auto& info) { return std::string(info.param.label); });

TEST(UoPic, IsAHandPointerAtItsPicturesOwnSize)
{
    uo_pic button(QStringLiteral("p_2"), login1);
    EXPECT_TRUE(button.originalSize());
    EXPECT_EQ(button.cursor().shape(), Qt::PointingHandCursor);
    EXPECT_EQ(button.focusPolicy(), Qt::StrongFocus);
}

TEST(UoPic, EnterClicksAndOtherKeysDoNot)
{
    uo_pic button(QStringLiteral("p_2"), login1);
    QSignalSpy clicks(&button, &uo_pic::clicked);
    QTest::keyClick(&button, Qt::Key_A);
    EXPECT_EQ(clicks.count(), 0);
    // Press and release together must count as one click, and the picture stays the normal one.
    QTest::keyClick(&button, Qt::Key_Return);
    EXPECT_EQ(clicks.count(), 1);
    EXPECT_EQ(button.pictureName(), login1);
}

TEST(UoPic, AnotherKeyWhileEnterIsHeldDownClicks)
{
    rt::installKeyRouting();
    uo_pic button(QStringLiteral("p_2"), login1);
    QTest::keyPress(&button, Qt::Key_Return);
    // The spy is attached after Enter went down, so the single click counted comes from the A key
    // or the releases, not from that first press.
    QSignalSpy clicks(&button, &uo_pic::clicked);
    QTest::keyClick(&button, Qt::Key_A);
    QTest::keyRelease(&button, Qt::Key_Return);
    EXPECT_EQ(clicks.count(), 1);
}

} // namespace
