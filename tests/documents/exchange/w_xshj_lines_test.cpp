// The two line lists of the exchange as the operator types into them: the serial look-ups of
// each side, the prices and the difference, Enter, and the line buttons and pickers.
#include "exchange_fixture.h"

#include "tests/runtime/list/views/typing.h"

#include "pickers/products/plain/plain_product_pickers.h"
#include "pickers/products/transfer/product_transfer.h"
#include "widgets/edit_mask.h"

#include "list/views/grid_view.h"
#include "ui/testing/window_test_support.h"
#include "ui/window_functions.h"

#include <QApplication>
#include <QTest>

#include <span>

namespace {

using test::ExchangeFixture;

class ExchangeLines : public ExchangeFixture {};

struct SerialCase {
    const char* typed;
    const char* said;        // the messages, joined by "|"
    const char* serial;      // the cell after the entry
    const char* spdm;        // the product of the line (empty: none found)
    const char* cost;
};

// The old side finds the one stored serial a text stands for, of any kind, a typed % or _
// matched as itself, and never warns of a sale; the new side does warn, but of a sales line
// only.
TEST_F(ExchangeLines, EachSideFindsTheOneStoredSerialATextStandsFor)
{
    const SerialCase oldSide[] = {
        {"0111", "", "B555000111", "Q2", "1500.00"},              // its purchase price
        {"3456", "", "A123456789", "P1", "0.00"},                 // sold here, bought nowhere
        {"9999", "手机串号:9999未入库,请检查", "9999", "", "0.00"},
        {"000", "手机串号:000未入库,请检查", "000", "", "0.00"},   // in two stored serials
        {"A125_B", "手机串号:A125_B未入库,请检查", "A125_B", "", "0.00"},  // _ is no wildcard
        {"B5%1", "手机串号:B5%1未入库,请检查", "B5%1", "", "0.00"},        // nor is %
        {"12%4", "", "A12%4B", "Q2", "10.00"},                     // A12%4B only, not A1254B
        {"   ", "", "", "", "0.00"},
    };
    const SerialCase newSide[] = {
        {"3456", "手机串号:3456已经销售出库,请检查", "A123456789", "P1", "0.00"},
        {"C777", "", "C777000222", "Q2", "0.00"},   // handed out and returned, never sold
        {"B555", "", "B555000111", "Q2", "1500.00"},
        {"9999", "手机串号:9999未入库,请检查", "9999", "", "0.00"},
    };
    exec(QStringLiteral("INSERT INTO ywdjmx (djhm, lx, spdm, sl, zkdj, ckdm, wb1) VALUES"
                        " ('JH1', 1, 'Q2', 1, 10, '01', 'A12%4B'), ('JH1', 1, 'P1', 1, 10, '01', 'A1254B')"));
    using Side = std::pair<bool, std::span<const SerialCase>>;
    for (const auto& [newSideList, cases] : {Side{false, oldSide}, Side{true, newSide}}) {
        for (const SerialCase& c : cases) {
            // Each case on a fresh exchange.
            auto& w = openExchange();
            rt::list::ListControl* list = newSideList ? w.dw_5 : w.dw_2;
            SCOPED_TRACE(std::string(list->objectName().toStdString()) + " " + c.typed);
            w.dw_2->store()->reset();
            w.dw_5->store()->reset();
            press(w, "cb_5");
            leaveTheLines(w);
            const int row = 1;
            ASSERT_FALSE(w.if_changed);
            typeInto(*list, row, u"ywdjmx_wb1", QString::fromLatin1(c.typed));
            EXPECT_EQ(said(), QString::fromUtf8(c.said));
            EXPECT_EQ(cellOf(*list, row, u"ywdjmx_wb1").trimmed(), QString::fromLatin1(c.serial).trimmed());
            EXPECT_EQ(cellOf(*list, row, u"spdm"), QString::fromLatin1(c.spdm));
            EXPECT_EQ(list->store()->item(row, u"cbdj").toDecimal().toString(), c.cost);
            EXPECT_TRUE(w.if_changed);
            closeUnsaved(w);
        }
    }
}

// The difference of an old handset: the current price less the old price times the quantity;
// typed prices are exact decimals; the new side's total line sums its amounts.
TEST_F(ExchangeLines, TheDifferenceIsTheCurrentPriceLessTheOldOnes)
{
    struct Case {
        const char* sl;
        const char* zkdj;
        const char* qtje;
        const char* ysje;
    };
    const Case cases[] = {{"1", "1000.00", "1500.00", "500.00"}, {"2", "1000.00", "1500.00", "-500.00"},
                          {"1", "654321.09", "999999.99", "345678.90"}};
    auto& w = openExchange();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.zkdj);
        press(w, "cb_5");
        const int row = w.dw_2->store()->rowCount();
        EXPECT_EQ(w.dw_2->store()->setItem(row, u"sl", *rt::Decimal::parse(c.sl)), 1);
        typeInto(*w.dw_2, row, u"zkdj", QString::fromLatin1(c.zkdj));
        typeInto(*w.dw_2, row, u"qtje", QString::fromLatin1(c.qtje));
        EXPECT_EQ(cellOf(*w.dw_2, row, u"ysje"), c.ysje);
        EXPECT_EQ(cellOf(*w.dw_2, row, u"dj"), c.zkdj);
    }
    typeInto(*w.dw_5, 3, u"zkdj", QStringLiteral("654321.09"));
    EXPECT_EQ(cellOf(*w.dw_5, 3, u"dj"), "654321.09");
    // A product code: the old side its difference, the new side its amount.
    typeInto(*w.dw_2, 1, u"spdm", QStringLiteral("Q2"));
    EXPECT_EQ(cellOf(*w.dw_2, 1, u"ysje"), "1420.00");
    typeInto(*w.dw_5, 1, u"spdm", QStringLiteral("Q2"));
    EXPECT_EQ(cellOf(*w.dw_5, 1, u"ysje"), "80.00");

    // The new handsets' total line sums their amounts.
    rt::list::ListStore& handedOut = *w.dw_5->store();
    rt::Decimal amounts;
    for (int row = 1; row <= handedOut.rowCount(); ++row)
        if (!handedOut.item(row, u"ysje").isNull())
            amounts += handedOut.item(row, u"ysje").toDecimal();
    EXPECT_NE(amounts.rounded(2).toString(), "0.00");
    EXPECT_EQ(handedOut.item(1, u"compute_3").toDecimal().rounded(2).toString(), amounts.rounded(2).toString());
}

// A click into the empty old-handset list adds a pair and leaves the cursor in the new
// serial, which takes the keys typed next.
// A line whose rate is null takes the price itself as its net price, on either side, for a
// product code as for a typed price.
TEST_F(ExchangeLines, ALineWithoutARateTakesThePriceAsItsNetPrice)
{
    auto& w = openExchange();
    for (rt::list::ListControl* side : {static_cast<rt::list::ListControl*>(w.dw_2), static_cast<rt::list::ListControl*>(w.dw_5)}) {
        SCOPED_TRACE(side->objectName().toStdString());
        if (side->store()->rowCount() == 0)
            side->store()->insertRow(0);
        EXPECT_EQ(side->store()->setItem(1, u"zk", rt::Value()), 1);
        typeInto(*side, 1, u"spdm", QStringLiteral("Q2"));
        EXPECT_NE(cellOf(*side, 1, u"zkdj"), "");
        EXPECT_EQ(cellOf(*side, 1, u"dj"), cellOf(*side, 1, u"zkdj"));
        typeInto(*side, 1, u"zkdj", QStringLiteral("99.50"));
        EXPECT_EQ(cellOf(*side, 1, u"dj"), "99.50");
    }
}

TEST_F(ExchangeLines, AClickIntoTheEmptyOldListStartsAPairThatTakesTheKeys)
{
    auto& w = openExchange();
    rt::list::GridView& grid = *w.dw_2->gridView();
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, grid.viewport()->rect().center());
    QApplication::processEvents();
    ASSERT_EQ(w.dw_2->store()->rowCount(), 1);
    ASSERT_EQ(w.dw_5->store()->rowCount(), 1);
    QWidget* editor = QApplication::focusWidget();
    ASSERT_TRUE(editor && w.dw_2->isAncestorOf(editor) && editor != &grid);
    rt::list::test::typeText(editor, QStringLiteral("0111"));
    QTest::keyClick(editor, Qt::Key_Return);
    EXPECT_EQ(cellOf(*w.dw_2, 1, u"ywdjmx_wb1"), "B555000111");
    EXPECT_EQ(cellOf(*w.dw_2, 1, u"spdm"), "Q2");
}

// Enter in the serial of line 2 of five goes down to line 3 and completes line 2 alone.
TEST_F(ExchangeLines, EnterInASerialGoesDownAndCompletesThatLineOnly)
{
    auto& w = openExchange();
    for (int pair = 0; pair < 5; ++pair)
        press(w, "cb_17");
    w.dw_5->setFocus();
    EXPECT_EQ(w.dw_5->setRow(2), 1);
    ASSERT_EQ(w.dw_5->setColumn(u"ywdjmx_wb1"), 1);
    QApplication::processEvents();
    rt::list::test::typeText(QApplication::focusWidget(), QStringLiteral("B555"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(w.dw_5->getRow(), 3);
    EXPECT_EQ(w.dw_5->getColumnName(), "ywdjmx_wb1");
    for (int row = 1; row <= 5; ++row)
        EXPECT_EQ(cellOf(*w.dw_5, row, u"ywdjmx_wb1"), row == 2 ? "B555000111" : "") << row;
    EXPECT_EQ(cellOf(*w.dw_5, 2, u"cbdj"), "1500.00");
}

// The old side adds lines in pairs: on the focus of its empty list, through its picker and its
// quick copy; the new side's picker replaces the product of its current line.
// A double-click on an old handset's model or name opens no picker: the old side picks its
// products through 商品选择 only (a picker opening here fails the test, none is waited for).
TEST_F(ExchangeLines, ADoubleClickOnAnOldHandsetOpensNoPicker)
{
    pickers::registerPlainProductPickers(rt::windowClasses());
    auto& w = openExchange();
    typePair(w, "3456", "B555");
    QWidget* rows = w.dw_2->gridView()->viewport();
    for (const char16_t* column : {u"spxx_xh", u"spxx_spmc"}) {
        const QRect cell = w.dw_2->objectRect(1, column);
        ASSERT_FALSE(cell.isEmpty());
        QTest::mouseDClick(rows, Qt::LeftButton, {}, rows->mapFrom(w.dw_2, cell.center()));
        QApplication::processEvents();   // the double-click is told once it is delivered
        QApplication::processEvents();
    }
    EXPECT_EQ(rt::findWindow(QStringLiteral("w_sel_cpxx_xshj")), nullptr);
    EXPECT_EQ(cellOf(*w.dw_2, 1, u"spdm"), "P1");
}

TEST_F(ExchangeLines, TheOldSideAddsPairsAndTheNewSideReplaces)
{
    pickers::registerPlainProductPickers(rt::windowClasses());
    auto& w = openExchange();
    w.dw_2->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(w.dw_2->store()->rowCount(), 1);
    EXPECT_EQ(w.dw_5->store()->rowCount(), 1);
    EXPECT_FALSE(w.if_changed);

    ASSERT_EQ(pickers::transferProduct(&w, u"dw_2", QStringLiteral("P1")), pickers::TransferOutcome::Written);
    ASSERT_EQ(pickers::transferProduct(&w, u"dw_2", QStringLiteral("Q2")), pickers::TransferOutcome::Written);
    EXPECT_EQ(shown(w, "spdm", "dw_2"), "P1,Q2");
    EXPECT_EQ(shown(w, "qtje", "dw_2"), "150.00,80.00");
    EXPECT_EQ(w.dw_5->store()->rowCount(), 2);
    EXPECT_TRUE(w.if_changed);
    EXPECT_EQ(w.dw_5->setRow(1), 1);
    ASSERT_EQ(pickers::transferProduct(&w, u"dw_5", QStringLiteral("P1")), pickers::TransferOutcome::Written);
    ASSERT_EQ(pickers::transferProduct(&w, u"dw_5", QStringLiteral("Q2")), pickers::TransferOutcome::Written);
    EXPECT_EQ(shown(w, "spdm", "dw_5"), "Q2,");

    typeInto(*w.dw_2, 1, u"ywdjmx_wb1", QStringLiteral("3456"));
    EXPECT_EQ(w.dw_2->setRow(1), 1);
    ui.modal.whenOpened(QStringLiteral("w_ksfz"), [](rt::Window& dialog) {
        dialog.control<rt::widgets::EditMask>(QStringLiteral("em_1"))->setText(QStringLiteral("3"));
        click(dialog, "cb_1");
    });
    press(w, "cb_15");
    EXPECT_EQ(shown(w, "ywdjmx_wb1", "dw_2"), "A123456789,,A123456789,A123456789,A123456789");
    EXPECT_EQ(shown(w, "spdm", "dw_5"), "Q2,,,,");

    // 删行 of either side takes that side's line alone.
    ui.dialogs.answer(1);
    EXPECT_EQ(w.dw_5->setRow(2), 1);
    press(w, "cb_16");
    EXPECT_EQ(w.dw_2->store()->rowCount(), 5);
    EXPECT_EQ(w.dw_5->store()->rowCount(), 4);
    // Enter on the old side's 增行 adds a pair as its click does.
    QTest::keyClick(w.control<QWidget>(QStringLiteral("cb_5")), Qt::Key_Return);
    EXPECT_EQ(w.dw_2->store()->rowCount(), 6);
    EXPECT_EQ(w.dw_5->store()->rowCount(), 5);
}

// 商品选择 of the new side opens its picker even when 增行 was refused for want of a number;
// without a line the picker has nowhere to write.
TEST_F(ExchangeLines, WithoutANumberTheNewSidesPickerOpensOverNoLine)
{
    pickers::registerPlainProductPickers(rt::windowClasses());
    auto& w = openExchange();
    EXPECT_EQ(w.dw_1->store()->setItem(1, u"djhm", rt::Value()), 1);
    bool opened = false;
    ui.modal.whenOpened(QStringLiteral("w_sel_cpxx_xshj_1"), [&](rt::Window& picker) {
        opened = true;
        EXPECT_EQ(pickers::transferProduct(&w, u"dw_5", QStringLiteral("P1")), pickers::TransferOutcome::NoCurrentLine);
        rt::close(&picker);
    });
    press(w, "cb_18");
    EXPECT_EQ(said(), "[单据号码#]不能为空");
    EXPECT_TRUE(opened);
    EXPECT_EQ(w.dw_5->store()->rowCount(), 0);
}

// Leaving the old list carries the sum of its differences into je and marks the exchange.
TEST_F(ExchangeLines, LeavingTheOldListCarriesItsDifferencesIntoTheTotal)
{
    auto& w = openExchange();
    press(w, "cb_5");
    EXPECT_EQ(w.dw_2->store()->setItem(1, u"ysje", rt::Decimal(150)), 1);
    EXPECT_EQ(w.dw_1->store()->setItem(1, u"je", rt::Decimal(100)), 1);
    ASSERT_FALSE(w.if_changed);
    w.dw_2->setFocus();
    w.dw_1->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(header(w, u"je"), "150.00");
    EXPECT_TRUE(w.if_changed);
    EXPECT_FALSE(w.if_xjchanged);
}

} // namespace

namespace {

using ExchangeLineButtons = test::ExchangeFixture;

// A number typed as blanks: 增行 of either side tells it, adds no line and gives the header the
// cursor.
TEST_F(ExchangeLineButtons, ABlankNumberIsToldBeforeTheCursorGoesBackToTheHeader)
{
    auto& w = openExchange();
    typeInto(*w.dw_1, 1, u"djhm", QStringLiteral("   "));
    said();
    for (const char* add : {"cb_5", "cb_17"}) {
        SCOPED_TRACE(add);
        press(w, add);
        QApplication::processEvents();
        EXPECT_EQ(said(), "[单据号码#]不能为空");
        EXPECT_EQ(w.dw_2->store()->rowCount() + w.dw_5->store()->rowCount(), 0);
        QWidget* focus = QApplication::focusWidget();
        EXPECT_TRUE(focus == w.dw_1 || w.dw_1->isAncestorOf(focus));
    }
}

// 商品选择 of the old side over empty lines whose number is a blank: the number is asked for
// first, and the old side's picker opens after it.
TEST_F(ExchangeLineButtons, ProductChoiceWithoutANumberTellsSoBeforeThePickerOpens)
{
    pickers::registerPlainProductPickers(rt::windowClasses());
    auto& w = openExchange();
    expectProductChoiceTellsTheMissingNumberFirst(w, "cb_14", *w.dw_2, "w_sel_cpxx_xshj");
}

// Quick copy without a current line tells it and puts the cursor into the old-handset lines,
// which, empty, start their first pair there; on that pair, still without a product, it tells
// that the line holds nothing yet and copies nothing.
TEST_F(ExchangeLineButtons, QuickCopyTellsWhatItLacksBeforeTheCursorMoves)
{
    auto& w = openExchange();
    said();
    press(w, "cb_15");
    QApplication::processEvents();
    EXPECT_EQ(said(), "你还未选择当前记录行");
    QWidget* focus = QApplication::focusWidget();
    EXPECT_TRUE(focus == w.dw_2 || w.dw_2->isAncestorOf(focus));
    EXPECT_EQ(w.dw_2->store()->rowCount(), 1);
    EXPECT_EQ(w.dw_5->store()->rowCount(), 1);
    press(w, "cb_15");
    EXPECT_EQ(said(), "当前记录行还未输入数据");
    EXPECT_EQ(w.dw_2->store()->rowCount(), 1);
    EXPECT_FALSE(w.if_changed);
}

} // namespace
