/*
 * Runs a real status bar on an opened frame and checks where it lies, what it paints and how it
 * answers the mouse. Panels handed to the bar are copied into its records, completed with defaults
 * and laid out as shown panels; a resize lays them out again from the records. Calls and signals
 * number the panels from 1, while the two lists are indexed from 0. Layout positions are in units,
 * so the tests convert them to pixels before they click or look at an image.
 */
#include "chrome/statusbar/frame_status_panels.h"
#include "chrome/statusbar/uo_pfc_statusbar.h"

#include "ui/frame_window.h"
#include "ui/unit_geometry.h"
#include "ui/units.h"
#include "ui/window_classes.h"
#include "ui/window_functions.h"
#include "ui/testing/ui_test_scope.h"
#include "ui/testing/window_test_support.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QSignalSpy>
#include <QTest>

namespace chrome_test {
namespace {

using chrome::uo_pfc_statusbar;

// A frame holding a status bar on its client area, as the main frame does.
class w_barframe : public rt::FrameWindow {
public:
    w_barframe()
    {
        setSize(3000, 1200);
        uo_statusbar_driver = new uo_pfc_statusbar(clientArea());
        uo_statusbar_driver->setObjectName(QStringLiteral("uo_statusbar_driver"));
        // The bar follows the frame through this handler: of_resize places it anew and lays out
        // its panels for the new width.
        on(QStringLiteral("resize"), [this] { uo_statusbar_driver->of_resize(); });
    }
    uo_pfc_statusbar* uo_statusbar_driver = nullptr;
};

class StatusBar : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The frame is opened and found by class name, so the class has to be registered first.
        rt::windowClasses().add<w_barframe>(QStringLiteral("w_barframe"));
        rt::open(QStringLiteral("w_barframe"));
        // The events pending after the open run before the tests look at the bar's place.
        rt::testing::processEvents();
        frame = rt::findWindow<w_barframe>(QStringLiteral("w_barframe"));
        ASSERT_NE(frame, nullptr);
        bar = frame->uo_statusbar_driver;
    }
    // A failed ASSERT leaves only this helper, not the test that called it, and it needs a
    // function returning void.
    void addFramePanels()
    {
        ASSERT_EQ(bar->of_addpanels(chrome::framePanels(QStringLiteral("星光通讯"), QStringLiteral("Velora软件【x】"))), 3);
    }
    // Pixels of the bar in its own colours.
    QImage shown() { return bar->grab().toImage(); }

    rt::testing::UiTestScope ui;
    w_barframe* frame = nullptr;
    uo_pfc_statusbar* bar = nullptr;
};

TEST_F(StatusBar, LiesAlongTheBottomOfTheWorkAreaAndFollowsIt)
{
    const rt::UnitRect place = rt::layout::geometry(bar);
    EXPECT_EQ(place.x, 0);
    EXPECT_EQ(place.height, uo_pfc_statusbar::kHeight);
    EXPECT_EQ(place.width, frame->workspaceWidth());
    EXPECT_EQ(place.y, frame->workspaceHeight() - uo_pfc_statusbar::kHeight);
    EXPECT_EQ(bar->parentWindow(), frame);
    // Standing where it belongs, a second placing changes nothing.
    EXPECT_EQ(bar->of_arrangeme(1), 0);
    // With 2 the call reports a placing even though the bar already stands where it belongs.
    EXPECT_EQ(bar->of_arrangeme(2), 1);

    addFramePanels();
    // Kept as a plain number, because the resize below replaces the shown panels.
    const int lastRight = bar->shownPanels().back().x2;
    frame->setSize(2400, 1000);
    rt::testing::processEvents();
    EXPECT_EQ(rt::layout::geometry(bar).width, frame->workspaceWidth());
    EXPECT_EQ(rt::layout::geometry(bar).y, frame->workspaceHeight() - uo_pfc_statusbar::kHeight);
    EXPECT_LT(bar->shownPanels().back().x2, lastRight);
}

TEST_F(StatusBar, AddsPanelsWithTheirDefaultsAndAppendsLaterOnes)
{
    // Drawing without panels and adding an empty list both give 0 and leave the bar as it was.
    EXPECT_EQ(bar->of_drawpanels(), 0);
    EXPECT_EQ(bar->of_addpanels({}), 0);
    EXPECT_EQ(bar->panelscount, 0);
    EXPECT_TRUE(bar->shownPanels().empty());

    addFramePanels();
    EXPECT_EQ(bar->panelscount, 3);
    ASSERT_EQ(bar->shownPanels().size(), 3u);
    // framePanels names a picture for the first two panels only, and the flags follow from that.
    EXPECT_TRUE(bar->panels[0].havebitmap);
    EXPECT_TRUE(bar->panels[1].havebitmap);
    EXPECT_FALSE(bar->panels[2].havebitmap);
    EXPECT_EQ(bar->panels[2].picturename, QStringLiteral("None.bmp"));
    for (const auto& panel : bar->panels) {
        EXPECT_EQ(panel.minwidth, 19);
        EXPECT_EQ(panel.font.textcolor, 33554432);
        EXPECT_EQ(panel.font.backcolor, 80269524);
        // The frame's panels bring their own face, so the default one does not replace it.
        EXPECT_EQ(panel.font.facename, QStringLiteral("Tahoma"));
    }
    EXPECT_EQ(bar->shownText(1), QStringLiteral("【星光通讯】"));

    chrome::us_statusbar_panel extra;
    extra.text = QStringLiteral("第四");
    extra.width = 100;
    // of_addpanel gives the number of the new panel, here 4, while of_addpanels gives how many
    // were added, here 2; together that makes 3 + 1 + 2 = 6.
    EXPECT_EQ(bar->of_addpanel(extra), 4);
    EXPECT_EQ(bar->of_addpanels(std::vector<chrome::us_statusbar_panel>(2, extra)), 2);
    EXPECT_EQ(bar->panelscount, 6);
    EXPECT_EQ(bar->shownPanels().size(), 6u);
    EXPECT_EQ(bar->shownText(6), QStringLiteral("第四"));
    // A panel is copied: changing the caller's record afterwards changes nothing.
    extra.text = QStringLiteral("改");
    EXPECT_EQ(bar->panels[3].text, QStringLiteral("第四"));
}

TEST_F(StatusBar, SetsATextInPlaceAndKeepsItThroughRebuilds)
{
    addFramePanels();
    const QString clock = chrome::operatorClockText(QStringLiteral("管理员"), QDateTime(QDate(2026, 1, 2), QTime(3, 4)));
    EXPECT_EQ(bar->of_settext(2, clock), 1);
    // The text goes into the record as well as onto the screen. Without that, the next layout
    // would bring the old text back.
    EXPECT_EQ(bar->panels[1].text, clock);
    EXPECT_EQ(bar->shownText(2), clock);

    // A quotation mark is shown as it stands and touches no other panel.
    const QString quoted = QStringLiteral("【\"星光\" 通讯】");
    EXPECT_EQ(bar->of_settext(1, quoted), 1);
    EXPECT_EQ(bar->shownText(1), quoted);
    EXPECT_EQ(bar->shownText(2), clock);

    frame->setSize(2500, 1100);
    rt::testing::processEvents();
    EXPECT_EQ(bar->shownText(2), clock);
    EXPECT_EQ(bar->shownText(1), quoted);

    // With three panels only 1 to 3 are valid. Any other number gives -1 and must not create a
    // panel, which the size check below confirms.
    for (int missing : {0, 4, 7, -1}) {
        EXPECT_EQ(bar->of_settext(missing, QStringLiteral("x")), -1) << missing;
    }
    EXPECT_EQ(bar->panels.size(), 3u);
    EXPECT_EQ(bar->shownText(3), QStringLiteral("Velora软件【x】"));
}

TEST_F(StatusBar, ShowsPicturesTextsFramesAndTheGripWhileNotMaximised)
{
    addFramePanels();
    EXPECT_FALSE(bar->ib_parentmaxmized);
    EXPECT_TRUE(bar->sizeGripShown());
    const QImage image = shown();
    // The middle of the bar, one pixel below its top line, stands for the plain background that
    // all areas are compared with.
    const QColor background = image.pixelColor(image.width() / 2, 1);
    // True as soon as one pixel differs. QRect's bottom and right are the last row and column
    // inside it, hence the <= in both loops.
    auto differs = [&](const QRect& area) {
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                if (image.pixelColor(x, y) != background)
                    return true;
        return false;
    };
    const auto& panels = bar->shownPanels();
    const QRect picture = rt::toPixels(rt::UnitRect{int(panels[0].picture->x()), int(panels[0].picture->y()),
                                                    int(panels[0].picture->width()), int(panels[0].picture->height())});
    // Two pixels are left out on each side, so that a line next to the picture cannot pass for the
    // picture itself.
    EXPECT_TRUE(differs(picture.adjusted(2, 2, -2, -2)));
    const int textLeft = rt::units::xToPixels(int(panels[2].text.x()));
    EXPECT_TRUE(differs(QRect(textLeft, 4, 60, 14)));
    // A blank stretch to the right of the text shows that the comparison can also come out false.
    EXPECT_FALSE(differs(QRect(textLeft + 200, 4, 30, 14)));   // past the notice's text
    // The grip in the lower right corner.
    EXPECT_TRUE(differs(QRect(image.width() - 12, 4, 11, image.height() - 8)));
}

TEST_F(StatusBar, TheGripGoesWhileTheFrameIsMaximised)
{
    addFramePanels();
    frame->setWindowState(rt::WindowState::Maximized);
    rt::testing::processEvents();
    // Called directly, so the test does not rely on the change of state sending a resize event.
    bar->of_resize();
    EXPECT_TRUE(bar->ib_parentmaxmized);
    EXPECT_FALSE(bar->sizeGripShown());
    const auto& last = bar->shownPanels().back();
    // With no grip to make room for, the last bottom line runs one pixel past the panel instead of
    // stopping 12 pixels short.
    EXPECT_EQ(last.bottom.x2(), last.x2 + rt::units::xFromPixels(1));

    frame->setWindowState(rt::WindowState::Normal);
    rt::testing::processEvents();
    bar->of_resize();
    EXPECT_FALSE(bar->ib_parentmaxmized);
    EXPECT_TRUE(bar->sizeGripShown());
}

TEST_F(StatusBar, ClicksOnATextOrPictureNameThePanel)
{
    addFramePanels();
    QSignalSpy clicked(bar, &uo_pfc_statusbar::clicked);
    QSignalSpy doubleClicked(bar, &uo_pfc_statusbar::doubleclicked);
    const auto& second = bar->shownPanels()[1];
    const QPoint onText(rt::units::xToPixels(int(second.text.x())) + 5, rt::units::yToPixels(int(second.text.center().y())));
    const QPoint onPicture(rt::units::xToPixels(int(second.picture->center().x())),
                           rt::units::yToPixels(int(second.picture->center().y())));
    // The top left corner of the panel lies on its frame lines, outside both its text and its
    // picture.
    const QPoint onFrameLine(rt::units::xToPixels(second.x1), 0);

    QTest::mouseClick(bar, Qt::LeftButton, {}, onText);
    QTest::mouseClick(bar, Qt::LeftButton, {}, onPicture);
    QTest::mouseClick(bar, Qt::LeftButton, {}, onFrameLine);
    QTest::mouseDClick(bar, Qt::LeftButton, {}, onText);
    // QTest's double click also sends ordinary presses and releases, so there may be more than two
    // clicks. The first two are the ones on the text and the picture, and all of them must name
    // panel 2.
    ASSERT_GE(clicked.count(), 2);
    EXPECT_EQ(clicked.at(0).at(0).toInt(), 2);
    EXPECT_EQ(clicked.at(1).at(0).toInt(), 2);
    for (const auto& call : clicked)
        EXPECT_EQ(call.at(0).toInt(), 2);
    ASSERT_EQ(doubleClicked.count(), 1);
    EXPECT_EQ(doubleClicked.at(0).at(0).toInt(), 2);
    // A point on the frame line belongs to no panel, which is reported as 0.
    EXPECT_EQ(bar->panelAt(onFrameLine), 0);
}

TEST(StatusBarOnAPlainWidget, PanelsPastNinetyNineAreNamedByTheirWholeNumber)
{
    // No frame is involved: the bar takes its place from the plain parent widget.
    QWidget area;
    area.resize(3000, 200);
    auto* bar = new uo_pfc_statusbar(&area);
    EXPECT_EQ(rt::layout::geometry(bar).width, rt::units::xFromPixels(3000));
    // The parent is 200 pixels high, and QRect's bottom is the last row inside, hence 199.
    EXPECT_EQ(bar->geometry().bottom(), 199);
    chrome::us_statusbar_panel panel;
    panel.width = 19;
    // 112 panels of 19 pixels take 2128 pixels and 111 gaps of 3 take 333, about 2461 together,
    // which fits into 3000.
    std::vector<chrome::us_statusbar_panel> panels(112, panel);
    panels[0].widthtype = 1;   // a share of nothing: its minimum width, so that all fit
    panels[0].width = 0;
    panels[99].text = QStringLiteral("100");
    panels[111].text = QStringLiteral("112");
    ASSERT_EQ(bar->of_addpanels(panels), 112);
    QSignalSpy clicked(bar, &uo_pfc_statusbar::clicked);
    // Both numbers have three digits, so a number cut to two would name another panel.
    for (int number : {100, 112}) {
        const auto& shown = bar->shownPanels()[std::size_t(number - 1)];
        // The click goes one pixel into the text, so the text must have some width to be hit.
        ASSERT_GT(shown.text.width(), 0);
        QTest::mouseClick(bar, Qt::LeftButton, {},
                          QPoint(rt::units::xToPixels(int(shown.text.x())) + 1,
                                 rt::units::yToPixels(int(shown.text.center().y()))));
    }
    ASSERT_EQ(clicked.count(), 2);
    EXPECT_EQ(clicked.at(0).at(0).toInt(), 100);
    EXPECT_EQ(clicked.at(1).at(0).toInt(), 112);
}

TEST_F(StatusBar, APanelsPointerShowsOverItsTextOnly)
{
    auto panels = chrome::framePanels(QStringLiteral("A"), QStringLiteral("B"));
    // Set before the panels are added, since the bar keeps copies.
    panels[1].pointer = QStringLiteral("HyperLink!");
    bar->of_addpanels(panels);
    const auto& second = bar->shownPanels()[1];
    const auto& first = bar->shownPanels()[0];
    const int y = rt::units::yToPixels(int(second.text.center().y()));
    QTest::mouseMove(bar, QPoint(rt::units::xToPixels(int(second.text.x())) + 5, y));
    EXPECT_EQ(bar->cursor().shape(), Qt::PointingHandCursor);
    // The first panel names no pointer, so the hand must give way to the arrow again.
    QTest::mouseMove(bar, QPoint(rt::units::xToPixels(int(first.text.x())) + 5, y));
    EXPECT_EQ(bar->cursor().shape(), Qt::ArrowCursor);
}

} // namespace
} // namespace chrome_test
