// The sales profit: the lines of the period with their profit, narrowed by category and
// warehouse; the edited cost saved to its line for an operator with the modify right, a save
// the database refuses rolled back with the edits kept for another try.
#include "report_fixture.h"
#include "list_presses.h"
#include "operator_input.h"

#include "widgets/drop_down_list_box.h"

#include <QApplication>
#include <QHeaderView>
#include <QScrollBar>
#include <QTableView>
#include <QTest>

namespace {

class SalesProfit : public test::ReportFixture {
protected:
    void SetUp() override
    {
        ReportFixture::SetUp();
        common::globals().uxgqx = QStringLiteral("1");
        common::globals().uname = QStringLiteral("管理员");
        exec(QStringLiteral(
            "INSERT INTO spdl (lbdm, lbmc) VALUES ('01', '手机'), ('02', '配件');"
            "INSERT INTO spxx (spdm, spmc, orderno, spdl) VALUES ('C', '丙件', 'm1', '02');"
            "INSERT INTO ckxx (ckdm, ckmc) VALUES ('02', '门店');"
            "INSERT INTO ywdj (djhm, rq, orderno, lx) VALUES ('XS1', '2014-04-10 00:00:00', 'k1', 2),"
            " ('XS2', '2014-04-11 00:00:00', 'k2', 2);"
            "INSERT INTO ywdjmx (djhm, spdm, sl, zkdj, cbdj, qtje, ysje, lx, ckdm) VALUES"
            " ('XS1', 'A', 2, 100, 90, 5, 200, 2, '01'), ('XS1', 'C', 1, 20, 10, 0, 20, 2, '02'),"
            " ('XS2', 'B', 1, 300, 200, 0, 300, 2, '02');"));
    }
    void TearDown() override
    {
        common::globals().uxgqx = QStringLiteral("0");
        ReportFixture::TearDown();
    }

    static int rowOf(rt::Window& w, const char* product)
    {
        for (int row = 1; row <= rows(w).rowCount(); ++row)
            if (rows(w).item(row, u"spdm").toString() == QString::fromLatin1(product))
                return row;
        return 0;
    }
    static QString storedCosts() { return column(QStringLiteral("SELECT cbdj AS v FROM ywdjmx ORDER BY id")); }
    static QString narrowed(rt::Window& w, const QString& category, const QString& warehouse)
    {
        w.control<rt::widgets::DropDownListBox>(QStringLiteral("ddlb_1"))->setText(category);
        w.control<rt::widgets::DropDownListBox>(QStringLiteral("ddlb_2"))->setText(warehouse);
        click(w, "cb_1");
        return shown(w, "spdm") + u' ' + evaluated(w, "compute_2");
    }
};

TEST_F(SalesProfit, ASavedCostIsTheLinesAndItsProfitFollows)
{
    rt::Window& w = open(QStringLiteral("w_xslr"));
    EXPECT_EQ(w.title(), QStringLiteral("销售利润报表"));
    ui.dialogs.answer(1);
    ASSERT_EQ(list(w).setText(rowOf(w, "A"), u"cbdj", QStringLiteral("80")), 1);
    click(w, "cb_4");
    ASSERT_EQ(ui.dialogs.messages().size(), 1u);
    EXPECT_EQ(ui.dialogs.messages()[0].title + ui.dialogs.messages()[0].text, QStringLiteral("请注意:数据已保存成功!"));
    EXPECT_TRUE(logged().endsWith(QStringLiteral("成本信息维护成功"))) << logged().toStdString();
    EXPECT_EQ(storedCosts(), QStringLiteral("80,10,200"));
    EXPECT_EQ(QString::fromStdString(rows(w).item(rowOf(w, "A"), u"lr").toDecimal().toString(2)), QStringLiteral("45.00"));
}

TEST_F(SalesProfit, WithoutTheModifyRightNothingIsWritten)
{
    for (const QString& right : {QStringLiteral("0"), QString()}) {
        common::globals().uxgqx = right;
        rt::Window& w = open(QStringLiteral("w_xslr"));
        ASSERT_EQ(list(w).setText(rowOf(w, "A"), u"cbdj", QStringLiteral("80")), 1);
        ui.dialogs.answer(1);
        click(w, "cb_4");
        EXPECT_EQ(ui.dialogs.messages().back().text, QStringLiteral("你不具备修改数据权限"));
        EXPECT_EQ(storedCosts(), QStringLiteral("90,10,200"));
        rt::close(&w);
    }
}

TEST_F(SalesProfit, ARefusedSaveKeepsTheEditForTheNextSave)
{
    exec(QStringLiteral("CREATE TRIGGER refuse_cost BEFORE UPDATE OF cbdj ON ywdjmx BEGIN"
                        " SELECT RAISE(ABORT, 'cost locked'); END;"));
    rt::Window& w = open(QStringLiteral("w_xslr"));
    ASSERT_EQ(list(w).setText(rowOf(w, "A"), u"cbdj", QStringLiteral("80")), 1);
    ui.dialogs.answer(1).answer(1);   // the refusal, then the failure
    click(w, "cb_4");
    EXPECT_EQ(ui.dialogs.messages().back().text, QStringLiteral("数据保存失败!"));
    EXPECT_EQ(ui.dialogs.messages().back().icon, rt::MessageIcon::Information);
    EXPECT_TRUE(logged().contains(QStringLiteral("cost locked"))) << logged().toStdString();
    EXPECT_EQ(storedCosts(), QStringLiteral("90,10,200"));
    EXPECT_EQ(rows(w).item(rowOf(w, "A"), u"cbdj").toString(), QStringLiteral("80.00"));

    exec(QStringLiteral("DROP TRIGGER refuse_cost"));
    ui.dialogs.answer(1);
    click(w, "cb_4");
    EXPECT_EQ(ui.dialogs.messages().back().text, QStringLiteral("数据已保存成功!"));
    EXPECT_EQ(storedCosts(), QStringLiteral("80,10,200"));
}

// A cost typed into its cell and 保存 pressed at once: what the save tells, in order, each box
// with the log as it stood while the box was up; then the log and the costs stored. A value the
// cell refuses is told and stops the save; pressed again, the cell gives it back and the save
// goes on. A write the database refuses is told in the list's words before the save's failure.
TEST_F(SalesProfit, ATypedCostSavedWithTheButtonTellsInOrderAndLogsAfter)
{
    struct Case {
        const char* typed;
        const char* refusal;   // a trigger's refusal of the write, or none
        QStringList said;
        const char* log;
        const char* stored;
    };
    const Case cases[] = {
        {"80", nullptr, {QStringLiteral("请注意:|数据已保存成功!|")}, "成本信息维护成功", "80,10,200"},
        {"8x", nullptr,
         {QStringLiteral("输入错误|“8x”不是“成本单价”的有效值。|"), QStringLiteral("请注意:|数据已保存成功!|")},
         "成本信息维护成功", "90,10,200"},
        {"70", "cost locked",
         {QStringLiteral("数据库错误|cost locked|"), QStringLiteral("请注意:|数据保存失败!|")}, "成本信息维护失败:cost locked",
         "90,10,200"},
    };
    for (const Case& c : cases) {
        if (c.refusal)
            exec(QStringLiteral("CREATE TRIGGER refuse_cost BEFORE UPDATE OF cbdj ON ywdjmx BEGIN"
                                " SELECT RAISE(ABORT, '%1'); END;").arg(QString::fromLatin1(c.refusal)));
        rt::Window& w = open(QStringLiteral("w_xslr"));
        QStringList said;
        ui.dialogs.answerWith([&](const rt::DialogRequest& asked) {
            said << asked.title + u'|' + asked.text + u'|' + logged();
            return rt::DialogReply{1, {}};
        });
        ::test::typeIntoCell(list(w), rowOf(w, "A"), u"cbdj", QString::fromLatin1(c.typed));
        ::test::pressButton(w.control(QStringLiteral("cb_4")));
        // Stopped by the refusal: the second press goes on.
        if (said.size() == 1 && said.first().startsWith(QStringLiteral("输入错误")))
            ::test::pressButton(w.control(QStringLiteral("cb_4")));
        EXPECT_EQ(said, c.said) << c.typed << ": " << said.join(u'\n').toStdString();
        EXPECT_EQ(logged(), QString::fromUtf8(c.log)) << c.typed;
        EXPECT_EQ(storedCosts(), QString::fromLatin1(c.stored)) << c.typed;
        rt::close(&w);
        exec(QStringLiteral("DELETE FROM LOG; DROP TRIGGER IF EXISTS refuse_cost; UPDATE ywdjmx SET cbdj = 90 WHERE spdm = 'A'"));
    }
}

// A click on a heading leaves the cursor in the cost being typed, on its line: the keys typed
// next go on into that cost.
TEST_F(SalesProfit, AHeadingClickLeavesTheCursorInTheCostBeingTyped)
{
    rt::Window& w = open(QStringLiteral("w_xslr"));
    ASSERT_GT(rowOf(w, "B"), 1);
    ::test::typeIntoCell(list(w), rowOf(w, "B"), u"cbdj", QStringLiteral("5"));
    ::test::clickObject(list(w), 0, "cbdj_t");
    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr);
    EXPECT_TRUE(list(w).isAncestorOf(focus));
    QTest::keyClick(focus, Qt::Key_7);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(rows(w).item(rowOf(w, "B"), u"cbdj").toString(), QStringLiteral("57.00"));
    EXPECT_EQ(rows(w).item(rowOf(w, "A"), u"cbdj").toString(), QStringLiteral("90.00"));
}

// Each box restricts alone and with the other, the sums follow; a typed text is trimmed and a
// quote in it is a character of the value.
TEST_F(SalesProfit, TheBoxesNarrowTheRowsAndTheSums)
{
    rt::Window& w = open(QStringLiteral("w_xslr"));
    EXPECT_EQ(narrowed(w, QString(), QString()), QStringLiteral("A,C,B 520.00"));
    EXPECT_EQ(narrowed(w, QStringLiteral("手机"), QString()), QStringLiteral("A,B 500.00"));
    EXPECT_EQ(narrowed(w, QString(), QStringLiteral("门店")), QStringLiteral("C,B 320.00"));
    EXPECT_EQ(narrowed(w, QStringLiteral(" 手机 "), QStringLiteral("门店")), QStringLiteral("B 300.00"));
    EXPECT_EQ(narrowed(w, QStringLiteral("手机' or '1'='1"), QString()), QStringLiteral(" "));
    EXPECT_TRUE(ui.dialogs.requests().empty());
}

// The cost, the cell the list opens on, stands in view at the window's opening size without
// scrolling the first column, 仓库, out of sight: the grid brings its current cell into view
// with the size it shows at, not with the size it had before.
TEST_F(SalesProfit, OpensOnTheCostWithTheWarehouseColumnWhole)
{
    rt::Window& w = open(QStringLiteral("w_xslr"));
    w.widget()->window()->show();
    QApplication::processEvents();
    auto* view = list(w).presenterWidget()->findChild<QTableView*>();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->horizontalScrollBar()->value(), 0);
    const QHeaderView* headings = view->horizontalHeader();
    EXPECT_EQ(view->model()->headerData(headings->logicalIndexAt(1), Qt::Horizontal).toString(), QStringLiteral("仓库"));
    EXPECT_EQ(headings->sectionViewportPosition(headings->logicalIndexAt(1)), 0);
    const QRect cost = list(w).objectRect(list(w).getRow(), u"cbdj");
    EXPECT_TRUE(QRect(view->viewport()->mapTo(&list(w), QPoint(0, 0)), view->viewport()->size()).contains(cost));
}

} // namespace
