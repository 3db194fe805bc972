// The opening stock: the new document, its number, the line rules, and the save that books
// the goods like a purchase and keeps the outstanding amount.
#include "documents/stock_count/opening/w_ysd_qckc.h"
#include "pickers/quick_copy/register_quick_copy.h"
#include "tests/documents/stock_count/window/stock_count_fixture.h"

#include "operator_input.h"

#include "ui/window_functions.h"
#include "widgets/edit_mask.h"

#include <QApplication>
#include <QTest>

namespace {

using documents::stock_count::w_ysd_qckc;

// Lines are put in through the window's own button and setText, so its edit rules run as they do
// for an operator. Where a case needs a cell filled without those rules, it writes to the store
// with setItem instead.
class OpeningStock : public test::StockCountFixture {
protected:
    // The base fixture is set up first. The quick copy window is then registered by class, because
    // cb_16 opens w_ksfz by its name.
    void SetUp() override
    {
        StockCountFixture::SetUp();
        pickers::registerQuickCopy(rt::windowClasses());
    }
    w_ysd_qckc& openOpening() { return *dynamic_cast<w_ysd_qckc*>(&open(QStringLiteral("w_ysd_qckc"))); }
    static QString numberOf(w_ysd_qckc& w) { return w.dw_1->store()->item(1, u"djhm").toString(); }
    // Adds a line and fills it in a fixed order. The price goes last because entering a product
    // puts that product's own price on the line; typed earlier, the wanted price would be
    // overwritten.
    static void typeLine(w_ysd_qckc& w, const char* spdm, const char* sl, const char* zkdj)
    {
        w.triggerEvent(QStringLiteral("cb_5"), QStringLiteral("clicked"));
        // Read after the button has run, so the count is the number of the line just added.
        const int row = w.dw_2->store()->rowCount();
        (void)w.dw_2->setText(row, u"spdm", QString::fromLatin1(spdm));   // what became of it is read below
        (void)w.dw_2->setText(row, u"sl", QString::fromLatin1(sl));   // what became of it is read below
        (void)w.dw_2->setText(row, u"zkdj", QString::fromLatin1(zkdj));   // what became of it is read below
    }
};

TEST_F(OpeningStock, ANewOpeningStockHoldsItsDefaults)
{
    // The stored number carries the 11th but its document is dated the 9th. It therefore doesn't
    // count towards the 11th, and the new document still gets 001.
    exec(QStringLiteral("INSERT INTO ywdj (djhm, rq, lx) VALUES ('QC-140411002', '2014-04-09 00:00:00', 111)"));
    auto& w = openOpening();
    const rt::list::ListStore& h = *w.dw_1->store();
    EXPECT_EQ(numberOf(w), "QC-140411001");
    EXPECT_EQ(h.item(1, u"lx").toString(), "111");
    EXPECT_EQ(h.item(1, u"orderno").toString(), "zzsys");
    EXPECT_EQ(h.item(1, u"qk").toString(), "应付款");
    EXPECT_EQ(h.item(1, u"kpqk").toString(), "收据");
    // On opening, qx falls on the 28th of the document's month. After cb_1 below it is the
    // document's own day, so the two ways of starting a document fill it differently.
    EXPECT_EQ(h.item(1, u"qx").toDateTime().date(), QDate(2014, 4, 28));
    EXPECT_TRUE(h.item(1, u"ckdm").isNull());
    EXPECT_EQ(w.dw_3->store()->rowCount(), 1);
    EXPECT_EQ(w.dw_4->store()->rowCount(), 2);
    EXPECT_TRUE(w.dw_4->store()->item(1, u"ywdj_djhm").isNull());
    click(w, "cb_1");
    EXPECT_EQ(w.dw_1->store()->item(1, u"qx").toDateTime().date(), QDate(2014, 4, 11));

    // One of that day, and 002 held by a document of another day.
    exec(QStringLiteral("INSERT INTO ywdj (djhm, rq, lx) VALUES ('QC-140411001', '2014-04-11 00:00:00', 111)"));
    // One document of the day makes 002 the next number. That is held by the document of the 9th,
    // so the search goes on to 003.
    EXPECT_EQ(documents::stock_count::openingStockNumber(QDate(2014, 4, 11)), "QC-140411003");
}

// The day's sequence counts every number of the date beginning with QC, whatever follows it
// and of whatever kind, and no other; a number taken on another day is passed over.
TEST_F(OpeningStock, TheSequenceCountsTheDaysQcNumbersAndPassesTakenOnes)
{
    // Each case lists the stored documents and the number that must follow for 11 April 2014. The
    // number and its date are given apart because the count goes by the date, while the check for
    // a taken number ignores it.
    struct Case {
        const char* name;
        QStringList stored;   // "number@date"
        const char* expected;
    };
    QStringList nine, all999;
    // The counter is padded with zeros to three digits, matching the form the window gives its
    // numbers.
    for (int i = 1; i <= 9; ++i)
        nine << QStringLiteral("QC-140411%1@2014-04-11").arg(i, 3, 10, QLatin1Char('0'));
    for (int i = 1; i <= 999; ++i)
        all999 << QStringLiteral("QC-140411%1@2014-04-11").arg(i, 3, 10, QLatin1Char('0'));
    // The start is the count of the day's QC numbers plus one, not the highest number plus one.
    // With 001 and 003 stored, two are counted, 003 is tried and found taken, and 004 results.
    // After 999 the counter grows to four digits instead of starting over.
    const Case cases[] = {
        {"none of the day", {QStringLiteral("QC-140410001@2014-04-10")}, "QC-140411001"},
        {"another beginning is not counted", {QStringLiteral("JH1@2014-04-11"), QStringLiteral("CR-140411001@2014-04-11")},
         "QC-140411001"},
        {"QC followed by anything is counted", {QStringLiteral("QCX9@2014-04-11")}, "QC-140411002"},
        {"001 and 003: 003 taken, 004", {QStringLiteral("QC-140411001@2014-04-11"), QStringLiteral("QC-140411003@2014-04-11")},
         "QC-140411004"},
        {"nine of the day", nine, "QC-140411010"},
        {"999 of the day", all999, "QC-1404111000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one database, so rows left from the case before would be counted in this
        // one.
        exec(QStringLiteral("DELETE FROM ywdj"));
        for (const QString& row : c.stored) {
            const QStringList parts = row.split(QLatin1Char('@'));
            exec(QStringLiteral("INSERT INTO ywdj (djhm, rq, lx) VALUES ('%1', '%2 00:00:00', 111)").arg(parts[0], parts[1]));
        }
        EXPECT_EQ(documents::stock_count::openingStockNumber(QDate(2014, 4, 11)), c.expected);
    }
}

TEST_F(OpeningStock, ADateEditRenumbersAndATypedNumberOfAnotherDocumentIsRefused)
{
    // JH1 is a document of another kind and another day, which shows that the check for a used
    // number looks at both kinds alike.
    exec(QStringLiteral("INSERT INTO ywdj (djhm, rq, lx) VALUES ('JH1', '2014-04-10 00:00:00', 1)"));
    auto& w = openOpening();
    ASSERT_EQ(w.dw_1->setText(1, u"rq", QStringLiteral("2014-02-11")), 1);
    EXPECT_EQ(numberOf(w), "QC-140211001");
    EXPECT_EQ(w.dw_1->store()->item(1, u"qx").toDateTime().date(), QDate(2014, 2, 28));
    // In February the 28th is also the end of the month. December tells the two apart: qx becomes
    // the 28th, not the 31st.
    ASSERT_EQ(w.dw_1->setText(1, u"rq", QStringLiteral("2014-12-31")), 1);
    EXPECT_EQ(w.dw_1->store()->item(1, u"qx").toDateTime().date(), QDate(2014, 12, 28));

    // The refusal shows as -1 from setText, and the number given by the last date edit stays in
    // the header.
    EXPECT_EQ(w.dw_1->setText(1, u"djhm", QStringLiteral("JH1")), -1);
    // Ours, then the list's validation message.
    EXPECT_EQ(said(), "该单据号码已存在!请检查!|“JH1”不是“单据号码”的有效值。");
    EXPECT_EQ(ui.dialogs.messages().front().title, "请注意:");
    EXPECT_EQ(numberOf(w), "QC-141231001");
    ASSERT_EQ(w.dw_1->setText(1, u"djhm", QStringLiteral("QC-141231001")), 1);
    // Stored under its number, the document may be given that number again.
    typeLine(w, "P1", "1", "5");
    click(w, "cb_3");
    ASSERT_EQ(said(), "数据已保存成功!");
    // The number is now in ywdj, so a check that merely looked for it there would refuse it. The
    // document's own row has to be left out of the comparison.
    EXPECT_EQ(w.dw_1->setText(1, u"djhm", QStringLiteral("QC-141231001")), 1);
    EXPECT_EQ(said(), "");
    closeUnsaved(w);
}

// The amount is sl × zkdj + qtje, and dj is the price less the tax at rate zk. A zk of 1 stands
// for no tax: 117 stays 117.00, while at 17 it becomes 117 / 1.17 = 100.00.
TEST_F(OpeningStock, EachEditedCellKeepsPriceAndAmountInStep)
{
    // With 117 as the product's price, the rate of 17 divides out to an even 100.00.
    exec(QStringLiteral("UPDATE spxx SET yssj2 = 117 WHERE spdm = 'P1'"));
    struct Case {
        const char* name;
        const char* zk;
        const char* sl;
        const char* zkdj;
        const char* qtje;
        const char16_t* column;
        const char* typed;
        const char* dj;
        const char* yfje;   // worked out at three places, held at the column's two
    };
    // For 1.005 × 2.35 = 2.36175 the third place gives 2.362 and the column keeps 2.36. An unknown
    // product sets the price to zero, so just the other amount of 4 is left. Typing a quantity or
    // another amount leaves dj as it was, here 0.00.
    const Case cases[] = {
        {"product", "1", "1", "0", "0", u"spdm", "P1", "117.00", "117.000"},
        {"product with rate", "17", "1", "0", "0", u"spdm", "P1", "100.00", "117.000"},
        {"unknown product", "1", "1", "9", "4", u"spdm", "NONE", "0.00", "4.000"},
        {"quantity typed", "1", "1", "2.35", "0", u"sl", "1.005", "0.00", "2.360"},
        {"price typed", "1", "1.005", "0", "0", u"zkdj", "2.35", "2.35", "2.360"},
        {"other amount typed", "1", "10", "3", "0", u"qtje", "5", "0.00", "35.000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto& w = openOpening();
        click(w, "cb_5");
        rt::list::ListStore& line = *w.dw_2->store();
        // setItem fills the cells without setting off the edit rules, so the values checked below
        // come from the one setText that follows.
        EXPECT_EQ(line.setItem(1, u"zk", *rt::Decimal::parse(c.zk)), 1);
        EXPECT_EQ(line.setItem(1, u"sl", *rt::Decimal::parse(c.sl)), 1);
        EXPECT_EQ(line.setItem(1, u"zkdj", *rt::Decimal::parse(c.zkdj)), 1);
        EXPECT_EQ(line.setItem(1, u"qtje", *rt::Decimal::parse(c.qtje)), 1);
        ASSERT_EQ(w.dw_2->setText(1, c.column, QString::fromLatin1(c.typed)), 1);
        EXPECT_EQ(decimal(line.item(1, u"dj")), c.dj);
        // Read at three places, so that an amount kept at 2.362 would be noticed; at two places
        // both would read 2.36.
        EXPECT_EQ(decimal(line.item(1, u"yfje"), 3), c.yfje);
        // Entering a product moves the cursor on to the quantity, and an unknown product does so
        // too.
        if (QString::fromUtf16(c.column) == u"spdm")
            EXPECT_EQ(w.dw_2->getColumnName(), "sl");
        EXPECT_TRUE(w.if_changed);
        closeUnsaved(w);
    }
}

// 应付金额 shows the amount as the line holds it, at two places, and a zero as a zero.
TEST_F(OpeningStock, TheAmountShowsAsTheLineHoldsIt)
{
    auto& w = openOpening();
    showWithANewLine(w);
    ASSERT_EQ(w.dw_2->setText(1, u"spdm", QStringLiteral("P1")), 1);
    // 2.35 × 1.005 = 2.36175, worked out at three places by the price's rule.
    test::typeIntoCell(*w.dw_2, 1, u"sl", QStringLiteral("1.005"));
    // The key goes to the widget holding the focus, which is the cell being edited. Leaving the
    // cell is what hands the typed text to the line.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    test::typeIntoCell(*w.dw_2, 1, u"zkdj", QStringLiteral("2.35"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(shownUnder(w, 1, QStringLiteral("应付金额")), "2.36");
    EXPECT_EQ(decimal(w.dw_2->store()->item(1, u"yfje"), 3), "2.360");
}

// The line is worth 10 × 7 = 70. With 30 paid, 40 stays outstanding in yk.
TEST_F(OpeningStock, ASaveBooksTheGoodsLikeAPurchaseAndKeepsTheOutstandingAmount)
{
    auto& w = openOpening();
    typeLine(w, "P1", "10", "7");
    EXPECT_EQ(w.dw_2->store()->setItem(1, u"ywdjmx_ckdm", QStringLiteral("01")), 1);
    // Written straight to the store, the payment doesn't raise if_xjchanged by itself. The
    // losefocus event below does that, so it has to come before the save.
    EXPECT_EQ(w.dw_3->store()->setItem(1, u"fkje", rt::Decimal(30)), 1);
    EXPECT_EQ(w.dw_3->store()->setItem(1, u"zh", QStringLiteral("001")), 1);
    // Leaving the lines brings their total into the header, and the payment with it.
    w.triggerEvent(QStringLiteral("dw_2"), QStringLiteral("losefocus"));
    ASSERT_TRUE(w.if_xjchanged);
    click(w, "cb_3");
    EXPECT_EQ(said(), "数据已保存成功!");
    // The 10 pieces bought for 70 join 10 already in stock. An average of 6.0000 over 20 pieces is
    // 120 in all, so the earlier ten stood at 50.
    EXPECT_EQ(stock(), "20.000@6.0000");
    // The opening stock's header carries no save stamp.
    EXPECT_EQ(text(QStringLiteral("SELECT zy || '|' || ckdm || '|' || je || '|' || yk || '|' || ifnull(wb9, 'none') FROM ywdj")),
              "期初库存录入|01|70|40|none");
    // The payment is stored as a document of its own, with a number built from the date and its
    // own sequence.
    EXPECT_EQ(text(QStringLiteral("SELECT xjdjhm || '|' || kmdm FROM xjdj")), "JFK20140411001|进货付款");
    EXPECT_FALSE(w.if_add);
}

// The outstanding amount is the total less every stored payment row of the document.
TEST_F(OpeningStock, TheOutstandingAmountIsTheTotalLessTheStoredPayments)
{
    struct Case {
        const char* name;
        const char* earlier;   // a payment row already stored for the number; nullptr: none
        const char* paid;      // typed into the payment part; nullptr: nothing
        const char* yk;
    };
    // The total is 10 × 10 = 100. In the second case 20 was stored a day earlier and 30 is paid
    // now, so 100 - 20 - 30 = 50 remains.
    const Case cases[] = {
        {"no payment", nullptr, nullptr, "100.00"},
        {"30.00 and 20.00", "20", "30", "50.00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // All three tables are emptied so that the new document gets QC-140411001 again. The
        // earlier payment row names that number and is stored before the window opens.
        exec(QStringLiteral("DELETE FROM ywdjmx; DELETE FROM ywdj; DELETE FROM xjdj"));
        if (c.earlier)
            exec(QStringLiteral("INSERT INTO xjdj (xjdjhm, djhm, rq, lx, fkje) VALUES"
                                " ('JFK20140410001', 'QC-140411001', '2014-04-10 00:00:00', 1, %1)")
                     .arg(QString::fromLatin1(c.earlier)));
        auto& w = openOpening();
        typeLine(w, "P2", "10", "10");
        if (c.paid) {
            EXPECT_EQ(w.dw_3->store()->setItem(1, u"fkje", *rt::Decimal::parse(c.paid)), 1);
            EXPECT_EQ(w.dw_3->store()->setItem(1, u"zh", QStringLiteral("001")), 1);
        }
        // Leaving the lines brings their total into the header, and the payment with it.
        w.triggerEvent(QStringLiteral("dw_2"), QStringLiteral("losefocus"));
        // The flag is up even when nothing is paid, because bringing the total into the header is
        // enough to raise it.
        ASSERT_TRUE(w.if_xjchanged);
        click(w, "cb_3");
        EXPECT_EQ(said(), "数据已保存成功!");
        EXPECT_EQ(text(QStringLiteral("SELECT printf('%.2f|%.2f', je, yk) FROM ywdj")), QStringLiteral("100.00|%1").arg(c.yk));
        rt::close(&w);
    }
}

// A single bad line stops the whole save: neither the header nor the good line before it is
// stored.
TEST_F(OpeningStock, ALineWithoutQuantityOrProductIsRefused)
{
    struct Case {
        const char* name;
        const char* spdm;   // nullptr: null
        const char* sl;     // nullptr: null
    };
    const Case cases[] = {{"quantity 0", "P1", "0"}, {"no quantity", "P1", nullptr}, {"no product", nullptr, "1"},
                          {"empty product", "", "1"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto& w = openOpening();
        // The first line is complete, so the refusal can come from the second line alone, and a
        // check of just the first line would fail here.
        typeLine(w, "P2", "1", "5");
        click(w, "cb_5");
        rt::list::ListStore& line = *w.dw_2->store();
        // A new line starts with a quantity of 1, so a missing quantity has to be written as null.
        // Null and an empty text are separate cases for the product, and both are refused.
        EXPECT_EQ(line.setItem(2, u"spdm", c.spdm ? rt::Value(QString::fromLatin1(c.spdm)) : rt::Value()), 1);
        EXPECT_EQ(line.setItem(2, u"sl", c.sl ? rt::Value(*rt::Decimal::parse(c.sl)) : rt::Value()), 1);
        click(w, "cb_3");
        EXPECT_EQ(said(), "进货数量不能为零或者有空记录行.请检查!");
        EXPECT_EQ(text(QStringLiteral("SELECT count(*) FROM ywdj")), "0");
        closeUnsaved(w);
    }
}

TEST_F(OpeningStock, DeleteTakesTheStockBackAndLogsWithoutNumber)
{
    auto& w = openOpening();
    typeLine(w, "P1", "10", "7");
    click(w, "cb_3");
    // Takes the message of the save, so that the next reading holds the messages of the delete
    // alone.
    said();
    ASSERT_EQ(stock(), "20.000@6.0000");
    // The answer is queued before the click, because the question is asked while the click is
    // still running. 1 is Yes.
    ui.dialogs.answer(1);
    click(w, "cb_2");
    EXPECT_EQ(said(), "请确认是否删除当前单据?|删除成功!");
    EXPECT_EQ(text(QStringLiteral("SELECT count(*) FROM ywdjmx")), "0");
    // Compares the quantity alone, whose six characters come first; the average cost after the
    // delete is left unchecked.
    EXPECT_EQ(stock().left(6), "10.000");
    EXPECT_TRUE(logged().endsWith(QStringLiteral("|进货单数据删除成功")));
}

TEST_F(OpeningStock, QuickCopyAppendsCopiesOfTheCurrentLine)
{
    auto& w = openOpening();
    typeLine(w, "P2", "1", "5");
    typeLine(w, "P1", "2", "7");
    EXPECT_EQ(w.dw_2->store()->setItem(2, u"ywdjmx_wb1", QStringLiteral("SN1")), 1);
    // Saving first clears the ground for the last check: if_changed can then be put down to the
    // copying.
    saveUnchanged(w);
    EXPECT_EQ(w.dw_2->setRow(2), 1);
    // The handler is set before the click, since w_ksfz is modal and the click doesn't return
    // until it has closed.
    ui.modal.whenOpened(QStringLiteral("w_ksfz"), [](rt::Window& copies) {
        copies.control<rt::widgets::EditMask>(QStringLiteral("em_1"))->setText(QStringLiteral("3"));
        click(copies, "cb_1");
    });
    click(w, "cb_16");
    EXPECT_EQ(shown(w, "ywdjmx_wb1", "dw_2"), ",SN1,SN1,SN1,SN1");
    EXPECT_EQ(shown(w, "spdm", "dw_2"), "P2,P1,P1,P1,P1");
    EXPECT_EQ(w.dw_2->getRow(), 2);
    EXPECT_TRUE(w.if_changed);
}

} // namespace
