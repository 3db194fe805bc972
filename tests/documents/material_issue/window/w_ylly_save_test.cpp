// The material issue's save: the checks that refuse, the stock warning of a new issue, header
// and lines in one transaction with the stock they take out, the modify right, the delete and
// the receipt row that follows a renumbered issue.
#include "material_issue_fixture.h"

#include "operator_input.h"

#include "list/store/list_store.h"
#include "list/views/list_control.h"
#include "ui/window_functions.h"

#include <QAbstractButton>
#include <QApplication>
#include <QStringList>
#include <QTest>

#include <vector>

namespace {

using test::documentClock;
using test::MaterialIssueFixture;
using test::number;
using test::putLine;
using test::toDepartment;

class MaterialIssueSave : public MaterialIssueFixture {
protected:
    // The stored issue LY_140410001 with its cash row of 50.00 (SK20140410001), loaded and
    // given the number LY_140410007, then saved.
    documents::material_issue::w_ylly& saveRenumberedIssueWithCashRow()
    {
        storeIssue("LY_140410001", "2014-04-10");
        exec(QStringLiteral("INSERT INTO xjdj (djhm, rq, lx, skje, zh, xjdjhm) VALUES"
                            " ('LY_140410001', '2014-04-10', 2, 50, '现金', 'SK20140410001')"));
        auto& w = openIssue();
        w.loadDocument(QStringLiteral("LY_140410001"));
        EXPECT_EQ(w.dw_1->setText(1, u"djhm", QStringLiteral("LY_140410007")), 1);
        click(w, "cb_3");
        return w;
    }
};

TEST_F(MaterialIssueSave, EmptyHeaderFieldsAreRefusedInOrder)
{
    auto& w = openIssue();
    putLine(w, "P1", 1, 7);
    toDepartment(w);
    expectHeaderRefusals(w, {{u"djhm", "   ", "单据号码不能为空"},
                             {u"wb1", "", "领用部门不能为空"},
                             {u"ckdm", " ", "出库仓库不能为空"},
                             {u"jsr", "", "领用人不能为空"}});
    EXPECT_EQ(storedCount(), "0/0/0");
    EXPECT_TRUE(w.if_add && w.if_changed);
}

// A line of quantity 0 or none, or without product (null or empty), stops the save; a negative
// quantity passes and gives stock back.
TEST_F(MaterialIssueSave, LinesWithoutQuantityOrProductAreRefused)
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
        auto& w = openIssue();
        toDepartment(w);
        putLine(w, "P2", 1, 7);
        putLine(w, "P1", 1, 7);
        rt::list::ListStore& lines = *w.dw_2->store();
        EXPECT_EQ(lines.setItem(2, u"spdm", c.spdm ? rt::Value(QString::fromLatin1(c.spdm)) : rt::Value()), 1);
        EXPECT_EQ(lines.setItem(2, u"sl", c.sl ? rt::Value(*rt::Decimal::parse(c.sl)) : rt::Value()), 1);
        click(w, "cb_3");
        const QString answer = said();
        EXPECT_TRUE(answer.endsWith(c.refused ? QStringLiteral("领用数量不能为空或者存在空记录行.请检查!")
                                              : QStringLiteral("数据已保存成功!")))
            << answer.toStdString();
        EXPECT_EQ(text(QStringLiteral("SELECT count(*) FROM ywdjmx")), c.refused ? "0" : "2");
        if (!c.refused)
            EXPECT_EQ(stock("P1"), "12.000@5.0000");
        exec(QStringLiteral("DELETE FROM ywdjmx; DELETE FROM ywdj;"
                            "UPDATE spkc SET sl = 10, cbdj = 5 WHERE spdm = 'P1'; DELETE FROM spkc WHERE spdm = 'P2'"));
        closeUnsaved(w);
    }
}

TEST_F(MaterialIssueSave, ANewIssueIsStoredStampedAndTakenOutOfStock)
{
    documentClock().set(QDateTime(QDate(2024, 3, 5), QTime(14, 7)));
    auto& w = openIssue();
    toDepartment(w);
    putLine(w, "P1", 3, 7);
    EXPECT_EQ(w.dw_2->store()->setItem(1, u"ywdjmx_ckdm", QStringLiteral("02")), 1);   // the header's warehouse wins
    EXPECT_EQ(w.dw_1->store()->setItem(1, u"zy", QStringLiteral("old")), 1);
    click(w, "cb_3");
    EXPECT_EQ(said(), "数据已保存成功!");
    EXPECT_EQ(ui.dialogs.messages().back().title, "请注意:");
    EXPECT_EQ(text(QStringLiteral("SELECT lx || '|' || zy || '|' || wb9 || '|' || printf('%.2f', je) || '|' || ckdm"
                                  " || '|' || orderno || '|' || ifnull(yk, 'null') FROM ywdj WHERE djhm = 'LY_140411001'")),
              "44|领用: 到[生产部]|24-03-05 14:07【A】|21.00|01|zzsys|null");
    EXPECT_EQ(column(QStringLiteral("SELECT lx || ':' || spdm || ':' || ckdm AS v FROM ywdjmx WHERE djhm = 'LY_140411001'")),
              "44:P1:01");
    EXPECT_EQ(text(QStringLiteral("SELECT count(*) FROM xjdj")), "0");
    EXPECT_EQ(logged(), "领用单数据维护成功!");
    EXPECT_EQ(stock("P1"), "7.000@5.0000");
    EXPECT_FALSE(w.if_add || w.if_changed || w.if_xjchanged);
    EXPECT_EQ(shown(w, "ywdj_djhm", "dw_4"), ",LY_140411001");
    EXPECT_FALSE(w.dw_2->store()->item(1, u"id").isNull());

    // A save with nothing pending writes nothing and says nothing.
    click(w, "cb_3");
    EXPECT_EQ(said(), "");
}

// A new issue is warned once for each line above the warehouse's stored stock and saved all
// the same; two lines within it each, or a stored issue, are not.
TEST_F(MaterialIssueSave, TheStockWarningOfANewIssue)
{
    struct Line {
        const char* spdm;
        int sl;
    };
    struct Case {
        const char* name;
        std::vector<Line> lines;
        bool stored;
        int warnings;
    };
    const Case cases[] = {
        {"above the stock", {{"P1", 11}}, false, 1},
        {"two lines within it each", {{"P1", 6}, {"P1", 6}}, false, 0},
        {"no stock row", {{"P2", 1}}, false, 1},
        {"a stored issue", {{"P1", 11}}, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto& w = openIssue();
        if (c.stored) {
            // Stored by an earlier day: its line of P1 × 1 took no stock here.
            storeIssue("LY_140410001", "2014-04-10", 1);
            w.loadDocument(QStringLiteral("LY_140410001"));
        }
        toDepartment(w);
        for (const Line& line : c.lines)
            putLine(w, line.spdm, line.sl, 7);
        click(w, "cb_3");
        QStringList expected(c.warnings, QStringLiteral("商品库存已出现负数!"));
        expected.append(QStringLiteral("数据已保存成功!"));
        EXPECT_EQ(said(), expected.join(u'|'));
        if (c.warnings > 0)
            EXPECT_EQ(ui.dialogs.messages().front().title, "警告");
        EXPECT_EQ(text(QStringLiteral("SELECT count(*) FROM ywdj")), "1");
        exec(QStringLiteral("DELETE FROM ywdjmx; DELETE FROM ywdj;"
                            "UPDATE spkc SET sl = 10, cbdj = 5 WHERE spdm = 'P1'; DELETE FROM spkc WHERE spdm = 'P2'"));
        rt::close(&w);
    }
}

// The lines typed key by key (增行, the product, Tab, the quantity, Tab; a line left as 增行 adds
// it is blank) and 保存 clicked: the save goes down the lines once, each line above the stock
// warned of as it comes, and the first blank line refused where it stands; nothing is stored.
TEST_F(MaterialIssueSave, EachLineAboveStockIsWarnedOfBeforeALaterLineIsRefused)
{
    struct Line {
        const char* spdm;   // nullptr: left blank
        const char* sl;
    };
    struct Case {
        const char* name;
        std::vector<Line> lines;
        const char* told;
    };
    const char* const above = "商品库存已出现负数!";
    const char* const refused = "领用数量不能为空或者存在空记录行.请检查!";
    const Case cases[] = {
        {"above, then blank", {{"P1", "11"}, {nullptr, nullptr}}, "W|R"},
        {"blank, then above", {{nullptr, nullptr}, {"P1", "11"}}, "R"},
        {"two above, then blank, then above", {{"P1", "11"}, {"P2", "1"}, {nullptr, nullptr}, {"P2", "2"}}, "W|W|R"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto& w = openIssue();
        toDepartment(w);
        for (const Line& line : c.lines) {
            test::pressButton(w.control<QAbstractButton>(QStringLiteral("cb_5")));
            const int row = w.dw_2->store()->rowCount();
            ASSERT_GT(row, 0);
            if (!line.spdm)
                continue;
            test::typeIntoCell(*w.dw_2, row, u"spdm", QString::fromLatin1(line.spdm));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            test::typeIntoCell(*w.dw_2, row, u"sl", QString::fromLatin1(line.sl));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        ASSERT_EQ(w.dw_2->store()->rowCount(), int(c.lines.size()));
        said();
        test::pressButton(w.control<QAbstractButton>(QStringLiteral("cb_3")));
        QStringList expected;
        for (const QString& message : QString::fromLatin1(c.told).split(u'|'))
            expected << QString::fromUtf8(message == u"W" ? above : refused);
        EXPECT_EQ(said(), expected.join(u'|'));
        EXPECT_EQ(storedCount(), "0/0/0");
        EXPECT_TRUE(w.if_add && w.if_changed);
        closeUnsaved(w);
    }
}

TEST_F(MaterialIssueSave, AnIssueAboveStockTakesTheStockNegative)
{
    auto& w = openIssue();
    toDepartment(w);
    putLine(w, "P1", 12, 7);
    click(w, "cb_3");
    EXPECT_EQ(said(), "商品库存已出现负数!|数据已保存成功!");
    EXPECT_EQ(stock("P1"), "-2.000@5.0000");
}

TEST_F(MaterialIssueSave, DeleteTakesHeaderLinesAndCashRowsAndGivesTheStockBack)
{
    storeIssue("LY_140410001", "2014-04-10");
    exec(QStringLiteral("UPDATE spkc SET sl = 7 WHERE spdm = 'P1';"
                        "INSERT INTO xjdj (djhm, rq, lx, skje, xjdjhm) VALUES ('LY_140410001', '2014-04-10', 2, 50,"
                        " 'SK20140410001')"));
    auto& w = openIssue();
    w.loadDocument(QStringLiteral("LY_140410001"));
    ui.dialogs.answer(2);
    click(w, "cb_2");
    EXPECT_EQ(said(), "请确认是否删除当前单据?");
    EXPECT_EQ(storedCount(), "1/1/1");

    ui.dialogs.answer(1);
    click(w, "cb_2");
    EXPECT_EQ(said(), "请确认是否删除当前单据?|删除成功!");
    EXPECT_EQ(storedCount(), "0/0/0");
    EXPECT_EQ(stock("P1"), "10.000@5.0000");
    EXPECT_EQ(logged(), "销售单数据删除成功");
    EXPECT_EQ(number(w), "LY_140411001");
    EXPECT_TRUE(w.if_add);
    EXPECT_FALSE(w.if_changed || w.if_xjchanged);
    EXPECT_EQ(w.dw_2->store()->rowCount(), 0);
}

// A stored issue with a cash row of 50.00, given a new number and saved: the row follows the
// number, with its summary, subject and a new cash number of the window's date; its amount
// stays. The day's cash rows count whatever their numbers.
TEST_F(MaterialIssueSave, AStoredCashRowFollowsANewNumber)
{
    exec(QStringLiteral("INSERT INTO xjdj (djhm, rq, lx, skje, zh, xjdjhm) VALUES"
                        " ('X', '2014-04-11', 2, 1, '现金', 'SK20140411001'), ('Y', '2014-04-11', 2, 1, '现金', 'SK20140411003')"));
    saveRenumberedIssueWithCashRow();
    EXPECT_EQ(said(), "数据已保存成功!");
    EXPECT_EQ(text(QStringLiteral("SELECT djhm || '|' || zy || '|' || kmdm || '|' || xjdjhm || '|' || printf('%.2f', skje)"
                                  " || '|' || zh FROM xjdj WHERE skje = 50")),
              "LY_140410007|销售收款[销售单:LY_140410007]|销售收款|SK20140411004|50.00|现金");
    EXPECT_EQ(column(QStringLiteral("SELECT djhm AS v FROM ywdjmx")), "LY_140410007");
    EXPECT_EQ(text(QStringLiteral("SELECT count(*) FROM ywdj")), "1");
    // The lines moved to the new number: the stock they took stays taken.
    EXPECT_EQ(stock("P1"), "7.000@5.0000");
    EXPECT_EQ(logged(), "领用单数据维护成功!");
}

// A cash row marked for writing while header and lines hold no edit is written alone, after
// its own checks: the account, the partner and the recipient.
TEST_F(MaterialIssueSave, ACashRowIsWrittenAloneAfterItsChecks)
{
    storeIssue("LY_140410001", "2014-04-10");
    exec(QStringLiteral("INSERT INTO xjdj (djhm, rq, lx, skje, xjdjhm) VALUES ('LY_140410001', '2014-04-10', 2, 50,"
                        " 'SK20140410001')"));
    auto& w = openIssue();
    w.loadDocument(QStringLiteral("LY_140410001"));
    struct Case {
        const char16_t* column;   // emptied in the header, or the cash row's account
        const char* refusal;
    };
    const Case cases[] = {{u"zh", "收款帐户不能为空"}, {u"orderno", "销售单位不能为空"}, {u"jsr", "经手人不能为空"}};
    EXPECT_EQ(w.dw_3->store()->setItem(1, u"zh", QStringLiteral("现金")), 1);
    int amount = 50;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.refusal);
        rt::list::ListStore& form = c.column == std::u16string_view(u"zh") ? *w.dw_3->store() : *w.dw_1->store();
        const rt::Value kept = form.item(1, c.column);
        EXPECT_EQ(form.setItem(1, c.column, QString()), 1);
        typeCashAmount(w, QString::number(++amount));   // an amount other than the one it holds
        click(w, "cb_3");
        EXPECT_EQ(said(), QString::fromUtf8(c.refusal));
        EXPECT_TRUE(w.if_xjchanged);
        EXPECT_EQ(form.setItem(1, c.column, kept), 1);
    }
    click(w, "cb_3");
    EXPECT_EQ(said(), "数据已保存成功!");
    EXPECT_EQ(logged(), "收款单数据维护成功!");
    EXPECT_EQ(text(QStringLiteral("SELECT zh || '|' || xjdjhm FROM xjdj")), "现金|SK20140411001");
    EXPECT_FALSE(w.if_xjchanged);
}

// A cash row the database refuses takes the header and the lines back with it.
TEST_F(MaterialIssueSave, ARefusedCashRowLeavesTheIssueAsStored)
{
    exec(QStringLiteral("CREATE TRIGGER refuse_cash BEFORE UPDATE OF xjdjhm ON xjdj BEGIN SELECT RAISE(ABORT, 'refused'); END"));
    auto& w = saveRenumberedIssueWithCashRow();
    EXPECT_TRUE(said().endsWith(QStringLiteral("refused|数据保存失败!")));
    EXPECT_EQ(column(QStringLiteral("SELECT djhm AS v FROM ywdj UNION ALL SELECT djhm FROM ywdjmx"
                                    " UNION ALL SELECT djhm || ':' || xjdjhm FROM xjdj")),
              "LY_140410001,LY_140410001,LY_140410001:SK20140410001");
    EXPECT_EQ(logged(), "");
    EXPECT_TRUE(w.if_changed && w.if_xjchanged);
    EXPECT_EQ(number(w), "LY_140410007");
}

} // namespace
