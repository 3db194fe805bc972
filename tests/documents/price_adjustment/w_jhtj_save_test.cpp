// The save of an adjustment: its own rows only, the first line's warehouse, its summary and
// stamp, yk, and the hidden payment row that follows a renumbered adjustment.
#include "adjustment_fixture.h"

#include "list/views/list_control.h"

namespace {

using test::AdjustmentFixture;
using test::number;
using test::contract::member;

class AdjustmentSave : public AdjustmentFixture {
protected:
    QString storedHeader(const QString& djhm)
    {
        return text(QStringLiteral("SELECT ckdm || '|' || zy || '|' || wb9 || '|' || printf('%.2f', je) || '|'"
                                   " || printf('%.2f', yk) FROM ywdj WHERE djhm = '%1'").arg(djhm));
    }
    QString cashRowsOf(const QString& djhm)
    {
        return text(QStringLiteral("SELECT group_concat(xjdjhm || '|' || zy || '|' || kmdm || '|' || printf('%.2f', fkje), ',')"
                                   " FROM xjdj WHERE djhm = '%1'").arg(djhm));
    }
};

// Nothing but the adjustment's rows: no stock, no product price moves.
TEST_F(AdjustmentSave, AStoredAdjustmentTakesTheFirstLinesWarehouseAndChangesNoStockOrPrice)
{
    auto& w = openAdjustment();
    const QString stockBefore = stockRows();
    typeDocument(w, member("w_jhtj"), {"P3", "P1"});
    typeInto(*w.dw_2, 1, u"ywdjmx_je1", QStringLiteral("10"));
    EXPECT_EQ(w.dw_1->store()->setItem(1, u"ckdm", QStringLiteral("02")), 1);
    const QString djhm = number(w);
    press(w, "cb_3");
    EXPECT_EQ(said(), "数据已保存成功!");
    // 2 × (12.50 − 10) + 2 × (117 − 0)
    EXPECT_EQ(storedHeader(djhm), "01|进货调价: [华强电讯]|14-04-11 09:05【A】|239.00|239.00");
    EXPECT_EQ(header(w, u"ckdm"), "01");
    EXPECT_EQ(stockRows(), stockBefore);
    EXPECT_EQ(text(QStringLiteral("SELECT group_concat(yssj2, ',') FROM spxx WHERE spdm IN ('P1', 'P3')")),
              "117,12.5");
    EXPECT_EQ(text(QStringLiteral("SELECT count(*) FROM xjdj")), "0");
    EXPECT_EQ(text(QStringLiteral("SELECT count(*) FROM ywdjmx WHERE lx = 444 AND djhm = '%1'").arg(djhm)), "2");
}

// An empty line left at the end by 增行 is refused like any line without product: nothing is
// stored until it is filled or deleted.
TEST_F(AdjustmentSave, AnEmptyLastLineStopsTheSave)
{
    auto& w = openAdjustment();
    typeDocument(w, member("w_jhtj"), {"P3"});
    press(w, "cb_5");
    ASSERT_EQ(w.dw_2->store()->rowCount(), 2);
    press(w, "cb_3");
    EXPECT_EQ(said(), "进货数量不能为零 或者有空行，请检查！");
    EXPECT_EQ(storedCount(), "0/0/0");
    EXPECT_EQ(w.dw_2->store()->rowCount(), 2);
    EXPECT_TRUE(w.if_changed);
}

TEST_F(AdjustmentSave, ASupplierWithoutPartnerRowGivesAnEmptyName)
{
    auto& w = openAdjustment();
    typeDocument(w, member("w_jhtj"), {"P3"});
    EXPECT_EQ(w.dw_1->store()->setItem(1, u"orderno", QStringLiteral("ZZ")), 1);
    press(w, "cb_3");
    EXPECT_EQ(text(QStringLiteral("SELECT zy FROM ywdj WHERE djhm = '%1'").arg(number(w))), "进货调价: []");
}

// A cash row of 50 another window wrote against the adjustment follows its new number, with
// a new JFK number, and yk is je less it; a date edit moves the lines and the row again.
TEST_F(AdjustmentSave, ThePaymentRowFollowsARenumberedAdjustment)
{
    storeAdjustment("TC20140401001", "2014-04-01 00:00:00");
    exec(QStringLiteral("INSERT INTO xjdj (xjdjhm, djhm, rq, orderno, jsr, zh, fkje, lx, kmdm, zy) VALUES"
                        " ('JFK20140401001', 'TC20140401001', '2014-04-01', 'K1', 'A', '1-现金', 50, 444, 'x', 'x')"));
    exec(QStringLiteral("INSERT INTO xjdj (xjdjhm, rq, fkje) VALUES"
                        " ('JFK20140411001', '2014-04-11', 1), ('JFK20140411002', '2014-04-11', 1),"
                        " ('JFK20140411003', '2014-04-11', 1)"));
    auto& w = openAdjustment();
    w.loadDocument(QStringLiteral("TC20140401001"));
    ASSERT_EQ(w.dw_3->store()->item(1, u"fkje").toString(), "50.00");

    typeInto(*w.dw_1, 1, u"djhm", QStringLiteral("TC20140401009"));
    EXPECT_TRUE(w.if_xjchanged);
    press(w, "cb_3");
    EXPECT_EQ(said(), "数据已保存成功!");
    EXPECT_EQ(cashRowsOf(QStringLiteral("TC20140401009")),
              "JFK20140411004|进货付款[进货单:TC20140401009]|进货付款|50.00");
    EXPECT_EQ(cashRowsOf(QStringLiteral("TC20140401001")), "NULL");
    EXPECT_EQ(storedHeader(QStringLiteral("TC20140401009")).section(u'|', 3), "5.00|-45.00");
    EXPECT_EQ(text(QStringLiteral("SELECT count(*) FROM ywdj WHERE djhm = 'TC20140401001'")), "0");

    typeInto(*w.dw_1, 1, u"rq", QStringLiteral("2014-04-03"));
    const QString moved = number(w);
    EXPECT_EQ(moved, "TC20140403001");
    press(w, "cb_3");
    EXPECT_EQ(text(QStringLiteral("SELECT count(*) FROM ywdjmx WHERE djhm = '%1'").arg(moved)), "1");
    EXPECT_EQ(text(QStringLiteral("SELECT count(*) FROM xjdj WHERE djhm = '%1'").arg(moved)), "1");
    EXPECT_EQ(text(QStringLiteral("SELECT count(*) FROM ywdjmx WHERE djhm = 'TC20140401009'")), "0");
}

} // namespace
