/*
 * Checks the recalculation of stock at two levels. The first test calls wf_cbdj directly with an
 * opening stock and a list of movements and compares the resulting unit cost. The others store
 * openings and lines in the database, run wf_kcbd through the open stock window and compare the
 * rows of spkc as one text. Storing a line already fills spkc through triggers, so some tests
 * overwrite those rows first to prove that the rebuild itself produced the result.
 */
#include "console_fixture.h"

#include "queries/stock/register_stock_queries.h"
#include "queries/stock/stock_rebuild.h"
#include "queries/stock/w_cx_cpkc.h"

#include "common/lists/uo_dwsort.h"

#include "list/store/list_store.h"
#include "ui/window_classes.h"

namespace {

using queries::StockMovement;
using queries::wf_cbdj;

// Decimals built from text keep the comparisons exact. The result is unwrapped unchecked, so the
// text must be a valid number.
rt::Decimal d(const char* text)
{
    return rt::Decimal::parse(text).value();
}

TEST(StockCost, ReplaysPurchasesIntoTheMovingAverage)
{
    // A movement is its kind, its quantity and the amount of the whole line, not a unit price: 10
    // for 30.00 means 3.00 each.
    struct Case {
        const char* name;
        const char* opening;
        const char* cost;
        std::vector<StockMovement> rows;
        const char* result;
    };
    // The first case runs 10 at 2.00 plus 10 for 30.00 to 2.50; the sale leaves 5 at that cost,
    // and 5 more for 20.00 give 32.50 / 10 = 3.2500. Negative stock counts by its size: (2 x 3 +
    // 22) / (2 + 5) = 4.0000. With -3 in stock and a purchase of -3 that divisor is 0, so the
    // line's price -9 / -3 is taken. A sales return comes in negative and is subtracted: 1 becomes
    // 3, then (6 + 12) / 6 = 3.0000.
    const std::vector<Case> cases = {
        {"opening, purchase, sale, purchase", "10", "2.00",
         {{1, d("10"), d("30.00")}, {2, d("15"), d("0")}, {1, d("5"), d("20.00")}}, "3.2500"},
        {"a first purchase", "0", "0", {{1, d("3"), d("10.00")}}, "3.3333"},
        {"into negative stock", "-2", "3.0000", {{1, d("5"), d("22.00")}}, "4.0000"},
        {"a purchase bringing -5 to 0 leaves the cost", "-5", "1.5000", {{1, d("5"), d("100.00")}}, "1.5000"},
        {"... also a cost of 0", "-5", "0", {{1, d("5"), d("100.00")}}, "0"},
        {"a sales return raises the quantity, not the cost", "1", "2.00",
         {{41, d("-2"), d("-99.00")}, {1, d("3"), d("12.00")}}, "3.0000"},
        {"a purchase return lowers it", "4", "2.00", {{42, d("-2"), d("-4.00")}, {1, d("2"), d("8.00")}}, "3.0000"},
        {"repairs, issues and unknown kinds are passed over", "2", "1.00",
         {{43, d("5"), d("50")}, {44, d("5"), d("50")}, {11, d("9"), d("90")}, {1, d("2"), d("6.00")}}, "2.0000"},
        {"no divisor: the line's own price", "-3", "2.0000", {{1, d("-3"), d("-9.00")}}, "3.0000"},
        {"a quantity of 0 at no cost changes nothing", "2", "0", {{1, d("0"), d("5.00")}}, "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(wf_cbdj(d(c.opening), d(c.cost), c.rows), d(c.result)) << wf_cbdj(d(c.opening), d(c.cost), c.rows).toString();
    }
}

// The rebuild over small histories, through the stock window's own lists.
class StockRebuild : public ConsoleFixture {
protected:
    // Leaves four products and an open window, with no openings or lines; each test adds its own
    // history.
    void SetUp() override
    {
        ConsoleFixture::SetUp();
        queries::registerStockQueries(rt::windowClasses());
        for (const char* code : {"P1", "P2", "P3", "P4"})
            addProduct(QString::fromLatin1(code), QString::fromLatin1(code), QString(), QStringLiteral("M1"), QStringLiteral("01"));
        window = &openWindow(QStringLiteral("w_cx_cpkc"));
    }
    queries::w_cx_cpkc& stock() { return *static_cast<queries::w_cx_cpkc*>(window); }
    // Stores one line dated in January 2024; the day puts the movements in order, which the moving
    // average depends on.
    static void line(const char* djhm, int day, int lx, const char* spdm, const char* sl, const char* amount,
                     const char* ckdm = "01")
    {
        Line l(QString::fromLatin1(djhm), QDate(2024, 1, day), lx, QString::fromLatin1(spdm));
        l.sl = QString::fromLatin1(sl);
        l.amount = QString::fromLatin1(amount);
        l.ckdm = QString::fromLatin1(ckdm);
        addLine(l);
    }
    // Fixed decimals and the sort by warehouse and product make the text comparable. group_concat
    // gives NULL over no rows, which coalesce turns into empty text.
    static QString stockRows()
    {
        return text(QStringLiteral(
            "SELECT coalesce(group_concat(r, ' '), '') FROM (SELECT ckdm || ':' || spdm || '=' || printf('%.3f', sl) || '@' ||"
            " printf('%.4f', cbdj) AS r FROM spkc ORDER BY ckdm, spdm)"));
    }
};

TEST_F(StockRebuild, CountsEveryProductAndWarehouseByItsOwnRules)
{
    // P2 has two opening rows: 3.34 + 2 x 3.33 = 10.00 for 3 pieces. The expected 3.3300 shows
    // this average kept to two places, where a purchase of 3 for 10.00 gives 3.3333.
    exec(QStringLiteral("INSERT INTO qckc (spdm, ckdm, sl, cbdj) VALUES ('P1', '01', 10, 2.00),"
                        " ('P2', '01', 1, 3.34), ('P2', '01', 2, 3.33), ('P3', '02', 4, 2.50)"));
    line("J1", 2, 1, "P1", "10", "30.00");
    line("X1", 3, 2, "P1", "15", "0");
    line("J2", 4, 1, "P1", "5", "20.00");
    // Kinds 41, 43 and 44 change the quantity of P1 by +2, +1 and -3 but leave the cost reached by
    // the last purchase, 3.2500.
    line("T1", 5, 41, "P1", "2", "0");
    line("W1", 5, 43, "P1", "1", "0");
    line("L1", 5, 44, "P1", "3", "0");
    line("R1", 6, 11, "P4", "7", "70", "02");
    ASSERT_TRUE(stock().wf_kcbd());
    // P1: 10 + 10 - 15 + 5 + 2 + 1 - 3; P2 an opening of 10.00 for 3; P3 2.50 for 4; P4 an
    // other stock-in only, counted as nothing.
    EXPECT_EQ(stockRows(), QStringLiteral("01:P1=10.000@3.2500 01:P2=3.000@3.3300 02:P3=4.000@2.5000 02:P4=0.000@0.0000"));
    // P4 has a row in spkc with quantity 0, which the window's list does not show, so 3 of the 4
    // rows appear.
    EXPECT_EQ(stock().dw_1->store()->rowCount(), 3);
}

TEST_F(StockRebuild, AFailedRebuildLeavesTheStockAsItWas)
{
    line("J1", 2, 1, "P1", "3", "10.00");
    const QString before = stockRows();
    ASSERT_EQ(before, QStringLiteral("01:P1=3.000@3.3300"));   // the triggers take the line's price
    // The rebuild inserts its rows anew, so refusing inserts makes it fail partway.
    exec(QStringLiteral("CREATE TRIGGER refuse_stock BEFORE INSERT ON spkc BEGIN SELECT RAISE(ABORT, 'refused'); END"));
    ui.dialogs.acknowledgeOkMessages();   // the list reports the refused row
    EXPECT_FALSE(stock().wf_kcbd());
    // The cost still reads 3.3300 from the triggers; a rebuilt row would read 3.3333.
    EXPECT_EQ(stockRows(), before);
    exec(QStringLiteral("DROP TRIGGER refuse_stock"));
    // A wrong quantity is planted so that the 3 expected below can only come from counting the
    // lines again.
    exec(QStringLiteral("UPDATE spkc SET sl = 99"));
    EXPECT_TRUE(stock().wf_kcbd());
    EXPECT_EQ(stockRows(), QStringLiteral("01:P1=3.000@3.3333"));
}

TEST_F(StockRebuild, ACodeHoldingAQuoteIsRebuiltLikeAnyOther)
{
    // Placed unescaped in a quoted SQL or filter text, this code would end the literal early.
    addProduct(QStringLiteral("O'1"), QStringLiteral("quote"), QString(), QStringLiteral("M1"), QStringLiteral("01"));
    line("J1", 2, 1, "O'1", "4", "10.00");
    // Clears what the triggers wrote, so that 4 pieces at 10.00 / 4 = 2.5000 must come from the
    // rebuild.
    exec(QStringLiteral("UPDATE spkc SET sl = 0, cbdj = 0"));
    ASSERT_TRUE(stock().wf_kcbd());
    EXPECT_EQ(stockRows(), QStringLiteral("01:O'1=4.000@2.5000"));
}

} // namespace
