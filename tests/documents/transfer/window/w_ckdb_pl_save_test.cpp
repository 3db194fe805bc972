// The transfer's save and delete: the out-lines rebuilt inside the save's transaction, the
// stock moved once from the source to the target, the checks, the rights and the rollback.
#include "transfer_window_fixture.h"

#include "operator_input.h"

#include "list/store/list_store.h"
#include "ui/testing/window_test_support.h"
#include "ui/window_functions.h"

namespace {

using test::number;
using test::putLine;
using test::route;
using test::TransferWindowFixture;

class TransferSave : public TransferWindowFixture {
protected:
    // A new transfer from 01 to 02 of P1 × 2 at 5, P2 × 1 at 40 and P1 × 3 at 5, saved.
    documents::transfer::w_ckdb_pl& savedTransfer()
    {
        auto& w = openTransfer();
        route(w);
        putLine(w, "P1", 2, 5, "S1");
        putLine(w, "P2", 1, 40);
        putLine(w, "P1", 3, 5);
        click(w, "cb_3");
        EXPECT_EQ(said(), "数据已保存成功!");
        return w;
    }
};

TEST_F(TransferSave, ANewTransferWritesOutLinesAtTheSourceAndMovesTheStock)
{
    auto& w = savedTransfer();
    const QString djhm = number(w);
    EXPECT_EQ(djhm, "CKDB140210001");
    EXPECT_EQ(count(QStringLiteral("lx = 3 AND ckdm = '02'")), "3");
    EXPECT_EQ(count(QStringLiteral("lx = 4 AND ckdm = '01'")), "3");
    // Each out-line copies its in-line and was written before the in-lines.
    EXPECT_EQ(text(QStringLiteral(
                  "SELECT group_concat(o.spdm || '/' || o.sl || '/' || o.zkdj || '/' || o.cbdj || '/' || ifnull(o.wb1, '')"
                  " || '/' || o.bz || '/' || (o.id < (SELECT min(id) FROM ywdjmx WHERE lx = 3)), ',')"
                  " FROM (SELECT * FROM ywdjmx WHERE lx = 4 ORDER BY id) o")),
              "P1/2/5/5/S1/备1/1,P2/1/40/40//备2/1,P1/3/5/5//备3/1");
    EXPECT_EQ(stockIn("01"), "5.000");
    EXPECT_EQ(stockIn("02"), "5.000");
    EXPECT_EQ(stockIn("01", "P2"), "9.000");
    EXPECT_EQ(stockIn("02", "P2"), "1.000");
    EXPECT_EQ(text(QStringLiteral("SELECT zy || '|' || je FROM ywdj")), "仓库调拨从[主仓库]到[分仓]|65");
    EXPECT_EQ(logged(), "进货单数据维护成功!");
    EXPECT_EQ(w.dw_5->store()->rowCount(), 3);
    EXPECT_FALSE(w.if_add);
    EXPECT_FALSE(w.if_changed);
}

// A saved transfer edited and saved again moves the stock by the difference only, also when
// it was opened afresh by its number.
TEST_F(TransferSave, SavingAgainReplacesTheOutLinesWithoutMovingStockTwice)
{
    for (const bool reopened : {false, true}) {
        SCOPED_TRACE(reopened ? "opened by number" : "same window");
        exec(QStringLiteral("DELETE FROM ywdj; DELETE FROM ywdjmx; DELETE FROM spkc;"
                            "INSERT INTO spkc (ckdm, spdm, sl, cbdj) VALUES ('01', 'P1', 10, 5), ('01', 'P2', 10, 40)"));
        documents::transfer::w_ckdb_pl* w = &savedTransfer();
        if (reopened) {
            const QString djhm = number(*w);
            rt::close(w);
            w = &openTransfer(djhm);
        }
        EXPECT_EQ(w->dw_2->store()->setItem(1, u"sl", rt::Decimal(5)), 1);
        w->markLinesChanged();
        click(*w, "cb_3");
        EXPECT_EQ(said(), "数据已保存成功!");
        EXPECT_EQ(stockIn("01"), "2.000");   // 10 − 5 − 3
        EXPECT_EQ(stockIn("02"), "8.000");
        EXPECT_EQ(count(QStringLiteral("lx = 4")), "3");
        rt::close(w);
    }
}

TEST_F(TransferSave, RemovedLinesAndAChangedSourceGiveTheStockBack)
{
    auto& w = savedTransfer();
    w.dw_2->store()->deleteRow(2);   // P2 × 1
    EXPECT_EQ(w.dw_1->store()->setItem(1, u"ph", QStringLiteral("03")), 1);
    w.markLinesChanged();
    click(w, "cb_3");
    EXPECT_EQ(said(), "数据已保存成功!");
    EXPECT_EQ(stockIn("01"), "10.000");
    EXPECT_EQ(stockIn("01", "P2"), "10.000");
    EXPECT_EQ(stockIn("02", "P2"), "0.000");
    EXPECT_EQ(stockIn("03"), "-5.000");
    EXPECT_EQ(stockIn("02"), "5.000");
    EXPECT_EQ(text(QStringLiteral("SELECT zy FROM ywdj")), "仓库调拨从[三仓]到[分仓]");
}

// A stored transfer given another day's number takes its in-lines, out-lines and payment
// rows along, and both warehouses keep their stock.
TEST_F(TransferSave, ARenumberedTransferMovesItsLinesWithoutMovingStock)
{
    auto& w = savedTransfer();
    const QString old = number(w);
    exec(QStringLiteral("INSERT INTO xjdj (xjdjhm, djhm, fkje) VALUES ('JFK1', '%1', 30)").arg(old));
    EXPECT_EQ(w.dw_1->store()->setItem(1, u"djhm", QStringLiteral("CKDB140211001")), 1);
    EXPECT_EQ(w.dw_1->store()->setItem(1, u"rq", QDateTime(QDate(2014, 2, 11), QTime(0, 0))), 1);
    w.markLinesChanged();
    click(w, "cb_3");
    EXPECT_EQ(said(), "数据已保存成功!");
    EXPECT_EQ(text(QStringLiteral("SELECT group_concat(DISTINCT djhm) FROM ywdjmx")), "CKDB140211001");
    EXPECT_EQ(count(QStringLiteral("lx = 4")), "3");
    EXPECT_EQ(text(QStringLiteral("SELECT djhm FROM xjdj")), "CKDB140211001");
    EXPECT_EQ(text(QStringLiteral("SELECT printf('%.2f', yk) FROM ywdj")), "35.00");
    EXPECT_EQ(stockIn("01"), "5.000");
    EXPECT_EQ(stockIn("02"), "5.000");
    EXPECT_EQ(stockIn("01", "P2"), "9.000");
    EXPECT_EQ(w.dw_5->store()->rowCount(), 3);
}

// A warehouse code without a row names the empty text; a warehouse whose name is null leaves
// the transfer without a summary, as text joined to a null is null.
TEST_F(TransferSave, TheSummaryNamesBothWarehousesAsTheirRowsStand)
{
    const struct {
        const char* from;
        const char* rows;   // run after the typing
        const char* summary;
    } cases[] = {
        {"99", "SELECT 1", "仓库调拨从[]到[分仓]"},
        {"01", "UPDATE ckxx SET ckmc = NULL WHERE ckdm = '01'", "null"},
        {"01", "UPDATE ckxx SET ckmc = NULL WHERE ckdm = '02'", "null"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rows);
        exec(QStringLiteral("DELETE FROM ywdjmx; DELETE FROM ywdj; UPDATE ckxx SET ckmc = '主仓库' WHERE ckdm = '01';"
                            " UPDATE ckxx SET ckmc = '分仓' WHERE ckdm = '02'"));
        auto& w = openTransfer();
        route(w, c.from, "02");
        putLine(w, "P1", 1, 5);
        exec(QString::fromLatin1(c.rows));
        click(w, "cb_3");
        EXPECT_EQ(said(), "数据已保存成功!");
        EXPECT_EQ(text(QStringLiteral("SELECT ifnull(zy, 'null') FROM ywdj")), c.summary);
        rt::testing::closeAllWindows();
    }
}

TEST_F(TransferSave, ZeroQuantityLinesOfOtherDocumentsStay)
{
    exec(QStringLiteral("INSERT INTO ywdj (djhm, rq, lx) VALUES ('CKDB140101001', '2014-01-01 00:00:00', 3);"
                        "INSERT INTO ywdjmx (djhm, spdm, sl, lx, ckdm) VALUES"
                        " ('CKDB140101001', 'P1', 0, 3, '02'), ('CKDB140101001', 'P1', 0, 4, '01')"));
    savedTransfer();
    EXPECT_EQ(count(QStringLiteral("djhm = 'CKDB140101001'")), "2");
}

TEST_F(TransferSave, TheChecksRefuseInOrderAndWriteNothing)
{
    auto& w = openTransfer();
    route(w);
    putLine(w, "P1", 1, 5);
    expectHeaderRefusals(w, {{u"djhm", " ", "单据号码不能为空"},
                             {u"orderno", " ", "进货单位不能为空"},
                             {u"ckdm", " ", "调入仓库不能为空"},
                             {u"ph", " ", "调出仓库不能为空"},
                             {u"jsr", " ", "经手人不能为空"}});
    EXPECT_EQ(w.dw_2->store()->setItem(1, u"spdm", rt::Value()), 1);
    click(w, "cb_3");
    EXPECT_EQ(said(), "商品明细有空行，请检查！");
    EXPECT_EQ(w.dw_2->store()->setItem(1, u"spdm", QStringLiteral("P1")), 1);
    EXPECT_EQ(w.dw_2->store()->setItem(1, u"sl", rt::Value()), 1);
    click(w, "cb_3");
    EXPECT_EQ(said(), "进货数量不能为零");
    w.dw_2->store()->deleteRow(1);
    click(w, "cb_3");
    EXPECT_EQ(said(), "无商品明细，请直接删除整张单据！");
    EXPECT_EQ(text(QStringLiteral("SELECT count(*) FROM ywdj")), "0");
    EXPECT_TRUE(w.if_changed);
}

// A new transfer nobody touched saves nothing and says nothing; once its header is edited, the
// header is checked before the want of lines is told.
TEST_F(TransferSave, WithoutLinesTheHeaderIsCheckedFirstAndAnUntouchedTransferSaysNothing)
{
    auto& w = openTransfer();
    click(w, "cb_3");
    EXPECT_EQ(ui.dialogs.messageTexts().join(u'|'), "");
    EXPECT_EQ(w.dw_1->setText(1, u"ph", QStringLiteral("01")), 1);
    ASSERT_TRUE(w.if_changed);
    click(w, "cb_3");
    EXPECT_EQ(said(), "调入仓库不能为空");
    EXPECT_EQ(w.dw_1->setText(1, u"ckdm", QStringLiteral("02")), 1);
    click(w, "cb_3");
    EXPECT_EQ(said(), "无商品明细，请直接删除整张单据！");
    EXPECT_EQ(text(QStringLiteral("SELECT count(*) FROM ywdj")), "0");
}

// Every line is tested for a product before any is tested for its quantity.
TEST_F(TransferSave, ALineWithoutProductIsToldBeforeAQuantityOfZero)
{
    auto& w = openTransfer();
    route(w);
    putLine(w, "P1", 0, 5);
    putLine(w, "P2", 1, 40);
    EXPECT_EQ(w.dw_2->store()->setItem(2, u"spdm", rt::Value()), 1);
    click(w, "cb_3");
    EXPECT_EQ(said(), "商品明细有空行，请检查！");
    EXPECT_EQ(w.dw_2->store()->setItem(2, u"spdm", QStringLiteral("P2")), 1);
    EXPECT_EQ(w.dw_2->store()->setItem(2, u"sl", rt::Decimal(0)), 1);
    EXPECT_EQ(w.dw_2->store()->setItem(1, u"sl", rt::Decimal(1)), 1);
    EXPECT_EQ(w.dw_2->store()->setItem(1, u"spdm", QStringLiteral("   ")), 1);
    click(w, "cb_3");
    EXPECT_EQ(said(), "商品明细有空行，请检查！");
    EXPECT_EQ(text(QStringLiteral("SELECT count(*) FROM ywdj")), "0");
}

// yk is the total less what was paid on the transfer, at every save.
TEST_F(TransferSave, TheOutstandingAmountIsTheTotalLessThePayments)
{
    auto& w = savedLineOfP1(4, 25);
    const QString djhm = number(w);
    EXPECT_EQ(text(QStringLiteral("SELECT printf('%.2f', yk) FROM ywdj")), "100.00");
    exec(QStringLiteral("INSERT INTO xjdj (xjdjhm, djhm, fkje) VALUES ('JFK1', '%1', 30), ('JFK2', '%1', 20)").arg(djhm));
    click(w, "cb_3");   // nothing edited: only yk is brought up to date
    EXPECT_EQ(said(), "");
    EXPECT_EQ(text(QStringLiteral("SELECT printf('%.2f', yk) FROM ywdj")), "50.00");
    EXPECT_EQ(w.dw_2->store()->setItem(1, u"sl", rt::Decimal(2)), 1);
    EXPECT_EQ(w.dw_2->store()->setItem(1, u"yfje", rt::Decimal(50)), 1);
    w.markLinesChanged();
    click(w, "cb_3");
    EXPECT_EQ(said(), "数据已保存成功!");
    EXPECT_EQ(text(QStringLiteral("SELECT printf('%.2f|%.2f', je, yk) FROM ywdj")), "50.00|0.00");
}

TEST_F(TransferSave, ALineTheDatabaseRefusesLeavesEverythingAsItWas)
{
    auto& w = savedTransfer();
    exec(QStringLiteral("CREATE TRIGGER refuse_p2 BEFORE UPDATE ON ywdjmx WHEN new.lx = 3 AND new.sl = 7"
                        " BEGIN SELECT RAISE(ABORT, 'refused'); END"));
    EXPECT_EQ(w.dw_2->store()->setItem(2, u"sl", rt::Decimal(7)), 1);
    w.markLinesChanged();
    click(w, "cb_3");
    EXPECT_TRUE(said().endsWith(QStringLiteral("数据保存失败!")));
    EXPECT_EQ(stockIn("01", "P2"), "9.000");
    EXPECT_EQ(count(QStringLiteral("lx = 4")), "3");
    EXPECT_EQ(text(QStringLiteral("SELECT group_concat(sl) FROM ywdjmx WHERE lx = 4 AND spdm = 'P2'")), "1");
    EXPECT_EQ(w.dw_5->store()->rowCount(), 3);
    EXPECT_EQ(w.dw_2->store()->rowStatus(2), rt::list::RowStatus::DataModified);
    EXPECT_TRUE(w.if_changed);
}

TEST_F(TransferSave, DeleteGivesBothWarehousesTheirStockBackAndStartsANewTransfer)
{
    auto& w = savedTransfer();
    const QString djhm = number(w);
    ui.dialogs.answer(1);
    click(w, "cb_2");
    EXPECT_EQ(said(), "请确认是否删除当前记录?|删除成功!");
    EXPECT_EQ(text(QStringLiteral("SELECT count(*) FROM ywdj")), "0");
    EXPECT_EQ(count(QStringLiteral("1")), "0");
    EXPECT_EQ(stockIn("01"), "10.000");
    EXPECT_EQ(stockIn("02"), "0.000");
    EXPECT_EQ(logged(), "进货单数据维护成功!|进货单数据删除成功");
    EXPECT_EQ(number(w), djhm);   // the sequence of the day is free again
    EXPECT_TRUE(w.if_add);
    EXPECT_EQ(w.dw_5->store()->rowCount(), 0);
}

TEST_F(TransferSave, ATransferNeverSavedDeletesNothing)
{
    rt::close(&savedLineOfP1(1, 5));
    auto& w = openTransfer();
    EXPECT_EQ(number(w), "CKDB140210002");
    route(w);
    putLine(w, "P2", 1, 40);
    ui.dialogs.answer(1);
    click(w, "cb_2");
    said();
    EXPECT_EQ(logged(), "进货单数据维护成功!");
    EXPECT_EQ(storedCount(), "1/2/0");
    EXPECT_EQ(stockIn("01"), "9.000");
}

// Both line lists are read back once the save has told its outcome: what another program
// stores while "数据已保存成功!" stands shows in the in-lines and in the hidden out-lines once
// the box is closed.
TEST_F(TransferSave, BothLineListsAreReadBackAfterTheSaveIsTold)
{
    auto& w = openTransfer();
    route(w);
    putLine(w, "P1", 2, 5);
    ui.dialogs.acknowledgeOkMessages(false);
    ui.dialogs.answerWith([this](const rt::DialogRequest& request) {
        if (request.text == u"数据已保存成功!")
            otherProgramSaves(QStringLiteral("UPDATE ywdjmx SET bz = '另一台' WHERE lx IN (3, 4)"));
        return rt::DialogReply{1, {}};
    });
    test::pressButton(w.control<QWidget>(QStringLiteral("cb_3")));
    ui.dialogs.answerWith(nullptr);
    ui.dialogs.acknowledgeOkMessages();
    EXPECT_EQ(said(), "数据已保存成功!");
    EXPECT_EQ(w.dw_2->store()->item(1, u"bz").toString() + u'|' + w.dw_5->store()->item(1, u"bz").toString(),
              "另一台|另一台");
}

// 增加 over unsaved edits: Yes with a save that refuses keeps the edits on screen.
TEST_F(TransferSave, NewAfterARefusedSaveKeepsTheEdits)
{
    auto& w = openTransfer();
    route(w);
    putLine(w, "P1", 1, 5);
    EXPECT_EQ(w.dw_1->store()->setItem(1, u"jsr", rt::Value()), 1);
    ui.dialogs.answer(1);
    click(w, "cb_1");
    EXPECT_TRUE(said().endsWith(QStringLiteral("经手人不能为空")));
    EXPECT_EQ(w.dw_2->store()->rowCount(), 1);
    EXPECT_EQ(w.dw_1->store()->item(1, u"ph").toString(), "01");
    EXPECT_TRUE(w.if_changed);
    EXPECT_EQ(storedCount(), "0/0/0");
}

// A transfer stored with an in-line of no quantity (written before the save refused such lines)
// is mended in the window: the quantity typed into the line, or the line deleted, is saved
// like any other edit, and the stock moves by the lines as they now stand.
TEST_F(TransferSave, AStoredLineWithoutQuantityIsSavedOnceTypedOrDeleted)
{
    struct Case {
        const char* stored;   // the in-line's stored quantity
        bool deleted;         // 删行 on it, else 3 typed into its 数量
        const char* lines;    // the stored lines after the save, kind/product/quantity
        const char* stock;    // P1 then P2 at 01 and at 02
    };
    const Case cases[] = {
        {"NULL", false, "3/P1/3 3/P2/1 4/P1/3 4/P2/1", "7.000 9.000 3.000 1.000"},
        {"0", false, "3/P1/3 3/P2/1 4/P1/3 4/P2/1", "7.000 9.000 3.000 1.000"},
        {"NULL", true, "3/P2/1 4/P2/1", "10.000 9.000 0.000 1.000"},
        {"0", true, "3/P2/1 4/P2/1", "10.000 9.000 0.000 1.000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.stored) + (c.deleted ? " deleted" : " typed"));
        exec(QStringLiteral("DELETE FROM ywdjmx; DELETE FROM ywdj;"
                            "UPDATE spkc SET sl = 10 WHERE ckdm = '01'; DELETE FROM spkc WHERE ckdm = '02';"
                            "INSERT INTO ywdj (djhm, rq, lx, ph, ckdm, jsr, orderno) VALUES"
                            " ('CKDB140101001', '2014-01-01 00:00:00', 3, '01', '02', 'A', 'zzsys');"
                            "INSERT INTO ywdjmx (djhm, spdm, sl, lx, ckdm, zkdj, qtje, yfje) VALUES"
                            " ('CKDB140101001', 'P1', %1, 3, '02', 5, 0, 0), ('CKDB140101001', 'P2', 1, 3, '02', 40, 0, 40),"
                            " ('CKDB140101001', 'P1', %1, 4, '01', 5, 0, 0), ('CKDB140101001', 'P2', 1, 4, '01', 40, 0, 40)")
                 .arg(QString::fromLatin1(c.stored)));
        auto& w = openTransfer(QStringLiteral("CKDB140101001"));
        w.widget()->show();
        ASSERT_EQ(w.dw_2->store()->rowCount(), 2);
        if (c.deleted) {
            ASSERT_EQ(w.dw_2->setRow(1), 1);
            ui.dialogs.answer(1);
            click(w, "cb_6");
        } else {
            test::typeIntoCell(*w.dw_2, 1, u"sl", QStringLiteral("3"));
        }
        click(w, "cb_3");
        EXPECT_TRUE(said().endsWith(QStringLiteral("数据已保存成功!"))) << said().toStdString();
        EXPECT_EQ(text(QStringLiteral("SELECT group_concat(lx || '/' || spdm || '/' || ifnull(sl, 'null'), ' ')"
                                      " FROM (SELECT * FROM ywdjmx ORDER BY lx, spdm)")),
                  c.lines);
        EXPECT_EQ(stockIn("01") + " " + stockIn("01", "P2") + " " + stockIn("02") + " " + stockIn("02", "P2"), c.stock);
        EXPECT_FALSE(w.if_changed);
        rt::testing::closeAllWindows();
    }
}

} // namespace
