/*
 * Changes unit costs in the stock window's panel dw_3 and checks what a save leaves behind: the
 * message, the costs in spkc and the entries in LOG. The fixture opens the window and its panel,
 * typeCost() puts a value into the panel's row, b_1 saves, and costs() reads the table directly.
 * The right to modify and the operator's name come from the shared globals, which are read when
 * the save runs. Triggers on spkc stand in for a database that refuses the write.
 */
#include "console_fixture.h"
#include "operator_input.h"

#include "queries/stock/register_stock_queries.h"
#include "queries/stock/w_cx_cpkc.h"

#include "common/lists/uo_dwsort.h"

#include "list/store/list_store.h"
#include "ui/window_classes.h"
#include "ui/window_functions.h"
#include "widgets/command_button.h"

#include <QApplication>

namespace {

using queries::w_cx_cpkc;

// The cost panel over two stock rows of 主仓库, one of quantity 0, and one of a warehouse
// that no longer exists.
class CostPanel : public ConsoleFixture {
protected:
    // The window classes must be registered before w_cx_cpkc can be opened by name, and the window
    // must be open before cb_3 can bring up the panel.
    void SetUp() override
    {
        ConsoleFixture::SetUp();
        queries::registerStockQueries(rt::windowClasses());
        addProduct(QStringLiteral("P1"), QStringLiteral("甲机"), QStringLiteral("A1"), QStringLiteral("M1"), QStringLiteral("01"));
        exec(QStringLiteral("INSERT INTO spkc (ckdm, spdm, sl, cbdj) VALUES ('01', 'P1', 2, 100), ('02', 'P1', 0, 90),"
                            " ('09', 'P1', 1, 80)"));
        // This name is expected as LOGINID in the log entries of a save.
        common::globals().uname = QStringLiteral("管理员");
        ui.dialogs.acknowledgeOkMessages();
        openWindow(QStringLiteral("w_cx_cpkc"));
        // Qt reports a widget as visible only when its window is shown too, so the isVisible()
        // checks need this.
        window->widget()->window()->show();
        stock().cb_3->click();
    }

    // The cast is unchecked: it holds because SetUp opens w_cx_cpkc and no other window.
    w_cx_cpkc& stock() { return *static_cast<w_cx_cpkc*>(window); }
    void press(const char* button) { click(stock(), button); }
    // Types a new cost into the panel's row of `ckdm`, as the operator does.
    void typeCost(const char* ckdm, const char* cost)
    {
        rt::list::ListStore& rows = *stock().dw_3->store();
        // Rows are counted from 1. A code the panel does not list, such as 09, leaves everything
        // untouched.
        for (int row = 1; row <= rows.rowCount(); ++row) {
            if (rows.item(row, u"ckdm").toString() == QLatin1String(ckdm)) {
                // The text goes in through the control, so the row is changed in the panel while
                // spkc keeps its cost until b_1 is pressed.
                ASSERT_EQ(stock().dw_3->setText(row, u"cbdj", QString::fromLatin1(cost)), 1);
            }
        }
    }
    // Reads all rows of spkc, including the one of warehouse 09 that the panel leaves out, so a
    // write to the wrong row would show.
    static QString costs() { return text(QStringLiteral("SELECT group_concat(ckdm || '=' || cbdj, ',') FROM spkc")); }
};

TEST_F(CostPanel, ListsTheRowsOfEveryExistingWarehouseAndSavesNothingChangedAsSaved)
{
    EXPECT_TRUE(stock().dw_3->isVisible());
    // The warehouse decides, not the quantity: 02 is listed with quantity 0, while 09 is left out
    // with quantity 1.
    EXPECT_EQ(column(stock(), "dw_3", "ckdm"), QStringLiteral("01,02"));
    press("b_1");
    EXPECT_EQ(ui.dialogs.messageTexts(), QStringList{QStringLiteral("数据已保存成功!")});
    EXPECT_EQ(ui.dialogs.messages().front().title, QStringLiteral("请注意:"));
    // With no cost changed, the entry has neither product nor price.
    EXPECT_EQ(logged(), QStringLiteral("成本信息维护成功"));
}

TEST_F(CostPanel, ACostIsWrittenOnlyWithTheModifyRight)
{
    // An empty right refuses the save just as 0 does.
    for (const QString& right : {QStringLiteral("0"), QString()}) {
        common::globals().uxgqx = right;
        typeCost("01", "120");
        press("b_1");
        EXPECT_EQ(ui.dialogs.messageTexts().last(), QStringLiteral("你不具备修改数据权限"));
        EXPECT_EQ(costs(), QStringLiteral("01=100,02=90,09=80"));
    }
    // Neither refusal left a log entry.
    EXPECT_EQ(logged(), QString());
    common::globals().uxgqx = QStringLiteral("1");
    // Nothing is typed again: the 120 is still pending in the panel after the refusals, and this
    // save writes it.
    press("b_1");
    EXPECT_EQ(ui.dialogs.messageTexts().last(), QStringLiteral("数据已保存成功!"));
    EXPECT_EQ(costs(), QStringLiteral("01=120,02=90,09=80"));
    // The save is kept in the operation log under the operator, once the costs are committed.
    EXPECT_EQ(logged(), QStringLiteral("成本信息维护成功!商品[P1]成本单价:120.0000"));
    EXPECT_EQ(text(QStringLiteral("SELECT LOGINID FROM LOG")), QStringLiteral("管理员"));
    // The list shows the stored cost once the panel is left.
    EXPECT_EQ(column(stock(), "dw_1", "cbdj"), QStringLiteral("100.0000,80.0000"));
    press("b_2");
    EXPECT_FALSE(stock().dw_3->isVisible());
    EXPECT_EQ(column(stock(), "dw_1", "cbdj"), QStringLiteral("120.0000,80.0000"));
}

TEST_F(CostPanel, EachCostWrittenIsLoggedWithItsProductAndTheCostAsStored)
{
    typeCost("01", "12.5");
    // 0.12345 has more digits than are stored. It is rounded to four places with the half going
    // up, giving 0.1235, and the log shows that stored value.
    typeCost("02", "0.12345");
    press("b_1");
    EXPECT_EQ(ui.dialogs.messageTexts().last(), QStringLiteral("数据已保存成功!"));
    EXPECT_EQ(costs(), QStringLiteral("01=12.5,02=0.1235,09=80"));
    // logged() joins the entries with a bar: one save of two changed rows makes two entries.
    EXPECT_EQ(logged(), QStringLiteral("成本信息维护成功!商品[P1]成本单价:12.5000|"
                                       "成本信息维护成功!商品[P1]成本单价:0.1235"));
    EXPECT_EQ(text(QStringLiteral("SELECT count(*) FROM LOG WHERE LOGINID = '管理员'")), QStringLiteral("2"));
}

TEST_F(CostPanel, ACostIsWrittenByTheRowsKeyAloneOverAChangeMadeMeanwhile)
{
    // The panel loaded 100 before this. An update that also compared the old cost would find no
    // row, so the 120 arriving over the 55 shows that the key alone selects it.
    exec(QStringLiteral("UPDATE spkc SET cbdj = 55 WHERE ckdm = '01'"));
    typeCost("01", "120");
    press("b_1");
    EXPECT_EQ(ui.dialogs.messageTexts().last(), QStringLiteral("数据已保存成功!"));
    EXPECT_EQ(costs(), QStringLiteral("01=120,02=90,09=80"));
}

TEST_F(CostPanel, ARefusedChangeRollsBackIsToldAndIsWrittenByTheNextSave)
{
    exec(QStringLiteral("CREATE TRIGGER refuse_cost BEFORE UPDATE OF cbdj ON spkc BEGIN"
                        " SELECT RAISE(ABORT, 'no cost changes'); END"));
    // A negative cost is accepted by the panel; it is the trigger that stops it here.
    typeCost("01", "-3");
    press("b_1");
    EXPECT_EQ(ui.dialogs.messageTexts().last(), QStringLiteral("数据保存失败!"));
    EXPECT_EQ(costs(), QStringLiteral("01=100,02=90,09=80"));
    // The failure is logged with the database's reason; the rolled-back cost is not written.
    EXPECT_TRUE(logged().startsWith(QStringLiteral("成本信息维护失败:"))) << logged().toStdString();
    EXPECT_TRUE(logged().contains(QStringLiteral("no cost changes"))) << logged().toStdString();
    exec(QStringLiteral("DROP TRIGGER refuse_cost"));
    // The failed save keeps the row marked as changed, so pressing again writes -3 without new
    // typing.
    press("b_1");
    EXPECT_EQ(costs(), QStringLiteral("01=-3,02=90,09=80"));
}

// A cost typed into the panel and 保存 pressed with the mouse, the write refused by the
// database: the refusal in the list's words, then "数据保存失败!", and the failure logged
// once that box is closed.
TEST_F(CostPanel, APressedSaveTellsTheRefusalBeforeTheFailureAndLogsAfterTheBox)
{
    exec(QStringLiteral("CREATE TRIGGER refuse_cost BEFORE UPDATE OF cbdj ON spkc BEGIN"
                        " SELECT RAISE(ABORT, '成本已锁定'); END"));
    rt::list::ListStore& rows = *stock().dw_3->store();
    int row = 1;
    // Stops at the row of warehouse 01, or at the last row if none matches.
    while (row < rows.rowCount() && rows.item(row, u"ckdm").toString() != u"01")
        ++row;
    // SetUp switched automatic acknowledgement on; it is switched off so that the boxes reach the
    // callback, which records them in order.
    ui.dialogs.acknowledgeOkMessages(false);
    QStringList said;
    ui.dialogs.answerWith([&](const rt::DialogRequest& asked) {
        // Taking the log at this moment shows whether the failure was written before or after the
        // box was closed.
        said << asked.title + u'|' + asked.text + u'|' + logged();
        return rt::DialogReply{1, {}};
    });
    ::test::typeIntoCell(*stock().dw_3, row, u"cbdj", QStringLiteral("120"));
    ::test::pressButton(stock().b_1);
    EXPECT_EQ(said, (QStringList{QStringLiteral("数据库错误|成本已锁定|"), QStringLiteral("请注意:|数据保存失败!|")}));
    EXPECT_EQ(logged(), QStringLiteral("成本信息维护失败:成本已锁定"));
    EXPECT_EQ(costs(), QStringLiteral("01=100,02=90,09=80"));
}

} // namespace
