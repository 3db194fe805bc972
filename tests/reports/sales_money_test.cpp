// The sales money daily report: a row per day with its sales, receipts and the arrears at its
// end, from the opening receivables; transfers and the new handset of an exchange count no
// sales; dates that are no dates are refused before any day is counted.
#include "report_fixture.h"

#include "reports/money/sales_money.h"

namespace {

// The documents are laid out so that each day of the first week changes the arrears by an amount
// that can be checked by hand.
class SalesMoney : public test::ReportFixture {
protected:
    void SetUp() override
    {
        ReportFixture::SetUp();
        // The amounts of 999 mark lines that must not count as sales: both sides of the transfer
        // DB1 and the line of kind 46 in HJ1. If one slipped in, every later balance would be off
        // by it. QT1 has no partner and its 20 still count as a receipt.
        exec(QStringLiteral(
            "INSERT INTO qcysk (orderno, je) VALUES ('k1', 1000), ('k2', 500);"
            "INSERT INTO ywdj (djhm, rq, orderno, lx) VALUES ('XS0', '2014-03-01 00:00:00', 'k1', 2),"
            " ('XS1', '2014-04-05 00:00:00', 'k1', 2), ('TH1', '2014-04-06 00:00:00', 'k1', 41),"
            " ('DB1', '2014-04-06 00:00:00', 'k1', 3), ('HJ1', '2014-04-07 00:00:00', 'k1', 45),"
            " ('XS2', '2014-04-20 00:00:00', 'k1', 2);"
            "INSERT INTO ywdjmx (djhm, spdm, sl, ysje, lx, ckdm) VALUES ('XS0', 'A', 1, 300, 2, '01'),"
            " ('XS1', 'A', 1, 200, 2, '01'), ('TH1', 'A', 1, 50, 41, '01'), ('DB1', 'A', 1, 999, 3, '01'),"
            " ('DB1', 'A', 1, 999, 4, '01'), ('HJ1', 'A', 1, 999, 46, '01'), ('HJ1', 'A', 1, 30, 45, '01'),"
            " ('XS2', 'A', 1, 700, 2, '01');"
            "INSERT INTO xjdj (xjdjhm, rq, orderno, skje, lx) VALUES ('SK0', '2014-03-02 00:00:00', 'k1', 100, 2),"
            " ('SK1', '2014-04-06 00:00:00', 'k1', 80, 2), ('QT1', '2014-04-07 00:00:00', NULL, 20, 4);"));
    }
    // Writes each day as "MM-dd sales receipts arrears" with a bar between days, so a test can
    // compare several days in one text or cut some out by section. Rows count from 1.
    static QString days(rt::Window& w)
    {
        QStringList shownDays;
        const rt::list::ListStore& store = rows(w);
        for (int row = 1; row <= store.rowCount(); ++row)
            shownDays << store.item(row, u"rq").toDate().toString(QStringLiteral("MM-dd")) + u' '
                             + store.item(row, u"xsje").toString() + u' ' + store.item(row, u"xjsk").toString() + u' '
                             + store.item(row, u"ljqk").toString();
        return shownDays.join(u'|');
    }
};

TEST_F(SalesMoney, ADayForEveryDayOfTheLastWeekAndToday)
{
    rt::Window& w = open(QStringLiteral("w_xszjrb"));
    EXPECT_EQ(w.title(), QStringLiteral("销售资金日报"));
    EXPECT_EQ(dates(w), QStringLiteral("2014-04-04 2014-04-11"));
    // 4 to 11 April with both ends included makes eight rows, also for days on which nothing
    // happened.
    ASSERT_EQ(rows(w).rowCount(), 8);
    // Carried in: 1500 + 300 − 100 = 1700.
    EXPECT_EQ(days(w).section(u'|', 0, 3),
              QStringLiteral("04-04 0.00 0.00 1700.00|04-05 200.00 0.00 1900.00|04-06 -50.00 80.00 1770.00|"
                             "04-07 30.00 20.00 1780.00"));
    EXPECT_EQ(rows(w).getRow(), 8);
    EXPECT_EQ(describe(w, "t_1.text"), QStringLiteral("海湾通讯[销售资金日报]"));
    // The sales of the whole period: 200 − 50 + 30 = 180.
    EXPECT_EQ(evaluated(w, "compute_1"), QStringLiteral("180.00"));
}

TEST_F(SalesMoney, TheLastArrearsAreTheOpeningPlusSalesLessReceiptsToTheEnd)
{
    rt::Window& w = open(QStringLiteral("w_xszjrb"));
    setDates(w, "2014-04-15", "2014-04-30");
    click(w, "cb_1");
    ASSERT_EQ(rows(w).rowCount(), 16);
    // The balance of 1780 is carried in from before the period, and the 700 sold on 20 April makes
    // it 2480.
    EXPECT_EQ(rows(w).item(16, u"ljqk").toString(), QStringLiteral("2480.00"));
    setDates(w, "2014-04-20", "2014-04-10");
    click(w, "cb_1");
    // An end before the start still gives one row, for the start day.
    EXPECT_EQ(days(w), QStringLiteral("04-20 700.00 0.00 2480.00"));
}

TEST_F(SalesMoney, ADateThatIsNoDateIsRefused)
{
    rt::Window& w = open(QStringLiteral("w_xszjrb"));
    setDates(w, "0000-00-00", "2014-04-10");
    ui.dialogs.answer(1);
    click(w, "cb_1");
    // The window opens with days already listed, so an empty list shows that the refused query
    // also cleared the old rows.
    EXPECT_EQ(rows(w).rowCount(), 0);
    ASSERT_EQ(ui.dialogs.messages().size(), 1u);
    QString error;
    // The function is also called directly with a null date. It returns no days and fills the
    // error text, so a caller can tell a refusal from an empty result.
    EXPECT_TRUE(reports::money::salesMoneyDays(rt::sqlca(), QDate(), QDate(2014, 4, 1), &error).empty());
    EXPECT_FALSE(error.isEmpty());
}

TEST_F(SalesMoney, AFailingStatementShowsNoDays)
{
    // Without this table the opening receivables cannot be read. The function then returns no days
    // at all, not days counted from a wrong opening balance.
    exec(QStringLiteral("ALTER TABLE qcysk RENAME TO qcysk_gone"));
    QString error;
    EXPECT_TRUE(reports::money::salesMoneyDays(rt::sqlca(), QDate(2014, 4, 1), QDate(2014, 4, 3), &error).empty());
    EXPECT_EQ(error, QStringLiteral("数据库操作失败,请与系统管理员联系!"));
}

} // namespace
