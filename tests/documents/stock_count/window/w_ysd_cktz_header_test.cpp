// The stock count's new document, its number rule and the header's own rules: renumbering,
// the number check and the warehouse locked once lines exist.
#include "stock_count_fixture.h"

#include "ui/window_functions.h"

namespace {

using test::number;
using test::StockCountFixture;

// Drives the header row of the count window and compares what the window holds, says and stores.
// Edits go in through setText, which runs the window's rules and returns 1 when accepted and -1
// when refused. Number tests skip the window and call stockCountNumber on rows put straight into
// ywdj. The clock stands at 2014-04-11, so a new count begins at PD-140411001. said() gives what
// was reported since its last call, so an unread message would spill into the next check.
class StockCountHeader : public StockCountFixture {};

// The due date qx is the 28th of the count's month, not the working day. A new count has no line
// in dw_2, yet dw_3 already holds one payment row.
TEST_F(StockCountHeader, ANewCountHoldsTheDayTheOperatorTheNumberAndNoLine)
{
    auto& w = openCount();
    const rt::list::ListStore& h = *w.dw_1->store();
    EXPECT_EQ(number(w), "PD-140411001");
    EXPECT_EQ(h.item(1, u"rq").toDateTime().date(), QDate(2014, 4, 11));
    EXPECT_EQ(h.item(1, u"qx").toDateTime().date(), QDate(2014, 4, 28));
    EXPECT_EQ(h.item(1, u"jsr").toString(), "A");
    EXPECT_EQ(h.item(1, u"ckdm").toString(), "01");
    EXPECT_EQ(h.item(1, u"lx").toString(), "5");
    EXPECT_EQ(w.dw_2->store()->rowCount(), 0);
    EXPECT_EQ(w.dw_3->store()->rowCount(), 1);
    EXPECT_TRUE(w.if_add);
}

TEST_F(StockCountHeader, TheNoteOverTheLinesIsInNormalWeight)
{
    auto& w = openCount();
    QWidget* note = w.control(QStringLiteral("st_5"));
    ASSERT_TRUE(note);
    EXPECT_FALSE(note->font().bold());
}

TEST_F(StockCountHeader, TheSequenceFollowsTheDaysCountsAndSkipsTakenNumbers)
{
    struct Case {
        const char* stored;   // numbers of counts dated 2014-04-11, separated by ","
        const char* next;
    };
    // A gap is not filled: with 001 and 003 stored, the next is 004, not 002. The XS and JH
    // numbers are stored as lx 5 on the same day too, and still leave the sequence at 001.
    const Case cases[] = {
        {"", "PD-140411001"},
        {"PD-140411001,PD-140411003", "PD-140411004"},
        {"XS20140411001,JH20140411001", "PD-140411001"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        exec(QStringLiteral("DELETE FROM ywdj"));
        // Without SkipEmptyParts the empty case would split into one empty string and insert a row
        // with an empty number.
        for (const QString& n : QString::fromLatin1(c.stored).split(u',', Qt::SkipEmptyParts))
            exec(QStringLiteral("INSERT INTO ywdj (djhm, rq, lx) VALUES ('%1', '2014-04-11 00:00:00', 5)").arg(n));
        EXPECT_EQ(documents::stock_count::stockCountNumber(QDate(2014, 4, 11)), c.next);
    }
    struct Many {
        int count;
        const char* next;
    };
    // Three digits are a minimum width, so 999 counts lead to the four-digit 1000. arg() fills in
    // %1 and leaves %03d for the SQL printf.
    for (const Many& m : {Many{9, "PD-140411010"}, Many{99, "PD-140411100"}, Many{999, "PD-1404111000"}}) {
        exec(QStringLiteral("DELETE FROM ywdj;"
                            "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1)"
                            " INSERT INTO ywdj (djhm, rq, lx) SELECT printf('PD-140411%03d', i), '2014-04-11 00:00:00', 5"
                            " FROM n")
                 .arg(m.count));
        EXPECT_EQ(documents::stock_count::stockCountNumber(QDate(2014, 4, 11)), m.next) << m.count;
    }
    // Only the day's counts are counted: a count of the day before, even under a number of this
    // day, leaves the sequence at 1 and is passed over as a taken number.
    exec(QStringLiteral("DELETE FROM ywdj;"
                        "INSERT INTO ywdj (djhm, rq, lx) VALUES ('PD-140410001', '2014-04-10 00:00:00', 5),"
                        " ('PD-140410002', '2014-04-10 00:00:00', 5), ('PD-140411002', '2014-04-10 00:00:00', 5)"));
    EXPECT_EQ(documents::stock_count::stockCountNumber(QDate(2014, 4, 11)), "PD-140411001");
    // Now 001 and 002 are both held by rows dated the 10th. The sequence still starts at 1, passes
    // over both and stops at 003.
    exec(QStringLiteral("UPDATE ywdj SET djhm = 'PD-140411001' WHERE djhm = 'PD-140410001'"));
    EXPECT_EQ(documents::stock_count::stockCountNumber(QDate(2014, 4, 11)), "PD-140411003");
}

TEST_F(StockCountHeader, ADateEditRenumbersAndSetsTheDueDate)
{
    auto& w = openCount();
    ASSERT_EQ(w.dw_1->setText(1, u"rq", QStringLiteral("2014-02-11")), 1);
    EXPECT_EQ(number(w), "PD-140211001");
    EXPECT_EQ(w.dw_1->store()->item(1, u"qx").toDateTime().date(), QDate(2014, 2, 28));
    EXPECT_EQ(w.ld_rq, QDate(2014, 2, 11));
    // The due date stays the 28th even when that lies before the count's own date, as here with
    // the 31st.
    ASSERT_EQ(w.dw_1->setText(1, u"rq", QStringLiteral("2014-12-31")), 1);
    EXPECT_EQ(w.dw_1->store()->item(1, u"qx").toDateTime().date(), QDate(2014, 12, 28));
}

TEST_F(StockCountHeader, ATypedNumberOfAnotherDocumentIsRefusedItsOwnIsAccepted)
{
    // The stored document has lx 2 while a count has 5, so the check must look beyond counts.
    exec(QStringLiteral("INSERT INTO ywdj (djhm, rq, lx) VALUES ('XS1', '2014-04-10 00:00:00', 2)"));
    auto& w = openCount();
    EXPECT_EQ(w.dw_1->setText(1, u"djhm", QStringLiteral("XS1")), -1);
    // Ours, then the list's validation message.
    EXPECT_EQ(said(), "该单据号码已存在!请检查!|“XS1”不是“单据号码”的有效值。");
    EXPECT_EQ(ui.dialogs.messages().front().title, "请注意:");
    EXPECT_EQ(number(w), "PD-140411001");
    EXPECT_TRUE(w.if_xjchanged);
    // Stored under its number, the count may be given that number again.
    EXPECT_EQ(w.dw_1->store()->setItem(1, u"orderno", QStringLiteral("zzsys")), 1);
    // The number edit was refused and no line exists, so the lines are marked as changed by hand
    // before the save.
    w.markLinesChanged();
    click(w, "cb_3");
    // Takes the save's message away, so the last check sees what the number edit alone reports.
    said();
    EXPECT_EQ(w.dw_1->setText(1, u"djhm", QStringLiteral("PD-140411001")), 1);
    EXPECT_EQ(said(), "");
}

TEST_F(StockCountHeader, TheWarehouseIsLockedOnceAnyLineExists)
{
    auto& w = openCount();
    ASSERT_EQ(w.dw_1->setText(1, u"ckdm", QStringLiteral("02")), 1);
    EXPECT_EQ(w.dw_1->store()->item(1, u"ckdm").toString(), "02");
    EXPECT_EQ(said(), "");

    // The refusal also closes the window, so from here the test asks findWindow and the database
    // instead of using w.
    click(w, "cb_5");   // one blank line is enough
    (void)w.dw_1->setText(1, u"ckdm", QStringLiteral("01"));   // what became of it is read below
    EXPECT_TRUE(said().startsWith(
        QStringLiteral("当前已有商品明细，不允许修改盘点仓库。盘点单将退出，请重新录入数据，后者删除原数据")));
    EXPECT_EQ(rt::findWindow(QStringLiteral("w_ysd_cktz")), nullptr);
    EXPECT_EQ(text(QStringLiteral("SELECT count(*) FROM ywdj")), "0");
}

} // namespace
