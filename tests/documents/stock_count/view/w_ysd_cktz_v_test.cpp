// The count view: opened by number, only 打印 and 退出 act, its own line rule, and a close that
// never asks.
#include "documents/stock_count/view/w_ysd_cktz_v.h"
#include "tests/documents/stock_count/window/stock_count_fixture.h"

#include "ui/message.h"
#include "ui/window_functions.h"

namespace {

class StockCountView : public test::StockCountFixture {
protected:
    void SetUp() override
    {
        StockCountFixture::SetUp();
        documents::stock_count::registerStockCountViewWindows(rt::windowClasses(), test::stockCountClock());
        exec(QStringLiteral("INSERT INTO ywdj (djhm, rq, lx, ckdm, jsr, orderno) VALUES"
                            " ('PD-140410001', '2014-04-10 00:00:00', 5, '01', 'A', 'zzsys');"
                            "INSERT INTO ywdjmx (djhm, spdm, sl, zkdj, yfje, lx, ckdm, je1, je2) VALUES"
                            " ('PD-140410001', 'P1', -3, 2.5, -7.5, 5, '01', 10, 7);"));
    }
    documents::stock_count::w_ysd_cktz_v& openView(const char* number)
    {
        rt::message().stringParm = QString::fromLatin1(number);
        return *dynamic_cast<documents::stock_count::w_ysd_cktz_v*>(&open(QStringLiteral("w_ysd_cktz_v")));
    }
};

TEST_F(StockCountView, ASavedCountShowsLockedWithOnlyPrintAndExit)
{
    auto& w = openView("PD-140410001");
    EXPECT_EQ(test::number(w), "PD-140410001");
    EXPECT_FALSE(w.dw_1->isEnabled());
    EXPECT_EQ(w.dw_2->store()->rowCount(), 1);
    for (const char* button : {"cb_1", "cb_2", "cb_3", "cb_5", "cb_6", "cb_9", "cb_10", "cb_11", "cb_12", "cb_13", "cb_14"})
        EXPECT_FALSE(w.control(QString::fromLatin1(button))->isEnabled()) << button;
    for (const char* button : {"cb_7", "cb_4"})
        EXPECT_TRUE(w.control(QString::fromLatin1(button))->isEnabled()) << button;

    // Counted again: the difference follows, the amount stays.
    ASSERT_EQ(w.dw_2->setText(1, u"ywdjmx_je2", QStringLiteral("12")), 1);
    EXPECT_EQ(decimal(w.dw_2->store()->item(1, u"sl"), 0), "2");
    EXPECT_EQ(decimal(w.dw_2->store()->item(1, u"yfje"), 1), "-7.5");
    // A product on a new line sets neither.
    const int row = w.dw_2->store()->insertRow(0);
    ASSERT_EQ(w.dw_2->setText(row, u"spdm", QStringLiteral("P2")), 1);
    EXPECT_EQ(decimal(w.dw_2->store()->item(row, u"sl"), 0), "0");
    EXPECT_EQ(decimal(w.dw_2->store()->item(row, u"yfje"), 0), "0");

    // Closing asks nothing and stores nothing.
    EXPECT_EQ(rt::close(&w), 1);
    EXPECT_EQ(said(), "");
    EXPECT_EQ(text(QStringLiteral("SELECT printf('%d', je2) FROM ywdjmx")), "7");
}

TEST_F(StockCountView, AnUnknownNumberShowsANewCountAndStoresNothing)
{
    auto& w = openView("PD-NONE");
    const rt::list::ListStore& h = *w.dw_1->store();
    EXPECT_EQ(test::number(w), "PD-140411001");
    EXPECT_EQ(h.item(1, u"qx").toDateTime().date(), QDate(2014, 4, 28));
    EXPECT_EQ(h.item(1, u"jsr").toString(), "A");
    EXPECT_EQ(h.item(1, u"ckdm").toString(), "01");
    EXPECT_EQ(w.dw_2->store()->rowCount(), 0);
    rt::close(&w);
    EXPECT_EQ(text(QStringLiteral("SELECT count(*) FROM ywdj")), "1");
}

} // namespace
