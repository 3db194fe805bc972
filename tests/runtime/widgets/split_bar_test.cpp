/*
 * Drags a split bar standing between two plain widgets and checks that both follow it. The fixture
 * places the three edge to edge in units and registers each widget with its side of the bar;
 * drag() then plays a whole press, move and release.
 */
#include "widgets/split_bar.h"
#include "ui/unit_geometry.h"

#include <QTest>

#include <gtest/gtest.h>

namespace {

using rt::widgets::SplitBar;

class SplitBarTest : public ::testing::Test {
protected:
    // In pixels the bar starts at 480 × 7 / 32 = 105 and is 7 wide, so the list begins right
    // behind it at 112.
    SplitBarTest() : m_bar(QStringLiteral("st_7"), {480, 456, 32, 1124}, &m_window)
    {
        m_tree.setParent(&m_window);
        m_list.setParent(&m_window);
        rt::layout::setGeometry(&m_tree, {0, 456, 480, 1124});
        rt::layout::setGeometry(&m_list, {512, 456, 2000, 1124});
        m_window.resize(700, 500);
        m_window.show();
        EXPECT_EQ(m_bar.registerControl(&m_tree, SplitBar::Left), 1);
        EXPECT_EQ(m_bar.registerControl(&m_list, SplitBar::Right), 1);
    }

    // The pointer goes from a point of the bar to a point of the window; positions
    // of the events are relative to the bar wherever it stands by then.
    void drag(int byPixels)
    {
        const QPoint grab(3, 10);
        const QPoint target = m_bar.mapToParent(grab) + QPoint(byPixels, 0);
        QTest::mousePress(&m_bar, Qt::LeftButton, {}, grab);
        QTest::mouseMove(&m_bar, m_bar.mapFromParent(target));
        QTest::mouseRelease(&m_bar, Qt::LeftButton, {}, m_bar.mapFromParent(target));
    }

    QWidget m_window;
    QWidget m_tree;
    QWidget m_list;
    SplitBar m_bar;
};

TEST_F(SplitBarTest, TallBarDividesLeftFromRight)
{
    EXPECT_TRUE(m_bar.isVertical());
    // A tall bar refuses the side Above, even for a widget it already knows; -1 stands for refused
    // and 1 for registered.
    EXPECT_EQ(m_bar.registerControl(&m_tree, SplitBar::Above), -1);
    EXPECT_EQ(m_bar.registerControl(nullptr, SplitBar::Left), -1);
}

TEST_F(SplitBarTest, DraggingMovesTheBorderBetweenTheControls)
{
    const int listRight = m_list.geometry().right();
    drag(40);

    EXPECT_EQ(m_bar.x(), 105 + 40);
    // QRect::right() is the last pixel inside, x + width - 1, hence the 1 taken off for two
    // controls that touch.
    EXPECT_EQ(m_tree.geometry().right(), m_bar.x() - 1);
    EXPECT_EQ(m_list.x(), m_bar.x() + m_bar.width());
    EXPECT_EQ(m_list.geometry().right(), listRight);
    EXPECT_EQ(m_tree.y(), 114);
}

TEST_F(SplitBarTest, EachControlKeepsTheMinimumSize)
{
    drag(-500);
    EXPECT_EQ(m_tree.width(), 4);   // 20 units

    // This drag starts where the first one left the bar, at the far left, and goes far beyond the
    // right end.
    drag(2000);
    EXPECT_EQ(m_list.width(), 4);
}

} // namespace
