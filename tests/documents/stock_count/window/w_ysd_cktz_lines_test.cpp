// The stock count's line rules: the book quantity, the difference and the amount an edited
// cell gives, and a product refused on a second line.
#include "stock_count_fixture.h"

#include "tests/documents/support/lines_cursor.h"

#include "operator_input.h"

#include "ui/window_functions.h"

#include <QApplication>
#include <QTest>

namespace {

using test::StockCountFixture;

class StockCountLines : public StockCountFixture {};

// The price and the other amount are hidden cells: the line holds them as given.
TEST_F(StockCountLines, EachEditedCellGivesTheDifferenceAndTheAmount)
{
    struct Step {
        const char16_t* column;
        const char* typed;
    };
    struct Case {
        const char* name;
        const char* qtje;
        std::vector<Step> steps;
        const char* je1;
        const char* sl;
        const char* yfje;   // rounded once: to 3 places, to 2 for a typed difference
    };
    const Case cases[] = {
        {"book 10 counted 7", "0", {{u"spdm", "P1"}, {u"ywdjmx_je2", "7"}}, "10.000", "-3.000", "-7.500"},
        {"counted as booked", "1.5", {{u"spdm", "P1"}, {u"ywdjmx_je2", "10"}}, "10.000", "0.000", "1.500"},
        {"no stock row", "0", {{u"spdm", "P2"}, {u"ywdjmx_je2", "2"}}, "0.000", "2.000", "2.140"},
        {"difference typed", "0", {{u"spdm", "P2"}, {u"sl", "2.3"}}, "0.000", "2.300", "2.460"},
        {"same difference counted", "0", {{u"spdm", "P2"}, {u"ywdjmx_je2", "2.3"}}, "0.000", "2.300", "2.461"},
        // 1.07 × 2.285 = 2.44495: once rounded 2.445.
        {"counted to a half cent", "0", {{u"spdm", "P2"}, {u"ywdjmx_je2", "2.285"}}, "0.000", "2.285", "2.445"},
        {"fractional book", "0", {{u"spdm", "P3"}, {u"ywdjmx_je2", "4"}}, "3.456", "0.544", "0.544"},
        {"no count yet", "0", {{u"spdm", "P1"}}, "10.000", "null", "null"},
    };
    exec(QStringLiteral("INSERT INTO spxx (spdm, spmc, orderno, spdl, spxl, yssj2) VALUES ('P3', '配件', 'zzsys', '01', '001', 1);"
                        "INSERT INTO spkc (ckdm, spdm, sl, cbdj) VALUES ('01', 'P3', 3.456, 1)"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto& w = openCount();
        click(w, "cb_5");
        EXPECT_EQ(w.dw_2->store()->setItem(1, u"qtje", *rt::Decimal::parse(c.qtje)), 1);
        for (const Step& s : c.steps)
            ASSERT_EQ(w.dw_2->setText(1, s.column, QString::fromLatin1(s.typed)), 1);
        const rt::list::ListStore& line = *w.dw_2->store();
        EXPECT_EQ(decimal(line.item(1, u"ywdjmx_je1"), 3), c.je1);
        EXPECT_EQ(decimal(line.item(1, u"sl"), 3), c.sl);
        EXPECT_EQ(decimal(line.item(1, u"yfje"), 3), c.yfje);
        EXPECT_TRUE(w.if_changed);
        closeUnsaved(w);
    }
}

// The counted quantity typed key by key gives the amount at three places; the save stores it at
// the two of an amount and the lines read back show what is stored.
TEST_F(StockCountLines, TheAmountAtThreePlacesIsStoredAtTwo)
{
    auto& w = openCount();
    click(w, "cb_5");
    ASSERT_EQ(w.dw_2->setText(1, u"spdm", QStringLiteral("P2")), 1);
    test::typeIntoCell(*w.dw_2, 1, u"ywdjmx_je2", QStringLiteral("2.3"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(decimal(w.dw_2->store()->item(1, u"yfje"), 3), "2.461");
    click(w, "cb_3");
    EXPECT_EQ(said(), "数据已保存成功!");
    EXPECT_EQ(text(QStringLiteral("SELECT printf('%.3f', yfje) FROM ywdjmx")), "2.460");
    EXPECT_EQ(decimal(w.dw_2->store()->item(1, u"yfje"), 3), "2.460");
}

// 应付金额 shows the amount as the line holds it, its third place too, and a zero as a zero.
TEST_F(StockCountLines, TheAmountShowsAsTheLineHoldsIt)
{
    auto& w = openCount();
    showWithANewLine(w);
    ASSERT_EQ(w.dw_2->setText(1, u"spdm", QStringLiteral("P2")), 1);
    test::typeIntoCell(*w.dw_2, 1, u"ywdjmx_je2", QStringLiteral("2.3"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(shownUnder(w, 1, QStringLiteral("应付金额")), "2.461");
}

TEST_F(StockCountLines, AProductTakesItsTextsAndTheBookOfTheHeadersWarehouse)
{
    auto& w = openCount();
    click(w, "cb_5");
    // The line names another warehouse; the header's decides.
    EXPECT_EQ(w.dw_2->store()->setItem(1, u"ywdjmx_ckdm", QStringLiteral("02")), 1);
    ASSERT_EQ(w.dw_2->setText(1, u"spdm", QStringLiteral("P1")), 1);
    const rt::list::ListStore& line = *w.dw_2->store();
    EXPECT_EQ(decimal(line.item(1, u"ywdjmx_je1"), 0), "10");
    EXPECT_EQ(line.item(1, u"spxx_spmc").toString() + line.item(1, u"spxx_xh").toString()
                  + line.item(1, u"spxx_gg").toString() + line.item(1, u"spxx_dw").toString(),
              "手机一X1黑台");
    EXPECT_EQ(decimal(line.item(1, u"zkdj")), "2.50");
    EXPECT_EQ(w.dw_2->getColumnName(), "ywdjmx_je2");
}

TEST_F(StockCountLines, AProductAlreadyOnAnotherLineIsRefusedAndTheLineKept)
{
    auto& w = openCount();
    countLine(w, "P1", "7");
    countLine(w, "P2", "3");
    EXPECT_EQ(w.dw_2->setText(2, u"spdm", QStringLiteral("P1")), -1);
    EXPECT_TRUE(said().contains(QStringLiteral("P1")));
    const rt::list::ListStore& line = *w.dw_2->store();
    EXPECT_EQ(line.item(2, u"spdm").toString(), "P2");
    EXPECT_EQ(line.item(2, u"spxx_spmc").toString(), "手机二");
    EXPECT_EQ(decimal(line.item(2, u"sl"), 0), "3");
}

} // namespace

namespace {

// 商品选择 makes sure the picker has a line to fill: one is added to an empty count, none to
// a count that has lines.
TEST_F(StockCountLines, ProductChoiceAddsALineOnlyToAnEmptyCount)
{
    auto& w = openCount();
    click(w, "cb_14");
    ASSERT_EQ(w.dw_2->store()->rowCount(), 1);
    EXPECT_EQ(w.dw_2->getRow(), 1);
    EXPECT_EQ(w.dw_2->getColumnName(), "spdm");
    click(w, "cb_14");
    EXPECT_EQ(w.dw_2->store()->rowCount(), 1);
    closeUnsaved(w);
}

} // namespace

namespace {

// Enter in the count's lines moves on as Tab does, along the tab order: from 商品代码 to
// 商品名称, where the family's walk would go to the next column of the definition (商品型号).
TEST_F(StockCountLines, EnterMovesOnAsTab)
{
    auto& w = openCount();
    click(w, "cb_5");
    ASSERT_TRUE(test::cursorInto(w, *w.dw_2, 1, u"spdm"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(w.dw_2->getRow(), 1);
    EXPECT_EQ(w.dw_2->getColumnName(), "spxx_spmc");
    closeUnsaved(w);
}

} // namespace
