// What the operator types into the sales window reaches the line entry, the header entry and
// the receipt part, and they reach the window back through its flags and functions.
#include "sales_window_fixture.h"

#include "list/store/list_store.h"

namespace {

using test::number;
using test::SalesWindowFixture;

class SalesEntry : public SalesWindowFixture {};

TEST_F(SalesEntry, AScannedSerialFillsTheLineAndOpensTheNext)
{
    exec(QStringLiteral("INSERT INTO ywdj (djhm, rq, lx) VALUES ('JH1', '2014-04-01 00:00:00', 1);"
                        "INSERT INTO ywdjmx (djhm, spdm, sl, zkdj, lx, ckdm, wb1) VALUES ('JH1', 'P1', 1, 120, 1, '01', '861234567890')"));
    auto& w = openSale();
    // The entry writes the whole serial itself in place of the digits typed.
    (void)w.dw_2->setText(1, u"ywdjmx_wb1", QStringLiteral("7890"));   // what became of it is read below
    const rt::list::ListStore& lines = *w.dw_2->store();
    EXPECT_EQ(lines.item(1, u"spdm").toString(), "P1");
    EXPECT_EQ(lines.item(1, u"ywdjmx_wb1").toString(), "861234567890");
    EXPECT_EQ(lines.rowCount(), 2);
    EXPECT_EQ(w.dw_2->getRow(), 2);
    EXPECT_EQ(w.dw_2->getColumnName(), "ywdjmx_wb1");
    EXPECT_TRUE(w.if_changed);
}

TEST_F(SalesEntry, TheInvoiceKindSwapsTheLineLayoutKeepingTheLines)
{
    auto& w = openSale();
    test::putLine(w, "P1", 2, 100);
    ASSERT_EQ(w.dw_1->setText(1, u"kpqk", QStringLiteral("增值税发票")), 1);
    EXPECT_EQ(w.dw_2->dataObject(), "d_xsdmx_hs");
    EXPECT_EQ(shown(w, "spdm", "dw_2"), "P1");
    EXPECT_EQ(shown(w, "sl", "dw_2"), "2.000");
    EXPECT_TRUE(w.if_changed);
}

TEST_F(SalesEntry, ADateEditRenumbersTheSaleForThatDay)
{
    auto& w = openSale();
    ASSERT_EQ(w.dw_1->setText(1, u"rq", QStringLiteral("2014-04-12")), 1);
    EXPECT_EQ(number(w), "XS20140412001");
    EXPECT_EQ(w.ld_rq, QDate(2014, 4, 12));
}

} // namespace
