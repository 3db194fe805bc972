// The material issue's line rules and line tools: serials, products and prices as they are
// typed, the stock warning of the line entry, the Enter walk, quick copy and the first line.
#include "material_issue_fixture.h"

#include "common/globals/app_globals.h"

#include "list/store/list_store.h"
#include "ui/window_functions.h"
#include "widgets/edit_mask.h"

#include <vector>

namespace {

using test::MaterialIssueFixture;
using test::putLine;
using test::toDepartment;

class MaterialIssueLines : public MaterialIssueFixture {
protected:
    void SetUp() override
    {
        MaterialIssueFixture::SetUp();
        // S1 bought as P1; S2 bought and sold as P1; S3 issued earlier as P2; S4 on lines of P1
        // and P2.
        exec(QStringLiteral(
            "INSERT INTO ywdj (djhm, rq, lx) VALUES ('JH1', '2014-04-01 00:00:00', 1), ('XS1', '2014-04-02 00:00:00', 2),"
            " ('LY1', '2014-04-03 00:00:00', 44);"
            "INSERT INTO ywdjmx (djhm, lx, ckdm, spdm, sl, zkdj, wb1) VALUES"
            " ('JH1', 1, '01', 'P1', 1, 100, 'S1'), ('JH1', 1, '01', 'P1', 1, 100, 'S2'),"
            " ('XS1', 2, '01', 'P1', 1, 140, 'S2'), ('LY1', 44, '01', 'P2', 1, 50, 'S3'),"
            " ('JH1', 1, '01', 'P1', 1, 100, 'S4'), ('JH1', 1, '01', 'P2', 1, 100, 'S4')"));
    }

    // A new issue with one blank line.
    documents::material_issue::w_ylly& issueWithBlankLine()
    {
        auto& w = openIssue();
        click(w, "cb_5");
        return w;
    }
    // The stored issue `djhm` opened by its number, a blank line added after its own.
    documents::material_issue::w_ylly& storedIssueWithBlankLine(const char* djhm)
    {
        auto& w = openIssue();
        w.loadDocument(QString::fromLatin1(djhm));
        click(w, "cb_5");
        return w;
    }
};

// A serial typed into a blank line, as the operator scans it (a table of the serial rules).
TEST_F(MaterialIssueLines, SerialsFillTheLineOrWarn)
{
    struct Case {
        const char* serial;
        const char* message;
        const char* spdm;   // the line's product afterwards, "" for none
    };
    const Case cases[] = {
        {"S2", "手机串号:S2已经销售出库,请检查", "P1"},
        {"S9", "手机串号:S9未入库,请检查", ""},
        {"S3", "", "P2"},
        {"S1 ", "手机串号:S1 未入库,请检查", ""},
        {"S4", "手机串号:S4未入库,请检查", ""},
        {"   ", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.serial);
        auto& w = issueWithBlankLine();
        ASSERT_FALSE(w.if_changed);
        type(w, 1, u"ywdjmx_wb1", c.serial);
        EXPECT_EQ(said(), QString::fromUtf8(c.message));
        EXPECT_EQ(cell(w, 1, u"spdm"), QString::fromLatin1(c.spdm));
        EXPECT_TRUE(w.if_changed);
        if (QString::fromLatin1(c.spdm) == u"P1") {
            EXPECT_EQ(cell(w, 1, u"ywdjmx_wb1"), "S2");
            EXPECT_EQ(cell(w, 1, u"zkdj"), "150.00");
            EXPECT_EQ(cell(w, 1, u"dj"), "150.00");
            EXPECT_EQ(cell(w, 1, u"ysje"), "150.00");
            EXPECT_EQ(cell(w, 1, u"spxx_spmc"), "手机一");
            EXPECT_EQ(w.dw_2->getColumnName(), "sl");
        } else if (*c.spdm == 0) {
            EXPECT_EQ(cell(w, 1, u"spxx_spmc"), "");
            EXPECT_EQ(cell(w, 1, u"ysje"), "0.00");
        }
        closeUnsaved(w);
    }
}

// Prices and amounts as a product code, a quantity, a price or an other amount is typed.
TEST_F(MaterialIssueLines, TypedValuesPriceTheLine)
{
    exec(QStringLiteral("INSERT INTO spxx (spdm, spmc, xh, dw, orderno, spdl, spxl, yssj1, yssj2) VALUES"
                        " ('P3', '手机三', 'X3', '台', 'zzsys', '01', '001', 117, 90)"));
    struct Step {
        const char16_t* column;
        const char* typed;
    };
    struct Case {
        const char* name;
        const char* zk;       // the line's rate before the steps
        std::vector<Step> steps;
        const char* expected;   // zkdj/dj/cbdj/ysje
    };
    const Case cases[] = {
        {"a product code", "1", {{u"spdm", "P1"}}, "150.00/150.00/117.00/150.00"},
        {"a rate of 17", "17", {{u"spdm", "P3"}}, "117.00/100.00/90.00/117.00"},
        {"a third of a unit", "1", {{u"spdm", "P1"}, {u"zkdj", "10"}, {u"qtje", "1"}, {u"sl", "0.333"}},
         "10.00/10.00/117.00/4.33"},
        {"half a yuan more", "1", {{u"spdm", "P1"}, {u"zkdj", "10"}, {u"sl", "2"}, {u"qtje", "0.5"}},
         "10.00/10.00/117.00/20.50"},
        {"a typed price with a rate", "17", {{u"spdm", "P1"}, {u"zkdj", "117"}}, "117.00/100.00/117.00/117.00"},
        {"a code without product", "1", {{u"spdm", "NONE"}}, "0.00/0.00/0.00/0.00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto& w = issueWithBlankLine();
        EXPECT_EQ(w.dw_2->store()->setItem(1, u"zk", *rt::Decimal::parse(c.zk)), 1);
        for (const Step& step : c.steps)
            type(w, 1, step.column, step.typed);
        EXPECT_EQ(cell(w, 1, u"zkdj") + u'/' + cell(w, 1, u"dj") + u'/' + cell(w, 1, u"cbdj") + u'/'
                      + cell(w, 1, u"ysje"),
                  QString::fromLatin1(c.expected));
        EXPECT_EQ(said(), "");
        closeUnsaved(w);
    }
}

TEST_F(MaterialIssueLines, AProductCodeFillsTheProductAndMovesToTheQuantity)
{
    auto& w = issueWithBlankLine();
    type(w, 1, u"spdm", "P1");
    EXPECT_EQ(cell(w, 1, u"spxx_spmc") + u'/' + cell(w, 1, u"spxx_xh") + u'/' + cell(w, 1, u"spxx_gg") + u'/'
                  + cell(w, 1, u"spxx_dw"),
              "手机一/X1/黑/台");
    EXPECT_EQ(w.dw_2->getColumnName(), "sl");
    // A name typed empties the model and keeps the rest.
    type(w, 1, u"spxx_spmc", "别名");
    EXPECT_EQ(cell(w, 1, u"spxx_xh"), "");
    EXPECT_EQ(cell(w, 1, u"spdm"), "P1");
    EXPECT_EQ(cell(w, 1, u"ysje"), "150.00");
}

// With the option on, a new issue's quantity above the product's stock over all warehouses
// warns; at the stock, with the option off, or on a stored issue it does not.
TEST_F(MaterialIssueLines, TheQuantityWarnsAboveStockOnlyWithTheOption)
{
    // 12 in "01" after the stored lines, 2 in "02".
    exec(QStringLiteral("INSERT INTO spkc (ckdm, spdm, sl, cbdj) VALUES ('02', 'P1', 2, 5)"));
    struct Case {
        const char* option;
        const char* sl;
        bool stored;
        bool warns;
    };
    const Case cases[] = {{"1", "15", false, true}, {"1", "14", false, false}, {"", "15", false, false},
                          {"1", "15", true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.option) + "/" + c.sl + (c.stored ? "/stored" : ""));
        common::globals().uifbj = QString::fromLatin1(c.option);
        auto& w = c.stored ? storedIssueWithBlankLine("LY1") : issueWithBlankLine();
        const int row = w.dw_2->store()->rowCount();
        type(w, row, u"spdm", "P1");
        type(w, row, u"sl", c.sl);
        EXPECT_EQ(said(), c.warns ? "商品库存已出现负数!" : "");
        if (c.warns)
            EXPECT_EQ(ui.dialogs.messages().back().title, "警告");
        EXPECT_EQ(cell(w, row, u"sl"), QString::fromLatin1(c.sl) + QStringLiteral(".000"));
        closeUnsaved(w);
    }
}

TEST_F(MaterialIssueLines, EnterWalksTheSerialsAndTheColumns)
{
    auto& w = openIssue();
    putLine(w, "P1", 1, 7);
    putLine(w, "P2", 1, 7);
    EXPECT_EQ(w.dw_2->setRow(1), 1);
    EXPECT_EQ(w.dw_2->setColumn(u"ywdjmx_wb1"), 1);
    w.triggerEvent(QStringLiteral("dw_2"), QStringLiteral("key_enter"));
    EXPECT_EQ(w.dw_2->getRow(), 2);
    EXPECT_EQ(w.dw_2->getColumnName(), "ywdjmx_wb1");
    w.triggerEvent(QStringLiteral("dw_2"), QStringLiteral("key_enter"));
    EXPECT_EQ(w.dw_2->getRow(), 2);
    EXPECT_EQ(w.dw_2->store()->rowCount(), 2);
    EXPECT_EQ(w.dw_2->setColumn(u"spdm"), 1);
    w.triggerEvent(QStringLiteral("dw_2"), QStringLiteral("key_enter"));
    EXPECT_EQ(w.dw_2->getColumnName(), "sl");
    EXPECT_EQ(w.dw_2->setColumn(u"bz"), 1);
    w.triggerEvent(QStringLiteral("dw_2"), QStringLiteral("key_enter"));
    EXPECT_EQ(w.dw_2->getColumnName(), "bz");
}

TEST_F(MaterialIssueLines, QuickCopyAppendsCopiesOfTheCurrentLine)
{
    auto& w = openIssue();
    putLine(w, "P1", 1, 7);
    putLine(w, "P2", 2, 9, "S7");
    putLine(w, "P1", 3, 7);
    toDepartment(w);
    click(w, "cb_3");
    EXPECT_EQ(said(), "商品库存已出现负数!|数据已保存成功!");   // P2 has no stock
    ASSERT_FALSE(w.if_changed);
    click(w, "cb_5");

    EXPECT_EQ(w.dw_2->setRow(4), 1);
    click(w, "cb_17");
    EXPECT_EQ(said(), "当前记录行还未输入数据");

    ui.modal.whenOpened(QStringLiteral("w_ksfz"), [](rt::Window& copies) {
        copies.control<rt::widgets::EditMask>(QStringLiteral("em_1"))->setText(QStringLiteral("3"));
        click(copies, "cb_1");
    });
    EXPECT_EQ(w.dw_2->setRow(2), 1);
    click(w, "cb_17");
    const rt::list::ListStore& lines = *w.dw_2->store();
    ASSERT_EQ(lines.rowCount(), 7);
    for (int row = 5; row <= 7; ++row)
        for (const char16_t* column : {u"spdm", u"sl", u"zkdj", u"ysje", u"ywdjmx_wb1", u"ywdjmx_lx", u"ywdjmx_ckdm"})
            EXPECT_EQ(lines.item(row, column), lines.item(2, column)) << row;
    EXPECT_EQ(cell(w, 7, u"ywdjmx_wb1"), "S7");
    EXPECT_EQ(w.dw_2->getRow(), 2);
    EXPECT_TRUE(w.if_changed);
}

TEST_F(MaterialIssueLines, TheFirstLineComesWithTheNumberOnly)
{
    auto& w = openIssue();
    w.triggerEvent(QStringLiteral("dw_2"), QStringLiteral("getfocus"));
    ASSERT_EQ(w.dw_2->store()->rowCount(), 1);
    EXPECT_EQ(w.dw_2->getColumnName(), "spdm");
    EXPECT_EQ(cell(w, 1, u"ywdjmx_lx"), "44");
    EXPECT_FALSE(w.if_changed);

    w.dw_2->store()->reset();
    EXPECT_EQ(w.dw_1->store()->setItem(1, u"djhm", QStringLiteral("  ")), 1);
    w.triggerEvent(QStringLiteral("dw_2"), QStringLiteral("getfocus"));
    EXPECT_EQ(said(), "[单据号码#]不能为空");
    EXPECT_EQ(w.dw_2->store()->rowCount(), 0);
}

// Leaving the lines brings the header's total into line with them; no line keeps it.
TEST_F(MaterialIssueLines, LeavingTheLinesTakesTheirTotal)
{
    // Stored with the total of its first line only: 14.00 of 23.00.
    storeIssue("LY_140410001", "2014-04-10", 2);
    exec(QStringLiteral("INSERT INTO ywdjmx (djhm, spdm, sl, zkdj, ysje, lx, ckdm) VALUES"
                        " ('LY_140410001', 'P2', 1, 9, 9, 44, '01')"));
    auto& w = openIssue();
    w.loadDocument(QStringLiteral("LY_140410001"));
    ASSERT_EQ(header(w, u"je"), "14.00");
    w.triggerEvent(QStringLiteral("dw_2"), QStringLiteral("losefocus"));
    EXPECT_EQ(header(w, u"je"), "23.00");
    EXPECT_TRUE(w.if_changed);
    EXPECT_FALSE(w.if_xjchanged);
    w.dw_2->store()->reset();
    w.triggerEvent(QStringLiteral("dw_2"), QStringLiteral("losefocus"));
    EXPECT_EQ(header(w, u"je"), "23.00");
}

} // namespace
