// Pagination: bands, page groups with trailer totals, page N of M, padding rows, page
// overflow, the layout scale, orientation, empty lists and groups that restart the count.
#include "report_lists.h"

#include "../store/text_list.h"
#include "list/report/list_report.h"

#include <gtest/gtest.h>

namespace rt::list::test {
namespace {

// Decodes each literal as UTF-8, so Chinese texts and digits can stand side by side in an expected
// list. Order counts: the result is compared with the texts of a page from its first row down.
QStringList list(std::initializer_list<const char*> texts)
{
    QStringList all;
    for (const char* text : texts)
        all.append(QString::fromUtf8(text));
    return all;
}

// The nine rows are cut by the page group and not by the height of the sheet: four rows end pages
// 1 and 2 although more would fit. Each page's totals cover its own rows only, so the expected
// amounts do not accumulate from page to page.
TEST(PageGroupReport, NineRowsInGroupsOfFourMakeThreePagesWithTheirOwnTotals)
{
    auto store = reportStore(QStringLiteral("d_page_group_print"));
    ASSERT_TRUE(store);
    ListReport report(*store);
    const ReportDocument& document = report.document();
    ASSERT_EQ(document.pageCount(), 3);

    struct Expected {
        QStringList rows;
        const char* quantity;
        const char* amount;
    };
    // The totals can be checked against the columns asserted below: on page 1 the amounts 200.00 +
    // 1999.99 + 1.50 + 80.00 give 2281.49, and on page 2 the quantities 1 + 2.5 + 1 + 1 give 5.5.
    const std::vector<Expected> pages{
        {list({"1", "2", "3", "4"}), "10", "2281.49"},
        {list({"5", "6", "7", "8"}), "5.5", "32.35"},
        {list({"9"}), "6", "90.00"},
    };
    for (int page = 1; page <= 3; ++page) {
        SCOPED_TRACE(page);
        const Expected& expected = pages[size_t(page - 1)];
        EXPECT_EQ(document.texts(page, "compute_7"), expected.rows);
        EXPECT_EQ(document.texts(page, "compute_6"), QStringList{QString::fromUtf8(expected.quantity)});
        EXPECT_EQ(document.texts(page, "compute_2"), QStringList{QString::fromUtf8(expected.amount)});
        EXPECT_EQ(document.texts(page, "page_1"), QStringList{QStringLiteral("Page %1 of 3").arg(page)});
        EXPECT_EQ(document.texts(page, "t_1"), QStringList{QString::fromUtf8("进货单")});
        EXPECT_EQ(document.texts(page, "t_5"), QStringList{QStringLiteral("text")});
        // No group here restarts the count, so the number shown is the page's place in the
        // document. The report with resetpagecount further down is where the two part.
        EXPECT_EQ(document.page(page).shownNumber, page);
    }
    EXPECT_EQ(document.texts(1, "spmc"), list({"诺基亚手机", "摩托罗拉", "华为", "三星"}));
    EXPECT_EQ(document.texts(1, "hk"), list({"200.00", "1999.99", "1.50", "80.00"}));
    EXPECT_EQ(document.texts(2, "sl"), list({"1", "2.5", "1", "1"}));
    EXPECT_EQ(document.texts(3, "rq"), QStringList{QStringLiteral("2021-03-15")});
    // Rows are counted from 1 through the whole list, not within the page: page 2 begins at (2 -
    // 1) * 4 + 1 = 5.
    EXPECT_EQ(document.page(2).firstRow, 5);
    EXPECT_EQ(document.page(2).lastRow, 8);
}

// A text on the page itself (the foreground band) stands at its own place from the top of
// the page's content, over the header band, as the query prints' titles do.
TEST(PageTitleReport, AForegroundTextStandsAtItsPlaceOverTheHeading)
{
    auto store = reportStore(QStringLiteral("d_page_title_print"));
    ASSERT_TRUE(store);
    ListReport report(*store);
    const ReportDocument& document = report.document();
    ASSERT_EQ(document.pageCount(), 1);
    // Places are measured from the corner inside the margins, so the expectations hold whatever
    // the margins are.
    const QPoint top = document.geometry().content().topLeft();
    const auto title = document.find(1, "t_1");
    ASSERT_EQ(title.size(), 1u);
    // The title spans 40 to 116 units down and the column heading starts at 120, both from the
    // same origin. Were the foreground stacked like the other bands, one of them would be pushed
    // down by the other's height.
    EXPECT_EQ(title[0]->rect, QRect(top + QPoint(300, 40), QSize(1200, 76)));
    EXPECT_EQ(title[0]->text, QString::fromUtf8("标题"));
    const auto heading = document.find(1, "spmc_t");
    ASSERT_EQ(heading.size(), 1u);
    EXPECT_EQ(heading[0]->rect.topLeft(), top + QPoint(9, 120));
}

// Every expected place is written as a sum: the margin, then the heights of the bands above, then
// the object's own offset in its band. Here the header is 400 units high and a row 80, so a
// changed band height shows up in one term.
TEST(PageGroupReport, BandsStackFromTheTopMarginAndTheFooterSitsAtTheBottom)
{
    auto store = reportStore(QStringLiteral("d_page_group_print"));
    ASSERT_TRUE(store);
    ListReport report(*store);
    const ReportDocument& document = report.document();
    const QRect content = document.geometry().content();
    // A4 portrait within the default margins of a quarter inch.
    EXPECT_EQ(document.geometry().paper(), QSize(3628, 4490));
    EXPECT_EQ(content.topLeft(), QPoint(110, 96));

    // Page 3 holds a single row, so its trailer starts right after one detail band and the places
    // below need only one row height.
    const auto rows = document.find(3, "compute_7");
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0]->rect, QRect(110, 96 + 400 + 8, 200, 64));
    EXPECT_EQ(rows[0]->align, ReportPrimitive::Align::Center);
    const auto total = document.find(3, "compute_2");
    ASSERT_EQ(total.size(), 1u);
    EXPECT_EQ(total[0]->rect.topLeft(), QPoint(110 + 2240, 96 + 400 + 80 + 16));
    // The primitive carries the typed value beside its text: 9000 with two decimals is 90.00, the
    // amount that the same page shows as text.
    EXPECT_EQ(total[0]->value, rt::Value(rt::Decimal::fromUnscaled(9000, 2)));
    EXPECT_EQ(total[0]->align, ReportPrimitive::Align::Right);
    const auto footer = document.find(1, "t_5");
    ASSERT_EQ(footer.size(), 1u);
    // The footer band, 80 units high, is measured up from the bottom of the content, with the text
    // 8 units inside it. Page 1 is not filled by its four rows, so a footer stacked after the
    // trailer would stand higher than this.
    EXPECT_EQ(footer[0]->rect.top(), content.top() + content.height() - 80 + 8);
    const auto title = document.find(1, "t_1");
    ASSERT_EQ(title.size(), 1u);
    EXPECT_EQ(title[0]->font.points, 16);
    EXPECT_EQ(title[0]->font.weight, 700);
    const auto rule = document.find(1, "l_1");
    ASSERT_EQ(rule.size(), 1u);
    // The rule lies 4 units above the lower edge of the 400-unit header, just over the first row.
    EXPECT_EQ(rule[0]->from, QPoint(110, 96 + 396));
    EXPECT_EQ(document.find(1, "h_sl")[0]->border, ReportPrimitive::Border::Box);
}

// The report is laid out once before the rows are added and asked for its document again
// afterwards, so this also checks that it follows changes in the store.
TEST(PageGroupReport, PaddingRowsThenRegroupingFillsTheLastPageAndKeepsRowNumbers)
{
    auto store = reportStore(QStringLiteral("d_page_group_print"));
    ASSERT_TRUE(store);
    ListReport report(*store);
    ASSERT_EQ(report.document().pageCount(), 3);

    // What the document preview does: blank rows up to a multiple of the page length, then GroupCalc.
    const int pageLength = 4;
    // Nine rows leave 9 % 4 = 1 on the last page, so 4 - 1 = 3 are missing. With a row count that
    // is already a multiple of four this gives 4, not 0, and the second condition of the loop then
    // keeps a whole blank page from being added.
    const int missing = pageLength - store->rowCount() % pageLength;
    for (int i = 0; i < missing && missing < pageLength; ++i)
        ASSERT_GT(store->insertRow(0), 0);
    // The groups are computed again only after all blank rows are in, so that rows 10 to 12 are
    // counted into the third group with row 9.
    ASSERT_EQ(store->groupCalc(), 1);

    const ReportDocument& document = report.document();
    ASSERT_EQ(document.pageCount(), 3);
    EXPECT_EQ(document.texts(2, "compute_7"), list({"5", "6", "7", "8"}));
    EXPECT_EQ(document.texts(3, "compute_7"), list({"9", "10", "11", "12"}));
    // Row 0 as the place to insert appends: the blank rows follow the last filled one, and they
    // still get their own row numbers.
    EXPECT_EQ(document.texts(3, "spmc"), list({"酷派", "", "", ""}));
    // The blank rows add nothing to the page's total.
    EXPECT_EQ(document.texts(3, "compute_2"), QStringList{QStringLiteral("90.00")});
    EXPECT_EQ(document.texts(3, "page_1"), QStringList{QStringLiteral("Page 3 of 3")});
}

// 120 rows of 80 units under a header of 100: as many rows a page as the body holds.
QString longListText()
{
    // The code in the header band shows which row the header is evaluated for, and the sum in the
    // summary band shows where the list ends. The objects without a band belong to the detail.
    QString text = QStringLiteral(R"([columns]
code  char(10)
qty   long

[computed]
total  long = sum(qty for all)
pages  char(20) = string(page()) + '/' + string(pageCount())

[bands]
header   height=100
detail   height=80
summary  height=100

[layout]
code   band=header x=0 y=10 width=400 height=64
pages  band=header x=500 y=10 width=400 height=64
qty    x=0 y=8 width=400 height=64
total  band=summary x=0 y=16 width=400 height=64

[rows]
)");
    // The row number is padded to three digits, so row 1 is C001 and row 53 is C053; the expected
    // codes are built in the same way.
    for (int row = 1; row <= 120; ++row)
        text += QStringLiteral("code=C%1 qty=%2\n").arg(row, 3, 10, QChar(u'0')).arg(row);
    return text;
}

TEST(LongReport, PagesHoldWhatFitsAndTheHeaderShowsEachPagesFirstRow)
{
    auto store = storeOf(longListText());
    ASSERT_TRUE(store);
    ListReport report(*store);

    // The A3 case follows the same sum as those below: 6350 - 192 leaves 6158 units inside the
    // margins, and (6158 - 100) / 80 gives 75 whole rows. The 45 rows left over and the summary
    // then fit on page 2.
    struct Case {
        const char* name;
        int paper;
        int orientation;
        int zoom;
        std::vector<std::pair<int, int>> rows;   // first and last row of every page
    };
    // A4 holds 4298 units down inside the margins: 52 rows below the header of 100; at a
    // layout scale of 50 twice the units; landscape 2983 units, 36 rows.
    const std::vector<Case> cases{
        {"A4 portrait", 9, 2, 100, {{1, 52}, {53, 104}, {105, 120}}},
        {"A4 at half size", 9, 2, 50, {{1, 106}, {107, 120}}},
        {"A4 landscape", 9, 1, 100, {{1, 36}, {37, 72}, {73, 108}, {109, 120}}},
        {"A3 portrait", 8, 2, 100, {{1, 75}, {76, 120}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts from the report's present settings, so the margins and whatever else a case does
        // not name stay as they are. One report serves all the cases, so each must also replace
        // the layout of the case before it.
        PrintSettings settings = report.settings();
        settings.paperSize = c.paper;
        settings.orientation = c.orientation;
        settings.layoutZoom = c.zoom;
        report.setSettings(settings);
        const ReportDocument& document = report.document();
        ASSERT_EQ(document.pageCount(), int(c.rows.size()));
        for (int page = 1; page <= document.pageCount(); ++page) {
            const auto [first, last] = c.rows[size_t(page - 1)];
            EXPECT_EQ(document.page(page).firstRow, first);
            EXPECT_EQ(document.page(page).lastRow, last);
            EXPECT_EQ(document.texts(page, "code"), QStringList{QStringLiteral("C%1").arg(first, 3, 10, QChar(u'0'))});
            EXPECT_EQ(document.texts(page, "pages"), QStringList{QStringLiteral("%1/%2").arg(page).arg(c.rows.size())});
            // The summary prints once, after the last row, so earlier pages have no such object at
            // all. The sum of 1 to 120 is 120 * 121 / 2 = 7260.
            EXPECT_EQ(document.texts(page, "total"),
                      page == document.pageCount() ? QStringList{QStringLiteral("7260")} : QStringList{});
        }
    }
}

// The turned size is not the upright one with its numbers swapped, because units across and units
// down differ in length: a quarter inch is about 110 across but 96 down. The long side of A4 is
// therefore 5132 units across and 4490 down.
TEST(LongReport, LandscapeTurnsTheSheet)
{
    auto store = storeOf(longListText());
    ASSERT_TRUE(store);
    ListReport report(*store);
    report.setOrientation(PrintSettings::kLandscape);
    EXPECT_EQ(report.document().geometry().paper(), QSize(5132, 3175));
    EXPECT_EQ(report.document().geometry().orientation(), QPageLayout::Landscape);
    report.setOrientation(PrintSettings::kPortrait);
    EXPECT_EQ(report.document().geometry().paper(), QSize(3628, 4490));
}

// A layout wider than the sheet it is printed on as designed prints across the sheet; one
// wider than that too, or wider than the orientation chosen, prints smaller, at the largest
// scale at which it fits across; a hidden object reaches nowhere. Whatever it prints stays
// inside the margins.
TEST(WideLayout, PrintsAcrossTheSheetOrSmallerSoThatNothingStandsBeyondIt)
{
    // (width of the last column, hidden column's reach, orientation set) → orientation, scale
    const struct {
        int width;
        // Where the right edge of the invisible column lies; 0 leaves that column at the left
        // edge, within reach of the visible one.
        int hidden;
        int orientation;
        QPageLayout::Orientation printed;
        // Rounded down, since rounding up would pass the margin. Upright A4 has 3628 - 220 = 3408
        // units across, and 3408 / 4000 gives 85; turned it has 5132 - 220 = 4912, and 4912 / 9000
        // gives 54.
        int zoom;
    } cases[] = {
        {3000, 0, PrintSettings::kOrientationDesigned, QPageLayout::Portrait, 100},
        {3000, 9000, PrintSettings::kOrientationDesigned, QPageLayout::Portrait, 100},
        {4000, 0, PrintSettings::kOrientationDesigned, QPageLayout::Landscape, 100},
        {3000, 0, PrintSettings::kLandscape, QPageLayout::Landscape, 100},
        {4000, 0, PrintSettings::kPortrait, QPageLayout::Portrait, 85},
        {9000, 0, PrintSettings::kOrientationDesigned, QPageLayout::Landscape, 54},
    };
    for (const auto& c : cases) {
        // The hidden column is 400 units wide, so a reach of 9000 places it at 8600. The lower
        // bound keeps the place from going negative where the reach is 0.
        auto store = storeOf(QStringLiteral(R"([columns]
code  char(10)
note  char(10)

[bands]
detail   height=80

[layout]
code   x=0 y=8 width=%1 height=64
note   x=%2 y=8 width=400 height=64 visible=0

[rows]
code=C001 note=N
)").arg(c.width).arg(std::max(0, c.hidden - 400)));
        ASSERT_TRUE(store);
        ListReport report(*store);
        report.setOrientation(c.orientation);
        const ReportDocument& document = report.document();
        EXPECT_EQ(document.geometry().orientation(), c.printed) << c.width << " " << c.orientation;
        EXPECT_EQ(document.geometry().layoutZoom(), c.zoom) << c.width << " " << c.orientation;
        for (const ReportPrimitive& shown : document.page(1).primitives)
            EXPECT_LE(shown.rect.right(), document.geometry().content().right()) << c.width << " " << shown.object.toStdString();
    }
}

// Every text of every page, page by page, read in the order given.
std::vector<QStringList> pageTexts(const ReportDocument& document, const std::vector<int>& order)
{
    // Texts are filed under their page number and not in the order of reading, so two readings in
    // different orders compare equal when the pages agree.
    std::vector<QStringList> pages(size_t(document.pageCount()));
    for (int page : order)
        for (const ReportPrimitive& primitive : document.page(page).primitives)
            pages[size_t(page - 1)].append(primitive.object + u'=' + primitive.text);
    return pages;
}

TEST(LongReport, APageReadLaterShowsWhatItWouldHaveShownWhenTheReportWasMade)
{
    // The mark depends on the store's current row, which can change without any change to the
    // data, so it tells when an expression was evaluated. Each inserted line goes in ahead of the
    // next section's title and so ends the section before it.
    QString text = longListText();
    text.replace(QStringLiteral("[bands]"),
                 QStringLiteral("mark  char(1) = if(getrow() = currentrow(), '>', '')\n\n[bands]"));
    text.replace(QStringLiteral("[rows]"), QStringLiteral("mark   x=500 y=8 width=100 height=64\n\n[rows]"));
    auto store = storeOf(text);
    ASSERT_TRUE(store);
    store->setRow(1);
    ListReport inOrder(*store);
    const std::vector<QStringList> expected = pageTexts(inOrder.document(), {1, 2, 3});
    ASSERT_EQ(expected.size(), 3u);
    // Without this check the comparison below would also pass if the mark were printed nowhere.
    EXPECT_TRUE(expected[0].contains(QStringLiteral("mark=>")));

    ListReport backwards(*store);
    // Asking for the page count has the second report laid out while row 1 is still current.
    ASSERT_EQ(backwards.document().pageCount(), 3);
    // The current row moves after the report was made and before its pages are read.
    store->setRow(60);
    // Row 60 is on page 2, so a page that took the current row at the time of reading would lose
    // the mark on page 1 and show it on page 2.
    EXPECT_EQ(pageTexts(backwards.document(), {3, 2, 1}), expected);
}

TEST(EmptyReport, PrintsItsHeaderAndSummaryOnOnePage)
{
    auto store = storeOf(QStringLiteral(R"([columns]
code  char(10)

[computed]
pages  char(20) = 'Page ' + page() + ' of ' + pageCount()

[bands]
header   height=100
detail   height=80
summary  height=100

[layout]
t_1    text band=header x=0 y=10 width=400 height=64 text="标题"
pages  band=header x=500 y=10 width=600 height=64
code   x=0 y=8 width=400 height=64
t_2    text band=summary x=0 y=16 width=400 height=64 text="合计"
)"));
    ASSERT_TRUE(store);
    ListReport report(*store);
    const ReportDocument& document = report.document();
    ASSERT_EQ(document.pageCount(), 1);
    EXPECT_EQ(document.texts(1, "t_1"), QStringList{QString::fromUtf8("标题")});
    EXPECT_EQ(document.texts(1, "pages"), QStringList{QStringLiteral("Page 1 of 1")});
    EXPECT_EQ(document.texts(1, "t_2"), QStringList{QString::fromUtf8("合计")});
    EXPECT_TRUE(document.texts(1, "code").isEmpty());
    // The summary follows the header directly, at the margin of 96 plus 100: an empty list leaves
    // no blank detail row between them.
    EXPECT_EQ(document.find(1, "t_2")[0]->rect.top(), 96 + 100 + 16);
}

// Page 1 takes the group header and four lines, 80 + 4 * 1000 = 4080 of 4298 units. Page 2 takes
// three lines and the trailer, 3080 units, which leaves room for the next group's header and first
// line. That group still starts on page 3, because restarting the count also starts a new page.
TEST(GroupReport, ResetPageCountNumbersEachGroupsPagesFromOne)
{
    QString text = QStringLiteral(R"([columns]
djhm  char(10)
line  long

[computed]
pages  char(20) = string(page()) + '/' + string(pageCount())

[groups]
1 resetpagecount = djhm

[bands]
header.1   height=80
detail     height=1000
trailer.1  height=80

[layout]
djhm   band=header.1 x=0 y=8 width=400 height=64
pages  band=header.1 x=500 y=8 width=400 height=64
line   x=0 y=8 width=400 height=64
t_1    text band=trailer.1 x=0 y=8 width=400 height=64 text="end"

[rows]
)");
    // Seven lines of 1000 units fill two pages of A4; two lines fit on one.
    for (int line = 1; line <= 7; ++line)
        text += QStringLiteral("djhm=A line=%1\n").arg(line);
    text += QStringLiteral("djhm=B line=8\ndjhm=B line=9\n");
    auto store = storeOf(text);
    ASSERT_TRUE(store);
    ListReport report(*store);
    const ReportDocument& document = report.document();
    ASSERT_EQ(document.pageCount(), 3);
    EXPECT_EQ(document.texts(1, "pages"), QStringList{QStringLiteral("1/2")});
    // The group header prints where its group begins and is not repeated on the page the group
    // runs on to.
    EXPECT_EQ(document.texts(2, "djhm"), QStringList{});
    EXPECT_EQ(document.texts(2, "t_1"), QStringList{QStringLiteral("end")});
    EXPECT_EQ(document.texts(3, "djhm"), QStringList{QStringLiteral("B")});
    EXPECT_EQ(document.texts(3, "pages"), QStringList{QStringLiteral("1/1")});
    EXPECT_EQ(document.texts(3, "line"), list({"8", "9"}));
    // The number shown restarts with the group, while the page keeps its place in the document as
    // its number. Code that looks up a page must use the latter.
    EXPECT_EQ(document.page(3).shownNumber, 1);
    EXPECT_EQ(document.page(3).number, 3);
}

// The definition has neither bands nor a layout, so the report makes both: a heading band of 80
// units, a detail band, and for each visible column a heading named after it with _t added.
TEST(GridReport, AListThatPlacesNoColumnPrintsEveryShownColumnUnderItsHeading)
{
    auto store = storeOf(QString::fromUtf8(R"([columns]
orderno  char(30)  heading="单位代码"
unit     char(42)  heading="单位名称"
xm       char(3)   heading="业务员"
secret   long      visible=0
je       decimal(2) heading="金额"

[rows]
orderno=K001 unit="某某通讯" xm="张三" secret=7 je=12.5
orderno=K002 unit="另一家" je=3
)"));
    ASSERT_TRUE(store);
    ListReport report(*store);
    const ReportDocument& document = report.document();
    ASSERT_EQ(document.pageCount(), 1);
    EXPECT_EQ(document.texts(1, "unit"), list({"某某通讯", "另一家"}));
    // The figures print without being filled up to the column's two decimals.
    EXPECT_EQ(document.texts(1, "je"), list({"12.5", "3"}));
    EXPECT_TRUE(document.find(1, "secret").empty());
    // As wide as a grid shows them: 30 characters of 7 pixels and a margin, 220 pixels.
    const auto code = document.find(1, "orderno");
    ASSERT_EQ(code.size(), 2u);
    // The 220 pixels become 1006 units at about 4.57 units to a pixel of a 96-dpi screen. Heading
    // and value share the left edge and the width, so they line up.
    EXPECT_EQ(code[0]->rect, QRect(110 + 9, 96 + 80 + 4, 1006, 64));
    const auto heading = document.find(1, "orderno_t");
    ASSERT_EQ(heading.size(), 1u);
    EXPECT_EQ(heading[0]->text, QString::fromUtf8("单位代码"));
    EXPECT_EQ(heading[0]->rect, QRect(110 + 9, 96 + 8, 1006, 64));
    EXPECT_EQ(document.find(1, "unit")[0]->rect.left(), document.find(1, "unit_t")[0]->rect.left());
}

TEST(GroupReport, TextsSetAtRunTimeReplaceTheDesignedOnes)
{
    auto store = reportStore(QStringLiteral("d_page_group_print"));
    ASSERT_TRUE(store);
    ListReport report(*store);
    // The object is named T_1 here and t_1 in the definition: names match whatever their case.
    report.setObjectText(QStringLiteral("T_1"), QString::fromUtf8("某某公司销售单"));
    report.setObjectText(QStringLiteral("t_5"), QString());
    const ReportDocument& document = report.document();
    EXPECT_EQ(document.texts(2, "t_1"), QStringList{QString::fromUtf8("某某公司销售单")});
    // An empty text still leaves the object on the page, so the result is a list of one empty text
    // and not an empty list.
    EXPECT_EQ(document.texts(2, "t_5"), QStringList{QString()});
}

} // namespace
} // namespace rt::list::test
