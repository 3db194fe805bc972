// The count view: opened by number, only 打印 and 退出 act, its own line rule, a close that
// never asks, and the save behind its disabled button.
#include "documents/stock_count/view/w_ysd_cktz_v.h"
#include "tests/documents/stock_count/window/stock_count_fixture.h"

#include "ui/message.h"
#include "ui/window_functions.h"

#include <QTest>

#include <algorithm>

namespace {

class StockCountView : public test::StockCountFixture {
protected:
    void SetUp() override
    {
        StockCountFixture::SetUp();
        documents::stock_count::registerStockCountViewWindows(rt::windowClasses(), test::stockCountClock());
        exec(QStringLiteral("INSERT INTO ywdj (djhm, rq, lx, ckdm, jsr, orderno) VALUES"
                            " ('PD-140410001', '2014-04-10 00:00:00', 5, '01', 'A', 'zzsys');"
                            "INSERT INTO ywdjmx (djhm, spdm, sl, zkdj, qtje, yfje, lx, ckdm, je1, je2) VALUES"
                            " ('PD-140410001', 'P1', -3, 2.5, 0, -7.5, 5, '01', 10, 7);"));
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
    // Another product keeps the line's difference and prices it: 1.07 × 2.
    ASSERT_EQ(w.dw_2->setText(1, u"spdm", QStringLiteral("P2")), 1);
    EXPECT_EQ(decimal(w.dw_2->store()->item(1, u"sl"), 0), "2");
    EXPECT_EQ(decimal(w.dw_2->store()->item(1, u"yfje"), 2), "2.14");
    // A product on a new line keeps its difference 0 and prices it 0.
    const int row = w.dw_2->store()->insertRow(0);
    ASSERT_EQ(w.dw_2->setText(row, u"spdm", QStringLiteral("P1")), 1);
    EXPECT_EQ(decimal(w.dw_2->store()->item(row, u"sl"), 0), "0");
    EXPECT_EQ(decimal(w.dw_2->store()->item(row, u"yfje"), 0), "0");

    // Closing asks nothing and stores nothing.
    EXPECT_EQ(rt::close(&w), 1);
    EXPECT_EQ(said(), "");
    EXPECT_EQ(text(QStringLiteral("SELECT printf('%d', je2) FROM ywdjmx")), "7");
}

// The locked header draws every field as a disabled field: its text grey, 经手人 as 盘点仓库,
// also where the staff list does not hold the handler's name. Read from the drawn pixels.
TEST_F(StockCountView, TheLockedHeaderDrawsEveryFieldsTextGrey)
{
    for (const char* handler : {"A", "不在员工表"}) {
        SCOPED_TRACE(handler);
        exec(QStringLiteral("UPDATE ywdj SET jsr = '%1' WHERE djhm = 'PD-140410001'").arg(QString::fromUtf8(handler)));
        auto& w = openView("PD-140410001");
        QWidget* shown = w.widget()->window();
        shown->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(shown));
        ASSERT_FALSE(w.dw_1->isEnabled());
        const QImage drawn = w.dw_1->grab().toImage();
        // The darkest pixel of a field's text, inside its border and left of a drop-down's
        // button: the text's colour where the strokes are solid.
        const auto darkest = [&](QStringView field) {
            const QRect placed = w.dw_1->objectRect(1, field);
            const QRect area = placed.adjusted(3, 3, -placed.width() * 2 / 5, -3);
            int least = 255;
            for (int y = area.top(); y <= area.bottom(); ++y)
                for (int x = area.left(); x <= area.right(); ++x)
                    least = std::min(least, qGray(drawn.pixel(x, y)));
            return least;
        };
        const int greyText = qGray(w.dw_1->palette().color(QPalette::Disabled, QPalette::Text).rgb());
        ASSERT_GT(greyText, 60);
        for (const char16_t* field : {u"djhm", u"jsr", u"ckdm"})
            EXPECT_GE(darkest(field), greyText - 24) << QString::fromUtf16(field).toStdString();
        rt::close(&w);
    }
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

// The view's save: no right asked for, the count's line checks, summary and warehouse, header
// and lines in one transaction; the save stamp and the outstanding amount stay as stored.
TEST_F(StockCountView, ItsSaveWritesTheCorrectionsWithoutRightStampOrOutstanding)
{
    exec(QStringLiteral("UPDATE ywdj SET wb9 = '14-04-10 08:00【A】', yk = 99, zy = '手写' WHERE djhm = 'PD-140410001'"));
    common::globals().uxgqx = QStringLiteral("0");
    auto& w = openView("PD-140410001");
    const int row = w.dw_2->store()->insertRow(0);
    ASSERT_EQ(w.dw_2->setText(row, u"spdm", QStringLiteral("P2")), 1);
    click(w, "cb_3");
    EXPECT_EQ(said(), "盘点后数量不能为空或者有空记录行.请检查!");
    ASSERT_EQ(w.dw_2->setText(row, u"ywdjmx_je2", QStringLiteral("0")), 1);
    EXPECT_EQ(w.dw_2->store()->setItem(row, u"ywdjmx_ckdm", QStringLiteral("02")), 1);
    ASSERT_EQ(w.dw_2->setText(1, u"ywdjmx_je2", QStringLiteral("12")), 1);
    click(w, "cb_3");
    EXPECT_EQ(said(), "数据已保存成功!");
    EXPECT_EQ(text(QStringLiteral("SELECT zy || '|' || wb9 || '|' || yk FROM ywdj WHERE djhm = 'PD-140410001'")),
              "库存盘点|14-04-10 08:00【A】|99");
    EXPECT_EQ(column(QStringLiteral("SELECT spdm || ':' || printf('%g', sl) || ':' || lx || ':' || ckdm AS v FROM ywdjmx"
                                    " WHERE djhm = 'PD-140410001' ORDER BY id")),
              "P1:2:5:01,P2:0:5:01");
    EXPECT_EQ(stock("P1"), "12.000@5.0000");
    EXPECT_EQ(logged(), "进货单数据维护成功!");
    EXPECT_FALSE(w.if_changed || w.if_xjchanged);
}

// A payment row (nothing in the view can type into its hidden payment part, so the test marks
// it) is written with the count and numbered as a purchase's, among the JFK rows of the day.
TEST_F(StockCountView, APaymentIsWrittenWithTheCountNumberedAsAPurchases)
{
    exec(QStringLiteral("INSERT INTO xjdj (xjdjhm, djhm, rq, zh, skje, lx) VALUES"
                        " ('SK20140411001', 'XS1', '2014-04-11', '1-现金', 5, 2)"));
    auto& w = openView("PD-140410001");
    ASSERT_EQ(w.dw_2->setText(1, u"ywdjmx_je2", QStringLiteral("8")), 1);
    EXPECT_EQ(w.dw_3->store()->setItem(1, u"fkje", rt::Decimal(30)), 1);
    w.if_xjchanged = true;
    click(w, "cb_3");
    EXPECT_EQ(said(), "付款帐户不能为空");
    EXPECT_EQ(text(QStringLiteral("SELECT count(*) FROM xjdj")), "1");
    EXPECT_EQ(w.dw_3->store()->setItem(1, u"zh", QStringLiteral("1-现金")), 1);
    click(w, "cb_3");
    EXPECT_EQ(said(), "数据已保存成功!");
    EXPECT_EQ(text(QStringLiteral("SELECT xjdjhm || '|' || kmdm || '|' || zy || '|' || fkje FROM xjdj"
                                  " WHERE djhm = 'PD-140410001'")),
              "JFK20140411001|进货付款|进货付款[进货单:PD-140410001]|30");
    EXPECT_EQ(text(QStringLiteral("SELECT printf('%g', sl) FROM ywdjmx WHERE djhm = 'PD-140410001'")), "-2");
    EXPECT_FALSE(w.if_changed || w.if_xjchanged);
}

} // namespace
