// The stock-in view: opened by number, locked but for its lines, and the save its close
// question runs.
#include "documents/stock_in/view/register_stock_in_view_windows.h"
#include "documents/stock_in/view/w_cprk_v.h"

#include "tests/documents/stock_in/window/stock_in_window_fixture.h"
#include "tests/documents/support/tab_walk.h"

#include "common/globals/app_globals.h"
#include "common/lists/uo_dwsort.h"

#include "list/store/list_store.h"
#include "ui/unit_geometry.h"
#include "ui/window_functions.h"

namespace {

// The stock-in window's fixture with CR-140410001 stored: two lines of P1 (12.50 and 3.33)
// from the partner 华强电讯, with payments of 30 and 20.
class StockInView : public test::StockInWindowFixture {
protected:
    void SetUp() override
    {
        StockInWindowFixture::SetUp();
        documents::stock_in::registerStockInViewWindows(rt::windowClasses(), test::documentClock());
        exec(QStringLiteral(
            "INSERT INTO yhda (orderno, unit, zjm) VALUES ('K1', '华强电讯', 'hqdx');"
            "INSERT INTO ywdj (djhm, rq, lx, ckdm, jsr, wb1, orderno, je) VALUES"
            " ('CR-140410001', '2014-04-10 00:00:00', 11, '01', 'A', '生产部', 'K1', 100);"
            "INSERT INTO ywdjmx (djhm, spdm, sl, zkdj, qtje, yfje, lx, ckdm) VALUES"
            " ('CR-140410001', 'P1', 1, 12.5, 0, 12.5, 11, '01'), ('CR-140410001', 'P1', 1, 3.33, 0, 3.33, 11, '01');"
            "INSERT INTO xjdj (djhm, rq, lx, fkje, xjdjhm) VALUES ('CR-140410001', '2014-04-10', 1, 30, 'JFK1'),"
            " ('CR-140410001', '2014-04-10', 1, 20, 'JFK2');"));
    }

    documents::stock_in::w_cprk_v& openView(const QString& number)
    {
        rt::openWithParm(QStringLiteral("w_cprk_v"), number);
        return *rt::findWindow<documents::stock_in::w_cprk_v>(QStringLiteral("w_cprk_v"));
    }
};

// The view's controls take its own tab numbers: 打印 110, 增加 120, 退出 150, 保存 160, then
// round to the lines 50 and 删除 100.
TEST_F(StockInView, TabWalksTheViewsOwnTabNumbers)
{
    auto& w = openView(QStringLiteral("CR-140410001"));
    const QStringList offered{"cb_7", "cb_1", "cb_4", "cb_3", "dw_2", "cb_2"};
    EXPECT_EQ(test::tabWalk(w.control(QStringLiteral("cb_7")), offered), "cb_7 cb_1 cb_4 cb_3 dw_2 cb_2");
}

TEST_F(StockInView, OpensTheStoredStockInWithOnlyPrintAndExitToPress)
{
    auto& w = openView(QStringLiteral("CR-140410001"));
    EXPECT_EQ(w.title(), "产品入库单");
    EXPECT_EQ(w.dw_1->store()->item(1, u"djhm").toString(), "CR-140410001");
    EXPECT_FALSE(w.dw_1->isEnabled());
    EXPECT_EQ(w.dw_2->store()->rowCount(), 2);
    EXPECT_EQ(w.dw_3->store()->rowCount(), 2);
    EXPECT_FALSE(w.if_add);
    for (const char* name : {"cb_1", "cb_2", "cb_3", "cb_5", "cb_6", "cb_8", "cb_9", "cb_10", "cb_11", "cb_12",
                             "cb_13", "cb_14"})
        EXPECT_FALSE(w.control(QString::fromLatin1(name))->isEnabled()) << name;
    EXPECT_TRUE(w.control(QStringLiteral("cb_7"))->isEnabled());
    EXPECT_TRUE(w.control(QStringLiteral("cb_4"))->isEnabled());
    EXPECT_EQ(w.control(QStringLiteral("cb_17")), nullptr);
    w.setSize(3817, 2500);
    EXPECT_EQ(rt::layout::geometry(w.control(QStringLiteral("gb_2"))), (rt::UnitRect{59, 968, 3687, 1422}));
    EXPECT_EQ(rt::layout::geometry(w.dw_2).width, 3597);
    EXPECT_EQ(rt::layout::geometry(w.dw_2).height, 1176);
    EXPECT_EQ(rt::close(&w), 1);
    EXPECT_EQ(said(), "");
}

// Corrected lines: the amounts follow, the total follows the lines, and the close question
// saves with the partner's summary and the amount still owed.
TEST_F(StockInView, ClosingAfterACorrectionSavesTheLinesAndTheOutstandingAmount)
{
    auto& w = openView(QStringLiteral("CR-140410001"));
    // The lines became current as they were read: the last one is current.
    EXPECT_EQ(w.dw_2->getRow(), 2);
    ASSERT_EQ(w.dw_2->setText(1, u"sl", QStringLiteral("3")), 1);
    EXPECT_EQ(w.dw_2->store()->item(1, u"yfje").toDecimal(), *rt::Decimal::parse("37.50"));
    EXPECT_EQ(w.dw_2->store()->setItem(2, u"sl", rt::Decimal(3)), 1);
    ASSERT_EQ(w.dw_2->setText(2, u"qtje", QStringLiteral("0.01")), 1);
    EXPECT_EQ(w.dw_2->store()->item(2, u"yfje").toDecimal(), *rt::Decimal::parse("10.00"));
    w.triggerEvent(QStringLiteral("dw_2"), QStringLiteral("losefocus"));
    EXPECT_EQ(w.dw_1->store()->item(1, u"je").toDecimal(), *rt::Decimal::parse("47.50"));
    click(w, "cb_7");
    EXPECT_EQ(said(), "当前记录已修改,请先保存?");

    ui.dialogs.answer(1);
    EXPECT_EQ(rt::close(&w), 1);
    EXPECT_EQ(said(), "数据已被修改，是否保存?|数据已保存成功!");
    EXPECT_EQ(text(QStringLiteral("SELECT zy || '|' || printf('%.2f|%.2f', je, yk) || '|' || ifnull(wb9, 'none') FROM ywdj")),
              "进货: 从[华强电讯]|47.50|-2.50|none");
    EXPECT_EQ(logged(), "进货单数据维护成功!");
    EXPECT_EQ(text(QStringLiteral("SELECT count(*) FROM xjdj")), "2");
}

TEST_F(StockInView, TheOutstandingAmountIsTheTotalLessThePayments)
{
    auto& w = openView(QStringLiteral("CR-140410001"));
    ASSERT_EQ(w.dw_2->setText(1, u"zkdj", QStringLiteral("96.67")), 1);
    ui.dialogs.answer(1);
    EXPECT_EQ(rt::close(&w), 1);
    // The lines make 100.00, of which 30 and 20 are paid.
    EXPECT_EQ(text(QStringLiteral("SELECT printf('%.2f|%.2f', je, yk) FROM ywdj")), "100.00|50.00");
}

TEST_F(StockInView, WithoutTheModifyRightClosingAsksNothing)
{
    for (const QString& right : {QStringLiteral("0"), QString()}) {
        SCOPED_TRACE(right.toStdString());
        common::globals().uxgqx = right;
        auto& w = openView(QStringLiteral("CR-140410001"));
        ASSERT_EQ(w.dw_2->setText(1, u"sl", QStringLiteral("3")), 1);
        EXPECT_EQ(rt::close(&w), 1);
        EXPECT_EQ(said(), "");
        EXPECT_EQ(text(QStringLiteral("SELECT sum(sl) FROM ywdjmx")), "2");
    }
}

// An unknown number starts a new stock-in; its header cannot be given a department, so a
// save asked for at closing stops and the window stays.
TEST_F(StockInView, AnUnknownNumberShowsANewHeaderThatCannotBeSaved)
{
    common::globals().unyr = QDate(2014, 2, 10);
    auto& w = openView(QStringLiteral("CR-NONE"));
    const rt::list::ListStore& header = *w.dw_1->store();
    EXPECT_EQ(header.item(1, u"djhm").toString(), "CR-140210001");
    EXPECT_EQ(header.item(1, u"qx").toDateTime(), QDateTime(QDate(2014, 2, 28), QTime(0, 0)));
    EXPECT_EQ(w.dw_3->store()->rowCount(), 1);
    EXPECT_TRUE(w.if_add);
    w.triggerEvent(QStringLiteral("dw_2"), QStringLiteral("getfocus"));
    ASSERT_EQ(w.dw_2->store()->rowCount(), 1);
    ASSERT_EQ(w.dw_2->setText(1, u"spdm", QStringLiteral("P1")), 1);
    ui.dialogs.answer(1);
    rt::close(&w);
    EXPECT_EQ(said(), "数据已被修改，是否保存?|生产部门不能为空");
    EXPECT_EQ(rt::findWindow(QStringLiteral("w_cprk_v")), &w);
    closeUnsaved(w);
}

// The line an empty list adds as it takes the focus stands in the operator's warehouse where
// the operator has one named, and in the line's own 01 otherwise.
TEST_F(StockInView, TheLineAddedOnTheFocusTakesTheOperatorsWarehouse)
{
    struct Case {
        const char* uckmc;
        const char* warehouse;
    };
    common::globals().uckdm = QStringLiteral("02");
    for (const Case& c : {Case{"", "01"}, Case{"二号仓", "02"}}) {
        SCOPED_TRACE(c.uckmc);
        common::globals().uckmc = QString::fromUtf8(c.uckmc);
        auto& w = openView(QStringLiteral("CR-NONE"));
        w.triggerEvent(QStringLiteral("dw_2"), QStringLiteral("getfocus"));
        ASSERT_EQ(w.dw_2->store()->rowCount(), 1);
        EXPECT_EQ(w.dw_2->store()->item(1, u"ywdjmx_ckdm").toString(), QString::fromLatin1(c.warehouse));
        EXPECT_FALSE(w.if_changed);
        closeUnsaved(w);
    }
    common::globals().uckdm.clear();
    common::globals().uckmc.clear();
}

} // namespace
