// The salesman performance: the sale and return lines of the period by salesman with their
// profit, a subtotal each and a total; typing part of a name keeps those salesmen and the
// total follows them.
#include "report_fixture.h"

#include "common/lists/sle_filter.h"

#include <QApplication>
#include <QTest>

namespace {

class SalesmanPerformance : public test::ReportFixture {
protected:
    void SetUp() override
    {
        ReportFixture::SetUp();
        exec(QStringLiteral(
            "INSERT INTO ywdj (djhm, rq, orderno, jsr, lx) VALUES ('XS1', '2014-04-10 00:00:00', 'k1', 'Wang', 2),"
            " ('XS2', '2014-04-11 00:00:00', 'k2', 'Li', 2), ('TH1', '2014-04-11 00:00:00', 'k1', 'Li', 41),"
            " ('XS3', '2014-04-11 00:00:00', 'nobody', 'Wangfei', 2);"
            "INSERT INTO ywdjmx (djhm, spdm, sl, zkdj, cbdj, qtje, ysje, lx, ckdm) VALUES"
            " ('XS1', 'A', 2, 100, 80, 5, 200, 2, '01'), ('XS2', 'A', 2, 300, 200, 0, 600, 2, '01'),"
            " ('TH1', 'A', 1, 300, 200, 0, 300, 41, '01'), ('XS3', 'B', 3, 10, 4, 0, 30, 2, '01');"));
    }
    static QString totals(rt::Window& w)
    {
        return evaluated(w, "compute_4") + u' ' + evaluated(w, "compute_5") + u' '
               + QString::fromStdString(rows(w).evaluate(QStringLiteral("compute_6"), 1).toDecimal().toString(2));
    }
};

TEST_F(SalesmanPerformance, GroupsBySalesmanWithProfitSubtotalsAndTotal)
{
    rt::Window& w = open(QStringLiteral("w_ywyyj"));
    EXPECT_EQ(w.title(), QStringLiteral("业务员业绩报表"));
    // The title stands above the headings on screen as in the print, not the design's text.
    EXPECT_EQ(describe(w, "t_1.text"), QStringLiteral("海湾通讯[业务员业绩(2014-04-10--2014-04-11)]"));
    EXPECT_EQ(shown(w, "v_ywdj_jsr"), QStringLiteral("Li,Li,Wang,Wangfei"));
    EXPECT_EQ(rows(w).groups(1).size(), 3u);
    // 2 × (100 − 80) + 5 = 45; a return of the sale takes its profit back.
    EXPECT_EQ(QString::fromStdString(rows(w).item(3, u"lr").toDecimal().toString(2)), QStringLiteral("45.00"));
    EXPECT_EQ(evaluated(w, "compute_2", 1), QStringLiteral("300.00"));
    EXPECT_EQ(totals(w), QStringLiteral("6.000 530.00 163.00"));
    // The partner of XS3 is gone: the line stays without a customer.
    EXPECT_EQ(rows(w).item(4, u"unit").toString(), QString());
}

TEST_F(SalesmanPerformance, TypingPartOfANameKeepsThoseSalesmen)
{
    rt::Window& w = open(QStringLiteral("w_ywyyj"));
    w.widget()->window()->show();
    auto* box = w.control<common::sle_filter>(QStringLiteral("sle_1"));
    box->setFocus();
    QTest::keyClicks(box, QStringLiteral("wang"));
    QApplication::processEvents();
    EXPECT_EQ(shown(w, "v_ywdj_jsr"), QStringLiteral("Wang,Wangfei"));
    EXPECT_EQ(rows(w).groups(1).size(), 2u);
    EXPECT_EQ(totals(w), QStringLiteral("5.000 230.00 63.00"));
    // On screen the subtotals and the total are those of the salesmen kept; a subtotal shows
    // as it is, the total in its thousands format.
    EXPECT_EQ(shownTexts(w, {"t_2", "t_hj", "compute_2", "compute_5"}, "w_ywyyj"),
              QStringLiteral("小计 200 小计 30 合计 230.00"));
    for (int i = 0; i < 4; ++i)
        QTest::keyClick(box, Qt::Key_Backspace);
    QApplication::processEvents();
    EXPECT_EQ(rows(w).rowCount(), 4);
}

} // namespace
