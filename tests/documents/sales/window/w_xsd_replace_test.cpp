// What replaces the sale on screen: delete, close, the steps through the recent sales, the
// reopening through the pick list and a renumbered sale's save.
#include "sales_window_fixture.h"

#include "list/store/list_store.h"
#include "ui/window_functions.h"

namespace {

using test::number;
using test::putLine;
using test::SalesWindowFixture;
using test::sellTo;
using test::typeInto;

class SalesReplace : public SalesWindowFixture {
protected:
    // A stored sale of P1 × 3 with a receipt of 50, its stock taken.
    void storeSale(const char* djhm, const char* rq, const char* kpqk = "收据")
    {
        exec(QStringLiteral("INSERT INTO ywdj (djhm, rq, lx, orderno, jsr, kpqk, je) VALUES ('%1', '%2 00:00:00', 2, 'K1', 'op1', '%3', 300);"
                            "INSERT INTO ywdjmx (djhm, spdm, sl, zkdj, ysje, lx, ckdm) VALUES ('%1', 'P1', 3, 100, 300, 2, '01');"
                            "INSERT INTO xjdj (xjdjhm, djhm, rq, zh, fkje, skje, lx) VALUES ('SK-%1', '%1', '%2', '1-现金', 0, 50, 2)")
                 .arg(QString::fromLatin1(djhm), QString::fromLatin1(rq), QString::fromUtf8(kpqk)));
    }
};

TEST_F(SalesReplace, DeleteTakesLinesAndReceiptsInOneGoAndStartsANewSale)
{
    storeSale("XS20140410001", "2014-04-10");
    ASSERT_EQ(stock(), "7.000@80.0000");
    auto& w = openSale();
    w.loadDocument(QStringLiteral("XS20140410001"));
    ui.dialogs.answer(1);
    click(w, "cb_2");
    EXPECT_EQ(said(), "请确认是否删除当前记录?|删除成功!");
    for (const char* table : {"ywdj", "ywdjmx", "xjdj"})
        EXPECT_EQ(text(QStringLiteral("SELECT count(*) FROM %1").arg(QString::fromLatin1(table))), "0") << table;
    EXPECT_EQ(stock(), "10.000@80.0000");
    EXPECT_EQ(logged(), "销售单数据删除成功XS20140410001");
    EXPECT_EQ(number(w), "XS20140411001");
    EXPECT_TRUE(w.if_add);
    EXPECT_EQ(w.dw_2->store()->rowCount(), 1);
}

TEST_F(SalesReplace, FailedDeleteKeepsTheSaleOnScreenAndStored)
{
    storeSale("XS20140410001", "2014-04-10");
    exec(QStringLiteral("CREATE TRIGGER refuse_delete BEFORE DELETE ON ywdj BEGIN SELECT RAISE(ABORT, 'kept'); END"));
    auto& w = openSale();
    w.loadDocument(QStringLiteral("XS20140410001"));
    ui.dialogs.answer(1);
    click(w, "cb_2");
    EXPECT_EQ(said(), "请确认是否删除当前记录?|删除失败!");
    EXPECT_EQ(text(QStringLiteral("SELECT count(*) FROM xjdj")), "1");
    EXPECT_EQ(logged(), "");
    EXPECT_EQ(number(w), "XS20140410001");
    EXPECT_EQ(w.dw_2->store()->rowCount(), 1);
}

TEST_F(SalesReplace, ClosingAnEditedStoredSaleAsksAndARefusedSaveKeepsTheWindow)
{
    storeSale("XS20140410001", "2014-04-10");
    auto& w = openSale();
    w.loadDocument(QStringLiteral("XS20140410001"));
    // A sale without its customer, and a remark typed: the save refuses it.
    EXPECT_EQ(w.dw_1->store()->setItem(1, u"orderno", rt::Value()), 1);
    typeInto(*w.dw_1, 1, u"bz", QStringLiteral("改"));

    ui.dialogs.answer(1);
    EXPECT_EQ(rt::close(&w), 0);
    EXPECT_EQ(said(), "数据已被修改，是否保存?|客户名称不能为空");
    EXPECT_EQ(ui.dialogs.messages().front().title, "保存数据？");
    ASSERT_EQ(rt::findWindow(QStringLiteral("w_xsd")), &w);
    EXPECT_TRUE(w.if_changed);

    ui.dialogs.answer(3);
    EXPECT_EQ(rt::close(&w), 0);
    EXPECT_EQ(said(), "数据已被修改，是否保存?");
    ui.dialogs.answer(2);
    EXPECT_EQ(rt::close(&w), 1);
}

TEST_F(SalesReplace, StepsLoadEachSaleInTheLayoutOfItsInvoiceKind)
{
    storeSale("XS20140409001", "2014-04-09", "收据");
    storeSale("XS20140410001", "2014-04-10", "增值税发票");
    auto& w = openSale();
    click(w, "cb_11");   // < one older than the new document: the newest
    EXPECT_EQ(number(w), "XS20140410001");
    EXPECT_EQ(w.dw_2->dataObject(), "d_xsdmx_hs");
    // Its receipt alone: a sale with a receipt gets no blank one after it.
    EXPECT_EQ(w.dw_3->store()->rowCount(), 1);
    EXPECT_EQ(w.dw_3->store()->item(1, u"skje").toDecimal().toString(2), "50.00");
    EXPECT_FALSE(w.if_add);

    click(w, "cb_11");
    EXPECT_EQ(number(w), "XS20140409001");
    EXPECT_EQ(w.dw_2->dataObject(), "d_xsdmx");
    EXPECT_EQ(w.dw_2->store()->rowCount(), 1);
    click(w, "cb_11");
    click(w, "cb_12");
    EXPECT_EQ(said(), "已到文件尾");
    EXPECT_EQ(number(w), "XS20140410001");
    click(w, "cb_12");
    EXPECT_EQ(said(), "已到文件头");
}

// One receipt block either way: the stored receipt of a sale that has one, a blank one for a
// sale without; saved unchanged, neither writes a cash row.
TEST_F(SalesReplace, ALoadedSaleShowsOneReceiptBlockAndItsSaveWritesNoCashRow)
{
    storeSale("XS20140410001", "2014-04-10");
    storeSale("XS20140410002", "2014-04-10");
    exec(QStringLiteral("DELETE FROM xjdj WHERE djhm = 'XS20140410002'"));
    const QString cashRows = QStringLiteral("SELECT group_concat(id || ':' || djhm || ':' || skje) FROM xjdj");
    const QString stored = text(cashRows);
    auto& w = openSale();
    for (const char* sale : {"XS20140410001", "XS20140410002"}) {
        SCOPED_TRACE(sale);
        w.loadDocument(QString::fromLatin1(sale));
        ASSERT_EQ(w.dw_3->store()->rowCount(), 1);
        EXPECT_EQ(w.dw_3->store()->item(1, u"djhm").isNull(), sale == std::string_view("XS20140410002"));
        click(w, "cb_3");
        EXPECT_EQ(text(cashRows), stored);
        EXPECT_EQ(w.dw_3->store()->rowCount(), 1);
    }
    EXPECT_EQ(said(), "");
}

// "No" at the end of the list leaves the sale and its flags; Cancel moves nothing.
TEST_F(SalesReplace, AStepRefusedAtTheEndKeepsTheEditsAndTheirFlags)
{
    auto& w = openSale();
    putLine(w, "P1", 1, 100);
    ui.dialogs.answer(2);
    click(w, "cb_10");
    EXPECT_EQ(said(), "数据已被修改，是否保存?|已到文件尾");
    EXPECT_TRUE(w.if_changed);
    ui.dialogs.answer(3);
    click(w, "cb_13");
    EXPECT_EQ(said(), "数据已被修改，是否保存?");
    EXPECT_EQ(w.dw_2->store()->item(1, u"spdm").toString(), "P1");
}

TEST_F(SalesReplace, ReopeningWithThePickListCancelledKeepsTheEdits)
{
    storeSale("XS20140410001", "2014-04-10");
    auto& w = openSale();
    putLine(w, "P1", 1, 100);
    ui.modal.whenOpened(QStringLiteral("w_sel_xsd"), [](rt::Window& list) { click(list, "cb_2"); });
    ui.dialogs.answer(2);
    click(w, "cb_9");
    EXPECT_EQ(said(), "当前记录已修改,是否保存?");
    EXPECT_TRUE(w.if_add && w.if_changed);
    EXPECT_EQ(w.dw_2->store()->item(1, u"spdm").toString(), "P1");

    ui.modal.whenOpened(QStringLiteral("w_sel_xsd"), [](rt::Window& list) { click(list, "cb_1"); });
    ui.dialogs.answer(2);
    click(w, "cb_9");
    EXPECT_EQ(number(w), "XS20140410001");
    EXPECT_FALSE(w.if_add || w.if_changed || w.if_xjchanged);
}

TEST_F(SalesReplace, LoadingASaleDeletedMeanwhileStartsANewOne)
{
    auto& w = openSale();
    w.loadDocument(QStringLiteral("XS20140401009"));
    EXPECT_EQ(said(), "单据[XS20140401009]已不存在,现新增单据!");
    EXPECT_EQ(number(w), "XS20140411001");
    EXPECT_TRUE(w.if_add);
    EXPECT_EQ(w.dw_3->store()->rowCount(), 1);
}

// A stored sale given the number of another day (its date was edited) takes its lines and
// cash rows along; the stock stays as the sale left it.
TEST_F(SalesReplace, RenumberedSaleMovesLinesAndReceiptsWithoutMovingStock)
{
    storeSale("XS20140410001", "2014-04-10");
    auto& w = openSale();
    w.loadDocument(QStringLiteral("XS20140410001"));
    typeInto(*w.dw_1, 1, u"rq", QStringLiteral("2014-04-11"));
    ASSERT_EQ(number(w), "XS20140411001");
    click(w, "cb_3");
    EXPECT_EQ(said(), "数据已保存成功!");
    EXPECT_EQ(column(QStringLiteral("SELECT djhm AS v FROM ywdj")), "XS20140411001");
    EXPECT_EQ(column(QStringLiteral("SELECT djhm AS v FROM ywdjmx")), "XS20140411001");
    EXPECT_EQ(column(QStringLiteral("SELECT djhm AS v FROM xjdj")), "XS20140411001");
    // The receipt part shows the moved receipt alone.
    EXPECT_EQ(shown(w, "djhm", "dw_3"), "XS20140411001");
    EXPECT_EQ(stock(), "7.000@80.0000");
    EXPECT_EQ(text(QStringLiteral("SELECT printf('%.2f', yk) FROM ywdj")), "250.00");
}

// A stored sale whose save fails keeps its deleted line pending: the next save deletes it
// once and gives its stock back once.
TEST_F(SalesReplace, AFailedSaveOfAStoredSaleKeepsItsDeletedLinePending)
{
    storeSale("XS20140410001", "2014-04-10");
    exec(QStringLiteral("INSERT INTO ywdjmx (djhm, spdm, sl, zkdj, ysje, lx, ckdm) VALUES ('XS20140410001', 'P1', 2, 100, 200, 2, '01')"));
    ASSERT_EQ(stock(), "5.000@80.0000");
    auto& w = openSale();
    w.loadDocument(QStringLiteral("XS20140410001"));
    EXPECT_EQ(w.dw_2->setRow(2), 1);
    ui.dialogs.answer(1);
    click(w, "cb_6");
    said();
    exec(QStringLiteral("CREATE TRIGGER refuse_header BEFORE UPDATE ON ywdj BEGIN SELECT RAISE(ABORT, 'refused'); END"));
    click(w, "cb_3");
    EXPECT_TRUE(said().endsWith("数据保存失败!"));
    EXPECT_EQ(text(QStringLiteral("SELECT count(*) FROM ywdjmx")), "2");
    EXPECT_EQ(stock(), "5.000@80.0000");
    EXPECT_EQ(w.dw_2->store()->deletedCount(), 1);

    exec(QStringLiteral("DROP TRIGGER refuse_header"));
    click(w, "cb_3");
    EXPECT_EQ(said(), "数据已保存成功!");
    EXPECT_EQ(text(QStringLiteral("SELECT count(*) || '/' || sum(sl) FROM ywdjmx")), "1/3");
    EXPECT_EQ(stock(), "7.000@80.0000");
    EXPECT_EQ(text(QStringLiteral("SELECT printf('%.2f/%.2f', je, yk) FROM ywdj")), "300.00/250.00");
}

TEST_F(SalesReplace, NewAsksToSaveAndStartsWithoutALine)
{
    auto& w = openSale();
    putLine(w, "P1", 1, 100);
    sellTo(w, "K1");
    ui.dialogs.answer(1);
    click(w, "cb_1");
    EXPECT_EQ(said(), "当前记录已修改,是否保存?|数据已保存成功!");
    EXPECT_EQ(number(w), "XS20140411002");
    EXPECT_EQ(w.dw_2->store()->rowCount(), 0);
    EXPECT_EQ(w.dw_3->store()->item(1, u"zh").toString(), "1-现金");
    EXPECT_TRUE(w.if_add);
    EXPECT_FALSE(w.if_changed || w.if_xjchanged);
}

// A save that refuses keeps the sale: 增加 does not throw the input away.
TEST_F(SalesReplace, NewAfterARefusedSaveKeepsTheInput)
{
    auto& w = openSale();
    putLine(w, "P1", 0, 100);
    ui.dialogs.answer(1);
    click(w, "cb_1");
    EXPECT_EQ(said(), "当前记录已修改,是否保存?|销货数量不能为空");
    EXPECT_EQ(w.dw_2->store()->item(1, u"spdm").toString(), "P1");
}

} // namespace
