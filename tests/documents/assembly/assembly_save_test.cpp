// The save of the split and assembly windows: its checks, one transaction for header,
// product lines and parts lines, and the stock the database moves for what it writes.
#include "assembly_fixture.h"

#include "operator_input.h"
#include "tests/runtime/list/views/typing.h"

#include "list/store/list_store.h"
#include "list/views/list_control.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>

namespace {

using test::AssemblyFixture;

using AssemblySave = AssemblyFixture;

TEST_F(AssemblySave, NothingEditedIsToldTheSaveFailedAndWritesNothing)
{
    auto& w = openDocument();
    EXPECT_TRUE(w.save());
    EXPECT_EQ(said(), "数据保存失败!");
    EXPECT_EQ(text(QStringLiteral("SELECT count(*) FROM ywdj")), "0");
    saveSplit(w);
    EXPECT_TRUE(w.save());
    EXPECT_EQ(said(), "数据保存失败!");
    EXPECT_EQ(logged(), "成品拆分单数据维护成功!");
}

TEST_F(AssemblySave, ChecksTheHeaderInOrderAndStopsAtTheFirst)
{
    auto& w = openDocument();
    typeHeader(w, "djhm", QStringLiteral("   "));
    EXPECT_EQ(w.dw_1->store()->setItem(1, u"jsr", rt::Value()), 1);
    EXPECT_FALSE(w.save());
    EXPECT_EQ(said(), "单据号码不能为空");
    typeHeader(w, "djhm", QStringLiteral("CF20140411001"));
    EXPECT_FALSE(w.save());
    EXPECT_EQ(said(), "入库仓库不能为空");
    typeHeader(w, "ckdm", QStringLiteral("01"));
    EXPECT_FALSE(w.save());
    EXPECT_EQ(said(), "经手人不能为空");
    EXPECT_EQ(text(QStringLiteral("SELECT count(*) FROM ywdj")), "0");
    EXPECT_TRUE(w.if_changed);
}

// The payment checks run after a typed number with an amount, and no cash row is written.
// The number is stored without the blank typed behind it, in the header and its lines.
// The number the windows read for "no document", typed key by key into the number, is refused
// by the save; a split of another kind's number handed back by the pick list is not loaded.
TEST_F(AssemblySave, TheNumberThatStandsForNoDocumentIsRefusedAndAnotherKindIsNotLoaded)
{
    auto& w = openDocument();
    QWidget* shown = w.widget()->window();
    shown->show();
    QApplication::setActiveWindow(shown);
    ASSERT_TRUE(QTest::qWaitForWindowActive(shown));
    typeHeader(w, "ckdm", QStringLiteral("01"));
    typeLine(w, w.dw_2, "P", "1");
    w.dw_1->setFocus();
    ASSERT_EQ(w.dw_1->setRow(1), 1);
    ASSERT_EQ(w.dw_1->setColumn(u"djhm"), 1);
    QWidget* editor = QApplication::focusWidget();
    ASSERT_NE(editor, nullptr);
    if (auto* edit = qobject_cast<QLineEdit*>(editor))
        edit->selectAll();
    rt::list::test::typeText(editor, QStringLiteral("-1"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_FALSE(w.save());
    EXPECT_EQ(said(), "单据号码[-1]不能使用!请检查!");
    EXPECT_EQ(text(QStringLiteral("SELECT count(*) FROM ywdj")), "0");

    exec(QStringLiteral("INSERT INTO ywdj (djhm, rq, lx, jsr, zy) VALUES ('ZZ20140410001', '2014-04-10 00:00:00', 31, 'A', '组装');"
                        "INSERT INTO ywdjmx (djhm, spdm, sl, lx, ckdm) VALUES ('ZZ20140410001', 'P', 1, 33, '01')"));
    w.if_changed = false;
    w.loadDocument(QStringLiteral("ZZ20140410001"));
    EXPECT_EQ(said(), "单据[ZZ20140410001]已不存在,现新增单据!");
    EXPECT_NE(number(w), "ZZ20140410001");
    EXPECT_EQ(w.dw_2->store()->rowCount(), 0);
}

// A split or an assembly an older database stored under the number that stands for no document
// is shown when its own window opens, with its lines and parts, and is saved as the operator
// edits it; the other window of the two starts a new document instead.
TEST_F(AssemblySave, AnOwnDocumentStoredUnderTheNumberForNoneIsShownAtOpening)
{
    const struct {
        const char* own;
        const char* other;
    } cases[] = {{"w_cpcf", "w_cpzz"}, {"w_cpzz", "w_cpcf"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.own);
        exec(QStringLiteral("DELETE FROM ywdjmx; DELETE FROM ywdj; DELETE FROM spkc"));
        auto& entry = openDocument(c.own);
        saveSplit(entry);
        exec(QStringLiteral("UPDATE ywdj SET djhm = '-1' WHERE djhm = '%1'").arg(number(entry)));   // the lines follow
        rt::close(&entry);

        auto& w = openDocument(c.own);
        EXPECT_EQ(number(w), "-1");
        EXPECT_EQ(w.dw_2->store()->rowCount(), 1);
        EXPECT_EQ(w.dw_4->store()->rowCount(), 2);
        EXPECT_EQ(w.dw_3->store()->rowCount(), 1);
        EXPECT_FALSE(w.if_add || w.if_changed || w.if_xjchanged);
        test::typeIntoCell(*w.dw_1, 1, u"bz", QStringLiteral("gaiguo"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        test::pressButton(w.control<QWidget>(QStringLiteral("cb_3")));
        EXPECT_EQ(said(), "数据已保存成功!");
        EXPECT_EQ(text(QStringLiteral("SELECT bz || '|' || count(*) FROM ywdj WHERE djhm = '-1'")), "gaiguo|1");
        rt::close(&w);

        auto& other = openDocument(c.other);
        EXPECT_NE(number(other), "-1");
        EXPECT_EQ(other.dw_2->store()->rowCount(), 0);
        EXPECT_TRUE(other.if_add);
        rt::close(&other);
    }
}

TEST_F(AssemblySave, APaymentAfterATypedNumberNeedsAccountAndPartner)
{
    auto& w = openDocument();
    typeHeader(w, "ckdm", QStringLiteral("01"));
    typeHeader(w, "djhm", QStringLiteral("CF20140411009 "));
    typeLine(w, w.dw_2, "P", "1");
    rt::list::ListStore& payment = *w.dw_3->store();
    EXPECT_EQ(payment.setItem(1, u"fkje", rt::Decimal(100)), 1);
    EXPECT_FALSE(w.save());
    EXPECT_EQ(said(), "付款帐户不能为空");
    EXPECT_EQ(payment.setItem(1, u"zh", QStringLiteral("1-现金")), 1);
    EXPECT_FALSE(w.save());
    EXPECT_EQ(said(), "进货单位不能为空");
    EXPECT_EQ(payment.setItem(1, u"fkje", rt::Decimal(0)), 1);
    EXPECT_TRUE(w.save());
    EXPECT_EQ(said(), "数据已保存成功!");
    EXPECT_EQ(text(QStringLiteral("SELECT count(*) FROM xjdj")), "0");
    EXPECT_EQ(text(QStringLiteral("SELECT '[' || djhm || ']' FROM ywdj")), "[CF20140411009]");
    EXPECT_EQ(text(QStringLiteral("SELECT djhm FROM ywdjmx WHERE spdm = 'P'")), "CF20140411009");
}

TEST_F(AssemblySave, WritesTheSplitWithItsSummaryLogAndStampedLines)
{
    auto& w = openDocument();
    typeHeader(w, "ckdm", QStringLiteral("01"));
    typeLine(w, w.dw_2, "P", "1");
    typeLine(w, w.dw_4, "A", "1");
    typeLine(w, w.dw_4, "B", "0");   // kept as it is
    EXPECT_EQ(w.dw_4->store()->setItem(1, u"ywdjmx_ckdm", QStringLiteral("02")), 1);
    ASSERT_TRUE(w.save());
    EXPECT_EQ(said(), "数据已保存成功!");
    EXPECT_EQ(ui.dialogs.messageTexts().size(), 1);
    EXPECT_EQ(text(QStringLiteral("SELECT lx || '|' || zy || '|' || ckdm || '|' || jsr || '|' || qk || '|' || kpqk"
                                  " FROM ywdj")),
              "30|产品拆分:  [主仓库]|01|op1|应付款|普通票");
    EXPECT_EQ(column(QStringLiteral("SELECT lx || ':' || spdm || ':' || djhm || ':' || ckdm || ':' || printf('%g', sl) AS v"
                                    " FROM ywdjmx ORDER BY id")),
              "32:P:CF20140411001:01:1,31:A:CF20140411001:01:1,31:B:CF20140411001:01:0");
    EXPECT_EQ(logged(), "成品拆分单数据维护成功!");
    EXPECT_FALSE(w.if_add || w.if_changed || w.if_xjchanged);
    EXPECT_EQ(w.dw_4->store()->rowCount(), 2);
    EXPECT_EQ(w.dw_4->getRow(), 2);
}

TEST_F(AssemblySave, TheAssemblyWritesItsOwnKindsAndTexts)
{
    auto& w = openDocument("w_cpzz");
    EXPECT_EQ(number(w), "ZZ20140411001");
    typeHeader(w, "ckdm", QStringLiteral("01"));
    EXPECT_EQ(w.dw_1->store()->setItem(1, u"ckdm", QStringLiteral("99")), 1);   // a code without warehouse row
    typeLine(w, w.dw_2, "P", "2");
    typeLine(w, w.dw_4, "A", "1");
    typeLine(w, w.dw_4, "B", "3");
    ASSERT_TRUE(w.save());
    EXPECT_EQ(text(QStringLiteral("SELECT lx || '|' || zy FROM ywdj")), "31|产品组装:  []");
    EXPECT_EQ(column(QStringLiteral("SELECT lx || ':' || spdm AS v FROM ywdjmx ORDER BY id")), "33:P,34:A,34:B");
    EXPECT_EQ(logged(), "成品组装单数据维护成功!");
    EXPECT_EQ(stockIn("99"), "A:-1,B:-3,P:2");
    // The stock rows the lines opened cost what the lines' effective prices say.
    EXPECT_EQ(column(QStringLiteral("SELECT spdm || ':' || printf('%.2f', cbdj) AS v FROM spkc WHERE ckdm = '99' ORDER BY spdm")),
              "A:12.50,B:10.05,P:100.00");
}

// A line without product, in either list of either window, refuses the save, whether a
// quantity was typed into it or 增行 left it untouched; nothing is written and the line stays
// for the operator to mend.
TEST_F(AssemblySave, ALineWithoutProductIsRefused)
{
    for (const char* className : {"w_cpcf", "w_cpzz"})
        for (const bool inParts : {false, true})
            for (const bool typedInto : {true, false}) {
                SCOPED_TRACE(std::string(className) + (inParts ? " parts" : " products")
                             + (typedInto ? ", a quantity typed" : ", untouched"));
                auto& w = openDocument(className);
                typeHeader(w, "ckdm", QStringLiteral("01"));
                typeLine(w, w.dw_2, "P", "1");
                typeLine(w, w.dw_4, "A", "1");
                common::uo_dwsort* lines = inParts ? w.dw_4 : w.dw_2;
                test::pressButton(w.control<QWidget>(QString::fromLatin1(inParts ? "cb_10" : "cb_5")));
                ASSERT_EQ(lines->store()->rowCount(), 2);
                if (typedInto) {
                    test::typeIntoCell(*lines, 2, u"sl", QStringLiteral("4"));
                    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
                }
                test::pressButton(w.control<QWidget>(QStringLiteral("cb_3")));
                EXPECT_EQ(said(), "商品明细中有空行，请检查！");
                EXPECT_EQ(text(QStringLiteral("SELECT count(*) FROM ywdj")) + text(QStringLiteral("SELECT count(*) FROM ywdjmx")),
                          "00");
                EXPECT_EQ(lines->store()->rowCount(), 2);
                EXPECT_TRUE(w.if_changed);
                closeUnsaved(w);
            }
}

// The summary takes the warehouse's name as it is stored: a null name leaves no summary.
TEST_F(AssemblySave, TheSummaryTakesTheWarehouseNameUntrimmedAndNoneForANullName)
{
    exec(QStringLiteral("INSERT INTO ckxx (ckdm, ckmc) VALUES ('97', ' 三仓 '), ('98', NULL)"));
    const struct {
        const char* ckdm;
        const char* summary;
    } cases[] = {{"97", "产品组装:  [ 三仓 ]"}, {"98", "(null)"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ckdm);
        exec(QStringLiteral("DELETE FROM ywdjmx; DELETE FROM ywdj"));
        auto& w = openDocument("w_cpzz");
        typeHeader(w, "ckdm", QStringLiteral("01"));
        EXPECT_EQ(w.dw_1->store()->setItem(1, u"ckdm", QString::fromLatin1(c.ckdm)), 1);
        typeLine(w, w.dw_2, "P", "1");
        typeLine(w, w.dw_4, "A", "1");
        ASSERT_TRUE(w.save()) << said().toStdString();
        EXPECT_EQ(text(QStringLiteral("SELECT ifnull(zy, '(null)') FROM ywdj")), QString::fromUtf8(c.summary));
        EXPECT_EQ(w.dw_1->store()->item(1, u"zy").isNull(), c.summary == std::string("(null)"));
        rt::close(&w);
    }
}

// A parts list the database refuses: nothing of the document stays, no stock moves, the
// rows keep their states, and once the cause is gone one save writes all three lists.
TEST_F(AssemblySave, AFailedPartsListRollsBackEverythingAndTheNextSaveSendsAll)
{
    exec(QStringLiteral("CREATE TRIGGER refuse_parts BEFORE INSERT ON ywdjmx WHEN new.lx = 31"
                        " BEGIN SELECT RAISE(ABORT, 'refused'); END"));
    auto& w = openDocument();
    typeHeader(w, "ckdm", QStringLiteral("01"));
    typeLine(w, w.dw_2, "P", "1");
    typeLine(w, w.dw_4, "A", "1");
    EXPECT_FALSE(w.save());
    // The database's own message first, then the save's.
    EXPECT_EQ(said(), "refused|数据保存失败!");
    EXPECT_EQ(text(QStringLiteral("SELECT count(*) FROM ywdj")) + text(QStringLiteral("SELECT count(*) FROM ywdjmx")), "00");
    EXPECT_EQ(stockIn(), "");
    EXPECT_TRUE(w.if_add && w.if_changed);

    exec(QStringLiteral("DROP TRIGGER refuse_parts"));
    ASSERT_TRUE(w.save());
    EXPECT_EQ(said(), "数据已保存成功!");
    EXPECT_EQ(column(QStringLiteral("SELECT lx || ':' || spdm AS v FROM ywdjmx ORDER BY id")), "32:P,31:A");
    EXPECT_EQ(stockIn(), "A:1,P:-1");
}

using AssemblyStock = AssemblyFixture;

TEST_F(AssemblyStock, ASplitTakesTheProductOutAndThePartsIn)
{
    exec(QStringLiteral("INSERT INTO spkc (ckdm, spdm, sl, cbdj) VALUES ('01', 'A', 5, 12)"));
    auto& w = openDocument();
    saveSplit(w);
    EXPECT_EQ(stockIn(), "A:6,B:3,P:-1");
    // A product without stock row gets one at the line's effective price.
    EXPECT_EQ(text(QStringLiteral("SELECT printf('%.2f', cbdj) FROM spkc WHERE spdm = 'P'")), "100.00");
}

// A saved line changed later is reversed and booked anew: a quantity moves the stock by the
// difference, a warehouse moves every line, a deleted line gives its quantity back.
TEST_F(AssemblyStock, ChangesToASavedSplitMoveItsStock)
{
    auto& w = openDocument();
    saveSplit(w);
    ASSERT_EQ(w.dw_4->setText(2, u"sl", QStringLiteral("5")), 1);
    ASSERT_TRUE(w.save());
    EXPECT_EQ(stockIn(), "A:1,B:5,P:-1");

    typeHeader(w, "ckdm", QStringLiteral("02"));
    ASSERT_TRUE(w.save());
    EXPECT_EQ(stockIn("01"), "A:0,B:0,P:0");
    EXPECT_EQ(stockIn("02"), "A:1,B:5,P:-1");

    EXPECT_EQ(w.dw_4->setRow(1), 1);
    ui.dialogs.answer(1);
    click(w, "cb_11");
    ASSERT_TRUE(w.save());
    EXPECT_EQ(stockIn("02"), "A:0,B:5,P:-1");
    EXPECT_EQ(said(), "数据已保存成功!|数据已保存成功!|请确认是否删除当前行?|数据已保存成功!");
}

} // namespace
