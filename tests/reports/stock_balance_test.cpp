// The receipts, issues and balance report: per product the opening stock, the period's receipts
// and issues and the closing stock with their amounts; products without any quantity hidden;
// the buttons wait while it computes, a close stops it, a failed sum shows nothing.
#include "picture_checks.h"
#include "report_fixture.h"

#include "common/windows/register_common_windows.h"
#include "list/views/grid_view.h"
#include "list/views/view_layout.h"
#include "widgets/command_button.h"
#include "widgets/drop_down_list_box.h"

#include <QApplication>
#include <QFontMetrics>
#include <QHash>
#include <QHeaderView>
#include <QLabel>
#include <QTest>
#include <QTimer>

namespace {

class StockBalance : public test::ReportFixture {
protected:
    void SetUp() override
    {
        ReportFixture::SetUp();
        common::registerCommonWindows(rt::windowClasses());
        exec(QStringLiteral(
            "INSERT INTO ckxx (ckdm, ckmc) VALUES ('02', '门店');"
            "INSERT INTO spxx (spdm, spmc, orderno) VALUES ('C', '丙机', 'm1');"
            "UPDATE spxx SET yssj2 = 30 WHERE spdm = 'B';"
            "INSERT INTO qckc (spdm, ckdm, sl) VALUES ('A', '01', 10), ('B', '02', 4);"
            "INSERT INTO ywdj (djhm, rq, orderno, lx) VALUES ('XS0', '2014-03-01 00:00:00', 'k1', 2),"
            " ('JH1', '2014-04-08 00:00:00', 'm1', 1), ('XS1', '2014-04-09 00:00:00', 'k1', 2),"
            " ('BJ1', '2014-04-09 00:00:00', 'k1', 20);"
            "INSERT INTO ywdjmx (djhm, spdm, sl, yfje, ysje, lx, ckdm) VALUES ('XS0', 'A', 1, 0, 100, 2, '01'),"
            " ('JH1', 'A', 5, 250, 0, 1, '01'), ('XS1', 'A', 3, 0, 360, 2, '01'), ('BJ1', 'C', 1, 0, 99, 20, '01');"
            "UPDATE spkc SET cbdj = 50.1234 WHERE spdm = 'A';"));
    }

    static QString report(rt::Window& w)
    {
        QStringList shownRows;
        const rt::list::ListStore& store = rows(w);
        for (int row = 1; row <= store.rowCount(); ++row) {
            QStringList values;
            for (const char* name : {"spdm", "qcsl", "qcje", "bqrksl", "bqrkje", "bqcksl", "bqckje", "kcsl", "kcje"})
                values << store.item(row, QString::fromLatin1(name)).toString();
            shownRows << values.join(u' ');
        }
        return shownRows.join(u'|');
    }
};

TEST_F(StockBalance, OpensEmptyOnTheLastWeekAndShowsTheProductsWithQuantities)
{
    rt::Window& w = open(QStringLiteral("w_sfcbb"));
    EXPECT_EQ(w.title(), QStringLiteral("收发存报表"));
    EXPECT_EQ(dates(w), QStringLiteral("2014-04-04 2014-04-11"));
    EXPECT_EQ(rows(w).rowCount(), 0);
    // The heading is written by a retrieval, with the period retrieved.
    EXPECT_NE(describe(w, "t_1.text"), QStringLiteral("海湾通讯[收发存报表(2014-04-04--2014-04-11)]"));
    click(w, "cb_1");
    // B has no stock row in its warehouse: valued at its purchase price.
    EXPECT_EQ(report(w), QStringLiteral("A 9.000 451.08 5.000 250.00 3.000 360.00 11.000 551.32|"
                                        "B 4.000 120.00 0.000  0.000  4.000 120.00"));
    EXPECT_EQ(evaluated(w, "compute_1") + u' ' + evaluated(w, "compute_8"), QStringLiteral("13.000 671.32"));
    EXPECT_EQ(describe(w, "t_1.text"), QStringLiteral("海湾通讯[收发存报表(2014-04-04--2014-04-11)]"));
}

// The product's four headings stand on the second of the two heading lines, level with 数量
// and 金额 under the heading of their figures, the first line above them left empty.
TEST_F(StockBalance, TheProductHeadingsStandOnTheSecondLine)
{
    rt::Window& w = open(QStringLiteral("w_sfcbb"));
    QApplication::processEvents();
    rt::list::ListControl& report = list(w);
    QHeaderView& headings = *report.gridView()->horizontalHeader();
    ASSERT_TRUE(headings.isVisible());
    for (const char* name : {"spdm", "spmc", "xh", "gg"}) {
        const test::HeadingInk ink = test::headingInk(headings, report.viewLayout()->cellIndex(QString::fromLatin1(name)));
        EXPECT_EQ(ink.upper, 0) << name;
        EXPECT_GT(ink.lower, 0) << name;
    }
    const test::HeadingInk figures = test::headingInk(headings, report.viewLayout()->cellIndex(u"qcsl"));
    EXPECT_GT(figures.upper, 0);
    EXPECT_GT(figures.lower, 0);
}

// The header's page counter shows on the screen as in the print: at the header's left edge,
// above the headings.
TEST_F(StockBalance, ThePageCounterShowsAtTheHeadersLeftEdge)
{
    rt::Window& w = open(QStringLiteral("w_sfcbb"));
    click(w, "cb_1");
    QApplication::processEvents();
    rt::list::ListControl& report = list(w);
    const QRect counter = report.objectRect(0, u"page_1");
    ASSERT_FALSE(counter.isEmpty());
    const auto* shown = report.findChild<QLabel*>(QStringLiteral("page_1"));
    ASSERT_NE(shown, nullptr);
    EXPECT_TRUE(shown->isVisible());
    EXPECT_EQ(shown->text(), QStringLiteral("Page 1 of 1"));
    const QHeaderView& headings = *report.gridView()->horizontalHeader();
    EXPECT_LE(counter.bottom(), headings.mapTo(&report, QPoint(0, 0)).y());
    EXPECT_LT(counter.left(), report.objectRect(0, u"t_1").left());
    EXPECT_LT(counter.left(), report.width() / 20);
}

// Every control of the window stands inside it, 退出 at the right end too.
TEST_F(StockBalance, TheControlsStandInsideTheWindow)
{
    rt::Window& w = open(QStringLiteral("w_sfcbb"));
    const QRect inside = w.clientArea()->rect();
    for (const char* name : {"gb_1", "em_1", "em_2", "cb_1", "cb_2", "cb_3", "ddlb_1", "cb_5", "sle_1", "cb_4", "dw_1"}) {
        const QWidget* control = w.control<QWidget>(QString::fromLatin1(name));
        ASSERT_NE(control, nullptr) << name;
        EXPECT_TRUE(inside.contains(control->geometry())) << name;
    }
}

// Tab walks the design's numbers: 20 (the dates and 检索), 30 (打印, 退出), 40 (the boxes with
// their pickers, the report), controls of one number in reading order, row by row and left to
// right; the window opens on the first of them and Tab comes round to it.
TEST_F(StockBalance, TabFollowsTheNumbersAndTheReadingOrder)
{
    rt::Window& w = open(QStringLiteral("w_sfcbb"));
    QWidget* frame = w.widget()->window();
    frame->show();
    QApplication::setActiveWindow(frame);
    ASSERT_TRUE(QTest::qWaitForWindowActive(frame));
    const QStringList names{QStringLiteral("em_1"),   QStringLiteral("em_2"), QStringLiteral("cb_1"),
                            QStringLiteral("cb_2"),   QStringLiteral("cb_3"), QStringLiteral("ddlb_1"),
                            QStringLiteral("cb_5"),   QStringLiteral("sle_1"), QStringLiteral("cb_4"),
                            QStringLiteral("dw_1")};
    const auto focused = [&] {
        QWidget* focus = QApplication::focusWidget();
        for (const QString& name : names) {
            QWidget* control = w.control(name);
            if (control && focus && (control == focus || control->isAncestorOf(focus)))
                return name;
        }
        return QStringLiteral("?");
    };
    QStringList walked{focused()};
    for (int step = 0; step < 10; ++step) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        walked << focused();
    }
    EXPECT_EQ(walked.join(u' '), QStringLiteral("em_1 em_2 cb_1 cb_2 cb_3 ddlb_1 cb_5 sle_1 cb_4 dw_1 em_1"));
}

TEST_F(StockBalance, AStartAfterTheEndMovesNothing)
{
    rt::Window& w = open(QStringLiteral("w_sfcbb"));
    setDates(w, "2014-04-11", "2014-04-04");
    click(w, "cb_1");
    EXPECT_EQ(report(w).section(u'|', 0, 0), QStringLiteral("A 11.000 551.32 0.000  0.000  11.000 551.32"));
}

// The buttons wait while the products are summed; a close asked meanwhile stops the run and
// closes the window without a message.
TEST_F(StockBalance, AClosedWindowEndsTheRun)
{
    rt::Window& w = open(QStringLiteral("w_sfcbb"));
    bool waited = false;
    QTimer::singleShot(0, [&] {
        waited = !w.control<rt::widgets::CommandButton>(QStringLiteral("cb_1"))->isEnabled()
                 && !w.control<rt::widgets::CommandButton>(QStringLiteral("cb_2"))->isEnabled();
        rt::close(&w);
    });
    click(w, "cb_1");
    EXPECT_TRUE(waited);
    EXPECT_EQ(rt::findWindow(QStringLiteral("w_sfcbb")), nullptr);
    EXPECT_TRUE(ui.dialogs.requests().empty());
}

// On a large database the totals outgrow their cells: each still shows whole in the 合计 row,
// in a smaller size of its font inside its own cell, clear of the total beside it.
TEST_F(StockBalance, TotalsWiderThanTheirCellsShowWholeInTheirOwnCells)
{
    exec(QStringLiteral("INSERT INTO ywdj (djhm, rq, orderno, lx) VALUES ('JH2', '2014-04-09 00:00:00', 'm1', 1);"
                        "INSERT INTO ywdjmx (djhm, spdm, sl, yfje, ysje, lx, ckdm) VALUES"
                        " ('JH2', 'B', 567849754, 5678497544262.76, 0, 1, '02')"));
    rt::Window& w = open(QStringLiteral("w_sfcbb"));
    click(w, "cb_1");
    ASSERT_EQ(evaluated(w, "compute_4"), QStringLiteral("5678497544512.76"));
    QApplication::processEvents();
    QWidget* shown = list(w).presenterWidget();
    const QFont designed = shown->findChild<QLabel*>(QStringLiteral("compute_2"))->font();
    std::vector<QRect> cells;
    for (const char* name : {"compute_3", "compute_4", "compute_5", "compute_6"}) {
        const QLabel* total = shown->findChild<QLabel*>(QString::fromLatin1(name));
        ASSERT_NE(total, nullptr) << name;
        EXPECT_LE(QFontMetrics(total->font()).horizontalAdvance(total->text()), total->contentsRect().width())
            << name << " " << total->text().toStdString();
        cells.push_back(total->geometry());
    }
    const QLabel* wide = shown->findChild<QLabel*>(QStringLiteral("compute_4"));
    EXPECT_EQ(wide->text(), QStringLiteral("5678497544512.76"));
    EXPECT_LT(wide->font().pointSizeF(), designed.pointSizeF());
    for (size_t i = 1; i < cells.size(); ++i)
        EXPECT_FALSE(cells[i].intersects(cells[i - 1])) << i;
}

// Each line kind by its class: receipts and issues count before the period into the opening
// and within it into their own column with the documents' amounts, the returns lowering their
// column; kinds of neither class change no figure, so their product shows no row. One product
// per kind: a line of 1 (amount 10) before the period and one of 2 (amount 20) within it.
TEST_F(StockBalance, EachLineKindCountsByItsClass)
{
    struct Case {
        int kind;
        const char* figures;   // qcsl bqrksl bqrkje bqcksl bqckje kcsl
    };
    const Case cases[] = {
        {1, "1.000 2.000 20.00 0.000  3.000"},   {3, "1.000 2.000 20.00 0.000  3.000"},
        {5, "1.000 2.000 20.00 0.000  3.000"},   {11, "1.000 2.000 20.00 0.000  3.000"},
        {31, "1.000 2.000 20.00 0.000  3.000"},  {33, "1.000 2.000 20.00 0.000  3.000"},
        {111, "1.000 2.000 20.00 0.000  3.000"}, {42, "-1.000 -2.000 -20.00 0.000  -3.000"},
        {2, "-1.000 0.000  2.000 20.00 -3.000"}, {4, "-1.000 0.000  2.000 20.00 -3.000"},
        {6, "-1.000 0.000  2.000 20.00 -3.000"}, {32, "-1.000 0.000  2.000 20.00 -3.000"},
        {34, "-1.000 0.000  2.000 20.00 -3.000"}, {44, "-1.000 0.000  2.000 20.00 -3.000"},
        {48, "-1.000 0.000  2.000 20.00 -3.000"}, {41, "1.000 0.000  -2.000 -20.00 3.000"},
        {20, nullptr}, {43, nullptr}, {45, nullptr}, {46, nullptr}, {47, nullptr}, {444, nullptr},
    };
    exec(QStringLiteral("DELETE FROM ywdjmx; DELETE FROM ywdj; DELETE FROM qckc;"));
    for (const Case& c : cases) {
        const QByteArray code = "K" + QByteArray::number(c.kind);
        exec(QStringLiteral("INSERT INTO spxx (spdm, spmc, orderno) VALUES ('%1', '%1', 'm1');")
                 .arg(QString::fromLatin1(code)));
        document(("B" + code).constData(), "2014-03-01", "k1", c.kind, {QString::fromLatin1(code + ":1:10")});
        document(("P" + code).constData(), "2014-04-08", "k1", c.kind, {QString::fromLatin1(code + ":2:20")});
    }
    rt::Window& w = open(QStringLiteral("w_sfcbb"));
    click(w, "cb_1");
    QHash<QString, QString> shown;
    const rt::list::ListStore& store = rows(w);
    for (int row = 1; row <= store.rowCount(); ++row) {
        QStringList values;
        for (const char* name : {"qcsl", "bqrksl", "bqrkje", "bqcksl", "bqckje", "kcsl"})
            values << store.item(row, QString::fromLatin1(name)).toString();
        shown.insert(store.item(row, u"spdm").toString(), values.join(u' '));
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        const QString code = u'K' + QString::number(c.kind);
        if (c.figures)
            EXPECT_EQ(shown.value(code).toStdString(), c.figures);
        else
            EXPECT_FALSE(shown.contains(code)) << shown.value(code).toStdString();
    }
}

// The warehouse box keeps the warehouses whose name contains it, for the opening records and
// the unit cost alike: the highest cost among them values the stock, and where they hold none
// the purchase price does.
TEST_F(StockBalance, TheWarehouseBoxChoosesTheOpeningAndTheUnitCost)
{
    exec(QStringLiteral("DELETE FROM ywdjmx; DELETE FROM ywdj; DELETE FROM qckc;"
                        "INSERT INTO ckxx (ckdm, ckmc) VALUES ('03', '门店二');"
                        "INSERT INTO spxx (spdm, spmc, orderno, yssj2) VALUES ('W', '丁机', 'm1', 30);"
                        "INSERT INTO qckc (spdm, ckdm, sl) VALUES ('W', '01', 1), ('W', '02', 2), ('W', '03', 4);"
                        "DELETE FROM spkc WHERE spdm = 'W';"
                        "INSERT INTO spkc (ckdm, spdm, sl, cbdj) VALUES ('01', 'W', 0, 5), ('02', 'W', 0, 8), ('03', 'W', 0, 0);"));
    const QString mainWarehouse = column(QStringLiteral("SELECT ckmc AS v FROM ckxx WHERE ckdm = '01'"));
    const std::pair<QString, const char*> cases[] = {
        {QString(), "W 7.000 56.00"},
        {QStringLiteral("门店"), "W 6.000 48.00"},
        {QStringLiteral("门店二"), "W 4.000 120.00"},
        {mainWarehouse, "W 1.000 5.00"},
    };
    rt::Window& w = open(QStringLiteral("w_sfcbb"));
    for (const auto& [box, expected] : cases) {
        SCOPED_TRACE(box.toStdString());
        w.control<rt::widgets::DropDownListBox>(QStringLiteral("ddlb_1"))->setText(box);
        click(w, "cb_1");
        EXPECT_EQ(report(w).section(u' ', 0, 2).toStdString(), expected);
    }
}

TEST_F(StockBalance, AFailedSumShowsNoRows)
{
    rt::Window& w = open(QStringLiteral("w_sfcbb"));
    exec(QStringLiteral("DROP VIEW v_cx_ywdj; DROP VIEW v_ywdj;"));
    ui.dialogs.answer(1);
    click(w, "cb_1");
    EXPECT_EQ(rows(w).rowCount(), 0);
    ASSERT_EQ(ui.dialogs.messages().size(), 1u);
    EXPECT_TRUE(ui.dialogs.messages()[0].text.startsWith(QStringLiteral("数据汇总失败!")));
}

} // namespace
