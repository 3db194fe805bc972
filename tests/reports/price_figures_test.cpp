// The price inquiry's figures of one product.
#include "balance_book.h"

#include "reports/prices/price_figures.h"

#include <gtest/gtest.h>

namespace {

// Writes "empty" for a figure that is missing, so that it can be told from a price of 0.
std::string text(const std::optional<rt::Decimal>& value)
{
    return value ? value->toTrimmedString() : "empty";
}

// latest highest lowest of a side.
std::string side(const reports::SidePrices& prices)
{
    // Only the latest price is not optional: a side without documents reads "0 empty empty".
    return prices.latest.toTrimmedString() + ' ' + text(prices.highest) + ' ' + text(prices.lowest);
}

class PriceFigures : public ::testing::Test {
protected:
    void SetUp() override
    {
        book.partner(QStringLiteral("c1"), QStringLiteral("甲店"), QStringLiteral("客户"));
        book.partner(QStringLiteral("c2"), QStringLiteral("乙店"), QStringLiteral("客户"));
        // Sales of P1: 1200 and, later on the latest day, 1150, 1180 and last 1160, which is
        // neither the highest nor the lowest of that day; a return at 999.
        line("S1", "2024-03-01", "c1", 2, "1200");
        line("S2", "2024-03-04", "c2", 2, "1150");
        line("S3", "2024-03-04", "c1", 2, "1180");
        line("S5", "2024-03-04", "c1", 2, "1160");
        // Dated after the sales and cheaper than them: if returns counted, 999 would be both the
        // latest and the lowest price.
        line("R1", "2024-03-05", "c1", 41, "999");
        // Entered last but dated first, so going by order of entry would give 1300 as the latest
        // price instead of 1160.
        line("S4", "2024-02-01", "c2", 2, "1300");
    }

    // Enters a document with a single line of P1; lx goes into the head and the line alike.
    void line(const char* djhm, const char* rq, const char* partner, int lx, const char* zkdj)
    {
        // The first arg fills %1 to %3 together, arg(lx) then both places of %4, and the last one
        // %5, unquoted as a number.
        const QString sql = QStringLiteral(
            "INSERT INTO ywdj (djhm, rq, orderno, lx) VALUES ('%1', '%2 00:00:00', '%3', %4);"
            "INSERT INTO ywdjmx (djhm, spdm, ckdm, sl, lx, zkdj) VALUES ('%1', 'P1', '01', 1, %4, %5);")
                                .arg(QString::fromLatin1(djhm), QString::fromLatin1(rq), QString::fromLatin1(partner))
                                .arg(lx)
                                .arg(QString::fromLatin1(zkdj));
        // A failure here ends only this helper; the calling test runs on.
        ASSERT_TRUE((*book).executeScript(sql).ok());
    }

    BalanceBook book;
};

TEST_F(PriceFigures, AProductSoldButNeverBought)
{
    const reports::PriceFigures figures = reports::inquirePrices(*book, QStringLiteral("P1"), QString(), reports::NarrowedSide::Sale);
    EXPECT_FALSE(figures.failure.failed());
    EXPECT_EQ(side(figures.sale), "1160 1300 1150");
    EXPECT_EQ(side(figures.purchase), "0 empty empty");
}

TEST_F(PriceFigures, APartnerNarrowsOnlyItsSide)
{
    line("J1", "2024-01-01", "c2", 1, "900");
    const auto sale = reports::inquirePrices(*book, QStringLiteral("P1"), QStringLiteral("乙店"), reports::NarrowedSide::Sale);
    // 乙店 is c2, with S2 at 1150 on 03-04 and S4 at 1300 on 02-01.
    EXPECT_EQ(side(sale.sale), "1150 1300 1150");
    EXPECT_EQ(side(sale.purchase), "900 900 900");
    const auto purchase = reports::inquirePrices(*book, QStringLiteral("P1"), QStringLiteral("甲店"), reports::NarrowedSide::Purchase);
    EXPECT_EQ(side(purchase.sale), "1160 1300 1150");
    // The only purchase, J1, belongs to c2, so narrowing to 甲店 leaves none.
    EXPECT_EQ(side(purchase.purchase), "0 empty empty");
}

TEST_F(PriceFigures, AFailedQueryGivesNoFigure)
{
    // The inquiry depends on this view, so dropping it makes the query fail.
    ASSERT_TRUE((*book).executeScript(u"DROP VIEW v_ywdj").ok());
    const auto figures = reports::inquirePrices(*book, QStringLiteral("P1"), QString(), reports::NarrowedSide::Sale);
    EXPECT_TRUE(figures.failure.failed());
    // The same text as for a side without documents: only `failure` tells the two apart.
    EXPECT_EQ(side(figures.sale), "0 empty empty");
}

} // namespace
