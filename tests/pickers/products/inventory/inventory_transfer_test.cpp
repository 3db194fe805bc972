// What the inventory pickers write into the window that opened them: the stock-in's lines at
// the purchase price raised by the rate, the count's with the book quantity of its warehouse
// (a product once), the material issue's at the sale price with the purchase price as cost.
#include "inventory_picker_fixture.h"

#include "document_hosts.h"

#include "list/store/list_store.h"
#include "list/views/list_control.h"
#include "ui/window_classes.h"

#include <memory>

namespace {

class InventoryTransfer : public test::InventoryPickerFixture {
protected:
    static void current(rt::Window& w, const char* code) { EXPECT_EQ(list(w).setRow(rowOf(w, QString::fromLatin1(code))), 1); }
};

TEST_F(InventoryTransfer, OkWithNothingTickedClosesAndChangesNothing)
{
    auto& host = openAs<documents::stock_in::w_cprk>("w_cprk");
    ASSERT_FALSE(host.if_changed);
    EXPECT_TRUE(pickFrom(host, "w_sel_cpxx_cprkd", [&](rt::Window& w) { click(w, "cb_5"); }));
    EXPECT_EQ(shown(host, "spdm", "dw_2"), QString());
    EXPECT_FALSE(host.if_changed);
}

// The first ticked product fills the blank current line, keeping its quantity and other amount;
// the others are appended and the last is current.
TEST_F(InventoryTransfer, TheStockInTakesTheTicksIntoTheBlankLineThenAppends)
{
    auto& host = openAs<documents::stock_in::w_cprk>("w_cprk");
    click(host, "cb_5");
    set(*host.dw_2, 1, "sl", "2");
    set(*host.dw_2, 1, "qtje", "1.50");
    set(*host.dw_2, 1, "zk", "17");
    ASSERT_FALSE(host.if_changed);
    EXPECT_TRUE(pickFrom(host, "w_sel_cpxx_cprkd", [&](rt::Window& w) {
        for (const char* code : {"C", "A", "B"})
            tick(w, QString::fromLatin1(code));
        click(w, "cb_5");
    }));
    rt::list::ListControl& lines = *host.dw_2;
    EXPECT_EQ(shown(host, "spdm", "dw_2"), QStringLiteral("A,B,C"));
    EXPECT_EQ(lines.getRow(), 3);
    EXPECT_TRUE(host.if_changed);
    const struct {
        int row;
        const char* column;
        const char* value;
    } cases[] = {
        // 3.50 × 1.17 = 4.095 → 4.10; 4.10 × 2 + 1.50.
        {1, "dj", "3.50"}, {1, "zkdj", "4.10"}, {1, "sl", "2.00"}, {1, "qtje", "1.50"}, {1, "yfje", "9.70"},
        {1, "spxx_gg", "GA"},
        // New lines: zkdj and yfje the cost price.
        {2, "zkdj", "7.00"}, {2, "yfje", "7.00"}, {2, "ywdjmx_ckdm", "01"}, {3, "dj", "10.00"}, {3, "yfje", "10.00"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(cell(lines, c.row, c.column), QString::fromLatin1(c.value)) << c.row << " " << c.column;
    test::closeUnsaved(ui.dialogs, host);
}

// A double-click (and Enter in a box) hands the current product and leaves the picker open;
// a list a search emptied hands nothing.
TEST_F(InventoryTransfer, ADoubleClickTransfersTheCurrentRowAndStaysOpen)
{
    auto& host = openAs<documents::stock_in::w_cprk>("w_cprk");
    const bool closed = pickFrom(host, "w_sel_cpxx_cprkd", [&](rt::Window& w) {
        current(w, "B");
        doubleClick(w);
        doubleClick(w);
        type(w, "sle_3", QStringLiteral("c"));
        QTest::keyClick(w.control(QStringLiteral("sle_3")), Qt::Key_Return);
        type(w, "sle_3", QStringLiteral("zz"));
        doubleClick(w);
        EXPECT_TRUE(w.isOpen());
    });
    EXPECT_FALSE(closed);
    EXPECT_EQ(shown(host, "spdm", "dw_2"), QStringLiteral("B,B,C"));
    test::closeUnsaved(ui.dialogs, host);
}

// Enter in a box takes the product the arrow keys made current there, once; the picker stays
// open, and the key's release, which leaves the box's text as it was, keeps that row current.
TEST_F(InventoryTransfer, EnterInABoxTakesTheRowTheArrowsChose)
{
    auto& host = openAs<documents::stock_in::w_cprk>("w_cprk");
    pickFrom(host, "w_sel_cpxx_cprkd", [&](rt::Window& w) {
        QWidget* box = w.control(QStringLiteral("sle_1"));
        box->setFocus();
        QTest::keyClick(box, Qt::Key_Down);
        QTest::keyClick(box, Qt::Key_Down);
        QTest::keyClick(box, Qt::Key_Up);
        QTest::keyClick(box, Qt::Key_Return);
        EXPECT_TRUE(w.isOpen());
        EXPECT_EQ(list(w).getRow(), 2);
    });
    EXPECT_EQ(shown(host, "spdm", "dw_2"), QStringLiteral("B"));
    test::closeUnsaved(ui.dialogs, host);
}

TEST_F(InventoryTransfer, TheCountReadsTheBookQuantityOfItsWarehouse)
{
    const struct {
        const char* warehouse;
        const char* counted;  // ywdjmx_je2 of the blank line, nullptr for none
        const char* product;
        const char* book, *sl, *yfje;
    } cases[] = {
        {"01", nullptr, "A", "12.00", "NULL", "NULL"},
        {"", nullptr, "A", "0.00", "NULL", "NULL"},
        {"02", "0", "C", "0.00", "0.00", "0.00"},
        {"01", "0", "B", "-2.00", "2.00", "14.00"},
    };
    for (const auto& c : cases) {
        auto& host = openAs<documents::stock_count::w_ysd_cktz>("w_ysd_cktz");
        EXPECT_EQ(host.dw_1->store()->setItem(1, u"ckdm", QString::fromLatin1(c.warehouse)), 1);
        click(host, "cb_5");
        if (c.counted)
            set(*host.dw_2, 1, "ywdjmx_je2", c.counted);
        const qsizetype told = ui.dialogs.messageTexts().size();
        pickFrom(host, "w_sel_cpxx_kcpd", [&](rt::Window& w) {
            current(w, c.product);
            doubleClick(w);
        });
        EXPECT_EQ(ui.dialogs.messageTexts().size(), told) << c.warehouse;
        EXPECT_EQ(cell(*host.dw_2, 1, "ywdjmx_je1"), QString::fromLatin1(c.book)) << c.warehouse << c.product;
        EXPECT_EQ(cell(*host.dw_2, 1, "sl"), QString::fromLatin1(c.sl)) << c.warehouse << c.product;
        EXPECT_EQ(cell(*host.dw_2, 1, "yfje"), QString::fromLatin1(c.yfje)) << c.warehouse << c.product;
        ui.dialogs.answer(2);  // not saved
        rt::close(&host);
    }
}

// Counted 10 of a book 7 at 3.50: a gain of 3, 10.50 plus the other amount; zkdj keeps the cost,
// dj has the rate divided out.
TEST_F(InventoryTransfer, ACountedLineGetsItsDifferenceAndAmount)
{
    exec(QStringLiteral("UPDATE spkc SET sl = 7 WHERE spdm = 'A' AND ckdm = '01'"));
    auto& host = openAs<documents::stock_count::w_ysd_cktz>("w_ysd_cktz");
    click(host, "cb_5");
    set(*host.dw_2, 1, "ywdjmx_je2", "10");
    set(*host.dw_2, 1, "qtje", "0.25");
    set(*host.dw_2, 1, "zk", "17");
    pickFrom(host, "w_sel_cpxx_kcpd", [&](rt::Window& w) {
        current(w, "A");
        doubleClick(w);
    });
    EXPECT_EQ(cell(*host.dw_2, 1, "sl"), QStringLiteral("3.00"));
    EXPECT_EQ(cell(*host.dw_2, 1, "yfje"), QStringLiteral("10.75"));
    EXPECT_EQ(cell(*host.dw_2, 1, "zkdj"), QStringLiteral("3.50"));
    EXPECT_EQ(cell(*host.dw_2, 1, "dj"), QStringLiteral("2.99"));
    EXPECT_EQ(cell(*host.dw_2, 1, "spxx_gg"), QStringLiteral("GA"));
    EXPECT_TRUE(host.if_changed);
    test::closeUnsaved(ui.dialogs, host);
}

// A product the count holds is left out and named; the other ticks still come in.
TEST_F(InventoryTransfer, TheCountTakesAProductOnce)
{
    auto& host = openAs<documents::stock_count::w_ysd_cktz>("w_ysd_cktz");
    pickFrom(host, "w_sel_cpxx_kcpd", [&](rt::Window& w) {
        current(w, "A");
        doubleClick(w);
        doubleClick(w);
        tick(w, QStringLiteral("A"));
        tick(w, QStringLiteral("C"));
        click(w, "cb_5");
    });
    EXPECT_EQ(shown(host, "spdm", "dw_2"), QStringLiteral("A,C"));
    EXPECT_EQ(ui.dialogs.messageTexts(),
              QStringList(2, QStringLiteral("商品[A]已在盘点单中,不能重复盘点!")));
    test::closeUnsaved(ui.dialogs, host);
}

TEST_F(InventoryTransfer, TheIssueTakesTheSalePriceAndThePurchasePriceAsCost)
{
    auto& host = openAs<documents::material_issue::w_ylly>("w_ylly");
    click(host, "cb_5");
    set(*host.dw_2, 1, "zk", "17");
    pickFrom(host, "w_sel_cpxx_lyd", [&](rt::Window& w) {
        tick(w, QStringLiteral("C"));
        tick(w, QStringLiteral("A"));
        click(w, "cb_5");
    });
    const struct {
        int row;
        const char* column;
        const char* value;
    } cases[] = {
        {1, "spdm", "A"}, {1, "zkdj", "20.00"}, {1, "dj", "17.09"}, {1, "cbdj", "3.50"}, {1, "ysje", "20.00"},
        {2, "spdm", "C"}, {2, "zkdj", "117.00"}, {2, "dj", "117.00"}, {2, "cbdj", "10.00"}, {2, "ysje", "117.00"},
        {2, "ywdjmx_lx", "44.00"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(cell(*host.dw_2, c.row, c.column), QString::fromLatin1(c.value)) << c.row << " " << c.column;
    EXPECT_TRUE(host.if_changed);
    test::closeUnsaved(ui.dialogs, host);
}

// With the stock-in, the count and the issue all open, each picker writes into its opener alone;
// a stand-in that opens a picker by name takes nothing of the real windows' lines.
TEST_F(InventoryTransfer, EachPickerWritesIntoTheWindowThatOpenedItOnly)
{
    auto& stockIn = openAs<documents::stock_in::w_cprk>("w_cprk");
    auto& count = openAs<documents::stock_count::w_ysd_cktz>("w_ysd_cktz");
    auto& issue = openAs<documents::material_issue::w_ylly>("w_ylly");
    const auto pickA = [&](rt::Window& host, const char* picker) {
        pickFrom(host, picker, [&](rt::Window& w) {
            current(w, "A");
            doubleClick(w);
        });
    };
    pickA(issue, "w_sel_cpxx_lyd");
    EXPECT_EQ(shown(issue, "spdm", "dw_2"), QStringLiteral("A"));
    EXPECT_EQ(shown(stockIn, "spdm", "dw_2"), QString());
    EXPECT_EQ(shown(count, "spdm", "dw_2"), QString());
    pickA(count, "w_sel_cpxx_kcpd");
    pickA(stockIn, "w_sel_cpxx_cprkd");
    EXPECT_EQ(shown(stockIn, "spdm", "dw_2"), QStringLiteral("A"));
    EXPECT_EQ(shown(count, "spdm", "dw_2"), QStringLiteral("A"));
    EXPECT_EQ(shown(issue, "spdm", "dw_2"), QStringLiteral("A"));

    // A window of another class, the document's view: it takes no products, so nothing is
    // written anywhere.
    for (const auto& [view, picker] : {std::pair{"w_cprk_v", "w_sel_cpxx_cprkd"}, {"w_ysd_cktz_v", "w_sel_cpxx_kcpd"},
                                       {"w_ylly_v", "w_sel_cpxx_lyd"}}) {
        rt::Window& other = open(QString::fromLatin1(view));
        pickFrom(other, picker, [&](rt::Window& w) {
            EXPECT_EQ(w.owner(), &other);
            current(w, "B");
            doubleClick(w);
        });
        EXPECT_EQ(shown(other, "spdm", "dw_2"), QString()) << picker;
        rt::close(&other);
    }
    EXPECT_EQ(shown(stockIn, "spdm", "dw_2") + shown(count, "spdm", "dw_2") + shown(issue, "spdm", "dw_2"),
              QStringLiteral("AAA"));
    test::closeUnsaved(ui.dialogs, stockIn);
    test::closeUnsaved(ui.dialogs, count);
    test::closeUnsaved(ui.dialogs, issue);
}

} // namespace
