// What replaces the stock-in on screen: the steps through the stored stock-ins, the
// reopening through the pick list and 查单据, the close question, and the print's refusal.
#include "stock_in_window_fixture.h"

#include "common/globals/app_globals.h"

#include "list/store/list_store.h"

#include <QAbstractButton>
#include "ui/window_functions.h"

namespace {

using test::fromDepartment;
using test::number;
using test::putLine;
using test::StockInWindowFixture;

class StockInReplace : public StockInWindowFixture {};

TEST_F(StockInReplace, StepsWalkFromNewestToOldest)
{
    storeStockIn("CR-140409001", "2014-04-09");
    storeStockIn("CR-140410001", "2014-04-10");
    storeStockIn("CR-140410002", "2014-04-10");
    auto& w = openStockIn();
    expectSteps(w, {
        {"cb_11", "CR-140411001", "已到文件头"},   // > from the new document
        {"cb_10", "CR-140410002", ""},             // >| from the new document: the newest
        {"cb_11", "CR-140410002", "已到文件头"},
        {"cb_10", "CR-140410002", "已到文件头"},   // >| on the newest
        {"cb_13", "CR-140409001", ""},             // |< the oldest
        {"cb_12", "CR-140409001", "已到文件尾"},
        {"cb_11", "CR-140410001", ""},
        {"cb_11", "CR-140410002", ""},
    });
    EXPECT_FALSE(w.if_add);
    EXPECT_EQ(w.dw_2->store()->rowCount(), 1);
    // A stock-in without payment row shows one blank one.
    EXPECT_EQ(w.dw_3->store()->rowCount(), 1);

    // < from the new document of a window just opened: the newest.
    rt::close(&w);
    auto& fresh = openStockIn();
    click(fresh, "cb_12");
    EXPECT_EQ(number(fresh), "CR-140410002");
}

// A save that refuses, or "No" at an end of the list, keeps the edits and their flags.
TEST_F(StockInReplace, StepsGoOnOnlyAfterACompletedSave)
{
    storeStockIn("CR-140410001", "2014-04-10");
    auto& w = openStockIn();
    putLine(w, "P1", 1, 7);
    ui.dialogs.answer(1);
    click(w, "cb_12");
    EXPECT_EQ(said(), "数据已被修改，是否保存?|生产部门不能为空");
    EXPECT_EQ(w.dw_2->store()->item(1, u"spdm").toString(), "P1");
    EXPECT_TRUE(w.if_add && w.if_changed);

    ui.dialogs.answer(2);
    click(w, "cb_11");
    EXPECT_EQ(said(), "数据已被修改，是否保存?|已到文件头");
    EXPECT_EQ(w.dw_2->store()->item(1, u"spdm").toString(), "P1");
    EXPECT_TRUE(w.if_changed);
}

TEST_F(StockInReplace, ReopeningWithThePickListCancelledKeepsTheEdits)
{
    storeStockIn("CR-140410001", "2014-04-10");
    auto& w = openStockIn();
    putLine(w, "P1", 1, 7);
    ui.modal.whenOpened(QStringLiteral("w_sel_cprkd"), [](rt::Window& list) { click(list, "cb_2"); });
    ui.dialogs.answer(2);
    click(w, "cb_9");
    EXPECT_EQ(said(), "当前记录已修改,是否保存?");
    EXPECT_TRUE(w.if_add && w.if_changed);
    EXPECT_EQ(w.dw_2->store()->item(1, u"spdm").toString(), "P1");

    // 查单据 reopens the same way.
    ui.modal.whenOpened(QStringLiteral("w_sel_cprkd"), [](rt::Window& list) { click(list, "cb_1"); });
    ui.dialogs.answer(2);
    auto* lookUp = w.dw_1->findChild<QAbstractButton*>(QStringLiteral("b_dh"));
    ASSERT_NE(lookUp, nullptr);
    lookUp->click();
    EXPECT_EQ(number(w), "CR-140410001");
    EXPECT_EQ(w.dw_3->store()->rowCount(), 1);
    EXPECT_FALSE(w.if_add || w.if_changed || w.if_xjchanged);
}

TEST_F(StockInReplace, ClosingAsksWhileThereAreEdits)
{
    auto& w = openStockIn();
    fromDepartment(w);
    putLine(w, "P1", 1, 7);
    ui.dialogs.answer(3);
    rt::close(&w);
    EXPECT_EQ(rt::findWindow(QStringLiteral("w_cprk")), &w);
    EXPECT_EQ(said(), "数据已被修改，是否保存?");
    EXPECT_EQ(ui.dialogs.messages().back().title, "保存数据？");
    ui.dialogs.answer(1);
    EXPECT_EQ(rt::close(&w), 1);
    EXPECT_EQ(said(), "数据已被修改，是否保存?|数据已保存成功!");
    EXPECT_EQ(text(QStringLiteral("SELECT count(*) FROM ywdjmx")), "1");
}

TEST_F(StockInReplace, PrintIsRefusedWhileAnEditIsPending)
{
    // A new number typed into a stored stock-in by an operator without the modify right: the
    // refused save lets the header go, the cash part stays marked to follow the number.
    storeStockIn("CR-140410001", "2014-04-10");
    common::globals().uxgqx = QStringLiteral("0");
    auto& w = openStockIn();
    w.loadDocument(QStringLiteral("CR-140410001"));
    ASSERT_EQ(w.dw_1->setText(1, u"djhm", QStringLiteral("CR-140410009")), 1);
    click(w, "cb_3");
    EXPECT_EQ(said(), "你不具备修改数据权限");
    ASSERT_FALSE(w.if_changed);
    click(w, "cb_7");
    EXPECT_EQ(said(), "当前记录已修改,请先保存?");
    EXPECT_EQ(rt::findWindow(QStringLiteral("w_preview_dj")), nullptr);
}

} // namespace

namespace {

// Each line of a loaded stock-in became current as it was read: the last one is current.
TEST_F(StockInReplace, ALoadedStockInStandsOnItsLastLine)
{
    storeStockIn("CR-140410001", "2014-04-10");
    exec(QStringLiteral("INSERT INTO ywdjmx (djhm, spdm, sl, zkdj, yfje, lx, ckdm) VALUES"
                        " ('CR-140410001', 'P1', 1, 7, 7, 11, '01'), ('CR-140410001', 'P1', 2, 7, 14, 11, '01')"));
    auto& w = openStockIn();
    click(w, "cb_10");
    ASSERT_EQ(number(w), "CR-140410001");
    EXPECT_EQ(w.dw_2->getRow(), 3);
}

} // namespace
