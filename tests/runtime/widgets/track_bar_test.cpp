/*
 * Checks that a track bar reports the moves made by key but not a position set by the program, and
 * that its value is already the new one when a handler runs.
 */
#include "widgets/track_bar.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace {

TEST(TrackBarTest, OperatorMovesAreReportedProgramPositionsAreNot)
{
    rt::widgets::TrackBar zoom(QStringLiteral("htb_1"), {1358, 144, 699, 88}, {}, nullptr);
    EXPECT_EQ(zoom.value(), 100);
    QSignalSpy moves(&zoom, &rt::widgets::TrackBar::moved);
    QList<int> valuesSeen;
    QObject::connect(&zoom, &rt::widgets::TrackBar::moved, [&] { valuesSeen << zoom.value(); });

    zoom.setValue(50);
    EXPECT_EQ(moves.count(), 0);

    QTest::keyClick(&zoom, Qt::Key_Left);
    QTest::keyClick(&zoom, Qt::Key_PageUp);
    ASSERT_EQ(moves.count(), 2);
    // Left takes 5 off the 50 set by the program, and PageUp then adds 5 to the 45.
    EXPECT_EQ(moves.at(0).at(0).toInt(), 45);
    EXPECT_EQ(moves.at(1).at(0).toInt(), 50);
    EXPECT_EQ(valuesSeen, QList<int>({45, 50}));   // a handler reads the position it is told
    QTest::keyClick(&zoom, Qt::Key_Home);
    EXPECT_EQ(zoom.value(), 10);
}

} // namespace
