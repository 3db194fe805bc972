// The purchase receipt's serial refusals as the operator meets them: a serial typed key by key
// into 手机串号 and left with Tab, 保存 pressed with the mouse, the messages read in the order
// they were shown.
#include "tests/documents/family/window/contract_fixture.h"

#include "list/store/list_store.h"
#include "ui/testing/window_test_support.h"

#include <QApplication>

namespace {

using test::contract::ContractFixture;

class PurchaseSerialMessages : public ContractFixture {
protected:
    void SetUp() override
    {
        ContractFixture::SetUp();
        exec(QStringLiteral("INSERT INTO ywdj (djhm, rq, lx, orderno, jsr, je, yk) VALUES"
                            " ('JH20140401001', '2014-04-01 00:00:00', 1, 'K1', 'A', 100, 100);"
                            "INSERT INTO ywdjmx (djhm, lx, ckdm, spdm, sl, zkdj, dj, zk, yfje, wb1) VALUES"
                            " ('JH20140401001', 1, '01', 'P1', 1, 100, 100, 1, 100, 'RCV')"));
    }

    documents::DocumentWindow& openReceipt()
    {
        auto& w = openMember(test::contract::member("w_ysd"));
        typeInto(*w.dw_1, 1, u"orderno", QStringLiteral("K1"));
        return w;
    }

    // A line of P1 with `serial` typed into it, added with 增行.
    void typeLine(documents::DocumentWindow& w, const char* serial)
    {
        press(w, "cb_5");
        const int row = w.dw_2->store()->rowCount();
        typeInto(*w.dw_2, row, u"spdm", QStringLiteral("P1"));
        typeInto(*w.dw_2, row, u"ywdjmx_wb1", QString::fromLatin1(serial));
    }

    static QString cursor(const documents::DocumentWindow& w)
    {
        return QString::number(w.dw_2->getRow()) + u':' + w.dw_2->getColumnName();
    }
};

// A serial scanned twice in a row is told once and emptied, and the cursor goes on; one a
// purchase received is told with its own words, then with the list's, and the cursor stays.
TEST_F(PurchaseSerialMessages, ATypedSerialIsToldInTheOrderItsRefusalsCome)
{
    auto& w = openReceipt();
    typeLine(w, "SN1");
    EXPECT_EQ(said(), "");
    typeLine(w, "SN1");
    EXPECT_EQ(said(), "串号不能连续扫描，请检查！");
    // Emptied to the empty text, not to null.
    EXPECT_EQ(w.dw_2->store()->item(2, u"ywdjmx_wb1"), rt::Value(QString()));
    EXPECT_NE(w.dw_2->getColumnName(), "ywdjmx_wb1");

    typeStaying(*w.dw_2, 2, u"ywdjmx_wb1", QStringLiteral("RCV"));
    rt::testing::typeKey(Qt::Key_Tab);
    EXPECT_EQ(said(), "手机串号:RCV已经入库,请检查|“RCV”不是“手机串号”的有效值。");
    EXPECT_EQ(cursor(w), "2:ywdjmx_wb1");
    EXPECT_EQ(w.dw_2->store()->item(2, u"ywdjmx_wb1"), rt::Value(QString()));
}

// At 保存 a new receipt's serials are checked in their sorted order: repeated ones are each told,
// pair by pair, and one a purchase received ends the checks with its message; the save says
// nothing more and stores nothing.
TEST_F(PurchaseSerialMessages, TheSaveTellsTheSerialChecksAndNothingAfterThem)
{
    auto& w = openReceipt();
    for (const char* serial : {"SN7", "SN8", "SN7", "SN8", "SN7"})
        typeLine(w, serial);
    said();
    press(w, "cb_3");
    EXPECT_EQ(said(), "手机串号:[SN7]有重复，请检查！|手机串号:[SN7]有重复，请检查！|手机串号:[SN8]有重复，请检查！");
    EXPECT_EQ(storedCount(), "1/1/0");

    // Sorted, each serial is looked up before it is compared with the next one: a serial
    // received meanwhile by another program ends the checks where it comes.
    otherProgramSaves(QStringLiteral("UPDATE ywdjmx SET wb1 = 'SN8' WHERE djhm = 'JH20140401001'"));
    press(w, "cb_3");
    EXPECT_EQ(said(), "手机串号:[SN7]有重复，请检查！|手机串号:[SN7]有重复，请检查！|该手机串号[SN8已经入库，请检查是否输入正确！");
    EXPECT_EQ(storedCount(), "1/1/0");
    EXPECT_TRUE(w.if_changed && w.if_add);
}

} // namespace
