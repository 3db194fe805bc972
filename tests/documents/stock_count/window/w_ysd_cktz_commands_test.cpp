// The count's row commands and its new document: what 删行 and 增加 leave in the flags and the
// header, the line rule given a code without a product row, and a count saved without lines.
#include "stock_count_fixture.h"

#include "ui/window_functions.h"

namespace {

using test::number;
using test::StockCountFixture;

class StockCountCommands : public StockCountFixture {};

// 删行 asks first; only Yes marks the count, also where there was no line to delete.
TEST_F(StockCountCommands, DeleteLineMarksTheCountOnlyOnYes)
{
    struct Case {
        const char* name;
        bool withLine;
        int answer;   // 1 Yes, 2 No
        int linesAfter;
        bool changed;
    };
    const Case cases[] = {
        {"No on a line", true, 2, 1, false},
        {"Yes on a line", true, 1, 0, true},
        {"Yes without a line", false, 1, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto& w = openCount();
        if (c.withLine) {
            click(w, "cb_5");
            ASSERT_EQ(w.dw_2->store()->rowCount(), 1);
        }
        EXPECT_FALSE(w.if_changed);
        ui.dialogs.answer(c.answer);
        click(w, "cb_6");
        EXPECT_EQ(said(), "请确认是否删除当前行?");
        EXPECT_EQ(w.dw_2->store()->rowCount(), c.linesAfter);
        EXPECT_EQ(w.if_changed, c.changed);
        closeUnsaved(w);
    }
}

// 增加 after edits answered No: a new count dated and due on the working day (the opening makes
// it due on the 28th), nothing stored, both flags clear.
TEST_F(StockCountCommands, NewCountAfterNoIsDueOnTheWorkingDay)
{
    auto& w = openCount();
    countLine(w, "P1", "7");
    ASSERT_TRUE(w.if_changed);
    ui.dialogs.answer(2);
    click(w, "cb_1");
    EXPECT_EQ(said(), "当前记录已修改,是否保存?");
    const rt::list::ListStore& h = *w.dw_1->store();
    EXPECT_EQ(h.item(1, u"rq").toDateTime().date(), QDate(2014, 4, 11));
    EXPECT_EQ(h.item(1, u"qx").toDateTime().date(), QDate(2014, 4, 11));
    EXPECT_EQ(h.item(1, u"jsr").toString(), "A");
    EXPECT_EQ(h.item(1, u"ckdm").toString(), "01");
    EXPECT_EQ(number(w), "PD-140411001");
    EXPECT_EQ(w.dw_2->store()->rowCount(), 0);
    EXPECT_EQ(w.dw_3->store()->rowCount(), 1);
    EXPECT_TRUE(w.if_add);
    EXPECT_FALSE(w.if_changed || w.if_xjchanged);
    EXPECT_EQ(text(QStringLiteral("SELECT count(*) FROM ywdj")), "0");
}

// A code without a product row (typed, the drop-down refuses it before the rule runs; written
// by a script, it reaches the rule): no description, price 0, the whole count a gain over a
// book of 0.
TEST_F(StockCountCommands, ACodeWithoutAProductRowGetsNoDescriptionPriceOrBook)
{
    auto& w = openCount();
    countLine(w, "NOPE", "4");
    const rt::list::ListStore& line = *w.dw_2->store();
    EXPECT_EQ(line.item(1, u"spdm").toString(), "NOPE");
    EXPECT_EQ(line.item(1, u"spxx_spmc").toString(), "");
    EXPECT_EQ(decimal(line.item(1, u"zkdj")), "0.00");
    EXPECT_EQ(decimal(line.item(1, u"ywdjmx_je1"), 0), "0");
    EXPECT_EQ(decimal(line.item(1, u"sl"), 0), "4");
    EXPECT_TRUE(w.if_changed);
    closeUnsaved(w);
}

// A count without lines is stored as its header alone, and books no stock.
TEST_F(StockCountCommands, ACountWithoutLinesIsStoredAsItsHeaderAlone)
{
    auto& w = openCount();
    ASSERT_EQ(w.dw_1->setText(1, u"bz", QStringLiteral("空盘")), 1);
    ASSERT_TRUE(w.if_changed);
    click(w, "cb_3");
    EXPECT_EQ(said(), "数据已保存成功!");
    EXPECT_EQ(text(QStringLiteral("SELECT djhm || '|' || bz || '|' || zy FROM ywdj")), "PD-140411001|空盘|库存盘点");
    EXPECT_EQ(text(QStringLiteral("SELECT count(*) FROM ywdjmx")), "0");
    EXPECT_EQ(text(QStringLiteral("SELECT printf('%.3f', sl) FROM spkc WHERE ckdm = '01' AND spdm = 'P1'")), "10.000");
    EXPECT_FALSE(w.if_changed);
}

} // namespace
