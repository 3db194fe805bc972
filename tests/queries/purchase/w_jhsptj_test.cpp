/*
 * Checks the purchase statistics window w_jhsptj, whose table has a row per product, a column per
 * month and a total. Purchases (kind 1) add and returns (kind 42) subtract; the tests store lines,
 * set the two dates and read the cells back. The clock is set to a fixed day before a window is
 * opened, because the opening range ends on that day. Quantities and amounts are two data objects
 * shown in turn by the same list control.
 */
#include "console_fixture.h"

#include "queries/purchase/register_purchase_queries.h"
#include "queries/purchase/w_jhsptj.h"

#include "common/lists/uo_dwsort.h"
#include "common/preview/preview_window.h"

#include "list/instance/list_instance.h"
#include "list/report/list_preview_control.h"
#include "list/store/list_store.h"
#include "text/display_format.h"
#include "ui/unit_geometry.h"
#include "ui/window_classes.h"
#include "ui/window_functions.h"
#include "widgets/command_button.h"
#include "widgets/edit_mask.h"
#include "widgets/radio_button.h"

namespace {

using queries::w_jhsptj;

class PurchaseStatistics : public ConsoleFixture {
protected:
    void SetUp() override
    {
        ConsoleFixture::SetUp();
        queries::registerPurchaseQueries(rt::windowClasses(), consoleClock());
        consoleClock().set(QDateTime(QDate(2013, 6, 5), QTime(9, 0)));
        addProduct(QStringLiteral("P1"), QStringLiteral("甲机"), QStringLiteral("A1"), QStringLiteral("M1"), QStringLiteral("01"));
        addProduct(QStringLiteral("P2"), QStringLiteral("乙机"), QStringLiteral("B2"), QStringLiteral("M1"), QStringLiteral("01"));
    }
    // Quantity and amount are given as positive numbers for returns too; the report turns their
    // sign.
    static void line(const char* djhm, QDate rq, int lx, const char* spdm, const char* sl, const char* amount)
    {
        Line l(QString::fromLatin1(djhm), rq, lx, QString::fromLatin1(spdm));
        l.sl = QString::fromLatin1(sl);
        l.amount = QString::fromLatin1(amount);
        addLine(l);
    }
    // The cast is unchecked and relies on the name w_jhsptj being registered with this very class.
    w_jhsptj& report() { return static_cast<w_jhsptj&>(openWindow(QStringLiteral("w_jhsptj"))); }
    static QString row(w_jhsptj& w, int r, const QStringList& columns)
    {
        QStringList values;
        // The decimals are trimmed so that they compare as plain 7 or -3, whatever scale they
        // carry.
        for (const QString& name : columns)
            values << w.dw_1->store()->item(r, name).toDecimal().trimmed().toString().c_str();
        return values.join(u',');
    }
    static QString screenTitle(w_jhsptj& w) { return w.dw_1->instance()->describe(QStringLiteral("t_1.text")); }
};

TEST_F(PurchaseStatistics, OpensOnTheLast360DaysWithTheQuantityReportTitled)
{
    w_jhsptj& window = report();
    // 360 days back from 2013-06-05 is 2012-06-10, five days short of a year.
    EXPECT_EQ(window.em_1->text(), QStringLiteral("2012-06-10"));
    EXPECT_EQ(window.em_2->text(), QStringLiteral("2013-06-05"));
    EXPECT_EQ(window.dw_1->dataObject(), QStringLiteral("d_jhsptj"));
    EXPECT_EQ(screenTitle(window), QStringLiteral("甲公司[进货数量统计(2012-06-10--2013-06-05)]"));
    window.setSize(3000, 2000);
    const rt::UnitRect list = rt::layout::geometry(window.dw_1);
    EXPECT_EQ(list.width, window.width() - 130);
    EXPECT_EQ(list.height, window.height() - 539);
}

TEST_F(PurchaseStatistics, PurchasesAndReturnsNetPerProductAndMonth)
{
    line("J1", QDate(2012, 11, 15), 1, "P1", "10", "100");
    line("T1", QDate(2012, 11, 30), 42, "P1", "3", "30");
    line("J2", QDate(2012, 12, 1), 1, "P2", "10", "1234.5");
    line("T2", QDate(2013, 1, 2), 42, "P2", "3", "1");
    line("J3", QDate(2013, 2, 10), 1, "P1", "1", "5");
    line("X1", QDate(2013, 2, 10), 2, "P1", "50", "5");      // a sale is no purchase
    line("J4", QDate(2013, 2, 11), 1, "P1", "100", "5");     // after the range
    w_jhsptj& window = report();
    // Both ends of the range count: J1 falls on the first day and J3 on the last, while J4, a day
    // later, is left out.
    typeDate(window.em_1, QStringLiteral("2012-11-15"));
    typeDate(window.em_2, QStringLiteral("2013-02-10"));
    window.cb_1->click();
    ASSERT_EQ(window.dw_1->store()->rowCount(), 2);
    const QStringList months{"cell", "cell_1", "cell_2", "cell_3", "grand_sum_sl"};
    // P1 has 10 - 3 = 7 in November and 1 in February, 8 in all; the 50 sold are not taken off.
    // P2's January holds only a return, hence -3, and its total is 10 - 3 = 7.
    EXPECT_EQ(row(window, 1, months), QStringLiteral("7,0,0,1,8"));
    EXPECT_EQ(row(window, 2, months), QStringLiteral("0,10,-3,0,7"));
    EXPECT_EQ(window.dw_1->instance()->describe(QStringLiteral("cell_t.text")), QStringLiteral("日期\n2012.11"));
    EXPECT_EQ(window.dw_1->instance()->describe(QStringLiteral("cell_3_t.text")), QStringLiteral("日期\n2013.02"));

    // Choosing the other report fills it at once for the typed dates, without another click on
    // cb_1.
    window.rb_2->click();
    EXPECT_EQ(window.dw_1->dataObject(), QStringLiteral("d_jhsptj_je"));
    EXPECT_TRUE(screenTitle(window).startsWith(QStringLiteral("甲公司[进货金额统计(")));
    // The value is put through the column's own format, so 1234.5 has to read 1,234.50.
    EXPECT_EQ(rt::text::formatValue(window.dw_1->store()->item(2, u"cell_1"),
                                    window.dw_1->instance()->describe(QStringLiteral("cell_1.format"))),
              QStringLiteral("1,234.50"));

    EXPECT_EQ(previewed("w_preview", [&window] { window.cb_2->click(); }),
              QStringLiteral("d_jhsptj_je|甲公司[进货金额统计(2012-11-15--2013-02-10)]|2"));
}

TEST_F(PurchaseStatistics, OneMonthNetsThePurchaseAgainstItsReturn)
{
    line("J1", QDate(2013, 5, 1), 1, "P1", "10", "100");
    line("T1", QDate(2013, 5, 20), 42, "P1", "3", "30");
    w_jhsptj& window = report();
    // Opening the window already runs the report. Both lines lie in the last 360 days and share a
    // month, so 10 - 3 = 7 stands in the single cell and in the total.
    ASSERT_EQ(window.dw_1->store()->rowCount(), 1);
    EXPECT_EQ(row(window, 1, {"cell", "grand_sum_sl"}), QStringLiteral("7,7"));
}

} // namespace
