/*
 * Checks the calculations behind the status bar without creating a window: filling in defaults,
 * dividing the width among the panels, placing lines, texts, pictures and grip strokes, and
 * composing the frame's own texts. Layout expectations are in units, with pixel distances
 * converted by two short helpers. The work width that recurs in them is the bar's width less 20
 * units plus 3 pixels. Layout tests set up their panels by hand, so they do not depend on the
 * defaults.
 */
#include "chrome/statusbar/frame_status_panels.h"
#include "chrome/statusbar/status_panel_defaults.h"
#include "chrome/statusbar/status_panel_layout.h"

#include "ui/units.h"

#include <gtest/gtest.h>

namespace chrome_test {
namespace {

using chrome::us_statusbar_panel;

// Horizontal and vertical distances convert separately, so x values must go through h and y values
// through v.
int h(int pixels) { return rt::units::xFromPixels(pixels); }
int v(int pixels) { return rt::units::yFromPixels(pixels); }

// Sets the minimum width and the picture flag itself, since no defaults are filled in before the
// layout; widthtype keeps its initial value.
us_statusbar_panel fixedPanel(int width, bool picture = false)
{
    us_statusbar_panel panel;
    panel.width = width;
    panel.minwidth = 19;
    panel.havebitmap = picture;
    return panel;
}

TEST(StatusPanelDefaults, FillWhatThePanelLeftAtItsInitialValues)
{
    struct Case {
        const char* label;
        QString picture;
        bool havebitmap;
        bool expectedBitmap;
        QString expectedPicture;
    };
    // The flag follows from the name alone: a name sets it, and an empty or blank name clears it
    // even when the caller had set it.
    const Case cases[] = {
        {"named picture", QStringLiteral("res\\dept.bmp"), false, true, QStringLiteral("res\\dept.bmp")},
        {"no picture", QString(), false, false, QStringLiteral("None.bmp")},
        {"blank name", QStringLiteral("   "), false, false, QStringLiteral("None.bmp")},
        {"flag without name", QString(), true, false, QStringLiteral("None.bmp")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        us_statusbar_panel panel;
        panel.picturename = c.picture;
        panel.havebitmap = c.havebitmap;
        // The second argument becomes the background colour of a panel that has none of its own.
        chrome::completePanelDefaults(panel, 80269524);
        EXPECT_EQ(panel.havebitmap, c.expectedBitmap);
        EXPECT_EQ(panel.picturename, c.expectedPicture);
        EXPECT_EQ(panel.minwidth, 19);
        EXPECT_EQ(panel.font.facename, QStringLiteral("宋体"));
        EXPECT_EQ(panel.font.textsize, 9);
        EXPECT_EQ(panel.font.textcolor, 33554432);
        EXPECT_EQ(panel.font.backcolor, 80269524);
    }

    // Given values stay, a face of blanks included.
    us_statusbar_panel given;
    given.minwidth = 40;
    // Unlike a picture name of blanks, which is replaced, a face name of blanks counts as given.
    given.font.facename = QStringLiteral("  ");
    given.font.textsize = 12;
    given.font.textcolor = 255;
    given.font.backcolor = 65280;
    chrome::completePanelDefaults(given, 80269524);
    EXPECT_EQ(given.minwidth, 40);
    EXPECT_EQ(given.font.facename, QStringLiteral("  "));
    EXPECT_EQ(given.font.textsize, 12);
    EXPECT_EQ(given.font.textcolor, 255);
    EXPECT_EQ(given.font.backcolor, 65280);
}

TEST(StatusPanelLayout, TheFirstPanelTakesWhatTheFixedOnesLeave)
{
    const int width = 4000;
    const int height = 88;
    const int work = width - 20 + h(3);
    const std::vector<us_statusbar_panel> panels{fixedPanel(250), fixedPanel(280), fixedPanel(300)};
    const auto shown = chrome::layOutPanels(panels, 3, width, height, true);
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[0].x1, 0);
    // The first panel's own width of 250 plays no part here, and the gaps between the panels are
    // not taken off either.
    EXPECT_EQ(shown[0].x2, work - h(280) - h(300));
    EXPECT_EQ(shown[1].x1, shown[0].x2 + h(3));
    EXPECT_EQ(shown[1].x2 - shown[1].x1, h(280));
    EXPECT_EQ(shown[2].x1, shown[1].x2 + h(3));
    // The last panel starts at work - h(300) + 2 * h(3), so ending at the work width leaves it
    // h(300) - 2 * h(3).
    EXPECT_EQ(shown[2].x2, work);   // two gaps narrower than its own width
    for (const auto& panel : shown) {
        EXPECT_EQ(panel.top, QLineF(panel.x1, 0, panel.x2, 0));
        EXPECT_EQ(panel.left, QLineF(panel.x1, 0, panel.x1, height - v(3)));
        // The text starts 24 units above the middle of the inner height and, being 56 high, ends
        // 32 below it.
        EXPECT_EQ(panel.text.y(), (height - v(3)) * 0.5 - 24);
        EXPECT_EQ(panel.text.height(), 56);
    }

    // Fixed panels wider than the bar: the first gets no width, the last still ends at the
    // work width, left of where it starts.
    const auto crowded = chrome::layOutPanels(panels, 3, 600, height, true);
    EXPECT_EQ(crowded[0].x2, 0);
    EXPECT_EQ(crowded[2].x2, 600 - 20 + h(3));
    EXPECT_LT(crowded[2].x2, crowded[2].x1);
}

TEST(StatusPanelLayout, SharesMinimumWidthsAndTheCornerOfTheGrip)
{
    const int width = 2000;
    const int work = width - 20 + h(3);
    us_statusbar_panel half = fixedPanel(0);
    // With widthtype 1 the width is a share of the work width; 5 with one decimal place is 0.5.
    half.widthtype = 1;
    half.width = rt::Decimal::fromUnscaled(5, 1);
    half.minwidth = 100;
    us_statusbar_panel narrow = fixedPanel(10);
    narrow.minwidth = 50;
    const std::vector<us_statusbar_panel> panels{half, narrow, fixedPanel(100)};

    auto shown = chrome::layOutPanels(panels, 3, width, 88, false);
    // An odd work width rounds up: 1995 would give 997 + 1 = 998.
    EXPECT_EQ(shown[0].x2, work / 2 + (work % 2 ? 1 : 0));   // half the work width, rounded
    EXPECT_EQ(shown[1].x2 - shown[1].x1, h(50));              // the minimum width wins
    // A half that is narrower than the minimum width takes the minimum.
    shown = chrome::layOutPanels(panels, 3, 300, 88, false);
    EXPECT_EQ(shown[0].x2, h(100));

    // A lone panel beside the grip ends its text and bottom line 12 pixels short.
    const int height = 88;
    const int y2 = height - v(3);
    // The last argument tells whether the corner is free: false keeps it for the grip, true lets
    // the lines run through.
    auto lone = chrome::layOutPanels({fixedPanel(50)}, 1, width, height, false);
    ASSERT_EQ(lone.size(), 1u);
    EXPECT_EQ(lone[0].x1, 0);
    EXPECT_EQ(lone[0].x2, work);
    EXPECT_EQ(lone[0].text.right(), work - h(12));
    EXPECT_EQ(lone[0].bottom, QLineF(0, y2, work - h(12), y2));
    // The right line also stops 12 pixels early, at its lower end, so both lines stay out of the
    // grip's corner.
    EXPECT_EQ(lone[0].right, QLineF(work, 0, work, y2 - v(12)));
    lone = chrome::layOutPanels({fixedPanel(50)}, 1, width, height, true);
    EXPECT_EQ(lone[0].text.right(), work - h(3));
    // Without the grip the bottom line runs one pixel past the right edge, and the text keeps a
    // margin of only 3 pixels.
    EXPECT_EQ(lone[0].bottom, QLineF(0, y2, work + h(1), y2));
    EXPECT_EQ(lone[0].right, QLineF(work, 0, work, y2));
}

TEST(StatusPanelLayout, APictureStandsBeforeTheText)
{
    const int height = 89;   // an odd inner height keeps its half in y
    const auto shown = chrome::layOutPanels({fixedPanel(0), fixedPanel(200, true)}, 2, 3000, height, true);
    const auto& panel = shown[1];
    ASSERT_TRUE(panel.picture.has_value());
    EXPECT_FALSE(shown[0].picture.has_value());
    EXPECT_EQ(panel.picture->x(), panel.x1 + h(1));
    EXPECT_EQ(panel.picture->size(), QSizeF(h(16), v(16)));
    EXPECT_EQ(panel.picture->y(), (height - v(3)) * 0.5 - v(16) * 0.5);
    // The text moves right by the picture's 16 pixels and a gap of 2, on top of the 3 pixel margin
    // that a panel without a picture has too.
    EXPECT_EQ(panel.text.x(), panel.x1 + h(16) + h(2) + h(3));
    EXPECT_EQ(shown[0].text.x(), h(3));
    // v(3) is 12 units here, so a height of 89 leaves 77, half of that is 38.5, and the text
    // starts at 14.5.
    EXPECT_EQ(panel.text.y(), 38.5 - 24);
}

TEST(StatusPanelLayout, NinePixelStepGripLinesInThreeGroups)
{
    const int width = 2000;
    const int height = v(20);
    const auto lines = chrome::resizeGripLines(width, height);
    ASSERT_EQ(lines.size(), 9u);
    QList<int> numbers;
    for (const auto& line : lines) {
        numbers << line.number;
        // The numbers 4 and 8 are left out, which makes the gaps between the groups; 1, 5 and 9
        // open a group and are the light ones.
        EXPECT_EQ(line.light, line.number % 4 == 1);
        EXPECT_EQ(line.line.p1(), QPointF(width - h(13) + h(line.number - 1), height - v(4)));
        EXPECT_EQ(line.line.p2(), QPointF(width - h(1), v(4) + v(line.number - 1)));
    }
    EXPECT_EQ(numbers, QList<int>({1, 2, 3, 5, 6, 7, 9, 10, 11}));
    // 20 pixels high: line 11 runs from 3 pixels short of the right edge up to 14 pixels down.
    EXPECT_EQ(rt::units::xToPixels(int(lines.back().line.p1().x())), rt::units::xToPixels(width) - 3);
    EXPECT_EQ(lines.back().line.p2().y(), v(14));
    EXPECT_EQ(lines.front().line.p2().y(), v(4));
}

TEST(FrameStatusPanels, TheFramesPanelsAndTexts)
{
    EXPECT_EQ(chrome::companyPanelText(QStringLiteral("星光通讯")), QStringLiteral("【星光通讯】"));
    // The clock shows whole minutes: 59 seconds are dropped, not rounded up to 09:06.
    EXPECT_EQ(chrome::operatorClockText(QStringLiteral("管理员"), QDateTime(QDate(2026, 3, 7), QTime(9, 5, 59))),
              QStringLiteral("操作者：管理员     |2026-03-07 09:05"));
    const auto panels = chrome::framePanels(QStringLiteral("A"), QStringLiteral("notice"));
    ASSERT_EQ(panels.size(), 3u);
    EXPECT_EQ(panels[0].text, QStringLiteral("【A】"));
    EXPECT_EQ(panels[0].width, 250);
    EXPECT_EQ(panels[0].picturename, QStringLiteral("res\\dept.bmp"));
    EXPECT_EQ(panels[1].width, 300);
    EXPECT_EQ(panels[1].picturename, QStringLiteral("user2.bmp"));
    EXPECT_EQ(panels[2].width, 280);
    EXPECT_EQ(panels[2].text, QStringLiteral("notice"));
    // The name is still empty at this point; None.bmp is filled in with the defaults.
    EXPECT_TRUE(panels[2].picturename.isEmpty());
    for (const auto& panel : panels) {
        EXPECT_EQ(panel.widthtype, 0);
        EXPECT_EQ(panel.font.facename, QStringLiteral("Tahoma"));
        EXPECT_EQ(panel.font.textsize, 9);
        EXPECT_EQ(panel.font.alignment, 0);
        EXPECT_FALSE(panel.font.bold);
    }
}

} // namespace
} // namespace chrome_test
