// What a sale's save tells of its serials, as the operator meets it: the serials typed key by
// key into 手机串号, 保存 pressed with the mouse, the messages read in the order they were shown.
#include "tests/documents/family/window/contract_fixture.h"

#include "list/store/list_store.h"

namespace {

using test::contract::ContractFixture;

class SaleSerialMessages : public ContractFixture {
protected:
    void SetUp() override
    {
        ContractFixture::SetUp();
        // SN1 to SN3 received; SN3 sold by an earlier sale.
        exec(QStringLiteral(
            "INSERT INTO ywdj (djhm, rq, lx, orderno, jsr, je, yk) VALUES"
            " ('JH20140401001', '2014-04-01 00:00:00', 1, 'K1', 'A', 300, 300),"
            " ('XS20140402001', '2014-04-02 00:00:00', 2, 'K1', 'A', 150, 150);"
            "INSERT INTO ywdjmx (djhm, lx, ckdm, spdm, sl, zkdj, dj, zk, yfje, wb1) VALUES"
            " ('JH20140401001', 1, '01', 'P1', 1, 100, 100, 1, 100, 'SN1'),"
            " ('JH20140401001', 1, '01', 'P1', 1, 100, 100, 1, 100, 'SN2'),"
            " ('JH20140401001', 1, '01', 'P1', 1, 100, 100, 1, 100, 'SN3');"
            "INSERT INTO ywdjmx (djhm, lx, ckdm, spdm, sl, zkdj, ysje, wb1)"
            " VALUES ('XS20140402001', 2, '01', 'P1', 1, 150, 150, 'SN3')"));
    }

    // A new sale to K1 with one line per serial, each typed into the line's 手机串号.
    documents::DocumentWindow& typeSale(std::initializer_list<const char*> serials)
    {
        auto& w = openMember(test::contract::member("w_xsd"));
        typeInto(*w.dw_1, 1, u"orderno", QStringLiteral("K1"));
        // A serial typed into the last line opens the next one; 增行 where it did not.
        rt::list::ListStore& lines = *w.dw_2->store();
        for (const char* serial : serials) {
            if (lines.rowCount() == 0 || !lines.item(lines.rowCount(), u"ywdjmx_wb1").isNull())
                press(w, "cb_5");
            typeInto(*w.dw_2, lines.rowCount(), u"ywdjmx_wb1", QString::fromLatin1(serial));
        }
        return w;
    }
};

// A serial twice in the lines stops the save with the check's message alone; a handset sold
// before only warns, and the save goes on to store the sale and say so.
TEST_F(SaleSerialMessages, TheSaveTellsItsSerialChecksBeforeItsOutcome)
{
    auto& twice = typeSale({"SN1", "SN2", "SN1"});
    said();
    press(twice, "cb_3");
    EXPECT_EQ(said(), "手机串号:[SN1]有重复，请检查！");
    EXPECT_EQ(text(QStringLiteral("SELECT count(*) FROM ywdj WHERE lx = 2")), "1");
    EXPECT_TRUE(twice.if_changed);
    ui.dialogs.answer(2);
    press(twice, "cb_4");
    said();

    auto& sold = typeSale({"SN2", "SN3"});
    said();
    press(sold, "cb_3");
    EXPECT_EQ(said(), "该手机串号[SN3已经出库，请检查是否输入正确！|数据已保存成功!");
    EXPECT_EQ(text(QStringLiteral("SELECT count(*) FROM ywdjmx WHERE lx = 2 AND wb1 = 'SN3'")), "2");
    EXPECT_FALSE(sold.if_add || sold.if_changed);
}

} // namespace
