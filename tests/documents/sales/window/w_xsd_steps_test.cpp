// Stepping through stored sales of every shape: what a load puts into the lists is no edit.
#include "sales_window_fixture.h"

#include "list/store/list_store.h"
#include "ui/window_functions.h"

namespace {

using test::number;
using test::SalesWindowFixture;

class SalesSteps : public SalesWindowFixture {
protected:
    // A sale of P1 × 1 to `orderno`, with the customer's name, phone and address only when
    // one is given, and a receipt only when `received` is not 0.
    void storeSale(const char* djhm, const char* orderno, const char* kpqk, const char* wb1, int received)
    {
        const QString name = wb1 ? QStringLiteral("'%1'").arg(QString::fromUtf8(wb1)) : QStringLiteral("NULL");
        exec(QStringLiteral("INSERT INTO ywdj (djhm, rq, lx, orderno, jsr, kpqk, qk, qx, je, wb1, wb2, wb3, wb9)"
                            " VALUES ('%1', '2014-04-10 00:00:00', 2, '%2', 'op1', '%3', '现款销售',"
                            " '2014-04-10 00:00:00', 100, %4, %4, %4, '14-04-10 10:30【op1】');"
                            "INSERT INTO ywdjmx (djhm, spdm, sl, zkdj, ysje, lx, ckdm) VALUES ('%1', 'P1', 1, 100, 100, 2, '01');")
                 .arg(QString::fromLatin1(djhm), QString::fromUtf8(orderno), QString::fromUtf8(kpqk), name));
        if (received)
            exec(QStringLiteral("INSERT INTO xjdj (xjdjhm, djhm, rq, zh, fkje, skje, lx, kmdm)"
                                " VALUES ('SK%1', '%1', '2014-04-10', '1-现金', 0, %2, 2, '销售收款')")
                     .arg(QString::fromLatin1(djhm))
                     .arg(received));
    }
};

// Sales that differ in every field a load fills (partner, customer name or none, invoice
// kind and so line layout, receipt or none), next to each other in both directions: no step
// finds an edit, so none asks to save and none writes the sale again.
TEST_F(SalesSteps, SteppingThroughStoredSalesAsksNothingAndWritesNothing)
{
    storeSale("XS20140410001", "K1", "收据", "联系人", 50);
    storeSale("XS20140410002", "零售", "收据", nullptr, 0);
    storeSale("XS20140410003", "K1", "增值税发票", "联系人", 0);
    storeSale("XS20140410004", "零售", "收据", nullptr, 100);
    storeSale("XS20140410005", "K1", "普通票", "张三", 100);
    storeSale("XS20140410006", "零售", "增值税发票", nullptr, 0);
    storeSale("XS20140410007", "K1", "收据", "联系人", 0);
    const QString stamps = column(QStringLiteral("SELECT wb9 AS v FROM ywdj ORDER BY djhm"));
    auto& w = openSale();
    QStringList seen;
    for (const char* button : {"cb_11", "cb_11", "cb_11", "cb_11", "cb_11", "cb_11", "cb_11",
                               "cb_12", "cb_12", "cb_12", "cb_12", "cb_12", "cb_12"}) {
        click(w, button);
        seen.append(number(w));
        EXPECT_FALSE(w.if_changed || w.if_xjchanged) << "after " << seen.join(u' ').toStdString();
    }
    EXPECT_EQ(said().toStdString(), "");
    EXPECT_EQ(seen.join(u' ').toStdString(), "XS20140410007 XS20140410006 XS20140410005 XS20140410004 XS20140410003 "
                               "XS20140410002 XS20140410001 XS20140410002 XS20140410003 XS20140410004 "
                               "XS20140410005 XS20140410006 XS20140410007");
    EXPECT_EQ(column(QStringLiteral("SELECT wb9 AS v FROM ywdj ORDER BY djhm")).toStdString(), stamps.toStdString());
    EXPECT_EQ(text(QStringLiteral("SELECT count(*) FROM xjdj")).toStdString(), "3");
}

} // namespace
