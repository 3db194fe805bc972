// The sales line entry as the operator types into the lines: products, prices, rates, other
// amounts and the stock warning.
#include "sales_lines_fixture.h"

#include "operator_input.h"

#include <QApplication>
#include <QTest>

namespace {

// Uses the lines fixture's window and types into its cells, so each test sees the reactions an
// operator would set off.
class SalesLineEntry : public test::SalesLinesTest {};

TEST_F(SalesLineEntry, EachEditPricesTheLine)
{
    struct Edit {
        const char* column;
        const char* text;
    };
    // "line" holds the values a line starts with, which are not priced by themselves: a line
    // started with zkdj 10 still shows dj 0.00. "edits" are typed afterwards in order, and
    // "expected" is read from the cells at the end.
    struct Case {
        const char* name;
        bool taxed;  // the tax-inclusive layout, whose lines start at the rate 17
        std::initializer_list<std::pair<const char*, const char*>> line;
        std::initializer_list<Edit> edits;
        std::initializer_list<std::pair<const char*, const char*>> expected;
    };
    // Products: P1 sells at 12.5, P2 at 117, P3 at 100 (purchase price 60).
    addProduct(QStringLiteral("P1"), QStringLiteral("12.5"), QStringLiteral("8"));
    addProduct(QStringLiteral("P2"), QStringLiteral("117"), QStringLiteral("90"));
    addProduct(QStringLiteral("P3"), QStringLiteral("100"), QStringLiteral("60"));
    // dj is zkdj without the rate: 117 / 1.17 = 100.00 and 100 / 1.17 = 85.47. ysje is sl times
    // zkdj plus qtje: 2 × 100 = 200.00 and 3 × 9.99 + 1.5 = 31.47. The rate 1 depends on the edit:
    // typing the rate divides, 101 / 1.01 = 100.00, while typing a price at that rate leaves
    // 101.00. An unknown product sets the price to 0 but keeps qtje, so ysje is 2.00.
    const Case cases[] = {
        {"plain layout, product looked up", false, {}, {{"spdm", "P1"}},
         {{"zkdj", "12.50"}, {"dj", "12.50"}, {"ysje", "12.50"}, {"spxx_spmc", "名称P1"}, {"spxx_xh", "型号P1"},
          {"spxx_dw", "台"}, {"cbdj", "8.00"}}},
        {"tax-inclusive product", true, {}, {{"spdm", "P2"}}, {{"zkdj", "117.00"}, {"dj", "100.00"}}},
        {"tax-inclusive price typed", true, {{"sl", "2"}}, {{"zkdj", "100"}}, {{"dj", "85.47"}, {"ysje", "200.00"}}},
        {"rate changed", true, {{"zkdj", "113"}, {"ysje", "113"}}, {{"zk", "13"}},
         {{"dj", "100.00"}, {"ysje", "113.00"}}},
        {"rate changed to 1 still divides", true, {{"zkdj", "101"}}, {{"zk", "1"}}, {{"dj", "100.00"}}},
        {"a price typed at the rate 1 is not divided", true, {{"zkdj", "50"}}, {{"zk", "1"}, {"zkdj", "101"}},
         {{"dj", "101.00"}, {"ysje", "101.00"}}},
        {"a price typed in the plain layout", false, {}, {{"zkdj", "9.995"}}, {{"dj", "10.00"}, {"ysje", "10.00"}}},
        {"other amount", false, {{"zkdj", "9.99"}, {"sl", "3"}}, {{"qtje", "1.5"}}, {{"ysje", "31.47"}}},
        {"quantity with other amount", false, {{"zkdj", "9.99"}, {"qtje", "1.5"}}, {{"sl", "3"}}, {{"ysje", "31.47"}}},
        {"a second product replaces the price", false, {}, {{"spdm", "P1"}, {"zkdj", "20"}, {"spdm", "P3"}},
         {{"zkdj", "100.00"}, {"dj", "100.00"}, {"ysje", "100.00"}, {"cbdj", "60.00"}}},
        {"unknown product", false, {{"zkdj", "50"}, {"qtje", "2"}}, {{"spdm", "NOSUCH"}},
         {{"zkdj", "0.00"}, {"dj", "0.00"}, {"ysje", "2.00"}, {"spxx_spmc", ""}, {"cbdj", "0.00"}}},
        {"other columns change nothing else", false, {{"zkdj", "10"}, {"ysje", "10"}, {"cbdj", "7"}},
         {{"bz", "赠品"}, {"spxx_xh", "X9"}, {"ywdjmx_ckdm", "02"}},
         {{"zkdj", "10.00"}, {"ysje", "10.00"}, {"dj", "0.00"}, {"cbdj", "7.00"}, {"spdm", "NULL"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The layout is chosen before the line is added, because the rate a line starts with
        // depends on it.
        w->useTaxedLayout(c.taxed);
        const int row = addLine(c.line);
        // The order counts: in the rate 1 case the price must be typed after the rate, and the
        // second product after the typed price it replaces.
        for (const Edit& edit : c.edits)
            ASSERT_TRUE(type(row, edit.column, QString::fromUtf8(edit.text))) << edit.column;
        for (const auto& [column, value] : c.expected)
            EXPECT_EQ(cell(row, column), QString::fromUtf8(value)) << column;
        EXPECT_TRUE(linesMarked());
    }
    // Holds for all cases together: even the unknown product is taken without a message.
    EXPECT_EQ(messages(), QStringList());
}

TEST_F(SalesLineEntry, AProductPutsTheCursorOnTheQuantity)
{
    addProduct(QStringLiteral("P1"), QStringLiteral("12.5"));
    const int row = addLine();
    ASSERT_TRUE(type(row, "spdm", QStringLiteral("P1")));
    // The cursor moves on to the quantity by itself, and the product must still be in its cell
    // after the move.
    EXPECT_EQ(w->dw_2->getColumnName(), u"sl");
    EXPECT_EQ(cell(row, "spdm"), u"P1");
}

TEST_F(SalesLineEntry, TheCostIsTheLargestStockCostElseThePurchasePrice)
{
    struct Case {
        const char* name;
        std::initializer_list<std::pair<const char*, const char*>> stock;  // warehouse, cost
        const char* cbdj;
    };
    // The largest cost wins, not the first or an average: 10.5 and 11 give 11.00. It is rounded to
    // two places, 80.1234 to 80.12. When the largest is 0, or there is no stock row, the purchase
    // price 45 is used.
    const Case cases[] = {
        {"two warehouses", {{"01", "10.5"}, {"02", "11"}}, "11.00"},
        {"a cost of four places", {{"01", "80.1234"}, {"02", "0"}}, "80.12"},
        {"every cost 0", {{"01", "0"}, {"02", "0"}}, "45.00"},
        {"no stock row", {}, "45.00"},
    };
    int product = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets its own product, C1, C2 and so on, so stock rows from an earlier case
        // cannot affect its cost.
        const QString code = QStringLiteral("C%1").arg(++product);
        addProduct(code, QStringLiteral("50"), QStringLiteral("45"));
        for (const auto& [ckdm, cost] : c.stock)
            addStock(QString::fromLatin1(ckdm), code, QStringLiteral("3"), QString::fromLatin1(cost));
        const int row = addLine();
        ASSERT_TRUE(type(row, "spdm", code));
        EXPECT_EQ(cell(row, "cbdj"), QString::fromLatin1(c.cbdj));
    }
}

TEST_F(SalesLineEntry, AQuantityThatEmptiesTheStockWarnsAndStays)
{
    struct Case {
        const char* name;
        const char* spdm;
        const char* sl;
        bool warns;
    };
    // The two warehouses count together: 2 + 3 = 5. A quantity of 5 leaves nothing and already
    // warns, while 4 leaves one piece and does not.
    addProduct(QStringLiteral("S5"), QStringLiteral("10"));
    addStock(QStringLiteral("01"), QStringLiteral("S5"), QStringLiteral("2"), QStringLiteral("8"));
    addStock(QStringLiteral("02"), QStringLiteral("S5"), QStringLiteral("3"), QStringLiteral("8"));
    // 0.1 + 0.2 must equal 0.3 exactly. In binary floating point the sum comes out slightly above
    // 0.3, and the warning for selling all of it would be missed.
    addProduct(QStringLiteral("S03"), QStringLiteral("10"));
    addStock(QStringLiteral("01"), QStringLiteral("S03"), QStringLiteral("0.1"), QStringLiteral("8"));
    addStock(QStringLiteral("02"), QStringLiteral("S03"), QStringLiteral("0.2"), QStringLiteral("8"));
    addProduct(QStringLiteral("NONE"), QStringLiteral("10"));
    const Case cases[] = {
        {"all of the stock", "S5", "5", true},
        {"more than the stock", "S5", "7", true},
        {"less than the stock", "S5", "4", false},
        {"all of a stock summed from parts", "S03", "0.3", true},
        {"a product without stock rows", "NONE", "100", false},
        {"a line without product", "", "100", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int row = addLine({{"spdm", c.spdm}, {"zkdj", "10"}});
        // The recorded messages pile up over the cases, so each case compares the count before and
        // after its own edit.
        const size_t before = ui.dialogs.messages().size();
        ASSERT_TRUE(type(row, "sl", QString::fromLatin1(c.sl)));
        // The warning does not refuse the quantity: the cell keeps what was typed, shown with
        // three decimals.
        EXPECT_EQ(cell(row, "sl"), QString::fromStdString(rt::Decimal::parse(c.sl)->rounded(3).toString()));
        const std::vector<rt::DialogRequest> shown = ui.dialogs.messages();
        ASSERT_EQ(shown.size() - before, c.warns ? 1u : 0u);
        if (c.warns) {
            EXPECT_EQ(shown.back().title, u"警告");
            EXPECT_EQ(shown.back().text, u"商品库存已出现负数!");
        }
    }
}

TEST_F(SalesLineEntry, TheStockWarningComesBeforeTheAmountIsWritten)
{
    addProduct(QStringLiteral("S5"), QStringLiteral("10"));
    addStock(QStringLiteral("01"), QStringLiteral("S5"), QStringLiteral("2"), QStringLiteral("8"));
    const int row = addLine({{"spdm", "S5"}, {"zkdj", "10"}, {"ysje", "10"}});
    QString amountAtTheWarning;
    // The automatic answer is switched off so that the warning reaches the handler below.
    ui.dialogs.acknowledgeOkMessages(false);
    // Runs while the warning is open and reads the amount at that moment. Capturing by reference
    // works because the locals outlive the key press that raises the message.
    ui.dialogs.answerWith([&](const rt::DialogRequest&) {
        amountAtTheWarning = cell(row, "ysje");
        return rt::DialogReply{1, {}};
    });
    test::typeIntoCell(*w->dw_2, row, u"sl", QStringLiteral("3"));
    // Typing alone leaves the text in the cell's editor; Tab commits it and starts the reaction.
    // Three pieces against a stock of 2 raise the warning.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(messages(), QStringList{QStringLiteral("商品库存已出现负数!")});
    // Still the starting amount; 3 × 10 = 30.00 is written after the message has been answered.
    EXPECT_EQ(amountAtTheWarning, u"10.00");
    EXPECT_EQ(cell(row, "ysje"), u"30.00");
}

} // namespace
