// The stock-in's save: the checks that refuse, header and lines in one transaction with the
// stock they book, the modify right, and the delete.
#include "stock_in_window_fixture.h"

#include "common/globals/app_globals.h"
#include "list/store/list_store.h"
#include "ui/window_functions.h"

namespace {

using test::fromDepartment;
using test::number;
using test::putLine;
using test::StockInWindowFixture;

class StockInSave : public StockInWindowFixture {};

TEST_F(StockInSave, EmptyHeaderFieldsAreRefusedInOrder)
{
    auto& w = openStockIn();
    putLine(w, "P1", 1, 7);
    fromDepartment(w);
    expectHeaderRefusals(w, {{u"djhm", "   ", "单据号码不能为空"},
                             {u"wb1", "", "生产部门不能为空"},
                             {u"ckdm", " ", "入库仓库不能为空"},
                             {u"jsr", "", "经手人不能为空"}});
    EXPECT_EQ(text(QStringLiteral("SELECT count(*) FROM ywdj")), "0");
    EXPECT_TRUE(w.if_changed);
}

// A line of quantity 0 or none, or without product, stops the save; a negative quantity
// is a stock-in taken back and passes.
TEST_F(StockInSave, LinesWithoutQuantityOrProductAreRefused)
{
    struct Case {
        const char* spdm;   // nullptr: null
        const char* sl;     // nullptr: null
        bool refused;
    };
    const Case cases[] = {{"P1", "0", true}, {"P1", nullptr, true}, {nullptr, "1", true}, {"", "1", true},
                          {"P1", "-2", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.spdm ? c.spdm : "null") + "/" + (c.sl ? c.sl : "null"));
        auto& w = openStockIn();
        fromDepartment(w);
        putLine(w, "P2", 1, 7);
        putLine(w, "P1", 1, 7);
        rt::list::ListStore& lines = *w.dw_2->store();
        EXPECT_EQ(lines.setItem(2, u"spdm", c.spdm ? rt::Value(QString::fromLatin1(c.spdm)) : rt::Value()), 1);
        EXPECT_EQ(lines.setItem(2, u"sl", c.sl ? rt::Value(*rt::Decimal::parse(c.sl)) : rt::Value()), 1);
        click(w, "cb_3");
        EXPECT_EQ(said(), c.refused ? "进货数量不能为零或者有空记录行.请检查!" : "数据已保存成功!");
        EXPECT_EQ(text(QStringLiteral("SELECT count(*) FROM ywdjmx")), c.refused ? "0" : "2");
        if (!c.refused)
            EXPECT_EQ(stock("P1"), "8.000@4.5000");   // (10 × 5.00 − 2 × 7.00) / 8
        exec(QStringLiteral("DELETE FROM ywdj; DELETE FROM ywdjmx;"
                            "UPDATE spkc SET sl = 10, cbdj = 5 WHERE spdm = 'P1'; DELETE FROM spkc WHERE spdm = 'P2'"));
        closeUnsaved(w);
    }
}

TEST_F(StockInSave, ANewStockInIsStoredAndBookedAtItsPrice)
{
    auto& w = openStockIn();
    fromDepartment(w);
    EXPECT_EQ(w.dw_1->store()->setItem(1, u"ckdm", QStringLiteral("01")), 1);
    putLine(w, "P1", 10, 7);
    putLine(w, "P2", 2, 40);
    EXPECT_EQ(w.dw_2->store()->setItem(2, u"ywdjmx_ckdm", QStringLiteral("02")), 1);   // the header's warehouse wins
    click(w, "cb_3");
    EXPECT_EQ(said(), "数据已保存成功!");
    EXPECT_EQ(ui.dialogs.messages().back().title, "请注意:");
    EXPECT_EQ(text(QStringLiteral("SELECT lx || '|' || zy || '|' || wb9 || '|' || printf('%.2f', je) || '|' || ckdm"
                                  " || '|' || ifnull(yk, 'null') FROM ywdj WHERE djhm = 'CR-140411001'")),
              "11|其它入库: 从[生产部]|14-04-11 09:05【A】|150.00|01|null");
    EXPECT_EQ(column(QStringLiteral("SELECT lx || ':' || spdm || ':' || ckdm AS v FROM ywdjmx"
                                    " WHERE djhm = 'CR-140411001' ORDER BY id")),
              "11:P1:01,11:P2:01");
    EXPECT_EQ(text(QStringLiteral("SELECT count(*) FROM xjdj")), "0");
    EXPECT_EQ(logged(), "其它入库单数据维护成功!");
    // 10 at 5.00 and 10 at 7.00 make 20 at 6.00; a product without stock row gets one.
    EXPECT_EQ(stock("P1"), "20.000@6.0000");
    EXPECT_EQ(stock("P2"), "2.000@40.0000");
    EXPECT_FALSE(w.if_changed || w.if_xjchanged);
    EXPECT_TRUE(w.if_add) << "saved in the window, the stock-in stays its new document";
    EXPECT_EQ(shown(w, "ywdj_djhm", "dw_4"), ",CR-140411001");
}

TEST_F(StockInSave, DeleteTakesHeaderLinesAndPaymentRowWithTheirStock)
{
    storeStockIn("CR-140410001", "2014-04-10");
    exec(QStringLiteral("INSERT INTO xjdj (djhm, rq, lx, fkje, xjdjhm) VALUES ('CR-140410001', '2014-04-10', 1, 30,"
                        " 'JFK20140410001')"));
    const QString booked = stock("P1");
    auto& w = openStockIn();
    w.loadDocument(QStringLiteral("CR-140410001"));
    ui.dialogs.answer(2);
    click(w, "cb_2");
    EXPECT_EQ(said(), "请确认是否删除当前单据?");
    EXPECT_EQ(text(QStringLiteral("SELECT count(*) FROM ywdj")), "1");

    ui.dialogs.answer(1);
    click(w, "cb_2");
    EXPECT_EQ(said(), "请确认是否删除当前单据?|删除成功!");
    EXPECT_EQ(text(QStringLiteral("SELECT (SELECT count(*) FROM ywdj) || (SELECT count(*) FROM ywdjmx)"
                                  " || (SELECT count(*) FROM xjdj)")),
              "000");
    EXPECT_NE(stock("P1"), booked);
    EXPECT_EQ(stock("P1"), "10.000@5.0000");
    EXPECT_EQ(logged(), "进货单数据删除成功");
    EXPECT_EQ(number(w), "CR-140411001");
    EXPECT_TRUE(w.if_add);
    EXPECT_EQ(shown(w, "ywdj_djhm", "dw_4"), "");
}

// A stock-in saved in the window stays the new document it was: the operator without the
// modify right saves it again with a line more; loaded from the list, it is a stored one.
TEST_F(StockInSave, ASavedNewStockInIsSavedAgainWithoutTheModifyRight)
{
    common::globals().uxgqx = QStringLiteral("0");
    auto& w = openStockIn();
    fromDepartment(w);
    putLine(w, "P1", 1, 7);
    click(w, "cb_3");
    EXPECT_EQ(said(), "数据已保存成功!");
    EXPECT_TRUE(w.if_add);
    putLine(w, "P2", 2, 40);
    click(w, "cb_3");
    EXPECT_EQ(said(), "数据已保存成功!");
    EXPECT_EQ(storedCount(), "1/2/0");

    ASSERT_TRUE(w.loadDocument(number(w)));
    EXPECT_FALSE(w.if_add);
    putLine(w, "P2", 1, 40);
    click(w, "cb_3");
    EXPECT_EQ(said(), "你不具备修改数据权限");
    EXPECT_EQ(storedCount(), "1/2/0");
}

// A stored stock-in whose payment row holds an amount and whose number was edited writes
// that row again, linked to the new number and numbered anew on the working date (the
// loaded document's own date does not change it).
TEST_F(StockInSave, AStoredPaymentRowFollowsAnEditedNumber)
{
    storeStockIn("CR-140410001", "2014-04-10");
    exec(QStringLiteral("INSERT INTO xjdj (djhm, rq, lx, fkje, zh, xjdjhm) VALUES ('CR-140410001', '2014-04-10', 1, 30,"
                        " '1-现金', 'JFK20140410001')"));
    auto& w = openStockIn();
    w.loadDocument(QStringLiteral("CR-140410001"));
    EXPECT_EQ(w.dw_1->store()->setItem(1, u"orderno", QStringLiteral("K1")), 1);
    ASSERT_EQ(w.dw_1->setText(1, u"djhm", QStringLiteral("CR-140410007")), 1);
    click(w, "cb_3");
    EXPECT_EQ(said(), "数据已保存成功!");
    EXPECT_EQ(text(QStringLiteral("SELECT djhm || '|' || kmdm || '|' || zy || '|' || xjdjhm FROM xjdj")),
              "CR-140410007|进货付款|进货付款[进货单:CR-140410007]|JFK20140411001");
    EXPECT_EQ(text(QStringLiteral("SELECT count(*) FROM ywdjmx WHERE djhm = 'CR-140410007'")), "1");
}

} // namespace
