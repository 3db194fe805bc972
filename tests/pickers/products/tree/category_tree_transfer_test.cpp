// What the category-tree pickers hand to the document that opened them: the ticked rows the
// list shows, in list order, by "确定"; the current row by "确定[&Y]", a double-click or Enter;
// only into the opener's lines, and a product code to the windows that read one back.
#include "tree_picker_fixture.h"
#include "list_presses.h"

#include "tests/pickers/products/support/document_hosts.h"

#include "ui/control_builder.h"
#include "ui/message.h"
#include "widgets/command_button.h"

#include <QTest>
#include <QTreeWidget>

#include <functional>
#include <initializer_list>
#include <utility>

namespace {

class CategoryTreeTransfer : public test::TreePickerFixture {
protected:
    void SetUp() override
    {
        TreePickerFixture::SetUp();
        test::signInToDocuments();
        test::registerDocumentHosts(rt::windowClasses());
        exec(QStringLiteral(
            "INSERT INTO spdl (lbdm, lbmc) VALUES ('01', '手机'), ('02', '配件');"
            "INSERT INTO yhda (orderno, unit) VALUES ('m1', '甲厂');"
            "INSERT INTO spxx (spdm, spmc, xh, dw, gg, spdl, orderno, yssj1, yssj2) VALUES "
            "('A', '甲机', 'XA', '台', 'GA', '01', 'm1', 1999.00, 1500.00),"
            "('B', '乙机', 'XB', '台', 'GB', '01', 'm1', 33.33, 117.00),"
            "('C', '充电器', 'XC', '个', 'GC', '02', 'm1', 20.00, 10.00);"));
    }

    documents::DocumentWindow& document(const char* className)
    {
        return dynamic_cast<documents::DocumentWindow&>(open(QString::fromLatin1(className)));
    }

    // Presses the document's product button; see whileOpen.
    bool pickFrom(rt::Window& host, const char* picker, const std::function<void(rt::Window&)>& steps)
    {
        return whileOpen(picker, [&host] { click(host, "cb_14"); }, steps);
    }
    static void currentProduct(rt::Window& w, const QString& code) { EXPECT_EQ(list(w).setRow(rowOf(w, code)), 1); }
    // The operator's double-click on the product list, on its empty area below the rows: it
    // transfers the current row wherever it falls.
    static void doubleClick(rt::Window& w) { ::test::doubleClickBelowRows(list(w)); }
    static QString cell(const documents::DocumentWindow& host, int row, const char* column)
    {
        const rt::Value value = host.dw_2->store()->item(row, QString::fromLatin1(column));
        if (value.isNull())
            return QStringLiteral("NULL");
        if (value.kind() == rt::Value::Kind::Text)
            return value.toString();
        return QString::fromStdString(value.toDecimal().rounded(2).toString());
    }
};

// The first ticked product fills the blank current line, the rest are appended in list order;
// a tick hidden by the tree is not taken.
TEST_F(CategoryTreeTransfer, OkTakesTheShownTicksInListOrderAndCloses)
{
    documents::DocumentWindow& host = document("w_ysd_qckc");
    const bool closed = pickFrom(host, "w_sel_cpxx_qckc", [&](rt::Window& w) {
        tick(w, QStringLiteral("C"));
        tick(w, QStringLiteral("B"));
        tick(w, QStringLiteral("A"));
        choose(w, QStringLiteral("手机"));
        click(w, "cb_5");
    });
    EXPECT_TRUE(closed);
    EXPECT_EQ(shown(host, "spdm", "dw_2"), QStringLiteral("A,B"));
    EXPECT_EQ(shown(host, "spxx_gg", "dw_2"), QStringLiteral("GA,GB"));
    EXPECT_EQ(cell(host, 1, "zkdj"), QStringLiteral("1500.00"));
    EXPECT_EQ(cell(host, 2, "yfje"), QStringLiteral("117.00"));
    EXPECT_EQ(host.dw_2->getRow(), 2);
    EXPECT_TRUE(host.if_changed);
}

TEST_F(CategoryTreeTransfer, OkWithNothingTickedClosesAndChangesNothing)
{
    documents::DocumentWindow& host = document("w_ysd");
    EXPECT_TRUE(pickFrom(host, "w_sel_cpxx", [&](rt::Window& w) { click(w, "cb_5"); }));
    EXPECT_EQ(shown(host, "spdm", "dw_2"), QString());
    EXPECT_FALSE(host.if_changed);
}

// Each double-click takes the current product and leaves the picker open with its ticks.
TEST_F(CategoryTreeTransfer, DoubleClicksTakeOneProductEachAndStayOpen)
{
    documents::DocumentWindow& host = document("w_bjd");
    const bool closed = pickFrom(host, "w_sel_cpxx_bjd", [&](rt::Window& w) {
        tick(w, QStringLiteral("C"));
        currentProduct(w, QStringLiteral("B"));
        doubleClick(w);
        doubleClick(w);
        currentProduct(w, QStringLiteral("A"));
        doubleClick(w);
        EXPECT_EQ(shown(w, "xz"), QStringLiteral("0,0,1"));
        type(w, "sle_1", QStringLiteral("none"));
        doubleClick(w);
    });
    EXPECT_FALSE(closed);
    EXPECT_EQ(shown(host, "spdm", "dw_2"), QStringLiteral("B,B,A"));
    // The quotation multiplies the sale price by the line's factor (1 on a new line).
    EXPECT_EQ(cell(host, 1, "zkdj"), QStringLiteral("33.33"));
    EXPECT_EQ(cell(host, 3, "dj"), QStringLiteral("1999.00"));
}

// Each picker prices the blank current line by its document's rule, keeping what the operator
// typed on it: B sells at 33.33 and is bought at 117.00.
TEST_F(CategoryTreeTransfer, EachPickerPricesTheLineByItsDocument)
{
    struct Case {
        const char* host;
        const char* picker;
        std::initializer_list<std::pair<const char*, const char*>> typed;
        std::initializer_list<std::pair<const char*, const char*>> expected;
    };
    const Case cases[] = {
        {"w_ysd", "w_sel_cpxx", {{"zk", "17"}}, {{"zkdj", "117.00"}, {"dj", "100.00"}, {"yfje", "117.00"}}},
        {"w_ysd", "w_sel_cpxx", {{"sl", "3"}, {"qtje", "0.50"}}, {{"dj", "117.00"}, {"yfje", "351.50"}}},
        {"w_ysd_qckc", "w_sel_cpxx_qckc", {{"zk", "-100"}}, {{"dj", "117.00"}, {"spxx_gg", "GB"}}},
        {"w_bjd", "w_sel_cpxx_bjd", {{"sl", "3"}, {"zk", "0.9"}, {"qtje", "5"}},
         {{"dj", "33.33"}, {"zkdj", "30.00"}, {"ysje", "95.00"}, {"sl", "3.00"}}},
        {"w_wxd", "w_sel_cpxx_wxd", {{"sl", "2"}}, {{"spxx_spmc", "乙机"}, {"spxx_dw", "台"}, {"zkdj", "0.00"}, {"sl", "2.00"}}},
        {"w_xsd", "w_sel_cpxx_xsd", {{"zk", "17"}, {"sl", "2"}},
         {{"zkdj", "33.33"}, {"dj", "28.49"}, {"cbdj", "117.00"}, {"ysje", "66.66"}, {"spxx_gg", "NULL"}}},
    };
    for (const Case& c : cases) {
        documents::DocumentWindow& host = document(c.host);
        const int line = test::blankLine(host);
        for (const auto& [column, value] : c.typed)
            EXPECT_EQ(host.dw_2->store()->setItem(line, QString::fromLatin1(column), *rt::Decimal::parse(value)), 1);
        pickFrom(host, c.picker, [&](rt::Window& w) {
            currentProduct(w, QStringLiteral("B"));
            doubleClick(w);
        });
        EXPECT_EQ(host.dw_2->store()->rowCount(), 1) << c.host;
        EXPECT_EQ(cell(host, 1, "spdm"), QStringLiteral("B")) << c.host;
        for (const auto& [column, value] : c.expected)
            EXPECT_EQ(cell(host, 1, column), QString::fromUtf8(value)) << c.host << " " << column;
        EXPECT_TRUE(host.if_changed) << c.host;
        test::closeUnsaved(ui.dialogs, host);
    }
}

// The opening-stock picker starts in the list; Enter there, or in a box, takes one product.
TEST_F(CategoryTreeTransfer, EnterTakesTheCurrentProductOnce)
{
    documents::DocumentWindow& host = document("w_ysd_qckc");
    pickFrom(host, "w_sel_cpxx_qckc", [&](rt::Window& w) {
        QWidget* focused = w.widget()->focusWidget();
        ASSERT_NE(focused, nullptr);
        QTest::keyClick(focused, Qt::Key_Return);
        EXPECT_EQ(shown(host, "spdm", "dw_2"), QStringLiteral("A"));
        QWidget* box = w.control(QStringLiteral("sle_1"));
        box->setFocus();
        for (const QChar character : QStringLiteral("xc"))
            QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString(character), Qt::NoModifier);
        QTest::keyClick(box, Qt::Key_Return);
        EXPECT_TRUE(w.isOpen());
    });
    EXPECT_EQ(shown(host, "spdm", "dw_2"), QStringLiteral("A,C"));
}

// The receipt's picker writes into the document that opened it, by that document's rule,
// never into another open document of the receipt's name.
TEST_F(CategoryTreeTransfer, OnlyTheOpenersLinesReceiveTheProducts)
{
    documents::DocumentWindow& receipt = document("w_ysd");
    documents::DocumentWindow& transfer = document("w_ckdb_pl");
    ui.modal.whenOpened(QStringLiteral("w_sel_cpxx"), [&](rt::Window& w) {
        tick(w, QStringLiteral("A"));
        click(w, "cb_5");
    });
    click(transfer, "cb_5");
    // The transfer window opens the receipt's picker from a double-click on a line.
    transfer.on("dw_2", "doubleclicked", [] { rt::open(QStringLiteral("w_sel_cpxx")); });
    transfer.triggerEvent(QStringLiteral("dw_2"), QStringLiteral("doubleclicked"));
    EXPECT_EQ(ui.modal.pendingActions(), 0);
    EXPECT_EQ(shown(receipt, "spdm", "dw_2"), QString());
    EXPECT_FALSE(receipt.if_changed);
    EXPECT_EQ(shown(transfer, "spdm", "dw_2"), QStringLiteral("A"));
    EXPECT_EQ(cell(transfer, 1, "zkdj"), QStringLiteral("1999.00"));
    EXPECT_EQ(cell(transfer, 1, "cbdj"), QStringLiteral("1500.00"));
    EXPECT_TRUE(transfer.if_changed);
}

// A product deleted after the list was read adds no line and leaves the current one alone;
// the products after it still go in.
TEST_F(CategoryTreeTransfer, AProductGoneSinceTheListWasReadIsPassedOver)
{
    documents::DocumentWindow& host = document("w_wxd");
    pickFrom(host, "w_sel_cpxx_wxd", [&](rt::Window& w) {
        tick(w, QStringLiteral("A"));
        tick(w, QStringLiteral("C"));
        exec(QStringLiteral("DELETE FROM spxx WHERE spdm = 'A';"));
        click(w, "cb_5");
    });
    EXPECT_EQ(shown(host, "spdm", "dw_2"), QStringLiteral("C"));
    EXPECT_EQ(shown(host, "spxx_spmc", "dw_2"), QStringLiteral("充电器"));
    EXPECT_EQ(shown(host, "spxx_xh", "dw_2"), QStringLiteral("XC"));
}

// The sales picker, beside the sale's print button: three ticked products, the first into the
// blank line the product button added, the others appended in list order, each costed at its
// highest stock cost or else its purchase price.
TEST_F(CategoryTreeTransfer, TheSalesPickerFillsTheBlankLineAndAppendsTheRest)
{
    exec(QStringLiteral("INSERT INTO ckxx (ckdm, ckmc) VALUES ('w1', '总仓'), ('w2', '分仓');"
                        "INSERT INTO spkc (ckdm, spdm, sl, cbdj) VALUES ('w1', 'A', 2, 80.1234), ('w2', 'A', 1, 95.5);"));
    documents::DocumentWindow& host = document("w_xsd");
    host.setPosition(200, 50);
    const bool closed = pickFrom(host, "w_sel_cpxx_xsd", [&](rt::Window& w) {
        EXPECT_EQ(w.x(), host.x() + rt::layout::geometry(host.control(QStringLiteral("cb_7"))).x);
        tick(w, QStringLiteral("C"));
        tick(w, QStringLiteral("A"));
        tick(w, QStringLiteral("B"));
        click(w, "cb_5");
    });
    EXPECT_TRUE(closed);
    EXPECT_EQ(shown(host, "spdm", "dw_2"), QStringLiteral("A,B,C"));
    EXPECT_EQ(shown(host, "spxx_spmc", "dw_2"), QStringLiteral("甲机,乙机,充电器"));
    EXPECT_EQ(cell(host, 1, "cbdj"), QStringLiteral("95.50"));
    EXPECT_EQ(cell(host, 2, "cbdj"), QStringLiteral("117.00"));
    EXPECT_EQ(cell(host, 3, "ysje"), QStringLiteral("20.00"));
    EXPECT_EQ(host.dw_2->getRow(), 3);
    EXPECT_TRUE(host.if_changed);
}

// Opened from another document, the sales picker fills that document's lines by its own rule
// and leaves an open sale alone; opened from the sale, the other document's lines stay as they
// were.
TEST_F(CategoryTreeTransfer, TheSalesPickerWritesOnlyIntoItsOpener)
{
    documents::DocumentWindow& sale = document("w_xsd");
    const int saleLines = sale.dw_2->store()->rowCount();
    documents::DocumentWindow& repair = document("w_wxd");
    click(repair, "cb_5");
    repair.on("dw_2", "doubleclicked", [] { rt::open(QStringLiteral("w_sel_cpxx_xsd")); });
    whileOpen("w_sel_cpxx_xsd", [&] { repair.triggerEvent(QStringLiteral("dw_2"), QStringLiteral("doubleclicked")); },
              [&](rt::Window& w) {
                  tick(w, QStringLiteral("A"));
                  click(w, "cb_5");
              });
    EXPECT_EQ(shown(repair, "spdm", "dw_2"), QStringLiteral("A"));
    EXPECT_EQ(cell(repair, 1, "zkdj"), QStringLiteral("0.00"));
    EXPECT_TRUE(repair.if_changed);
    EXPECT_EQ(sale.dw_2->store()->rowCount(), saleLines);
    EXPECT_EQ(shown(sale, "spdm", "dw_2"), QString());
    EXPECT_FALSE(sale.if_changed);

    // The repair saved: nothing of it is pending while the sale picks.
    ui.dialogs.answer(1);
    click(repair, "cb_3");
    EXPECT_EQ(ui.dialogs.messageTexts().value(ui.dialogs.messageTexts().size() - 1), "数据已保存成功!");
    ASSERT_FALSE(repair.if_changed);
    pickFrom(sale, "w_sel_cpxx_xsd", [&](rt::Window& w) {
        currentProduct(w, QStringLiteral("B"));
        doubleClick(w);
    });
    EXPECT_EQ(shown(sale, "spdm", "dw_2"), QStringLiteral("B"));
    EXPECT_EQ(shown(repair, "spdm", "dw_2"), QStringLiteral("A"));
    EXPECT_FALSE(repair.if_changed);
}

// A window with a print button; opens the receipt's picker from its cb_1.
class CodeReader : public rt::Window {
public:
    CodeReader()
        : Window(rt::WindowKind::Main)
    {
        rt::ControlBuilder build(*this);
        build.add(new rt::widgets::CommandButton(QStringLiteral("cb_1"), QStringLiteral("商品选择"), {100, 40, 300, 100}));
        on("cb_1", "clicked", [] { rt::open(QStringLiteral("w_sel_cpxx")); });
    }
};

// The views that read a code back get it as the result, and nothing is written anywhere.
TEST_F(CategoryTreeTransfer, CodeReadersGetTheChosenCodeBack)
{
    struct Case {
        const char* opener;
        const char* press;
        bool tickC;
        const char* result;
    } cases[] = {
        {"w_addqccpkc", "cb_1", true, "B"},
        {"w_bjd_v", "cb_5", true, "C"},
        {"w_addcktz_v", "cb_5", false, "-1"},
    };
    documents::DocumentWindow& receipt = document("w_ysd");
    for (const Case& c : cases) {
        rt::windowClasses().add(QString::fromLatin1(c.opener), [] { return std::make_unique<CodeReader>(); });
        rt::Window& opener = open(QString::fromLatin1(c.opener));
        bool closed = false;
        ui.modal.whenOpened(QStringLiteral("w_sel_cpxx"), [&](rt::Window& w) {
            currentProduct(w, QStringLiteral("B"));
            if (c.tickC)
                tick(w, QStringLiteral("C"));
            click(w, c.press);
            closed = !w.isOpen();
            if (!closed)
                click(w, "cb_2");
        });
        rt::message().stringParm.clear();
        click(opener, "cb_1");
        EXPECT_TRUE(closed) << c.opener;
        EXPECT_EQ(rt::message().stringParm, QString::fromLatin1(c.result)) << c.opener;
        rt::close(&opener);
    }
    EXPECT_EQ(receipt.dw_2->store()->rowCount(), 0);
}

// A window that gives no rule for its lines gets nothing; the picker behaves as ever.
TEST_F(CategoryTreeTransfer, AnOpenerWithoutARuleGetsNothing)
{
    rt::windowClasses().add(QStringLiteral("w_test_other"), [] { return std::make_unique<CodeReader>(); });
    rt::Window& opener = open(QStringLiteral("w_test_other"));
    documents::DocumentWindow& receipt = document("w_ysd");
    click(receipt, "cb_5");
    bool stayedOpen = false;
    bool closed = false;
    ui.modal.whenOpened(QStringLiteral("w_sel_cpxx"), [&](rt::Window& w) {
        doubleClick(w);
        stayedOpen = w.isOpen();
        tick(w, QStringLiteral("A"));
        click(w, "cb_5");
        closed = !w.isOpen();
    });
    click(opener, "cb_1");
    EXPECT_TRUE(stayedOpen);
    EXPECT_TRUE(closed);
    EXPECT_EQ(shown(receipt, "spdm", "dw_2"), QString());
    EXPECT_FALSE(receipt.if_changed);
}

} // namespace
