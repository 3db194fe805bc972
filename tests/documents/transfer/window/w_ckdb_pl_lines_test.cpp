// The transfer's line entry: a serial scanned twice in a row, a known serial filling its
// product, and the amounts of quantity and price.
#include "transfer_window_fixture.h"

#include "list/store/list_store.h"

namespace {

using test::TransferWindowFixture;

class TransferLines : public TransferWindowFixture {
protected:
    static int type(documents::transfer::w_ckdb_pl& w, int row, const char16_t* column, const char* text)
    {
        w.dw_2->setRow(row);
        return w.dw_2->setText(row, column, QString::fromUtf8(text));
    }
    static QString item(documents::transfer::w_ckdb_pl& w, int row, const char16_t* column)
    {
        return w.dw_2->store()->item(row, column).toString();
    }
};

TEST_F(TransferLines, ASerialScannedTwiceInARowIsEmptiedAndAnEarlierOneAccepted)
{
    exec(QStringLiteral("INSERT INTO ywdj (djhm, rq, lx) VALUES ('JH1', '2014-01-01', 1);"
                        "INSERT INTO ywdjmx (djhm, lx, ckdm, spdm, sl, zkdj, wb1) VALUES"
                        " ('JH1', 1, '01', 'P1', 1, 850, 'SN1'), ('JH1', 1, '01', 'P2', 1, 40, 'SN2')"));
    auto& w = openTransfer();
    for (int i = 0; i < 4; ++i)
        w.dw_2->store()->insertRow(0);
    type(w, 1, u"ywdjmx_wb1", "SN1");
    type(w, 2, u"ywdjmx_wb1", "SN2");
    said();

    EXPECT_NE(type(w, 3, u"ywdjmx_wb1", "SN2"), 1);
    EXPECT_EQ(said(), "串号不能连续扫描，请检查！");
    EXPECT_TRUE(w.dw_2->store()->item(3, u"ywdjmx_wb1").isNull());
    EXPECT_TRUE(w.dw_2->store()->item(3, u"spdm").isNull());

    EXPECT_EQ(type(w, 4, u"ywdjmx_wb1", "SN1"), 1);
    EXPECT_EQ(said(), "");
    EXPECT_EQ(item(w, 4, u"spdm"), "P1");
    EXPECT_EQ(item(w, 4, u"zkdj"), "850.00");
    EXPECT_EQ(item(w, 4, u"cbdj"), "850.00");
    EXPECT_TRUE(w.if_changed);
}

} // namespace
