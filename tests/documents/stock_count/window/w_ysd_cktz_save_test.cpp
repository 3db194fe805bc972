// The stock count's save and delete: the checks that refuse, the count booked as signed
// stock differences in one transaction, the rights, and the delete that gives the stock back.
#include "stock_count_fixture.h"

#include "ui/window_functions.h"

namespace {

using test::number;
using test::StockCountFixture;

// Saves with cb_3 and deletes with cb_2, then checks the tables themselves: ywdj for the header,
// ywdjmx for the lines, xjdj for payments and spkc for stock. A line's sl is the counted quantity
// less the book, and the save adds it to the stock of the header's warehouse. Saving again
// replaces the earlier difference, and deleting takes it back. P1 starts with 10 in "01" and 4 in
// "02". setItem writes cells past the edit rules, which lets tests build states that typing would
// be refused.
class StockCountSave : public StockCountFixture {
protected:
    // Reads the table rather than the window, as text with three places, so a lost third decimal
    // shows up in the comparison.
    static QString stockIn(const char* ckdm, const char* spdm = "P1")
    {
        return text(QStringLiteral("SELECT printf('%.3f', sl) FROM spkc WHERE ckdm = '%1' AND spdm = '%2'")
                        .arg(QString::fromLatin1(ckdm), QString::fromLatin1(spdm)));
    }
};

TEST_F(StockCountSave, ALineWithoutProductOrCountedQuantityIsRefused)
{
    struct Case {
        const char* name;
        const char* spdm;
        const char* counted;   // nullptr: none typed
        bool refused;
    };
    // An untyped quantity and a typed 0 differ: 0 is a real count, giving P1 the difference 0 − 10
    // = −10 and a stock of 0.000.
    const Case cases[] = {
        {"no counted quantity", "P1", nullptr, true},
        {"blank added line", nullptr, nullptr, true},
        {"counted 0", "P1", "0", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto& w = openCount();
        // A complete line comes first, so a refusal can only be due to the second line. It must
        // keep this good line out of the database too.
        countLine(w, "P2", "1");
        if (c.spdm)
            countLine(w, c.spdm, c.counted);
        else
            click(w, "cb_5");
        w.markLinesChanged();
        click(w, "cb_3");
        EXPECT_EQ(said(), c.refused ? "盘点后数量不能为空或者有空记录行.请检查!" : "数据已保存成功!");
        EXPECT_EQ(text(QStringLiteral("SELECT count(*) FROM ywdjmx")), c.refused ? "0" : "2");
        if (!c.refused) {
            EXPECT_EQ(stockIn("01"), "0.000");
        }
        // The cases share one database, so the stored count is removed, P1 goes back to 10 and P2
        // back to having no stock row.
        exec(QStringLiteral("DELETE FROM ywdjmx; DELETE FROM ywdj; DELETE FROM xjdj;"
                            "UPDATE spkc SET sl = 10 WHERE ckdm = '01' AND spdm = 'P1'; DELETE FROM spkc WHERE spdm = 'P2'"));
        closeUnsaved(w);
    }
}

TEST_F(StockCountSave, EmptyHeaderFieldsAreRefusedInOrder)
{
    auto& w = openCount();
    countLine(w, "P1", "7");
    rt::list::ListStore& h = *w.dw_1->store();
    // setItem is needed here: typing another ckdm while a line exists would close the window.
    for (const char16_t* column : {u"djhm", u"orderno", u"ckdm", u"jsr"})
        EXPECT_EQ(h.setItem(1, column, QString()), 1);
    const char* refusals[] = {"单据号码不能为空", "进货单位不能为空", "盘点仓库不能为空", "经手人不能为空"};
    const char* values[] = {"PD-140411001", "zzsys", "01", "A"};
    const char16_t* columns[] = {u"djhm", u"orderno", u"ckdm", u"jsr"};
    // Each save reports just the first empty field. Filling that field lets the next save reach
    // the following check, so the order of the three arrays must match the order of the checks.
    // The last field is filled after the last click, so nothing gets stored.
    for (int i = 0; i < 4; ++i) {
        click(w, "cb_3");
        EXPECT_EQ(said(), QString::fromUtf8(refusals[i]));
        EXPECT_EQ(h.setItem(1, columns[i], QString::fromLatin1(values[i])), 1);
    }
    EXPECT_EQ(text(QStringLiteral("SELECT count(*) FROM ywdj")), "0");
}

TEST_F(StockCountSave, ACountIsStoredAndBooksTheDifferenceInTheHeadersWarehouse)
{
    auto& w = openCount();
    countLine(w, "P1", "7");
    // The line names "02" while the header has "01". The stored line and the stock change must
    // both follow the header.
    EXPECT_EQ(w.dw_2->store()->setItem(1, u"ywdjmx_ckdm", QStringLiteral("02")), 1);
    click(w, "cb_3");
    EXPECT_EQ(said(), "数据已保存成功!");
    EXPECT_EQ(logged(), "进货单数据维护成功!");
    EXPECT_EQ(text(QStringLiteral("SELECT zy || '|' || lx || '|' || wb9 FROM ywdj")), "库存盘点|5|14-04-11 09:05【A】");
    EXPECT_EQ(text(QStringLiteral("SELECT ckdm || '|' || lx || '|' || sl || '|' || je1 || '|' || je2 FROM ywdjmx")),
              "01|5|-3|10|7");
    EXPECT_EQ(stockIn("01"), "7.000");
    EXPECT_EQ(stockIn("02"), "4.000");
    EXPECT_FALSE(w.if_add);
    EXPECT_FALSE(w.if_changed);

    // The stored line counted again as 12 books the new difference in place of the old.
    ASSERT_EQ(w.dw_2->setText(1, u"ywdjmx_je2", QStringLiteral("12")), 1);
    click(w, "cb_3");
    EXPECT_EQ(said(), "数据已保存成功!");
    EXPECT_EQ(stockIn("01"), "12.000");
}

// The book keeps the stock's third place, so the count leaves exactly what was counted;
// the amount is stored at its two places.
TEST_F(StockCountSave, AFractionalBookIsBroughtToExactlyTheCountedQuantity)
{
    // The difference is 4 − 3.456 = 0.544, and at a price of 2.5 the amount is 1.360. A book
    // rounded to 3.46 would give 0.54 and leave 3.996 in stock instead of 4.
    exec(QStringLiteral("UPDATE spkc SET sl = 3.456 WHERE ckdm = '01' AND spdm = 'P1'"));
    auto& w = openCount();
    countLine(w, "P1", "4");
    click(w, "cb_3");
    EXPECT_EQ(said(), "数据已保存成功!");
    EXPECT_EQ(stockIn("01"), "4.000");
    EXPECT_EQ(text(QStringLiteral("SELECT printf('%.3f|%.3f|%.3f', je1, sl, yfje) FROM ywdjmx")), "3.456|0.544|1.360");
}

TEST_F(StockCountSave, AProductTwiceInTheLinesIsRefusedAtTheSave)
{
    auto& w = openCount();
    countLine(w, "P1", "7");
    countLine(w, "P2", "3");
    // As a picker writes lines, past the line rule.
    EXPECT_EQ(w.dw_2->store()->setItem(2, u"spdm", QStringLiteral("P1")), 1);
    // The save checks for duplicates itself, since lines can arrive without passing the rule of
    // the product cell.
    click(w, "cb_3");
    EXPECT_TRUE(said().contains(QStringLiteral("P1")));
    EXPECT_EQ(text(QStringLiteral("SELECT count(*) FROM ywdj")), "0");
    EXPECT_EQ(stockIn("01"), "10.000");
}

TEST_F(StockCountSave, APaymentRowTheDatabaseRefusesLeavesNothingOfTheCount)
{
    // ABORT undoes just the failing insert and leaves the transaction open. Whatever the save
    // wrote before it disappears only if the save rolls back.
    exec(QStringLiteral("CREATE TRIGGER refuse_cash BEFORE INSERT ON xjdj BEGIN SELECT RAISE(ABORT, 'refused'); END"));
    auto& w = openCount();
    countLine(w, "P1", "7");
    EXPECT_EQ(w.dw_3->store()->setItem(1, u"fkje", rt::Decimal(5)), 1);
    EXPECT_EQ(w.dw_3->store()->setItem(1, u"zh", QStringLiteral("001")), 1);
    // Leaving the lines brings their total into the header, and the payment with it.
    w.triggerEvent(QStringLiteral("dw_2"), QStringLiteral("losefocus"));
    // An assertion, because the trigger can fire only if the save really writes the payment row.
    ASSERT_TRUE(w.if_xjchanged);
    click(w, "cb_3");
    EXPECT_TRUE(said().endsWith(QStringLiteral("数据保存失败!")));
    for (const char* table : {"ywdj", "ywdjmx", "xjdj"})
        EXPECT_EQ(text(QStringLiteral("SELECT count(*) FROM %1").arg(QString::fromLatin1(table))), "0") << table;
    EXPECT_EQ(stockIn("01"), "10.000");
    exec(QStringLiteral("DROP TRIGGER refuse_cash"));
    // The same window saves again without new edits, so the failed save must have kept its lines
    // and its pending changes. A stock of 7 shows that the −3 was booked once.
    click(w, "cb_3");
    EXPECT_EQ(said(), "数据已保存成功!");
    // Joins the row count and the number in one text: one row, numbered JFK20140411001.
    EXPECT_EQ(text(QStringLiteral("SELECT count(*) || xjdjhm FROM xjdj")), "1JFK20140411001");
    EXPECT_EQ(stockIn("01"), "7.000");
}

TEST_F(StockCountSave, DeleteGivesTheStockBackIsLoggedAndFreesTheNumber)
{
    auto& w = openCount();
    countLine(w, "P1", "7");
    click(w, "cb_3");
    // Takes the save's message away, so the check after the delete sees just the question and its
    // result.
    said();
    ASSERT_EQ(stockIn("01"), "7.000");
    // The answer is queued before the click because the delete asks its question while the click
    // is being handled; 1 means Yes.
    ui.dialogs.answer(1);
    click(w, "cb_2");
    EXPECT_EQ(said(), "请确认是否删除当前单据?|删除成功!");
    for (const char* table : {"ywdj", "ywdjmx", "xjdj"})
        EXPECT_EQ(text(QStringLiteral("SELECT count(*) FROM %1").arg(QString::fromLatin1(table))), "0") << table;
    // The line's sl is −3, so taking it back gives 7 + 3 = 10.
    EXPECT_EQ(stockIn("01"), "10.000");
    EXPECT_TRUE(logged().endsWith(QStringLiteral("|进货单数据删除成功")));
    // The window goes on to a new count, which gets the same number because the deleted one no
    // longer holds it.
    EXPECT_EQ(number(w), "PD-140411001");
    EXPECT_TRUE(w.if_add);
}

TEST_F(StockCountSave, NavigationStepsOverTheStoredCountsNewestFirst)
{
    // The XS document shares a date with the newest count but has lx 2, so the steps must pass it
    // by.
    exec(QStringLiteral("INSERT INTO ywdj (djhm, rq, lx, ckdm, jsr, orderno) VALUES"
                        " ('PD-140409001', '2014-04-09 00:00:00', 5, '01', 'A', 'zzsys'),"
                        " ('PD-140410001', '2014-04-10 00:00:00', 5, '01', 'A', 'zzsys'),"
                        " ('XS20140410001', '2014-04-10 00:00:00', 2, '01', 'A', 'zzsys')"));
    auto& w = openCount();
    click(w, "cb_11");   // ">" from the new document
    EXPECT_EQ(said(), "已到文件头");
    click(w, "cb_12");   // "<" loads the newest
    EXPECT_EQ(number(w), "PD-140410001");
    click(w, "cb_12");
    EXPECT_EQ(number(w), "PD-140409001");
    click(w, "cb_12");
    EXPECT_EQ(said(), "已到文件尾");
    click(w, "cb_10");   // ">|"
    EXPECT_EQ(number(w), "PD-140410001");
    // The inserted counts have no payment in xjdj, yet dw_3 still holds one row after loading.
    EXPECT_EQ(w.dw_3->store()->rowCount(), 1);
    EXPECT_FALSE(w.if_add);
}

} // namespace
