// The filtered stock ledger: the lines of one product in a period with the stock after each,
// from the opening quantity; the warehouse box; the views by line kind; the messages; a
// failed sum. The ledger rows and balances are also built without the window.
#include "report_fixture.h"
#include "list_presses.h"
#include "operator_input.h"
#include "database_file_clients.h"
#include "preview_prints.h"
#include "list/views/list_control.h"

#include "reports/ledger/stock_ledger.h"

#include "common/preview/preview_window.h"
#include "common/windows/register_common_windows.h"
#include "pickers/warehouses/register_warehouse_picker.h"

#include "list/report/list_preview_control.h"
#include "list/report/list_report.h"
#include "list/report/report_document.h"
#include "widgets/check_box.h"
#include "widgets/command_button.h"
#include "widgets/drop_down_list_box.h"
#include "widgets/line.h"
#include "widgets/single_line_edit.h"

#include <QApplication>
#include <QLabel>
#include <QPrinterInfo>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {

class StockLedger : public test::ReportFixture {
protected:
    void SetUp() override
    {
        ReportFixture::SetUp();
        common::globals().unyr = QDate(2014, 3, 31);
        common::registerCommonWindows(rt::windowClasses());
        pickers::registerWarehousePicker(rt::windowClasses());
        ui.dialogs.acknowledgeOkMessages();
        for (const char* view : {"w_ckdb_pl_v", "w_ysd_cktz_v", "w_xsd_v"}) {
            const QString name = QString::fromLatin1(view);
            rt::windowClasses().add(name, [name] { return std::make_unique<test::NumberedView>(openedViews(), name); });
        }
        openedViews().clear();
        exec(QStringLiteral("INSERT INTO ckxx (ckdm, ckmc) VALUES ('A1', 'A'), ('A2', 'AB');"
                            "INSERT INTO qckc (spdm, ckdm, sl) VALUES ('A', 'A1', 10), ('A', 'A2', 10);"));
    }
    void TearDown() override
    {
        common::globals().uckmc.clear();
        ReportFixture::TearDown();
    }

    static QStringList& openedViews()
    {
        static QStringList views;
        return views;
    }

    // A document of one line in warehouse `ckdm`.
    static void line(const char* djhm, const char* rq, int kind, const char* ckdm, const char* sl, const char* spdm = "A")
    {
        exec(QStringLiteral("INSERT OR IGNORE INTO ywdj (djhm, rq, orderno, lx) VALUES ('%1', '%2 10:00:00', 'k1', %3);"
                            "INSERT INTO ywdjmx (djhm, spdm, sl, lx, ckdm) VALUES ('%1', '%4', %5, %3, '%6');")
                 .arg(QString::fromLatin1(djhm), QString::fromLatin1(rq))
                 .arg(kind)
                 .arg(QString::fromLatin1(spdm), QString::fromLatin1(sl), QString::fromLatin1(ckdm)));
    }

    rt::Window& ledgerFor(const char* product, const char* warehouse = "")
    {
        rt::Window& w = open(QStringLiteral("w_sfcmx_v"));
        w.control<rt::widgets::SingleLineEdit>(QStringLiteral("sle_1"))->setText(QString::fromLatin1(product));
        w.control<rt::widgets::DropDownListBox>(QStringLiteral("ddlb_1"))->setText(QString::fromLatin1(warehouse));
        return w;
    }
    // "no rk ck kc" of every row.
    static QString ledgerRows(rt::Window& w)
    {
        QStringList shown;
        const rt::list::ListStore& store = rows(w, "dw_cx");
        for (int row = 1; row <= store.rowCount(); ++row)
            shown << QStringLiteral("%1 %2 %3 %4")
                         .arg(store.item(row, u"no").toString(), store.item(row, u"rk").toString(),
                              store.item(row, u"ck").toString(), store.item(row, u"kc").toString());
        return shown.join(u'|');
    }
};

TEST_F(StockLedger, OpensOnTheLastThirtyDaysOfTheWorkingDate)
{
    rt::Window& w = open(QStringLiteral("w_sfcmx_v"));
    EXPECT_EQ(w.title(), QStringLiteral("商品收,发,存细帐"));
    EXPECT_EQ(dates(w), QStringLiteral("2014-03-01 2014-03-31"));
    auto* warehouses = w.control<rt::widgets::DropDownListBox>(QStringLiteral("ddlb_1"));
    QStringList items;
    for (int i = 1; i <= warehouses->totalItems(); ++i)
        items << warehouses->itemText(i);
    EXPECT_EQ(items.join(u','), QStringLiteral(",A,AB,主仓库"));
    EXPECT_EQ(rows(w, "dw_cx").rowCount(), 0);
}

// A short diagonal stroke runs from beside "至" down below the start of the second date.
TEST_F(StockLedger, AStrokeStandsBesideTheWordBetweenTheDates)
{
    rt::Window& w = open(QStringLiteral("w_sfcmx_v"));
    auto* stroke = w.control<rt::widgets::Line>(QStringLiteral("ln_5"));
    ASSERT_NE(stroke, nullptr);
    EXPECT_EQ(stroke->beginUnits(), QPoint(896, 100));
    EXPECT_EQ(stroke->endUnits(), QPoint(1061, 244));
    EXPECT_FALSE(stroke->isHidden());
}

// The opening counts the return before the period; the rows of one day stand by their number
// as text, a transfer's two sides cancel, a quotation repeats the balance before it.
TEST_F(StockLedger, RowsRunFromTheOpeningQuantity)
{
    line("TH1", "2014-02-20", 41, "A1", "1");
    line("XS1", "2014-03-10", 2, "A1", "3");
    line("JH1", "2014-03-10", 1, "A1", "5");
    line("CKDB1", "2014-03-10", 4, "A1", "2");
    line("CKDB1", "2014-03-10", 3, "A2", "2");
    line("BJ1", "2014-03-12", 20, "A1", "7");
    line("XS9", "2014-03-10", 2, "A1", "1", "B");
    rt::Window& w = ledgerFor("A");
    click(w, "cb_3");
    // The opening is 10 + 10 in both warehouses and the return of 1: 21.
    EXPECT_EQ(ledgerRows(w), QStringLiteral("CKDB1  2.000 19.000|CKDB1 2.000  21.000|JH1 5.000  26.000|"
                                            "XS1  3.000 23.000|BJ1   23.000"));
    const rt::list::ListStore& ledger = rows(w, "dw_cx");
    EXPECT_EQ(ledger.evaluate(QStringLiteral("compute_2"), 1).toString() + u' '
                  + ledger.evaluate(QStringLiteral("compute_3"), 1).toString(),
              QStringLiteral("7.000 5.000"));
    // The rows arrive in one run: the totals under the grid read them all, once, before they
    // are next seen.
    QCoreApplication::processEvents();
    QStringList shown;
    for (const char* total : {"compute_2", "compute_3"})
        if (const auto* label = w.control<QWidget>(QStringLiteral("dw_cx"))->findChild<QLabel*>(QString::fromLatin1(total)))
            shown << label->text();
    EXPECT_EQ(shown.join(u' '), QStringLiteral("7 5"));
}

// The ledger is a plain grid, not a sortable list: a click on a heading leaves the rows in the
// order their running stock was computed in.
TEST_F(StockLedger, AHeadingClickKeepsTheRowsInTheOrderOfTheirStock)
{
    line("JH1", "2014-03-10", 1, "A1", "5");
    line("XS1", "2014-03-12", 2, "A1", "3");
    rt::Window& w = ledgerFor("A");
    click(w, "cb_3");
    const QString computed = ledgerRows(w);
    ASSERT_EQ(computed, QStringLiteral("JH1 5.000  25.000|XS1  3.000 22.000"));
    auto* ledger = w.control<rt::list::ListControl>(QStringLiteral("dw_cx"));
    for (const char* heading : {"kc_t", "no_t", "no_t"}) {
        ::test::clickObject(*ledger, 0, heading);
        QApplication::processEvents();
        EXPECT_EQ(ledgerRows(w).toStdString(), computed.toStdString()) << heading;
    }
}

// The print colours every data column of a row alike, the warehouse and the stock too: black
// for a receipt, dark red for an issue; no "至" stands between the two dates.
TEST_F(StockLedger, ThePrintColoursEveryColumnOfARowAsItsKind)
{
    line("JH1", "2014-03-05", 1, "A1", "5");
    line("XS1", "2014-03-06", 2, "A1", "2");
    rt::Window& w = ledgerFor("A");
    QTest::mouseClick(w.control<QWidget>(QStringLiteral("cb_3")), Qt::LeftButton);
    ASSERT_EQ(rows(w, "dw_cx").rowCount(), 2);
    QStringList colours;
    bool between = false;
    ui.modal.whenOpened(QStringLiteral("w_preview"), [&](rt::Window& shown) {
        const rt::list::ReportDocument& document = static_cast<common::PreviewWindow&>(shown).dw_pre->report()->document();
        for (const rt::list::ReportPrimitive& p : document.pages().front().primitives) {
            between = between || p.text == u"至";
            if (p.row >= 1 && QStringList{"no", "ckmc", "ylmc", "kc"}.contains(p.object))
                colours << QStringLiteral("%1 %2 %3").arg(p.row).arg(p.object).arg(p.textColor);
        }
        rt::close(&shown);
    });
    QTest::mouseClick(w.control<QWidget>(QStringLiteral("cb_4")), Qt::LeftButton);
    colours.sort();
    EXPECT_EQ(colours.join(u'|'), QStringLiteral("1 ckmc 0|1 kc 0|1 no 0|1 ylmc 0|2 ckmc 208|2 kc 208|2 no 208|2 ylmc 208"));
    EXPECT_FALSE(between);
}

// A warehouse name of twelve characters, longer than the ten the print's column declares,
// prints whole on paper: 检索, 打印 and the preview's 打印 into a file, read as a reader lays
// it out.
TEST_F(StockLedger, ALongWarehouseNamePrintsWholeOnPaper)
{
    if (!QPrinterInfo::availablePrinterNames().isEmpty())
        GTEST_SKIP() << "this machine has a printer";
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "pdftotext is not installed";
    const QString name = QStringLiteral("华南区域物流配送中心仓库");
    exec(QStringLiteral("UPDATE ckxx SET ckmc = '%1' WHERE ckdm = 'A1';").arg(name));
    line("JH1", "2014-03-05", 1, "A1", "5");
    rt::Window& w = ledgerFor("A");
    QTest::mouseClick(w.control<QWidget>(QStringLiteral("cb_3")), Qt::LeftButton);
    ASSERT_EQ(rows(w, "dw_cx").rowCount(), 1);
    QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("ledger.pdf"));
    ::test::printPreviewInto(ui, QStringLiteral("w_preview"), pdf);
    QTest::mouseClick(w.control<QWidget>(QStringLiteral("cb_4")), Qt::LeftButton);
    const std::vector<::test::PdfWord> words = ::test::pdfWords(pdf);
    ASSERT_FALSE(words.empty()) << pdf.toStdString();
    // The name's start finds the word however much of its end is cut.
    const std::optional<::test::PdfWord> printed = ::test::firstWord(words, 1, name.left(2));
    EXPECT_EQ(printed ? printed->text.toStdString() : std::string("(none)"), name.toStdString());
}

TEST_F(StockLedger, TheBoxNamesTheLinesWarehouseAndContainsTheOpenings)
{
    line("JH1", "2014-03-05", 1, "A1", "5");
    line("JH2", "2014-03-06", 1, "A2", "5");
    rt::Window& w = ledgerFor("A", "A");
    click(w, "cb_3");
    EXPECT_EQ(ledgerRows(w), QStringLiteral("JH1 5.000  25.000"));
}

TEST_F(StockLedger, MessagesForNoProductNoLinesAndNothingToView)
{
    rt::Window& w = ledgerFor("");
    click(w, "cb_3");
    rt::Window& other = ledgerFor("NONE");
    click(other, "cb_3");
    click(other, "cb_1");
    const auto messages = ui.dialogs.messages();
    ASSERT_EQ(messages.size(), 3u);
    EXPECT_EQ(messages[0].title + messages[0].text, QStringLiteral("提示请选择商品代码！"));
    EXPECT_EQ(messages[1].title + messages[1].text, QStringLiteral("提示无业务单据"));
    EXPECT_EQ(messages[2].title + messages[2].text, QStringLiteral("提示框无单据可查看!"));
    EXPECT_EQ(rows(w, "dw_cx").rowCount(), 0);
}

// 检索 pressed with a code typed: the message stands over the notice, which closes only once
// the message is answered; without a code the lines are read before the message comes.
TEST_F(StockLedger, APressedSearchTellsOverTheNoticeAndClosesItAfterwards)
{
    line("JH1", "2014-03-05", 1, "A1", "5");
    const std::pair<const char*, const char*> cases[] = {{"", "请选择商品代码！|notice|lines 1"},
                                                         {"NONE", "无业务单据|notice|lines 0"}};
    for (const auto& [code, expected] : cases) {
        rt::Window& ledger = ledgerFor("X");
        auto* box = ledger.control<rt::widgets::SingleLineEdit>(QStringLiteral("sle_1"));
        ledger.widget()->window()->show();
        box->setFocus();
        box->selectAll();
        QTest::keyClick(box, Qt::Key_Delete);
        QTest::keyClicks(box, QString::fromLatin1(code));
        ui.dialogs.acknowledgeOkMessages(false);
        QStringList said;
        ui.dialogs.answerWith([&](const rt::DialogRequest& asked) {
            said << asked.text + (rt::findWindow(QStringLiteral("w_message")) ? QStringLiteral("|notice") : QString())
                        + QStringLiteral("|lines %1").arg(rows(ledger, "dw_1").rowCount());
            return rt::DialogReply{1, {}};
        });
        ::test::pressButton(ledger.control(QStringLiteral("cb_3")));
        EXPECT_EQ(said, QStringList{QString::fromUtf8(expected)}) << code;
        EXPECT_EQ(rt::findWindow(QStringLiteral("w_message")), nullptr) << code;
        rt::close(&ledger);
    }
}

// A reading of the lines that the database refuses is told by the list; the ledger then holds
// no line, the rows of the reading before are gone, and "无业务单据" follows.
TEST_F(StockLedger, ARefusedReadingIsToldAndNoLinesFollow)
{
    line("JH1", "2014-03-05", 1, "A1", "5");
    rt::Window& w = ledgerFor("A");
    ::test::pressButton(w.control(QStringLiteral("cb_3")));
    ASSERT_EQ(rows(w, "dw_cx").rowCount(), 1);
    exec(QStringLiteral("ALTER TABLE ywdjmx RENAME TO ywdjmx_gone"));
    ::test::pressButton(w.control(QStringLiteral("cb_3")));
    const auto messages = ui.dialogs.messages();
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[0].title + u'|' + messages[0].text, QStringLiteral("数据库错误|数据库错误:SQLITE_ERROR"));
    EXPECT_EQ(messages[1].title + u'|' + messages[1].text, QStringLiteral("提示|无业务单据"));
    EXPECT_EQ(rows(w, "dw_1").rowCount(), 0);
    EXPECT_EQ(rows(w, "dw_cx").rowCount(), 0);
    EXPECT_EQ(rt::findWindow(QStringLiteral("w_message")), nullptr);
}

// 检索 pressed while another program holds the database: the reading is told in words of a
// search, not of a save, "无业务单据" follows, and the lines read before are gone.
TEST_F(StockLedger, ASearchWhileAnotherProgramHoldsTheDatabaseIsToldAsASearch)
{
    line("JH1", "2014-03-05", 1, "A1", "5");
    rt::Window& w = ledgerFor("A");
    ::test::pressButton(w.control(QStringLiteral("cb_3")));
    ASSERT_EQ(rows(w, "dw_cx").rowCount(), 1);
    ::test::OtherClient other(rt::sqlca().databasePath());
    ASSERT_EQ(other.run("BEGIN EXCLUSIVE"), 0);
    ::test::pressButton(w.control(QStringLiteral("cb_3")));
    QStringList told;
    for (const auto& message : ui.dialogs.messages())
        told << message.title + u'|' + message.text;
    EXPECT_EQ(told, (QStringList{QStringLiteral("数据库错误|数据库正被其他操作员使用,请稍后再试!"), QStringLiteral("提示|无业务单据")}));
    EXPECT_EQ(rows(w, "dw_cx").rowCount(), 0);
}

// A sum that fails shows its reason and no rows rather than balances without their opening.
TEST_F(StockLedger, AFailedSumShowsNoRows)
{
    line("JH1", "2014-03-05", 1, "A1", "5");
    rt::Window& w = ledgerFor("A");
    exec(QStringLiteral("ALTER TABLE qckc RENAME TO qckc_gone"));
    click(w, "cb_3");
    EXPECT_EQ(rows(w, "dw_cx").rowCount(), 0);
    ASSERT_EQ(ui.dialogs.messages().size(), 1u);
    EXPECT_EQ(ui.dialogs.messages()[0].text, QStringLiteral("库存计算失败!\n数据库操作失败,请与系统管理员联系!"));
}

TEST_F(StockLedger, TheWarehousePickerWritesTheNameUnlessCancelled)
{
    rt::Window& w = ledgerFor("A", "A");
    for (const char* answer : {"A2", "-1"}) {
        ui.modal.whenOpened(QStringLiteral("w_sel_ckxx"), [answer](rt::Window& picker) {
            rt::closeWithReturn(&picker, QString::fromLatin1(answer));
        });
        click(w, "cb_8");
        EXPECT_EQ(w.control<rt::widgets::DropDownListBox>(QStringLiteral("ddlb_1"))->text(), QStringLiteral("AB"));
    }
}

TEST_F(StockLedger, ACurrentWarehouseFixesTheBox)
{
    common::globals().uckmc = QStringLiteral("A");
    rt::Window& w = open(QStringLiteral("w_sfcmx_v"));
    EXPECT_EQ(w.control<rt::widgets::DropDownListBox>(QStringLiteral("ddlb_1"))->text(), QStringLiteral("A"));
    EXPECT_FALSE(w.control<rt::widgets::DropDownListBox>(QStringLiteral("ddlb_1"))->isEnabled());
    EXPECT_FALSE(w.control<rt::widgets::CommandButton>(QStringLiteral("cb_8"))->isEnabled());
}

TEST_F(StockLedger, ARowOpensTheViewOfItsKind)
{
    line("CKDB1", "2014-03-10", 4, "A1", "2");
    line("PD1", "2014-03-11", 6, "A1", "1");
    line("TH2", "2014-03-12", 41, "A1", "1");
    line("RK1", "2014-03-13", 11, "A1", "1");
    rt::Window& w = ledgerFor("A");
    click(w, "cb_3");
    rt::list::ListStore& ledger = rows(w, "dw_cx");
    // Double-clicked on the empty area below the rows: the document of the current row.
    for (int row = 1; row <= ledger.rowCount(); ++row) {
        ledger.setRow(row);
        ::test::doubleClickBelowRows(*w.control<rt::list::ListControl>(QStringLiteral("dw_cx")));
    }
    EXPECT_EQ(openedViews().join(u'|'), QStringLiteral("w_ckdb_pl_v CKDB1|w_ysd_cktz_v PD1"));
}

// A search leaves the last ledger row current, as the rows were scrolled to while they came:
// 单据查看 pressed at once opens its document, and a new search starts over from the new rows.
TEST_F(StockLedger, ASearchLeavesTheLastRowCurrentForTheDocumentView)
{
    line("CKDB1", "2014-03-05", 4, "A1", "5");
    line("PD1", "2014-03-10", 6, "A1", "3");
    rt::Window& w = ledgerFor("A");
    click(w, "cb_3");
    const rt::list::ListStore& ledger = rows(w, "dw_cx");
    ASSERT_EQ(ledger.rowCount(), 2);
    EXPECT_EQ(ledger.getRow(), 2);
    click(w, "cb_1");
    w.control<rt::widgets::EditMask>(QStringLiteral("em_2"))->setText(QStringLiteral("2014-03-06"));
    click(w, "cb_3");
    ASSERT_EQ(ledger.rowCount(), 1);
    EXPECT_EQ(ledger.getRow(), 1);
    click(w, "cb_1");
    EXPECT_EQ(openedViews().join(u'|'), QStringLiteral("w_ysd_cktz_v PD1|w_ckdb_pl_v CKDB1"));
}

// The kinds of the two ledgers, row by row: the quantity's column and the balance after it,
// from an opening of 0.
TEST_F(StockLedger, TheKindListsOfTheTwoLedgers)
{
    struct Case {
        int kind;
        const char* filtered;     // "rk ck kc"
        const char* oneProduct;
    };
    const Case cases[] = {{1, "2.000  2.000", "2.000  2.000"},    {41, "2.000  2.000", "2.000  2.000"},
                          {11, "2.000  2.000", "  0.000"},          {111, "2.000  2.000", "  0.000"},
                          {2, " 2.000 -2.000", " 2.000 -2.000"},    {42, " 2.000 -2.000", " 2.000 -2.000"},
                          {44, " 2.000 -2.000", "  0.000"},         {48, " 2.000 -2.000", "  0.000"},
                          {43, "  0.000", "  0.000"},               {20, "  0.000", "  0.000"}};
    for (const Case& c : cases) {
        exec(QStringLiteral("DELETE FROM ywdjmx; DELETE FROM ywdj; DELETE FROM qckc;"));
        line("D1", "2014-03-10", c.kind, "A1", "2");
        for (const auto& [kinds, expected] : {std::pair{&reports::ledger::LedgerKinds::filtered(), c.filtered},
                                              std::pair{&reports::ledger::LedgerKinds::oneProduct(), c.oneProduct}}) {
            auto lines = programStore("d_cx_ysd");
            auto ledger = programStore("d_sfcmx");
            ASSERT_GE(lines->retrieve(), 0);
            reports::ledger::insertRows(*lines, *ledger, *kinds);
            EXPECT_EQ(reports::ledger::computeBalances(rt::sqlca(), *ledger, *kinds, {QDate(2014, 3, 1), QString()}),
                      QString());
            ASSERT_EQ(ledger->rowCount(), 1);
            EXPECT_EQ(QStringLiteral("%1 %2 %3").arg(ledger->item(1, u"rk").toString(), ledger->item(1, u"ck").toString(),
                                                     ledger->item(1, u"kc").toString()),
                      QString::fromLatin1(expected))
                << "kind " << c.kind;
        }
    }
}

// Tab walks the shown controls by their tab order, ties in reading order (the dates before
// the ledger under them, 单据查看 before 打印 and 退出), and never stops on the labels or the
// hidden filters, lists and check box.
TEST_F(StockLedger, TabFollowsTheTabOrderAndSkipsTheHiddenControls)
{
    rt::Window& w = open(QStringLiteral("w_sfcmx_v"));
    QWidget* frame = w.widget()->window();
    frame->show();
    QApplication::setActiveWindow(frame);
    const QStringList names{QStringLiteral("dw_cx"), QStringLiteral("em_1"), QStringLiteral("em_2"), QStringLiteral("sle_1"),
                            QStringLiteral("cb_2"),  QStringLiteral("cb_3"), QStringLiteral("cb_4"), QStringLiteral("cb_5"),
                            QStringLiteral("cb_1"),  QStringLiteral("ddlb_1"), QStringLiteral("cb_8"), QStringLiteral("sle_2"),
                            QStringLiteral("sle_3"), QStringLiteral("cb_6"), QStringLiteral("cb_7"), QStringLiteral("cbx_1")};
    const auto focused = [&] {
        for (const QString& name : names) {
            QWidget* control = w.control(name);
            QWidget* focus = QApplication::focusWidget();
            if (control && focus && (control == focus || control->isAncestorOf(focus)))
                return name;
        }
        return QStringLiteral("?");
    };
    w.control(QStringLiteral("em_1"))->setFocus();
    QStringList walked;
    for (int step = 0; step < 10; ++step) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        walked << focused();
    }
    EXPECT_EQ(walked.join(u' '), QStringLiteral("em_2 dw_cx sle_1 cb_2 cb_3 cb_1 cb_4 cb_5 ddlb_1 cb_8"));
    for (const char* hidden : {"sle_2", "sle_3", "st_6", "cb_6", "cb_7", "cbx_1", "dw_1", "dw_2", "dw_3"})
        EXPECT_FALSE(w.control(QString::fromLatin1(hidden))->isVisible()) << hidden;
    auto* exact = w.control<rt::widgets::CheckBox>(QStringLiteral("cbx_1"));
    EXPECT_TRUE(exact->isChecked());
    EXPECT_FALSE(exact->isEnabled());
}

} // namespace
