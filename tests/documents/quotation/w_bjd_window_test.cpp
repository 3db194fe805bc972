// The quotation window as it opens, numbers, stretches, steps and closes.
#include "quotation_fixture.h"

#include "tests/documents/support/document_printing.h"

#include "documents/quotation/window/quotation_numbers.h"

#include "common/globals/app_globals.h"

#include "db/sqlca.h"
#include "ui/unit_geometry.h"
#include "ui/window_functions.h"

namespace {

using test::QuotationFixture;
using test::number;
namespace rules = documents::quotation;

class QuotationWindow : public QuotationFixture {};

TEST_F(QuotationWindow, OpensOnANewQuotationOfTheWorkingDay)
{
    exec(QStringLiteral("INSERT INTO yhzh (zh, zhmc) VALUES ('现金', '现金')"));
    auto& w = openQuotation();
    EXPECT_EQ(w.dw_1->store()->rowCount(), 1);
    EXPECT_EQ(header(w, u"rq"), "2014-04-11 00:00:00");
    EXPECT_EQ(header(w, u"jsr"), "A");
    EXPECT_EQ(header(w, u"lx"), "20");
    EXPECT_EQ(number(w), "BJ20140411001");
    EXPECT_TRUE(w.if_add);
    EXPECT_EQ(w.dw_2->store()->rowCount(), 0);
    EXPECT_EQ(w.dw_3->store()->rowCount(), 1);
    // The receipt row holds its initial values only: no account is preset.
    EXPECT_TRUE(w.dw_3->store()->item(1, u"zh").isNull());
    EXPECT_FALSE(w.dw_3->isVisible());
    EXPECT_FALSE(w.dw_4->isVisible());
    EXPECT_TRUE(w.dw_4->store()->item(1, u"ywdj_djhm").isNull());
    QWidget* query = w.control(QStringLiteral("cb_8"));
    EXPECT_FALSE(query->isVisible());
    EXPECT_FALSE(query->isEnabled());
    for (const char* shown : {"cb_1", "cb_2", "cb_3", "cb_4", "cb_5", "cb_6", "cb_7", "cb_9", "cb_10", "cb_14"})
        EXPECT_TRUE(w.control(QString::fromLatin1(shown))->isEnabled()) << shown;
    // Closing a window nobody touched asks nothing.
    EXPECT_EQ(rt::close(&w), 1);
    EXPECT_EQ(said(), "");
}

// The quotation's numbers, the view's stand-in and the receipt's cash numbers, each counted
// as its rule says.
TEST_F(QuotationWindow, TheNumberRulesCountTheirOwnRows)
{
    struct Case {
        const char* name;
        const documents::DocumentNumberRule& (*rule)();
        const char* stored;   // SQL storing the rows counted
        QDate date;
        const char* expected;
    };
    const QDate march5(2024, 3, 5);
    const Case cases[] = {
        {"the fifth of the day", rules::documentNumbers,
         "INSERT INTO ywdj (djhm, rq, lx) VALUES ('BJ20240305001', '2024-03-05', 20), ('BJ20240305002', '2024-03-05', 20),"
         " ('BJ20240305003', '2024-03-05', 20), ('BJ20240305004', '2024-03-05', 20), ('XS20240305001', '2024-03-05', 2)",
         march5, "BJ20240305005"},
        {"003 deleted", rules::documentNumbers,
         "INSERT INTO ywdj (djhm, rq, lx) VALUES ('BJ20240305001', '2024-03-05', 20), ('BJ20240305002', '2024-03-05', 20),"
         " ('BJ20240305004', '2024-03-05', 20)",
         march5, "BJ20240305005"},
        {"the 1000th", rules::documentNumbers,
         "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 999)"
         " INSERT INTO ywdj (djhm, rq, lx) SELECT printf('BJ20240305%03d', i), '2024-03-05', 20 FROM n",
         march5, "BJ202403051000"},
        {"the view over seven documents of any kind", rules::viewNumbers,
         "INSERT INTO ywdj (djhm, rq, lx) VALUES ('BJ20240305001', '2024-03-05', 20), ('BJ20240305002', '2024-03-05', 20),"
         " ('XS20240305001', '2024-03-05', 2), ('XS20240305002', '2024-03-05', 2), ('JH20240305001', '2024-03-05', 1),"
         " ('WX240305001', '2024-03-05', 43), ('CF20240305001', '2024-03-05', 7)",
         march5, "BJ202403058"},
        {"no cash row of the day", rules::receiptNumbers,
         "INSERT INTO xjdj (djhm, rq, lx, xjdjhm) VALUES ('X', '2014-04-10', 2, 'SK20140410001')", QDate(2014, 4, 11),
         "XSSK201404111"},
        {"five cash rows of any kind", rules::receiptNumbers,
         "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 5)"
         " INSERT INTO xjdj (djhm, rq, lx, xjdjhm) SELECT 'X', '2014-04-11', i, 'FK' || i FROM n",
         QDate(2014, 4, 11), "XSSK201404116"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        exec(QStringLiteral("DELETE FROM ywdj; DELETE FROM xjdj"));
        exec(QString::fromLatin1(c.stored));
        const documents::NumberProposal next = documents::proposeNumber(rt::sqlca(), c.rule(), c.date);
        EXPECT_FALSE(next.failed);
        EXPECT_EQ(next.number, QString::fromLatin1(c.expected));
    }
}

// A date typed into the header gives the quotation the next number of that date; a count that
// cannot be read stops the numbering with a message.
TEST_F(QuotationWindow, ADateEditRenumbersAndAnUnreadableCountSaysSo)
{
    common::globals().unyr = QDate(2014, 4, 10);
    for (const char* stored : {"BJ20140411001", "BJ20140411002", "BJ20140411003"})
        storeQuotation(QString::fromLatin1(stored));
    auto& w = openQuotation();
    EXPECT_EQ(number(w), "BJ20140410001");
    typeInto(*w.dw_1, 1, u"rq", QStringLiteral("2014-04-11"));
    EXPECT_EQ(number(w), "BJ20140411004");
    EXPECT_TRUE(w.if_changed);
    // Enter keeps the cursor in the header's field.
    EXPECT_EQ(enterInHeader(w, u"wb10"), "wb10");

    exec(QStringLiteral("ALTER TABLE ywdj RENAME TO ywdj_away"));
    EXPECT_EQ(w.wf_djhm(), "");
    EXPECT_TRUE(said().startsWith(QStringLiteral("单据号码生成失败:")));
    exec(QStringLiteral("ALTER TABLE ywdj_away RENAME TO ywdj"));
}

TEST_F(QuotationWindow, ResizeStretchesTheFramesAndBothLists)
{
    auto& w = openQuotation();
    const auto geometry = [&](const char* name) { return rt::layout::geometry(w.control(QString::fromLatin1(name))); };
    w.setSize(4037, 2380);
    for (const char* wide : {"gb_1", "gb_2"})
        EXPECT_EQ(geometry(wide).width, 3907) << wide;
    for (const char* list : {"dw_1", "dw_2"})
        EXPECT_EQ(geometry(list).width, 3817) << list;
    EXPECT_EQ(geometry("gb_2").height, 1385);
    EXPECT_EQ(geometry("dw_2").height, 1139);
    EXPECT_EQ(geometry("gb_1").height, 704);
    EXPECT_EQ(geometry("dw_2").y, 1040);
}

// The steps over the quotations stored: at the ends they say so, from the new quotation "<"
// and ">|" load the newest and "|<" the oldest; Cancel and "No" at an end keep the edits.
TEST_F(QuotationWindow, StepsGoOverTheStoredQuotations)
{
    auto& empty = openQuotation();
    expectSteps(empty, {{"cb_12", "BJ20140411001", "已到文件头"},
                        {"cb_11", "BJ20140411001", "已到文件尾"},
                        {"cb_10", "BJ20140411001", "已到文件尾"}});
    rt::close(&empty);
    storeQuotation(QStringLiteral("BJ20140409001"), "2014-04-09 00:00:00");
    storeQuotation(QStringLiteral("BJ20140410001"), "2014-04-10 00:00:00");
    auto& w = openQuotation();
    expectSteps(w, {{"cb_11", "BJ20140410001", ""}});
    rt::close(&w);
    auto& again = openQuotation();
    expectSteps(again, {{"cb_13", "BJ20140410001", ""},
                        {"cb_12", "BJ20140410001", "已到文件头"},
                        {"cb_10", "BJ20140409001", ""}});
    typeInto(*again.dw_1, 1, u"wb10", QStringLiteral("急"));
    ui.dialogs.answer(3);
    press(again, "cb_12");
    EXPECT_EQ(header(again, u"wb10"), "急");
    EXPECT_TRUE(again.if_changed);
    EXPECT_EQ(said(), "数据已被修改，是否保存?");
    ui.dialogs.answer(2);
    press(again, "cb_11");
    EXPECT_EQ(said(), "数据已被修改，是否保存?|已到文件尾");
    EXPECT_EQ(header(again, u"wb10"), "急");
    EXPECT_TRUE(again.if_changed);
    // Closing a stored quotation with an edit asks, with the modify right.
    ui.dialogs.answer(2);
    EXPECT_EQ(rt::close(&again), 1);
    EXPECT_EQ(ui.dialogs.messages().back().title, "保存数据？");
    EXPECT_EQ(ui.dialogs.messageTexts().last(), "数据已被修改，是否保存?");
    EXPECT_EQ(text(QStringLiteral("SELECT ifnull(wb10, '') FROM ywdj WHERE djhm = 'BJ20140409001'")), "");
    said();
}

// A quotation of three lines typed in as an operator does, at the designed size: the totals
// line sums them; with QUOTATION_SCREENSHOT_DIR set the window is kept as a picture.
TEST_F(QuotationWindow, AQuotationOfThreeLinesAsTyped)
{
    auto& w = openQuotation();
    w.setSize(4037, 2380);
    typeInto(*w.dw_1, 1, u"orderno", QStringLiteral("K1"));
    typeInto(*w.dw_1, 1, u"wb10", QStringLiteral("报价有效期七天"));
    typeInto(*w.dw_1, 1, u"bz", QStringLiteral("含税价；整机保修一年；货到付款"));
    typeQuotationLine(w, "R9", "2");
    typeInto(*w.dw_2, 1, u"zk", QStringLiteral("0.85"));
    typeQuotationLine(w, "T10", "5");
    typeQuotationLine(w, "P1", "1");
    typeInto(*w.dw_2, 3, u"qtje", QStringLiteral("20"));
    EXPECT_EQ(w.dw_2->store()->item(1, u"compute_3").toDecimal().rounded(2).toString(), "389.98");
    press(w, "cb_3");
    EXPECT_EQ(said(), "数据已保存成功!");
    test::keepPicture("QUOTATION_SCREENSHOT_DIR", w.widget(), "w_bjd.png");
}

} // namespace
