// The quotation's save, its receipt row, new, 单据修改 and delete.
#include "quotation_fixture.h"

#include "ui/window_functions.h"

#include <QAbstractButton>
#include <QTest>

namespace {

using test::QuotationFixture;
using test::number;

class QuotationSave : public QuotationFixture {
protected:
    // The stored quotation BJ20140411001 of K1 with one line of R9 and a receipt row of 80
    // dated 2014-04-10, loaded into `w`.
    void loadWithReceipt(documents::DocumentWindow& w)
    {
        storeQuotation(QStringLiteral("BJ20140411001"));
        exec(QStringLiteral("INSERT INTO ywdjmx (djhm, lx, spdm, sl, dj, zk, zkdj, qtje, ysje) VALUES"
                            " ('BJ20140411001', 20, 'R9', 1, 99.99, 1, 99.99, 0, 99.99);"
                            "INSERT INTO xjdj (djhm, rq, lx, zh, skje, fkje, xjdjhm) VALUES"
                            " ('BJ20140411001', '2014-04-10', 2, '1-现金', 80, 0, 'SK20140410001')"));
        w.loadDocument(QStringLiteral("BJ20140411001"));
    }
    static QString cashRow()
    {
        return text(QStringLiteral("SELECT djhm || '|' || zy || '|' || xjdjhm || '|' || printf('%.2f', skje) FROM xjdj"));
    }
};

// The number, the customer and the handler are required, in that order.
TEST_F(QuotationSave, TheHeaderNeedsNumberCustomerAndHandler)
{
    auto& w = openQuotation();
    EXPECT_EQ(w.dw_1->store()->setItem(1, u"orderno", QStringLiteral("K1")), 1);
    w.markLinesChanged();
    expectHeaderRefusals(w, {{u"djhm", "   ", "单据号码不能为空"},
                             {u"orderno", "", "销售单位不能为空"},
                             {u"jsr", " ", "经手人不能为空"}});
    EXPECT_EQ(storedCount(), "0/0/0");
}

// What a save stores: the summary, the stamp, the lines under the header's number and
// warehouse, no stock moved, the log; a second save with nothing changed says nothing.
TEST_F(QuotationSave, TheSaveStoresHeaderAndLinesAsOne)
{
    const QString stock = stockRows();
    auto& w = openQuotation();
    EXPECT_EQ(w.dw_1->store()->setItem(1, u"ckdm", QStringLiteral("02")), 1);
    typeInto(*w.dw_1, 1, u"bz", QStringLiteral("含税价,保修一年"));
    const QString saved = saveQuotation(w, {"R9", "T10"});
    EXPECT_EQ(saved, "BJ20140411001");
    EXPECT_EQ(text(QStringLiteral("SELECT zy || '|' || wb9 || '|' || bz || '|' || lx FROM ywdj")),
              "报价: 到[华强电讯]|14-04-11 09:05【A】|含税价,保修一年|20");
    EXPECT_EQ(column(QStringLiteral("SELECT djhm || ':' || ckdm || ':' || lx AS v FROM ywdjmx ORDER BY id")),
              "BJ20140411001:02:20,BJ20140411001:02:20");
    EXPECT_EQ(stockRows(), stock);
    EXPECT_EQ(logged(), "报价单数据维护成功!");
    EXPECT_FALSE(w.if_add || w.if_changed || w.if_xjchanged);
    press(w, "cb_3");
    EXPECT_EQ(said(), "");
    EXPECT_EQ(logged(), "报价单数据维护成功!");
}

// A partner whose name is null leaves the quotation without a summary; a code of no partner
// writes the text with nothing between the brackets.
TEST_F(QuotationSave, TheSummaryFollowsThePartnersName)
{
    exec(QStringLiteral("INSERT INTO yhda (orderno, unit) VALUES ('K0', NULL)"));
    const struct {
        const char* orderno;
        const char* zy;
    } cases[] = {{"K0", "NULL"}, {"NOSUCH", "报价: 到[]"}, {"K1", "报价: 到[华强电讯]"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.orderno);
        exec(QStringLiteral("DELETE FROM ywdjmx; DELETE FROM ywdj"));
        auto& w = openQuotation();
        typeQuotationLine(w, "R9", "2");
        EXPECT_EQ(w.dw_1->store()->setItem(1, u"orderno", QString::fromLatin1(c.orderno)), 1);
        press(w, "cb_3");
        EXPECT_EQ(said(), "数据已保存成功!");
        EXPECT_EQ(text(QStringLiteral("SELECT coalesce(zy, 'NULL') FROM ywdj")), QString::fromUtf8(c.zy));
        closeUnsaved(w);
    }
}

// A number edited on a stored quotation carries its receipt row along with a new cash number
// of the working day; a receipt of 0 writes no cash row.
TEST_F(QuotationSave, AnEditedNumberRewritesTheReceipt)
{
    struct Case {
        int cashRowsOfTheDay;
        const char* cashNumber;
    };
    for (const Case c : {Case{0, "XSSK201404111"}, Case{5, "XSSK201404116"}}) {
        SCOPED_TRACE(c.cashNumber);
        exec(QStringLiteral("DELETE FROM ywdjmx; DELETE FROM ywdj; DELETE FROM xjdj"));
        for (int row = 1; row <= c.cashRowsOfTheDay; ++row)
            exec(QStringLiteral("INSERT INTO xjdj (djhm, rq, lx, skje, xjdjhm) VALUES ('X', '2014-04-11', 1, 1, 'FK%1')").arg(row));
        auto& w = openQuotation();
        loadWithReceipt(w);
        typeInto(*w.dw_1, 1, u"djhm", QStringLiteral("BJ20140411002"));
        EXPECT_TRUE(w.if_xjchanged);
        press(w, "cb_3");
        EXPECT_EQ(said(), "数据已保存成功!");
        EXPECT_EQ(text(QStringLiteral("SELECT djhm || '|' || zy || '|' || xjdjhm || '|' || printf('%.2f', skje) FROM xjdj"
                                      " WHERE djhm <> 'X'")),
                  QStringLiteral("BJ20140411002|销售收款[销售单:BJ20140411002]|%1|80.00").arg(QString::fromLatin1(c.cashNumber)));
        EXPECT_EQ(storedUnder(QStringLiteral("BJ20140411002")), "1/1/1");
        EXPECT_EQ(storedUnder(QStringLiteral("BJ20140411001")), "0/0/0");
        rt::close(&w);
    }
    exec(QStringLiteral("DELETE FROM ywdjmx; DELETE FROM ywdj; DELETE FROM xjdj"));
    auto& w = openQuotation();
    ASSERT_EQ(w.dw_3->setText(1, u"skje", QStringLiteral("0")), 1);
    saveQuotation(w, {"R9"});
    EXPECT_EQ(storedCount(), "1/1/0");
}

// An edited number answered No at a step: the quotation the step loads starts with its flags
// clear, so the next step asks nothing and its save, after an edit of its own, keeps its cash
// row's number.
TEST_F(QuotationSave, AStepAfterNoLoadsTheQuotationWithItsFlagsClear)
{
    storeQuotation(QStringLiteral("BJ20140410001"), "2014-04-10 00:00:00");
    storeQuotation(QStringLiteral("BJ20140411001"));
    exec(QStringLiteral("INSERT INTO xjdj (djhm, rq, lx, zh, skje, fkje, xjdjhm) VALUES"
                        " ('BJ20140410001', '2014-04-10', 2, '1-现金', 80, 0, 'SK20140410001')"));
    auto& w = openQuotation();
    press(w, "cb_11");
    ASSERT_EQ(number(w), "BJ20140411001");
    typeInto(*w.dw_1, 1, u"djhm", QStringLiteral("BJ20140411009"));
    ASSERT_TRUE(w.if_xjchanged);
    said();
    ui.dialogs.answer(2);
    press(w, "cb_11");
    EXPECT_EQ(said(), "数据已被修改，是否保存?");
    ASSERT_EQ(number(w), "BJ20140410001");
    EXPECT_FALSE(w.if_changed || w.if_xjchanged);
    press(w, "cb_12");
    EXPECT_EQ(said(), "");
    EXPECT_EQ(number(w), "BJ20140411001");
    press(w, "cb_11");
    ASSERT_EQ(number(w), "BJ20140410001");
    typeInto(*w.dw_1, 1, u"wb10", QStringLiteral("改"));
    press(w, "cb_3");
    EXPECT_EQ(said(), "数据已保存成功!");
    EXPECT_EQ(text(QStringLiteral("SELECT djhm || '|' || xjdjhm || '|' || printf('%.2f', skje) FROM xjdj")),
              "BJ20140410001|SK20140410001|80.00");
}

// A date edit renumbers a stored quotation, and its save moves the lines and cash rows along.
TEST_F(QuotationSave, ADateEditMovesLinesAndCashRows)
{
    auto& w = openQuotation();
    loadWithReceipt(w);
    typeInto(*w.dw_1, 1, u"rq", QStringLiteral("2014-04-12"));
    EXPECT_EQ(number(w), "BJ20140412001");
    press(w, "cb_3");
    EXPECT_EQ(said(), "数据已保存成功!");
    EXPECT_EQ(storedUnder(QStringLiteral("BJ20140412001")), "1/1/1");
    EXPECT_EQ(storedUnder(QStringLiteral("BJ20140411001")), "0/0/0");
}

// A receipt row the database refuses rolls the whole save back: nothing stored, flags kept.
TEST_F(QuotationSave, ARefusedReceiptStoresNothing)
{
    auto& w = openQuotation();
    loadWithReceipt(w);
    exec(QStringLiteral("CREATE TRIGGER refuse_cash BEFORE UPDATE ON xjdj BEGIN SELECT RAISE(ABORT, 'refused'); END"));
    typeInto(*w.dw_1, 1, u"djhm", QStringLiteral("BJ20140411002"));
    typeInto(*w.dw_1, 1, u"wb10", QStringLiteral("改"));
    press(w, "cb_3");
    EXPECT_TRUE(said().startsWith(QStringLiteral("数据保存失败!")));
    EXPECT_TRUE(w.if_changed && w.if_xjchanged);
    EXPECT_EQ(storedUnder(QStringLiteral("BJ20140411001")), "1/1/1");
    EXPECT_EQ(storedUnder(QStringLiteral("BJ20140411002")), "0/0/0");
    EXPECT_EQ(text(QStringLiteral("SELECT ifnull(wb10, '') FROM ywdj")), "");
    exec(QStringLiteral("DROP TRIGGER refuse_cash"));
}

// 增加 answered Yes with a save that refuses keeps the quotation; 单据修改 cancelled keeps it
// with its flags; 查单据 with a quotation picked loads it.
TEST_F(QuotationSave, NewAndReopeningGoOnOnlyAfterASave)
{
    storeQuotation(QStringLiteral("BJ20140410001"), "2014-04-10 00:00:00");
    auto& w = openQuotation();
    typeInto(*w.dw_1, 1, u"wb10", QStringLiteral("急"));
    ui.dialogs.answer(1);
    press(w, "cb_1");
    EXPECT_EQ(said(), "当前记录已修改,是否保存?|销售单位不能为空");
    EXPECT_EQ(header(w, u"wb10"), "急");
    ui.dialogs.answer(2);
    ui.modal.whenOpened(QStringLiteral("w_sel_bjd"), [](rt::Window& list) { rt::closeWithReturn(&list, QStringLiteral("-1")); });
    press(w, "cb_9");
    EXPECT_EQ(header(w, u"wb10"), "急");
    EXPECT_TRUE(w.if_add && w.if_changed);
    said();
    ui.dialogs.answer(2);
    ui.modal.whenOpened(QStringLiteral("w_sel_bjd"),
                        [](rt::Window& list) { rt::closeWithReturn(&list, QStringLiteral("BJ20140410001")); });
    auto* lookUp = w.dw_1->findChild<QAbstractButton*>(QStringLiteral("b_dh"));
    ASSERT_NE(lookUp, nullptr);
    QTest::mouseClick(lookUp, Qt::LeftButton);
    EXPECT_EQ(number(w), "BJ20140410001");
    EXPECT_FALSE(w.if_add || w.if_changed || w.if_xjchanged);
    EXPECT_EQ(w.dw_3->store()->rowCount(), 1);
    said();
}

// The partner button writes the customer and marks the quotation; cancelled, nothing changes.
TEST_F(QuotationSave, ThePartnerButtonWritesTheCustomer)
{
    auto& w = openQuotation();
    auto* button = w.dw_1->findChild<QAbstractButton*>(QStringLiteral("b_1"));
    ASSERT_NE(button, nullptr);
    ui.modal.whenOpened(QStringLiteral("w_sel_khxx"), [](rt::Window& picker) { rt::closeWithReturn(&picker, QStringLiteral("-1")); });
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_TRUE(header(w, u"orderno").isEmpty());
    EXPECT_FALSE(w.if_changed);
    activate(w);
    ui.modal.whenOpened(QStringLiteral("w_sel_khxx"), [](rt::Window& picker) { rt::closeWithReturn(&picker, QStringLiteral(" K1 ")); });
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(header(w, u"orderno"), "K1");
    EXPECT_TRUE(w.if_changed);
}

// Yes to the delete removes header, lines and cash rows, logs after the commit and starts a
// new quotation.
TEST_F(QuotationSave, TheDeleteRemovesTheWholeQuotation)
{
    auto& w = openQuotation();
    loadWithReceipt(w);
    ui.dialogs.answer(1);
    press(w, "cb_2");
    EXPECT_EQ(said(), "请确认是否删除当前记录?|删除成功!");
    EXPECT_EQ(storedCount(), "0/0/0");
    EXPECT_EQ(logged(), "销售单数据删除成功");
    EXPECT_TRUE(w.if_add);
    EXPECT_EQ(number(w), "BJ20140411001");
}

} // namespace
