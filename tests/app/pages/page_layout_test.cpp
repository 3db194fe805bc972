// The pages' splitter and panels, and the hover pictures of their buttons.
#include "page_fixture.h"

#include "app/pages/page_entry_list.h"

#include "common/globals/app_globals.h"
#include "common/widgets/uo_pic1.h"

#include "ui/unit_geometry.h"
#include "ui/units.h"
#include "widgets/color_code.h"
#include "widgets/static_text.h"

#include <QApplication>
#include <QImage>
#include <QListWidget>
#include <QMdiArea>
#include <QScrollBar>
#include <QWheelEvent>

#include <optional>

namespace app::test {
namespace {

using rt::layout::geometry;

struct LayoutCase {
    const char* page;
    int listX;
    int barHeight;
    int bottomGap;                  // list height = work space − bar y − bottomGap
};

void PrintTo(const LayoutCase& layout, std::ostream* out)
{
    *out << layout.page;
}

class PageLayout : public PageFixture, public ::testing::WithParamInterface<LayoutCase> {
protected:
    void SetUp() override
    {
        PageFixture::SetUp();
        page = openPage(QString::fromLatin1(GetParam().page));
        ASSERT_NE(page, nullptr);
        bar = page->control(QStringLiteral("st_vertical"));
        list = page->control(QStringLiteral("lv_1"));
        area = page->control(QStringLiteral("gb_1"));
        ASSERT_TRUE(bar && list && area);
    }
    // Drags the bar with the left button to `y` in the page, without releasing it.
    void dragTo(int y)
    {
        press(bar, {2, 1});
        moveOver(bar, {2, (y - geometry(bar).y) / 4}, Qt::LeftButton);
    }

    NavigationPage* page = nullptr;
    QWidget* bar = nullptr;
    QWidget* list = nullptr;
    QWidget* area = nullptr;
};

TEST_P(PageLayout, OpensWithTheBarUnderTheButtonArea)
{
    const LayoutCase& layout = GetParam();
    const int workspaceAtOpen = page->workspaceHeight();
    EXPECT_EQ(geometry(bar).y, 1260);
    EXPECT_EQ(geometry(bar).x, layout.listX);
    EXPECT_EQ(geometry(bar).height, layout.barHeight);
    EXPECT_EQ(geometry(bar).width, page->workspaceWidth());
    EXPECT_EQ(geometry(list).x, layout.listX);
    EXPECT_EQ(geometry(list).y, 1290);
    EXPECT_EQ(geometry(list).width, geometry(bar).width);
    EXPECT_EQ(geometry(list).height, workspaceAtOpen - 1260 - layout.bottomGap);
    EXPECT_EQ(geometry(area).height, 1245);
}

// The page opens filling the sheet area with its entries laid out in the list as a release of
// the splitter where it stands lays them out: one layout, top to bottom within the list's height.
TEST_P(PageLayout, OpensWithTheEntriesWhereAReleaseInPlaceLaysThemOut)
{
    auto* entries = static_cast<QListWidget*>(list);
    const auto places = [&] {
        QApplication::processEvents();
        QList<QRect> rects{entries->geometry()};
        for (int index = 0; index < entries->count(); ++index)
            rects.append(entries->visualItemRect(entries->item(index)));
        return rects;
    };
    const QList<QRect> atOpen = places();
    press(bar, {2, 1});
    release(bar, {2, 1});
    EXPECT_EQ(geometry(bar).y, 1260);
    EXPECT_EQ(places(), atOpen);
}

// The page as the sheet area shows it is the work space: the bar, the list and the button
// area span it, wider than the page's design, and follow the frame when it is resized.
TEST_P(PageLayout, TheBarAndThePanelsSpanThePageAsSeenAndFollowTheFrame)
{
    QWidget* shown = frame->widget()->window();
    for (const QSize size : {QSize(1405, 900), QSize(1000, 700), QSize(1600, 1000)}) {
        shown->resize(size);
        QApplication::processEvents();
        const int seen = rt::units::xFromPixels(page->clientArea()->width());
        EXPECT_GT(seen, page->design().width / 2) << size.width();
        EXPECT_EQ(geometry(bar).width, seen) << size.width();
        EXPECT_EQ(geometry(list).width, seen) << size.width();
        EXPECT_EQ(geometry(area).width, seen) << size.width();
    }
    shown->resize(1405, 900);
    QApplication::processEvents();
    EXPECT_GT(geometry(bar).width, page->design().width);
}

TEST_P(PageLayout, TheBarStaysWithinItsBoundsAndThePanelsFollowOnRelease)
{
    const LayoutCase& layout = GetParam();
    dragTo(10);
    EXPECT_EQ(geometry(bar).y, 30);
    EXPECT_EQ(geometry(list).y, 1290) << "the list does not follow during the drag";
    release(bar, {2, 1});
    EXPECT_EQ(geometry(list).y, 60);
    EXPECT_EQ(geometry(list).height, std::max(0, page->workspaceHeight() - 30 - layout.bottomGap));
    EXPECT_EQ(geometry(area).height, 15);

    dragTo(page->workspaceHeight() + 400);
    EXPECT_EQ(geometry(bar).y, page->workspaceHeight() - 50);
    release(bar, {2, 1});
    EXPECT_EQ(geometry(list).y, page->workspaceHeight() - 20);
    EXPECT_EQ(geometry(area).height, page->workspaceHeight() - 65);
}

TEST_P(PageLayout, AMoveWithoutTheButtonOrAResizeMovesNothing)
{
    moveOver(bar, {2, 100});
    EXPECT_EQ(geometry(bar).y, 1260);
    const rt::UnitRect before = geometry(list);
    const rt::UnitRect areaBefore = geometry(area);
    frame->setSize(3000, 2000);
    // A page lower than the list ends the list at its edge (as far below it as the layout let
    // it reach); the list and the button area span the narrower page; nothing else changes.
    EXPECT_EQ(geometry(list).x, before.x);
    EXPECT_EQ(geometry(list).y, before.y);
    EXPECT_EQ(geometry(list).width, page->workspaceWidth());
    EXPECT_EQ(geometry(list).y + geometry(list).height,
              std::min(before.y + before.height, page->workspaceHeight() + std::max(0, 30 - GetParam().bottomGap)));
    EXPECT_EQ(geometry(bar).y, 1260);
    EXPECT_EQ(geometry(area).y, areaBefore.y);
    EXPECT_EQ(geometry(area).height, areaBefore.height);
    EXPECT_EQ(geometry(area).width, page->workspaceWidth());
    frame->setSize(4000, 2800);
    EXPECT_EQ(geometry(list), before) << "high enough again, the list is as laid out";
}

INSTANTIATE_TEST_SUITE_P(Pages, PageLayout,
                         ::testing::Values(LayoutCase{"w_display_xs", 5, 6, 20},
                                           LayoutCase{"w_display_jh", 5, 6, 2},
                                           LayoutCase{"w_display_kc", 5, 9, 300},
                                           LayoutCase{"w_display_cw", 14, 6, 400},
                                           LayoutCase{"w_display_wx", 0, 6, 20},
                                           LayoutCase{"w_display_j", 5, 6, 20}));

// What the bar shows on screen: each of its pixels is `colour`.
::testing::AssertionResult drawnAllIn(QWidget* bar, const QColor& colour)
{
    QApplication::processEvents();
    const QImage shown = bar->grab().toImage();
    if (shown.isNull())
        return ::testing::AssertionFailure() << "nothing drawn";
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            if (shown.pixelColor(x, y).rgb() != colour.rgb())
                return ::testing::AssertionFailure() << "pixel " << x << "," << y << " is "
                                                     << shown.pixelColor(x, y).name().toStdString()
                                                     << ", not " << colour.name().toStdString();
    return ::testing::AssertionSuccess();
}

// On screen: the page's own colour at rest, so that the bar cannot be seen, and black from the
// press to the release.
TEST_P(PageLayout, TheBarIsBlackWhileDraggedAndThePageColourAtRest)
{
    const QColor pageColour = rt::widgets::ColorCode(page->design().background).color();
    EXPECT_TRUE(drawnAllIn(bar, pageColour));
    press(bar, {2, 1});
    EXPECT_TRUE(drawnAllIn(bar, Qt::black));
    dragTo(600);
    EXPECT_TRUE(drawnAllIn(bar, Qt::black));
    release(bar, {2, 1});
    EXPECT_TRUE(drawnAllIn(bar, pageColour));
}

// The bounds hold for the work space the page has now, which a smaller frame shrinks.
TEST_F(PageFixture, AShrunkWorkSpacePullsTheBarUpAtTheNextMove)
{
    NavigationPage* page = openPage(QStringLiteral("w_display_xs"));
    QWidget* bar = page->control(QStringLiteral("st_vertical"));
    for (const auto& [pixels, expected] : {std::pair{200, 0}, std::pair{15, 30}}) {
        frame->mdiArea()->setGeometry(0, 0, 600, pixels);
        QApplication::processEvents();
        const int bound = page->workspaceHeight() - 50;
        moveOver(bar, {2, 0});
        EXPECT_EQ(geometry(bar).y, expected ? expected : bound) << pixels;
    }
}

struct LowPageCase {
    const char* page;
    int sheetPixels;       // the height of the sheet area
    int openedInPixels{};  // the sheet area's height when the page opened, when another
};

void PrintTo(const LowPageCase& low, std::ostream* out)
{
    *out << low.page << " in " << low.sheetPixels << " px";
    if (low.openedInPixels)
        *out << ", opened in " << low.openedInPixels;
}

class LowPage : public PageFixture, public ::testing::WithParamInterface<LowPageCase> {
protected:
    static void wheelDown(QWidget* viewport)
    {
        const QPointF at(5, 5);
        QWheelEvent event(at, viewport->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(viewport, &event);
    }
};

// Every entry can be wheeled into a place where the page shows it whole, down to a page that
// leaves the list room for one row and its scroll bar (the stock page's list ends 270 above the
// page's edge, so its lowest page is higher); the list shows a scroll bar whenever
// it holds more than it shows.
TEST_P(LowPage, WheelsEveryEntryIntoView)
{
    const int opened = GetParam().openedInPixels ? GetParam().openedInPixels : GetParam().sheetPixels;
    frame->setSize(rt::units::xFromPixels(1024), rt::units::yFromPixels(opened));
    NavigationPage* page = openPage(QString::fromLatin1(GetParam().page));
    ASSERT_NE(page, nullptr);
    frame->setSize(rt::units::xFromPixels(1024), rt::units::yFromPixels(GetParam().sheetPixels));
    auto* list = page->control<PageEntryList>(QStringLiteral("lv_1"));
    QApplication::processEvents();
    QWidget* viewport = list->viewport();
    const QRect pageArea = page->clientArea()->rect();
    ASSERT_LE(page->clientArea()->height(), GetParam().sheetPixels);
    const auto shownWhole = [&](QListWidgetItem* entry) {
        const QRect place = list->visualItemRect(entry);
        const QRect onPage(viewport->mapTo(page->clientArea(), place.topLeft()), place.size());
        return viewport->rect().contains(place) && pageArea.contains(onPage);
    };
    bool allShown = true;
    for (int index = 0; index < list->count(); ++index) {
        QListWidgetItem* entry = list->item(index);
        list->horizontalScrollBar()->setValue(0);
        list->verticalScrollBar()->setValue(0);
        allShown = allShown && shownWhole(entry);
        for (int turns = 0; turns < 40 && !shownWhole(entry); ++turns)
            wheelDown(viewport);
        EXPECT_TRUE(shownWhole(entry)) << entry->text().toStdString();
    }
    EXPECT_EQ(allShown, !list->horizontalScrollBar()->isVisible() && !list->verticalScrollBar()->isVisible());
}

INSTANTIATE_TEST_SUITE_P(Heights, LowPage,
                         ::testing::Values(LowPageCase{"w_display_xs", 600}, LowPageCase{"w_display_xs", 450},
                                           LowPageCase{"w_display_xs", 400}, LowPageCase{"w_display_xs", 370},
                                           LowPageCase{"w_display_xs", 400, 800}, LowPageCase{"w_display_j", 400, 800},
                                           LowPageCase{"w_display_jh", 400}, LowPageCase{"w_display_kc", 450}));

class PageHover : public PageFixture {
protected:
    void SetUp() override
    {
        PageFixture::SetUp();
        page = openPage(QStringLiteral("w_display_xs"));
        ASSERT_NE(page, nullptr);
        background = rt::pointToPixels({3000, 150});
        ASSERT_EQ(page->clientArea()->childAt(background), nullptr);
    }
    QString picture(const char* button) const
    {
        return page->control<rt::widgets::PictureControl>(QString::fromLatin1(button))->pictureName();
    }

    NavigationPage* page = nullptr;
    QPoint background;
};

TEST_F(PageHover, TheBackgroundBringsEveryButtonBack)
{
    moveOver(page->control(QStringLiteral("p_3")), {10, 10});
    moveOver(page->control(QStringLiteral("p_11")), {10, 10});
    EXPECT_EQ(picture("p_3"), QStringLiteral("res\\商品销售查询_1.jpg"));
    EXPECT_EQ(picture("p_11"), QStringLiteral("res\\销售退货单据_1.jpg"));
    EXPECT_TRUE(common::globals().u_ifmove);

    // On the page's edge nothing is restored.
    moveOver(page->clientArea(), {0, background.y()});
    EXPECT_EQ(picture("p_3"), QStringLiteral("res\\商品销售查询_1.jpg"));

    moveOver(page->clientArea(), background);
    EXPECT_EQ(picture("p_3"), QStringLiteral("res\\商品销售查询.jpg"));
    EXPECT_EQ(picture("p_11"), QStringLiteral("res\\销售退货单据.jpg"));
    EXPECT_FALSE(common::globals().u_ifmove);
}

TEST_F(PageHover, WithoutTheFlagTheBackgroundChangesNoPicture)
{
    page->control<common::uo_pic1>(QStringLiteral("p_2"))->showHover();
    moveOver(page->clientArea(), background);
    EXPECT_EQ(picture("p_2"), QStringLiteral("res\\批发销售单据_1.jpg"));
}

TEST_F(PageHover, TheExchangeButtonOfTheSalesPageKeepsItsPicture)
{
    moveOver(page->control(QStringLiteral("p_8")), {10, 10});
    EXPECT_EQ(picture("p_8"), QStringLiteral("res\\销售换机开单.jpg"));
    EXPECT_FALSE(common::globals().u_ifmove);
}

// Moves over a control reach the page as well; they are no moves over its background.
TEST_F(PageHover, AMoveOverALinkKeepsTheHover)
{
    moveOver(page->control(QStringLiteral("p_3")), {10, 10});
    moveOver(page->control(QStringLiteral("st_3")), {10, 10});
    EXPECT_EQ(picture("p_3"), QStringLiteral("res\\商品销售查询_1.jpg"));
}

} // namespace
} // namespace app::test
