/*
 * Checks a picture button that swaps to a hover picture when the mouse moves over it. The tests
 * emit the mouse reporter's signal directly and compare picture names: the hover name is the
 * normal one with _1 before the extension. A move also sets a flag in the application globals,
 * while going back to normal happens only through showNormal.
 */
#include "common/globals/app_globals.h"
#include "common/widgets/uo_pic1.h"

#include "widgets/mouse_event_reporter.h"

#include <gtest/gtest.h>

namespace {

using common::uo_pic1;

const QString kNormal = QStringLiteral("res\\销售退货单据.jpg");
const QString kHover = QStringLiteral("res\\销售退货单据_1.jpg");

class UoPic1 : public ::testing::Test {
protected:
    // The hover flag lives in globals shared by the whole process, so it is cleared before and
    // after each test.
    void SetUp() override { common::globals() = {}; }
    void TearDown() override { common::globals() = {}; }
};

TEST_F(UoPic1, AMoveOverItShowsTheHoverPictureAndRaisesTheFlag)
{
    uo_pic1 button(QStringLiteral("p_1"), kNormal);
    emit button.mouse().moved(0, 12, 8);
    EXPECT_EQ(button.pictureName(), kHover);
    EXPECT_TRUE(common::globals().u_ifmove);
}

TEST_F(UoPic1, AMoveOnAnEdgeChangesNothing)
{
    // One coordinate of 0 is enough to ignore the move: (0, 8) and (12, 0) count as edges just
    // like (0, 0).
    for (const auto& [x, y] : {std::pair{0, 8}, std::pair{12, 0}, std::pair{0, 0}}) {
        uo_pic1 button(QStringLiteral("p_1"), kNormal);
        emit button.mouse().moved(0, x, y);
        EXPECT_EQ(button.pictureName(), kNormal) << x << "," << y;
        EXPECT_FALSE(common::globals().u_ifmove) << x << "," << y;
    }
}

TEST_F(UoPic1, RepeatedMovesNeverLengthenTheName)
{
    uo_pic1 button(QStringLiteral("p_1"), kNormal);
    for (int i = 1; i <= 3; ++i)
        emit button.mouse().moved(0, i, i);
    // Three moves still give one _1, not _1_1_1.
    EXPECT_EQ(button.pictureName(), kHover);
}

// Moving onto the right button does not reset the left one.
TEST_F(UoPic1, NeighboursStayInHoverUntilThePagePutsThemBack)
{
    uo_pic1 left(QStringLiteral("p_1"), kNormal);
    uo_pic1 right(QStringLiteral("p_2"), QStringLiteral("res\\商品档案信息.jpg"));
    emit left.mouse().moved(0, 5, 5);
    emit right.mouse().moved(0, 5, 5);
    EXPECT_EQ(left.pictureName(), kHover);
    EXPECT_EQ(right.pictureName(), QStringLiteral("res\\商品档案信息_1.jpg"));

    left.showNormal();
    right.showNormal();
    EXPECT_EQ(left.pictureName(), kNormal);
    EXPECT_EQ(right.pictureName(), QStringLiteral("res\\商品档案信息.jpg"));
}

TEST_F(UoPic1, PuttingBackLeavesANameNoLongerThanTheStem)
{
    uo_pic1 button(QStringLiteral("p_1"), QStringLiteral("res\\短.jpg"));
    button.showNormal();
    EXPECT_EQ(button.pictureName(), QStringLiteral("res\\短.jpg"));
}

TEST_F(UoPic1, IsAHandPointerAtItsPicturesOwnSize)
{
    uo_pic1 button(QStringLiteral("p_1"), kNormal);
    EXPECT_TRUE(button.originalSize());
    EXPECT_EQ(button.cursor().shape(), Qt::PointingHandCursor);
}

} // namespace
