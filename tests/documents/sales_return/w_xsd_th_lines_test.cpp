// The sales return's lines as the operator enters them: a returned handset found through its
// sale, the cost it goes back into stock at, and the price rules.
#include "tests/documents/returns/return_fixture.h"

#include "ui/testing/window_test_support.h"

namespace {

using test::ReturnFixture;

class SalesReturnLines : public ReturnFixture {
protected:
    // A new return opens without lines, so the row added here is row 1, the one the tests type
    // into.
    documents::sales_return::w_xsd_th& openWithLine()
    {
        auto& w = openSalesReturn();
        w.dw_2->store()->insertRow(0);
        return w;
    }
};

TEST_F(SalesReturnLines, TheLastDigitsOfASoldSerialFillTheLineFromItsSale)
{
    // Bought at 1500, sent back to the supplier, bought again at 1600, then sold at 1999.
    storeDocument("JH1", 1, "2014-01-01", {"IMEI0001234"}, 1500);
    storeDocument("JTH1", 42, "2014-01-02", {"IMEI0001234"}, 1500);
    storeDocument("JH2", 1, "2014-01-03", {"IMEI0001234"}, 1600);
    storeDocument("XS1", 2, "2014-02-01", {"IMEI0001234"}, 1999);
    auto& w = openWithLine();
    // The quantity is set before the serial, so filling the price must also work out the amount: 2
    // x 1999 = 3998.00.
    EXPECT_EQ(w.dw_2->store()->setItem(1, u"sl", rt::Decimal(2)), 1);
    type(w, 1, u"ywdjmx_wb1", "1234");
    EXPECT_EQ(said(), "");
    EXPECT_EQ(cell(w, 1, u"spdm") + '|' + cell(w, 1, u"spxx_spmc") + '|' + cell(w, 1, u"spxx_xh") + '|'
                  + cell(w, 1, u"spxx_dw"),
              "P1|手机一|X1|台");
    // The typed 1234 is replaced by the whole serial it was found in.
    EXPECT_EQ(cell(w, 1, u"ywdjmx_wb1"), "IMEI0001234");
    // The price comes from the sale XS1. The cost is the 1600 of the later purchase JH2, not the
    // 1500 of JH1 or of the return to the supplier between them.
    EXPECT_EQ(cell(w, 1, u"zkdj") + '|' + cell(w, 1, u"dj") + '|' + cell(w, 1, u"ysje") + '|' + cell(w, 1, u"cbdj"),
              "1999.00|1999.00|3998.00|1600.00");
    EXPECT_EQ(w.dw_2->getColumnName(), "sl");
    EXPECT_TRUE(w.if_changed);
    // The return adds no line of its own after a serial.
    EXPECT_EQ(w.dw_2->store()->rowCount(), 1);
}

// With a sale but no purchase on record, the line still fills at the sale's price, and the cost is
// 0.00 instead of staying empty.
TEST_F(SalesReturnLines, ASoldSerialNeverBoughtCostsNothing)
{
    storeDocument("XS1", 2, "2014-02-01", {"GIFT01"}, 300);
    auto& w = openWithLine();
    type(w, 1, u"ywdjmx_wb1", "GIFT01");
    EXPECT_EQ(cell(w, 1, u"zkdj") + '|' + cell(w, 1, u"cbdj"), "300.00|0.00");
}

// name becomes the suffix of the test's name, so it must be unique and hold letters, digits or
// underscores; typed is what goes into the serial field.
struct UnsoldCase {
    const char* name;
    const char* typed;
};

class SalesReturnUnsold : public SalesReturnLines, public ::testing::WithParamInterface<UnsoldCase> {};

// All the cases run against the same five documents, so each typed text has to fail for its own
// reason among serials that do exist.
TEST_P(SalesReturnUnsold, IsToldAndKeepsTheTypedText)
{
    storeDocument("XS1", 2, "2014-02-01", {"TWICE01"}, 100);
    storeDocument("XS2", 2, "2014-02-02", {"TWICE01"}, 120);   // sold twice at other prices
    storeDocument("XS3", 2, "2014-02-03", {"AB5678", "CD5678"}, 100);   // common digits
    storeDocument("JH1", 1, "2014-01-01", {"BOUGHT01"}, 100);   // never sold
    storeDocument("XS4", 2, "2014-02-04", {"X12_4Y"}, 100);    // "_" is no wildcard
    auto& w = openWithLine();
    type(w, 1, u"ywdjmx_wb1", GetParam().typed);
    EXPECT_EQ(said(), QStringLiteral("手机串号:%1未销售出库,请检查").arg(QString::fromUtf8(GetParam().typed)));
    EXPECT_EQ(cell(w, 1, u"ywdjmx_wb1"), QString::fromUtf8(GetParam().typed));
    // A refused serial leaves the product empty, so the line is not half filled from a sale that
    // was not settled on.
    EXPECT_TRUE(w.dw_2->store()->item(1, u"spdm").isNull());
}

// 5678 is refused although both its serials were sold at 100: an equal price does not settle which
// handset is meant. With % as a wildcard, 12%4 could find X12_4Y.
INSTANTIATE_TEST_SUITE_P(Cases, SalesReturnUnsold,
                         ::testing::Values(UnsoldCase{"SoldAtTwoPrices", "TWICE01"}, UnsoldCase{"CommonDigits", "5678"},
                                           UnsoldCase{"NeverSold", "BOUGHT01"}, UnsoldCase{"PercentIsLiteral", "12%4"}),
                         [](const auto& info) { return std::string(info.param.name); });

// The typed piece may lie inside a serial, not just at its end: 12%4 is found within A12%4B. Were
// % a wildcard, A1294B would match too and the text would be ambiguous.
TEST_F(SalesReturnLines, PercentAndUnderscoreMatchOnlyThemselves)
{
    storeDocument("XS1", 2, "2014-02-01", {"A12%4B"}, 100);
    storeDocument("XS2", 2, "2014-02-02", {"A1294B"}, 100);
    auto& w = openWithLine();
    type(w, 1, u"ywdjmx_wb1", "12%4");
    EXPECT_EQ(said(), "");
    EXPECT_EQ(cell(w, 1, u"ywdjmx_wb1"), "A12%4B");
}

// Blanks alone count as an emptied serial: no sale is looked up, so there is no message about an
// unsold handset.
TEST_F(SalesReturnLines, AnEmptiedSerialOnlyMarksTheReturnChanged)
{
    auto& w = openWithLine();
    type(w, 1, u"ywdjmx_wb1", "   ");
    EXPECT_EQ(said(), "");
    EXPECT_TRUE(w.if_changed);
    EXPECT_TRUE(w.dw_2->store()->item(1, u"spdm").isNull());
}

// A product or a typed price takes the rate off as price x (1 - rate/100); a serial divides
// by 1 + rate/100; the rate 1 means none.
TEST_F(SalesReturnLines, PricesFollowTheirRateRules)
{
    storeDocument("XS1", 2, "2014-02-01", {"SN117"}, 117);
    exec(QStringLiteral("UPDATE spxx SET yssj1 = 117 WHERE spdm = 'P2'"));
    auto& w = openWithLine();
    rt::list::ListStore& lines = *w.dw_2->store();
    lines.insertRow(0);
    lines.insertRow(0);
    // Rows 1 and 2 get the rate 17 before anything is typed, because the price is worked out when
    // the serial or product is entered.
    for (int row = 1; row <= 2; ++row)
        EXPECT_EQ(lines.setItem(row, u"zk", rt::Decimal(17)), 1);
    type(w, 1, u"ywdjmx_wb1", "SN117");
    // By serial: 117 / 1.17 = 100.00.
    EXPECT_EQ(cell(w, 1, u"dj"), "100.00");
    type(w, 2, u"spdm", "P2");
    // By product: 117 x 0.83 = 97.11, from the same price and rate as row 1.
    EXPECT_EQ(cell(w, 2, u"zkdj") + '|' + cell(w, 2, u"dj") + '|' + cell(w, 2, u"cbdj"), "117.00|97.11|50.00");
    type(w, 2, u"zkdj", "234.00");
    // A typed price follows the product's rule: 234 x 0.83 = 194.22.
    EXPECT_EQ(cell(w, 2, u"dj"), "194.22");

    // Typed numbers are exact decimals.
    type(w, 3, u"zkdj", "19.99");
    type(w, 3, u"sl", "3");
    EXPECT_EQ(cell(w, 3, u"ysje"), "59.97");
}

// An unknown product is not refused: prices, cost and amount become zeros instead of nulls, and
// the cursor moves on to the quantity as it does for a known one.
TEST_F(SalesReturnLines, AProductWithoutMasterRowFillsZeros)
{
    auto& w = openWithLine();
    type(w, 1, u"spdm", "NOPE");
    EXPECT_EQ(said(), "");
    EXPECT_EQ(cell(w, 1, u"zkdj") + '|' + cell(w, 1, u"dj") + '|' + cell(w, 1, u"cbdj") + '|' + cell(w, 1, u"ysje"),
              "0.00|0.00|0.00|0.00");
    EXPECT_EQ(w.dw_2->getColumnName(), "sl");
}

} // namespace
