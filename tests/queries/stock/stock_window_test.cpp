/*
 * Drives the stock window and its quantity-only variant as an operator would, over one fixed set
 * of stock rows. Search fields, category tree and maker picker only prepare conditions; cb_7
 * applies them to the rows already held in dw_1, and the totals and the print preview follow what
 * the filter leaves. Further tests cover the serial-number panel with its export and printing, the
 * tree's loading and pictures, and the layout of lists and panels. Pickers, previews and file
 * dialogs open during a click, so their answers are set beforehand.
 */
#include "console_fixture.h"
#include "list_presses.h"

#include "queries/stock/register_stock_queries.h"
#include "queries/stock/w_cx_cpkc.h"

#include "common/lists/uo_dwsort.h"
#include "common/preview/preview_window.h"

#include "db/sqlca.h"
#include "list/def/program_definitions.h"
#include "list/instance/list_instance.h"
#include "list/store/list_store.h"
#include "list/views/grid_view.h"
#include "list/views/list_control.h"
#include "ui/file_dialogs.h"
#include "ui/open_windows.h"
#include "ui/unit_geometry.h"
#include "ui/window_classes.h"
#include "ui/window_functions.h"
#include "widgets/command_button.h"
#include "widgets/drop_down_list_box.h"
#include "widgets/group_box.h"
#include "widgets/single_line_edit.h"
#include "widgets/static_text.h"

#include <QApplication>
#include <QFileInfo>
#include <QIcon>
#include <QPrinterInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

#include <functional>
#include <vector>

namespace {

using queries::StockWindow;
using queries::w_cx_cpkc;

// Stock rows written as the triggers would leave them: products P1 (手机/智能), P2 (手机/老人),
// P3 (配件, maker M2) in both warehouses, a row of quantity 0, a negative row and a product
// without its spxx row.
class StockWindows : public ConsoleFixture {
protected:
    // Registers the classes before any window is opened by name. The windows themselves are opened
    // by the tests, which may change data or need a fresh one.
    void SetUp() override
    {
        ConsoleFixture::SetUp();
        queries::registerStockQueries(rt::windowClasses());
        addProduct(QStringLiteral("P1"), QStringLiteral("甲机"), QStringLiteral("A1"), QStringLiteral("M1"), QStringLiteral("01"),
                   QStringLiteral("001"));
        addProduct(QStringLiteral("P2"), QStringLiteral("乙机"), QStringLiteral("B2"), QStringLiteral("M1"), QStringLiteral("01"),
                   QStringLiteral("002"));
        addProduct(QStringLiteral("P3"), QStringLiteral("Say \"hi\""), QStringLiteral("C3"), QStringLiteral("M2"),
                   QStringLiteral("02"));
        // The maker code zzsys shows up as itself in the list, unlike M1, which is shown as 华强.
        addProduct(QStringLiteral("P4"), QStringLiteral("系统"), QStringLiteral("D4"), QStringLiteral("zzsys"), QStringLiteral("02"));
        // Seven rows are stored, of which the list shows six: P3 in warehouse 02 has quantity 0.
        exec(QStringLiteral("INSERT INTO spkc (ckdm, spdm, sl, cbdj) VALUES ('01', 'P1', 2, 100), ('02', 'P1', 1, 90),"
                            " ('01', 'P2', 3, 50), ('01', 'P3', -2, 5), ('02', 'P3', 0, 7), ('01', 'GONE', 4, 1.5),"
                            " ('02', 'P4', 1, 1)"));
    }

    // The cast is unchecked, so W must be the class registered under the name, or a base of it.
    // The defaults belong together.
    template <class W = w_cx_cpkc>
    W& open(const char* name = "w_cx_cpkc")
    {
        return static_cast<W&>(openWindow(QString::fromLatin1(name)));
    }
    // Gives the column's values in row order joined by commas, so one comparison covers both which
    // rows are shown and their order.
    static QString shown(StockWindow& w, const char* column) { return ConsoleFixture::column(w, "dw_1", column); }
    // Evaluates an expression of the list at row 1. It is put between single quotes and must
    // therefore contain none itself.
    static QString total(StockWindow& w, const char* expression)
    {
        return w.dw_1->instance()->describe(QStringLiteral("evaluate('%1', 1)").arg(QString::fromLatin1(expression)));
    }
};

TEST_F(StockWindows, ListsTheRowsOfAQuantityOtherThanZeroWithWhatTheirProductsHave)
{
    w_cx_cpkc& window = open();
    // Warehouse 01 comes first, then 02, with product codes ascending in each, which is why P1
    // appears twice.
    EXPECT_EQ(shown(window, "spdm"), QStringLiteral("GONE,P1,P2,P3,P1,P4"));
    // Quantity times cost: 4 x 1.5 = 6, 2 x 100 = 200, 3 x 50 = 150, -2 x 5 = -10, 1 x 90 and 1 x
    // 1.
    EXPECT_EQ(shown(window, "je"), QStringLiteral("6.0000000,200.0000000,150.0000000,-10.0000000,90.0000000,1.0000000"));
    rt::list::ListStore& rows = *window.dw_1->store();
    // GONE has no product row, so its name is NULL, yet its stock is still listed and counted.
    EXPECT_TRUE(rows.item(1, u"spxx_spmc").isNull());
    EXPECT_EQ(rows.item(1, u"sl").toDecimal(), rt::Decimal(4));
    EXPECT_EQ(window.dw_1->instance()->describe(QStringLiteral("evaluate('lookupdisplay(spxx_orderno)', 6)")),
              QStringLiteral("zzsys"));
    EXPECT_EQ(window.dw_1->instance()->describe(QStringLiteral("evaluate('lookupdisplay(spxx_orderno)', 2)")),
              QStringLiteral("华强"));
    EXPECT_EQ(window.ddlb_1->itemText(1), QString());
    EXPECT_FALSE(window.tv_1->isVisible());
    EXPECT_FALSE(window.dw_2->isVisible());
    EXPECT_FALSE(window.cb_1->isVisible());
    // 4 + 2 + 3 - 2 + 1 + 1 = 9: the negative row lowers the total.
    EXPECT_EQ(total(window, "sum(sl for all)"), QStringLiteral("9.000"));
}

TEST_F(StockWindows, TheSearchFiltersTheRowsHeldByItsFourFields)
{
    using Fill = std::function<void(w_cx_cpkc&)>;
    struct Case {
        const char* name;
        Fill fill;
        const char* codes;
    };
    // Picks a category as the operator would: major is the place under the root, and minor the
    // place under that, or -1 to choose the major category itself.
    const auto tree = [](w_cx_cpkc& w, int major, int minor) {
        w.cb_8->click();
        QTreeWidgetItem* item = w.tv_1->topLevelItem(0)->child(major);
        if (minor >= 0) {
            // Minor categories are loaded on expanding, so child(minor) would find nothing before
            // this.
            item->setExpanded(true);
            item = item->child(minor);
        }
        emit w.tv_1->itemDoubleClicked(item, 0);
    };
    // A warehouse, category or name narrows the list, while an empty field or the word none sets
    // no condition. 门店 leaves P1 and P4 of warehouse 02. A category matches by containment, but a
    // name must be complete, so 甲 does not find 甲机. The maker is compared by its picked code, not
    // by the text, so a typed name without a pick finds no rows.
    const std::vector<Case> cases = {
        {"nothing", [](w_cx_cpkc&) {}, "GONE,P1,P2,P3,P1,P4"},
        {"a warehouse", [](w_cx_cpkc& w) { w.ddlb_1->setText(QStringLiteral("门店")); }, "P1,P4"},
        {"the empty warehouse entry", [](w_cx_cpkc& w) { w.ddlb_1->setText(QString()); }, "GONE,P1,P2,P3,P1,P4"},
        {"手机 typed is contained in the major category", [](w_cx_cpkc& w) { typeInto(w.sle_2, QStringLiteral("手机")); },
         "P1,P2,P1"},
        {"a minor category from the tree", [&](w_cx_cpkc& w) { tree(w, 0, 1); }, "P2"},
        {"a major category from the tree", [&](w_cx_cpkc& w) { tree(w, 0, -1); }, "P1,P2,P1"},
        {"a product name is the whole name", [](w_cx_cpkc& w) { typeInto(w.sle_1, QStringLiteral("甲")); }, ""},
        {"a double quote is a character of the name", [](w_cx_cpkc& w) { typeInto(w.sle_1, QStringLiteral("Say \"hi\"")); },
         "P3"},
        {"none adds nothing", [](w_cx_cpkc& w) { typeInto(w.sle_1, QStringLiteral("none")); }, "GONE,P1,P2,P3,P1,P4"},
        {"a maker typed without a pick compares the empty code",
         [](w_cx_cpkc& w) { typeInto(w.sle_3, QStringLiteral("华强")); }, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new window for each case keeps the fields and the picked maker of one case out of the
        // next.
        w_cx_cpkc& window = open();
        c.fill(window);
        window.cb_7->click();
        EXPECT_EQ(shown(window, "spdm"), QString::fromLatin1(c.codes));
        rt::close(&window);
    }
}

TEST_F(StockWindows, TheMakerComparesTheCodeOfTheLastPickAndTheTotalsFollowTheFilter)
{
    w_cx_cpkc& window = open();
    // The picker's answer is M1, the code; the field then shows the maker's name 华强, and the
    // window keeps the code separately.
    answerPicker(QStringLiteral("w_sel_khxx"), QStringLiteral("M1"));
    window.cb_9->click();
    EXPECT_EQ(window.sle_3->text(), QStringLiteral("华强"));
    // Overwriting the name does not touch the picked code, so the filter still finds the rows of
    // M1.
    typeInto(window.sle_3, QStringLiteral("anything"));
    window.cb_7->click();
    EXPECT_EQ(shown(window, "spdm"), QStringLiteral("P1,P2,P1"));
    // Totals cover the filtered rows: 2 + 3 + 1 = 6 instead of 9.
    EXPECT_EQ(total(window, "sum(sl for all)"), QStringLiteral("6.000"));
    // A picker that returns -1 has chosen nothing, and the earlier code must survive it.
    answerPicker(QStringLiteral("w_sel_khxx"), QStringLiteral("-1"));
    window.cb_9->click();
    EXPECT_EQ(window.makerCode(), QStringLiteral("M1"));

    // 查询[&F] shows every row again before the filter dialog opens.
    ui.modal.whenOpened(QStringLiteral("w_filter"), [](rt::Window& w) {
        // The filter above left 3 rows; 6 seen from inside the dialog's handler shows that it was
        // lifted before the dialog opened.
        EXPECT_EQ(static_cast<StockWindow*>(rt::findWindow(QStringLiteral("w_cx_cpkc")))->dw_1->store()->rowCount(), 6);
        rt::close(&w);
    });
    window.cb_5->click();
}

TEST_F(StockWindows, TheTreeLoadsAMajorCategoryOnceAndItsRootEmptiesTheField)
{
    w_cx_cpkc& window = open();
    QTreeWidgetItem* root = window.tv_1->topLevelItem(0);
    ASSERT_EQ(root->text(0), QStringLiteral("双击选择"));
    ASSERT_EQ(root->childCount(), 2);
    QTreeWidgetItem* phones = root->child(0);
    phones->setExpanded(true);
    phones->setExpanded(false);
    // Added after the first expansion, this category must not appear on the second one: the
    // children already loaded are kept.
    exec(QStringLiteral("INSERT INTO spxl (spdl, lbdm, lbmc) VALUES ('01', '003', '新增')"));
    phones->setExpanded(true);
    EXPECT_EQ(phones->childCount(), 2);
    root->child(1)->setExpanded(true);
    // A major category without minor ones simply stays empty when expanded.
    EXPECT_EQ(root->child(1)->childCount(), 0);

    typeInto(window.sle_2, QStringLiteral("typed"));
    window.cb_8->click();
    EXPECT_TRUE(window.tv_1->isVisible());
    // Opening the tree leaves the typed text alone; the field changes only with a double-click.
    EXPECT_EQ(window.sle_2->text(), QStringLiteral("typed"));
    emit window.tv_1->itemDoubleClicked(phones->child(0), 0);
    // A minor category is written as the major name followed directly by its own, 手机 + 智能.
    EXPECT_EQ(window.sle_2->text(), QStringLiteral("手机智能"));
    EXPECT_FALSE(window.tv_1->isVisible());
    window.cb_8->click();
    // The root stands for no category, so choosing it clears the field.
    emit window.tv_1->itemDoubleClicked(root, 0);
    EXPECT_EQ(window.sle_2->text(), QString());
    window.cb_8->click();
    // A second press of cb_8 closes the tree again without a choice.
    window.cb_8->click();
    EXPECT_FALSE(window.tv_1->isVisible());

    // The operator's double-click on the tree's empty part, below its items: no item chosen.
    typeInto(window.sle_2, QStringLiteral("typed"));
    window.cb_8->click();
    QWidget* items = window.tv_1->viewport();
    // Three pixels above the bottom edge, below the few items; the assertion after it makes sure
    // that no item lies there.
    const QPoint empty(items->width() / 2, items->height() - 3);
    ASSERT_EQ(window.tv_1->itemAt(empty), nullptr);
    QTest::mouseClick(items, Qt::LeftButton, {}, empty);
    QTest::mouseDClick(items, Qt::LeftButton, {}, empty);
    QApplication::processEvents();   // the double-click is told once it is delivered
    QTest::mouseRelease(items, Qt::LeftButton, {}, empty);
    // A double-click on no item acts like one on the root: the text is cleared and the tree
    // closes.
    EXPECT_EQ(window.sle_2->text(), QString());
    EXPECT_FALSE(window.tv_1->isVisible());
}

TEST_F(StockWindows, PrintHandsThePreviewTheRowsTheFilterLeavesUnderTheCompanysTitle)
{
    w_cx_cpkc& window = open();
    // The text holds the print layout, the title and the number of rows: 6 unfiltered, then 2 once
    // 门店 is applied.
    EXPECT_EQ(previewed("w_preview", [&window] { window.cb_4->click(); }),
              QStringLiteral("d_cx_spkc_print|甲公司[商品库存]|6"));
    window.ddlb_1->setText(QStringLiteral("门店"));
    window.cb_7->click();
    EXPECT_EQ(previewed("w_preview", [&window] { window.cb_4->click(); }),
              QStringLiteral("d_cx_spkc_print|甲公司[商品库存]|2"));
    rt::close(&window);
    // The quantity window's layout has no title text of its own: the record still carries it.
    auto& quantities = open<queries::w_cx_cpkc_sl>("w_cx_cpkc_sl");
    // Filled inside the preview's handler, because the record is read from the preview window
    // while it is open.
    QString handed;
    ui.modal.whenOpened(QStringLiteral("w_preview"), [&handed](rt::Window& w) {
        const common::st_preview& record = static_cast<common::PreviewWindow&>(w).record();
        handed = record.s_dataname + u'|' + record.text[1];
        rt::close(&w);
    });
    quantities.cb_4->click();
    EXPECT_EQ(handed, QStringLiteral("d_cx_spkc_sl_print|甲公司[商品库存]"));
}

// Read by itself, the quantity print values its stock at the fixed cost price; in the preview it
// shares the quantity list's rows, which takes the same columns.
TEST_F(StockWindows, TheQuantityPrintValuesItsStockAtTheFixedCostAndSharesTheListsRows)
{
    // P1 has 2 and 1 pieces. At the fixed price of 30 they are worth 60.00 and 30.00, which tells
    // that price apart from the stored costs of 100 and 90.
    exec(QStringLiteral("UPDATE spxx SET yssj2 = 30 WHERE spdm = 'P1'"));
    QString error;
    std::unique_ptr<rt::list::ListStore> print =
        rt::list::ListStore::create(rt::list::programDefinitions(), QStringLiteral("d_cx_spkc_sl_print"), &error);
    ASSERT_TRUE(print) << error.toStdString();
    // A store created on its own has no connection, so it is given one before retrieve().
    print->setTransaction(&rt::sqlca());
    ASSERT_GE(print->retrieve(), 1);
    QStringList values;
    for (int row = 1; row <= print->rowCount(); ++row)
        if (print->item(row, u"spdm").toString() == u"P1")
            values << QString::fromStdString(print->item(row, u"je").toDecimal().toString(2));
    EXPECT_EQ(values.join(u','), QStringLiteral("60.00,30.00"));

    auto& quantities = open<queries::w_cx_cpkc_sl>("w_cx_cpkc_sl");
    // The quantity list owns the rows and the print layout becomes a second view of them, so both
    // must then count the same.
    EXPECT_EQ(quantities.dw_1->store()->shareData(*print), 1) << quantities.dw_1->store()->lastError().toStdString();
    EXPECT_EQ(print->rowCount(), quantities.dw_1->store()->rowCount());
}

TEST_F(StockWindows, TheSerialPanelListsTheHandsetsWhoseLatestLineKeepsThemInStock)
{
    // Stores one line of P1 for one serial number. The lines all carry the same date, so the date
    // alone cannot tell which is the latest.
    const auto line = [](const char* djhm, int lx, const char* ckdm, const char* serial) {
        Line l(QString::fromLatin1(djhm), QDate(2024, 3, 1), lx, QStringLiteral("P1"));
        l.ckdm = QString::fromLatin1(ckdm);
        l.serial = QString::fromLatin1(serial);
        addLine(l);
    };
    line("J1", 1, "01", "S1");
    line("J1", 1, "01", "S2");
    line("J1", 1, "01", "S3");
    line("X1", 2, "01", "S2");     // sold
    line("X2", 41, "01", "S3");    // sold and returned: the return is its latest line
    w_cx_cpkc& window = open();
    // The window must be shown for the mouse events and for isVisible() on the panel.
    window.widget()->window()->show();
    rt::list::ListStore& rows = *window.dw_1->store();
    int first = 0;
    // P1 is listed for both warehouses, so code and warehouse are compared together; the loop ends
    // at the first match.
    for (int row = 1; row <= rows.rowCount() && !first; ++row)
        if (rows.item(row, u"spdm").toString() == u"P1" && rows.item(row, u"ckdm").toString() == u"01")
            first = row;
    ASSERT_GT(first, 0);
    // Below the last row: no panel.
    ASSERT_EQ(window.dw_1->setRow(first), 1);
    ::test::doubleClickBelowRows(*window.dw_1);
    EXPECT_FALSE(window.dw_2->isVisible());
    doubleClickCell(*window.dw_1, first, QStringLiteral("spdm"));
    EXPECT_TRUE(window.dw_2->isVisible());
    // S1 alone remains: its latest line is a purchase, while those of S2 and S3 are of kinds 2 and
    // 41.
    EXPECT_EQ(column(window, "dw_2", "sjch"), QStringLiteral("S1"));
    EXPECT_EQ(rt::findWindow(QStringLiteral("w_message")), nullptr);

    // 另存为 writes the panel's rows under its headings into the workbook the operator names.
    QTemporaryDir folder;
    const QString workbook = folder.filePath(QStringLiteral("serials.xlsx"));
    // The path has to be set before the click, which opens the save dialog and uses the answer.
    ui.dialogs.answerPath(workbook);
    QTest::mouseClick(window.b_5, Qt::LeftButton);
    // Proposing no folder, the save dialog opens where every such dialog opens.
    ASSERT_FALSE(ui.dialogs.requests().empty());
    EXPECT_EQ(ui.dialogs.requests().back().initialFolder, rt::unproposedFolder());
    QProcess reader;
    reader.start(QStringLiteral("xlsx2csv"), {workbook});
    // The contents are checked where xlsx2csv runs successfully. Without that program the test
    // settles for the file having been created.
    if (reader.waitForFinished(20000) && reader.exitCode() == 0) {
        const QStringList lines = QString::fromUtf8(reader.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
        // One line of headings and one for S1.
        ASSERT_EQ(lines.size(), 2) << lines.join(u'|').toStdString();
        EXPECT_EQ(lines[0].trimmed(), QStringLiteral("手机串号,品名,商品代码,型号,摘要"));
        EXPECT_TRUE(lines[1].startsWith(QStringLiteral("S1,甲机,P1,A1"))) << lines[1].toStdString();
    } else {
        EXPECT_TRUE(QFileInfo::exists(workbook));
    }
    // 打印 without a printer prints to the PDF file the operator names.
    if (QPrinterInfo::defaultPrinter().isNull()) {
        const QString printed = folder.filePath(QStringLiteral("serials.pdf"));
        ui.dialogs.answerPath(printed);
        QTest::mouseClick(window.b_4, Qt::LeftButton);
        EXPECT_TRUE(QFileInfo(printed).size() > 0) << printed.toStdString();
        EXPECT_EQ(ui.dialogs.requests().back().filter, QStringLiteral("PDF文件 (*.pdf), *.pdf"));
        EXPECT_EQ(ui.dialogs.requests().back().initialFolder, rt::unproposedFolder());
        // Neither export nor printing may leave a message box behind.
        EXPECT_TRUE(ui.dialogs.messageTexts().isEmpty()) << ui.dialogs.messageTexts().join(u'|').toStdString();
    }
    QTest::mouseClick(window.b_3, Qt::LeftButton);
    EXPECT_FALSE(window.dw_2->isVisible());
}

TEST_F(StockWindows, TheHiddenLedgerButtonHandsTheCurrentProductOn)
{
    w_cx_cpkc& window = open();
    window.cb_1->click();
    // No row was chosen, so the current one is the first, GONE; its code is passed on through the
    // shared globals.
    EXPECT_EQ(common::globals().us_spdm, QStringLiteral("GONE"));
    exec(QStringLiteral("DELETE FROM spkc"));
    // Retrieving again empties the list, so there is no current product to hand on and a message
    // appears instead.
    window.dw_1->store()->retrieve();
    ui.dialogs.acknowledgeOkMessages();
    window.cb_1->click();
    EXPECT_EQ(ui.dialogs.messageTexts(), QStringList{QStringLiteral("无库存明细帐!")});
}

TEST_F(StockWindows, TheQuantityWindowShowsNoMoneyAndKeepsItsOwnConditions)
{
    auto& quantities = open<queries::w_cx_cpkc_sl>("w_cx_cpkc_sl");
    EXPECT_EQ(quantities.cb_5->text(), QStringLiteral("过滤[&F]"));
    // The money columns still exist in the list, but are hidden.
    for (const char* money : {"cbdj", "yssj2", "je"})
        EXPECT_EQ(quantities.dw_1->instance()->describe(QString::fromLatin1(money) + QStringLiteral(".Visible")),
                  QStringLiteral("0"))
            << money;
    // These controls are not created in this window at all, so looking them up gives a null
    // pointer.
    for (const char* absent : {"cb_3", "dw_2", "dw_3", "st_6"})
        EXPECT_EQ(quantities.control<QWidget>(QString::fromLatin1(absent)), nullptr) << absent;
    quantities.setSize(3000, 2000);
    // The list follows the window's size with fixed margins: at 3000 by 2000 units it is 2900 wide
    // and 1512 high.
    EXPECT_EQ(rt::layout::geometry(quantities.dw_1).width, quantities.width() - 100);
    EXPECT_EQ(rt::layout::geometry(quantities.gb_1).width, quantities.width() - 100);
    EXPECT_EQ(rt::layout::geometry(quantities.dw_1).height, quantities.height() - 488);

    // The operator's double-clicks, on a row and below the rows, open nothing.
    quantities.widget()->window()->show();
    // Counted before the double-clicks, so that any window they opened would raise the number.
    const qsizetype windows = rt::openWindows().windows().size();
    ::test::doubleClickObject(*quantities.dw_1, 1, "spdm");
    ::test::doubleClickBelowRows(*quantities.dw_1);
    EXPECT_EQ(rt::openWindows().windows().size(), windows);

    // Both windows are open together from here, to show that they share no search conditions.
    w_cx_cpkc& stock = open();
    typeInto(quantities.sle_2, QStringLiteral("配件"));
    quantities.cb_7->click();
    answerPicker(QStringLiteral("w_sel_khxx"), QStringLiteral("M2"));
    // Picked after cb_7, so it does not change the quantity list's rows; it must not reach the
    // stock window's maker code either.
    quantities.cb_9->click();
    EXPECT_EQ(stock.dw_1->store()->rowCount(), 6);
    EXPECT_EQ(stock.makerCode(), QString());
    // 配件 leaves P3 with -2 and P4 with 1. The stock window beside it keeps its six rows.
    EXPECT_EQ(quantities.dw_1->store()->rowCount(), 2);
}

// The stock lists and the cost panel scroll up and down only: they have a vertical scroll bar
// alone; a column beyond the list's right edge shows when the window is made wider.
TEST_F(StockWindows, TheStockListsScrollUpAndDownOnly)
{
    auto& stock = open();
    auto& quantities = open<queries::w_cx_cpkc_sl>("w_cx_cpkc_sl");
    // Brings up the cost panel so that its list can be checked with the other two.
    stock.cb_3->click();
    // The three members are cast to their common base because the list in braces needs a single
    // type.
    for (rt::list::ListControl* list : {static_cast<rt::list::ListControl*>(stock.dw_1),
                                        static_cast<rt::list::ListControl*>(quantities.dw_1),
                                        static_cast<rt::list::ListControl*>(stock.dw_3)}) {
        SCOPED_TRACE(list->objectName().toStdString());
        list->window()->show();
        EXPECT_EQ(list->gridView()->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        // Any policy but always off will do, so a bar that appears when needed passes as well.
        EXPECT_NE(list->gridView()->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    }
}

// Each panel, its title bar and buttons included, stands within the rectangle given for it: the
// title bar at its top edge, the list filling the rest down to its bottom edge.
TEST_F(StockWindows, EachPanelWithItsTitleBarStandsInItsGivenRectangle)
{
    auto& window = open();
    // The rectangle is given in the window's own units and converted to pixels once, so all edges
    // are compared after the same rounding.
    struct Case {
        const char* panel;
        QWidget* title;
        QWidget* list;
        std::vector<QWidget*> buttons;
        rt::UnitRect given;
    };
    const Case cases[] = {
        {"库存商品明细", window.st_dw_2, window.dw_2, {window.b_4, window.b_5, window.b_3}, {1966, 468, 2194, 1420}},
        {"成本单价调整", window.st_dw_3, window.dw_3, {window.b_1, window.b_2}, {347, 400, 2400, 1608}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.panel);
        const QRect given = rt::toPixels(c.given);
        EXPECT_EQ(c.title->geometry().top(), given.top());
        EXPECT_EQ(c.title->geometry().left(), given.left());
        EXPECT_EQ(c.title->geometry().width(), given.width());
        // QRect::bottom() is the last pixel row inside the rectangle, so the list must begin one
        // below it: no gap and no overlap.
        EXPECT_EQ(c.list->geometry().top(), c.title->geometry().bottom() + 1);
        EXPECT_EQ(c.list->geometry().bottom(), given.bottom());
        // Title and list together must cover the rectangle exactly, which also checks the list's
        // left and right edges.
        EXPECT_EQ((c.title->geometry() | c.list->geometry()), given);
        for (QWidget* button : c.buttons) {
            SCOPED_TRACE(button->objectName().toStdString());
            // geometry() is relative to the parent, so this comparison holds for buttons placed
            // beside the title bar under the same parent, not inside it.
            EXPECT_TRUE(c.title->geometry().contains(button->geometry()));
        }
    }
}

// The stock windows' tree draws its pictures: the root and a major category picture 1, a major
// category picture 2 when selected, a minor category picture 2 either way.
TEST_F(StockWindows, TheTreeDrawsTheRootAndTheCategoriesWithTheirPictures)
{
    // Draws the item's icon in the given state as an image, because images can be compared pixel
    // by pixel and pixmaps cannot.
    const auto image = [](QTreeWidgetItem* item, QIcon::Mode mode) {
        return item->icon(0).pixmap(QSize(16, 16), mode).toImage();
    };
    for (const char* name : {"w_cx_cpkc", "w_cx_cpkc_sl"}) {
        SCOPED_TRACE(name);
        // Opened through the common base class, since the tree belongs to both windows.
        StockWindow& window = open<StockWindow>(name);
        QTreeWidgetItem* root = window.tv_1->topLevelItem(0);
        ASSERT_EQ(root->childCount(), 2);
        QTreeWidgetItem* phones = root->child(0);
        // The minor categories needed below exist only after the major one has been expanded.
        phones->setExpanded(true);
        ASSERT_GT(phones->childCount(), 0);
        QTreeWidgetItem* minor = phones->child(0);
        for (QTreeWidgetItem* item : {root, phones, minor})
            EXPECT_FALSE(item->icon(0).isNull()) << item->text(0).toStdString();
        EXPECT_EQ(image(phones, QIcon::Normal), image(root, QIcon::Normal));
        // This must differ, or the equalities around it would also hold if there were just one
        // picture.
        EXPECT_NE(image(phones, QIcon::Selected), image(phones, QIcon::Normal));
        EXPECT_EQ(image(minor, QIcon::Normal), image(phones, QIcon::Selected));
        EXPECT_EQ(image(minor, QIcon::Selected), image(phones, QIcon::Selected));
        // Unlike a major category, the root looks the same whether selected or not.
        EXPECT_EQ(image(root, QIcon::Selected), image(root, QIcon::Normal));
    }
}

} // namespace
