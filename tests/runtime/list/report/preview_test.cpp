// The screen preview: zoom 10 to 100 in steps of 5, paging, rulers, and the print
// settings it shows (paper sizes and their names, orientation).
#include "report_lists.h"

#include "../store/text_list.h"
#include "list/report/list_report.h"
#include "list/report/page_selection.h"
#include "list/report/page_renderer.h"
#include "list/report/report_preview.h"

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QPaintEvent>
#include <QPainter>
#include <QPixmap>
#include <QScrollBar>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace rt::list::test {
namespace {

class Preview : public ::testing::Test {
protected:
    void SetUp() override
    {
        store = reportStore(QStringLiteral("d_page_group_print"));
        ASSERT_TRUE(store);
        report = std::make_unique<ListReport>(*store);
        preview = std::make_unique<ReportPreview>(*report);
        preview->resize(900, 700);
        preview->show();
    }

    std::unique_ptr<ListStore> store;
    std::unique_ptr<ListReport> report;
    std::unique_ptr<ReportPreview> preview;
};

TEST_F(Preview, ZoomStaysWithinTenToAHundred)
{
    struct Case {
        int asked;
        int shown;
    };
    for (const Case& c : std::vector<Case>{{5, 10}, {10, 10}, {55, 55}, {73, 73}, {100, 100}, {150, 100}}) {
        SCOPED_TRACE(c.asked);
        preview->setZoom(c.asked);
        EXPECT_EQ(preview->zoom(), c.shown);
        EXPECT_EQ(report->settings().previewZoom, c.shown);
    }
    preview->setZoom(100);
    preview->zoomIn();
    EXPECT_EQ(preview->zoom(), 100);
    preview->zoomOut();
    EXPECT_EQ(preview->zoom(), 95);
    for (int i = 0; i < 30; ++i)
        preview->zoomOut();
    EXPECT_EQ(preview->zoom(), 10);
    preview->zoomIn();
    EXPECT_EQ(preview->zoom(), 15);
}

TEST_F(Preview, ZoomScalesThePagesOnScreenNotThePrintedOnes)
{
    preview->setZoom(100);
    // A4 at 96 pixels an inch.
    EXPECT_EQ(preview->pageRect(1).size(), QSize(794, 1123));
    preview->setZoom(50);
    EXPECT_EQ(preview->pageRect(1).size(), QSize(397, 561));
    EXPECT_EQ(report->document().pageCount(), 3);
    EXPECT_EQ(report->document().geometry().paper(), QSize(3628, 4490));
}

TEST_F(Preview, PagingGoesToTheFirstPriorNextAndLastPage)
{
    QSignalSpy changes(preview.get(), &ReportPreview::currentPageChanged);
    ASSERT_EQ(preview->pageCount(), 3);
    EXPECT_EQ(preview->currentPage(), 1);
    preview->nextPage();
    EXPECT_EQ(preview->currentPage(), 2);
    preview->lastPage();
    EXPECT_EQ(preview->currentPage(), 3);
    preview->nextPage();
    EXPECT_EQ(preview->currentPage(), 3);
    preview->priorPage();
    EXPECT_EQ(preview->currentPage(), 2);
    preview->firstPage();
    EXPECT_EQ(preview->currentPage(), 1);
    preview->priorPage();
    EXPECT_EQ(preview->currentPage(), 1);
    preview->scrollToRow(9);
    EXPECT_EQ(preview->currentPage(), 3);
    preview->scrollToRow(5);
    EXPECT_EQ(preview->currentPage(), 2);
    preview->scrollToRow(0);
    EXPECT_EQ(preview->currentPage(), 2);
    EXPECT_EQ(changes.count(), 6);
    EXPECT_EQ(changes.last().at(0).toInt(), 2);
    // The page paged to stands at the top of the view.
    EXPECT_EQ(preview->pageRect(2).top(), 16);
}

TEST_F(Preview, RulersTakeTheirPlaceBesideThePages)
{
    preview->firstPage();
    const QRect without = preview->pageRect(1);
    preview->setRulers(true);
    EXPECT_TRUE(report->settings().rulers);
    EXPECT_EQ(preview->pageRect(1).top(), without.top() + 20);
    // Kept beside the test for a look at the preview.
    preview->grab().save(QDir::current().filePath(QStringLiteral("report_preview.png")));
    preview->setRulers(false);
    EXPECT_EQ(preview->pageRect(1), without);
}

// The pages in view are drawn once and painted again from that drawing: a change to the
// rows, the zoom or the view's size shows at the next paint, as a preview opened anew draws it.
TEST_F(Preview, PagesPaintedAgainShowWhatChangedSinceTheyWereDrawn)
{
    // The scroll bars come and go with the zoom once the events are handled.
    auto zoomTo = [this](int percent) {
        preview->setZoom(percent);
        QCoreApplication::processEvents();
    };
    zoomTo(50);
    const QImage first = preview->grab().toImage();
    EXPECT_EQ(preview->grab().toImage(), first);

    auto drawnAnew = [this] {
        ReportPreview fresh(*report);
        fresh.resize(preview->size());
        fresh.show();
        QCoreApplication::processEvents();
        return fresh.grab().toImage();
    };
    ASSERT_EQ(store->setItem(1, u"spmc", rt::Value(QStringLiteral("改过的商品名称"))), 1);
    const QImage changed = preview->grab().toImage();
    EXPECT_NE(changed, first);
    EXPECT_EQ(changed, drawnAnew());

    zoomTo(60);
    EXPECT_EQ(preview->grab().toImage(), drawnAnew());
    zoomTo(50);
    EXPECT_EQ(preview->grab().toImage(), changed);

    preview->resize(600, 500);
    QCoreApplication::processEvents();
    EXPECT_EQ(preview->grab().toImage(), drawnAnew());
}

// The pages laid out again after a change of the rows are painted again only where they draw
// otherwise than before: a change that leaves the pages in view as they were paints nothing.
TEST_F(Preview, OnlyPagesThatDrawOtherwiseArePaintedAgain)
{
    preview->setZoom(50);
    QCoreApplication::processEvents();
    ASSERT_EQ(report->document().pageCount(), 3);
    ASSERT_TRUE(preview->pageRect(1).intersects(preview->viewport()->rect()));
    ASSERT_FALSE(preview->pageRect(3).intersects(preview->viewport()->rect()));
    const int lastRow = int(store->rowCount());
    ASSERT_EQ(report->document().pageOfRow(lastRow), 3);

    struct PaintCount : QObject {
        int paints = 0;
        QRegion painted;
        bool eventFilter(QObject*, QEvent* event) override
        {
            if (event->type() == QEvent::Paint) {
                ++paints;
                painted |= static_cast<QPaintEvent*>(event)->region();
            }
            return false;
        }
    } count;
    preview->viewport()->installEventFilter(&count);
    auto settle = [&count] {
        count.paints = 0;
        count.painted = QRegion();
        // The pages are laid out again when the events are handled, and painted at the next turn.
        for (int turn = 0; turn < 3; ++turn)
            QCoreApplication::processEvents();
    };

    // The same name written again, and a name of a page out of view.
    ASSERT_EQ(store->setItem(1, u"spmc", store->item(1, u"spmc")), 1);
    settle();
    EXPECT_EQ(count.paints, 0);
    ASSERT_EQ(store->setItem(lastRow, u"spmc", rt::Value(QStringLiteral("末页的商品"))), 1);
    settle();
    EXPECT_EQ(count.paints, 0);

    // A name on the first page paints that page again, and shows as a preview opened anew shows it.
    ASSERT_EQ(store->setItem(1, u"spmc", rt::Value(QStringLiteral("改过的商品名称"))), 1);
    settle();
    EXPECT_GE(count.paints, 1);
    EXPECT_TRUE(QRegion(preview->pageRect(1)).contains(count.painted.boundingRect()));
    ReportPreview fresh(*report);
    fresh.resize(preview->size());
    fresh.show();
    QCoreApplication::processEvents();
    EXPECT_EQ(preview->grab().toImage(), fresh.grab().toImage());
    preview->viewport()->removeEventFilter(&count);
}

// A page is drawn a band at a time as it scrolls into view: what shows at every place of the
// scroll is what the whole page drawn at once shows there.
TEST_F(Preview, APageScrolledIntoViewBandByBandShowsWhatTheWholePageShows)
{
    preview->setZoom(100);
    preview->resize(420, 260);
    QCoreApplication::processEvents();
    const QSize size = preview->pageRect(1).size();
    const double dpi = 96.0;
    std::vector<QImage> wholePages;
    for (int page = 1; page <= report->document().pageCount(); ++page) {
        QPixmap whole(size);
        whole.fill(Qt::white);
        QPainter painter(&whole);
        painter.setPen(QPen(preview->viewport()->palette().brush(preview->viewport()->foregroundRole()), 1));
        painter.setFont(preview->viewport()->font());
        PageRenderer::render(painter, report->document(), report->document().page(page), dpi, dpi);
        painter.end();
        wholePages.push_back(whole.toImage().convertToFormat(QImage::Format_RGB32));
    }
    QScrollBar* down = preview->verticalScrollBar();
    QScrollBar* across = preview->horizontalScrollBar();
    ASSERT_GT(down->maximum(), 0);
    int compared = 0;
    for (int x : {0, across->maximum() / 2}) {
        across->setValue(x);
        for (int y = 0; y <= down->maximum(); y += 37) {
            down->setValue(y);
            QCoreApplication::processEvents();
            const QImage shown = preview->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
            const QRect view = preview->viewport()->rect();
            for (int page = 1; page <= report->document().pageCount(); ++page) {
                const QRect onView = preview->pageRect(page) & view;
                if (onView.isEmpty())
                    continue;
                const QRect onPage = onView.translated(-preview->pageRect(page).topLeft());
                EXPECT_TRUE(shown.copy(onView) == wholePages[size_t(page - 1)].copy(onPage))
                    << "page " << page << " scrolled to " << x << ", " << y;
                ++compared;
            }
        }
    }
    EXPECT_GT(compared, 4);
}

TEST_F(Preview, PaperSizeReadsBackAsTheListKnowsIt)
{
    struct Case {
        int set;
        int reads;
        QSize paper;
    };
    // The layout, 3400 units wide, fits across an upright A4 sheet; A5 and B5 hold it only
    // turned, across the sheet.
    for (const Case& c : std::vector<Case>{{9, 9, {3628, 4490}},
                                           {8, 8, {5132, 6350}},
                                           {11, 11, {3628, 2237}},
                                           {12, 12, {4319, 5352}},
                                           {13, 13, {4440, 2751}},
                                           {10, 9, {3628, 4490}},
                                           {-1, 9, {3628, 4490}}}) {
        SCOPED_TRACE(c.set);
        report->setPaperSize(c.set);
        EXPECT_EQ(report->paperSize(), c.reads);
        EXPECT_EQ(report->document().geometry().paper(), c.paper);
    }
    report->setPaperSize(0);
    EXPECT_EQ(report->paperSize(), 0);
}

TEST(PaperSize, EntriesOfThePaperList)
{
    EXPECT_EQ(PaperSize::labels(),
              (QStringList{QString::fromUtf8("默认纸张"), QString::fromUtf8("A3 297 x 420 毫米"),
                           QString::fromUtf8("A4 210 x 297 毫米"), QString::fromUtf8("A5 148 x 210 毫米"),
                           QString::fromUtf8("B4 250 x 354 毫米"), QString::fromUtf8("B5 182 x 257 毫米")}));
    EXPECT_EQ(PaperSize::label(10), QString::fromUtf8("A4 210 x 297 毫米"));
    EXPECT_EQ(PaperSize::codeOfLabel(QString::fromUtf8(" B5 182 x 257 毫米 ")), 13);
    EXPECT_EQ(PaperSize::codeOfLabel(QString::fromUtf8("默认纸张")), 0);
    EXPECT_EQ(PaperSize::codeOfLabel(QStringLiteral("Letter")), std::nullopt);
}

TEST(PageSelection, RangesAsTypedChooseThePages)
{
    struct Case {
        const char* text;
        std::vector<int> pages;   // of a document of 8 pages
    };
    const std::vector<Case> cases{
        {"", {1, 2, 3, 4, 5, 6, 7, 8}},
        {"1,3,5-7", {1, 3, 5, 6, 7}},
        {" 2 , 4 ", {2, 4}},
        {"7-5", {5, 6, 7}},
        {"6-", {6, 7, 8}},
        {"-2", {1, 2}},
        {"3,3,1-3", {1, 2, 3}},
        {"9-12", {}},
        {"0,x,,", {1, 2, 3, 4, 5, 6, 7, 8}},
        {"2,a-b", {2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(PageSelection::parse(QString::fromUtf8(c.text)).pages(8), c.pages);
    }
}

TEST(PrintSettings, ADefinitionGivesItsDesignedSettings)
{
    const auto store = storeOf(QStringLiteral(R"([list]
print.paper.size = '8'
print.orientation = 1
zoom = 30
print.preview.zoom = 5
print.preview.rulers = yes
print.page.range = 1,3
print.margin.left = 200
print.margin.bottom = -5

[columns]
a  char(1)
)"));
    ASSERT_TRUE(store);
    const PrintSettings settings = PrintSettings::of(store->definition());
    EXPECT_EQ(settings.paperSize, 8);
    EXPECT_EQ(settings.orientation, PrintSettings::kLandscape);
    EXPECT_EQ(settings.layoutZoom, 50);
    EXPECT_EQ(settings.previewZoom, 10);
    EXPECT_TRUE(settings.rulers);
    EXPECT_EQ(settings.pageRange, QStringLiteral("1,3"));
    EXPECT_EQ(settings.margins, QMargins(200, 96, 110, 0));
}

} // namespace
} // namespace rt::list::test
