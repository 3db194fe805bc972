// The transfer of a product into a document's lines, on the document windows themselves: each
// document's prices and amount, the line it chooses, and what it leaves alone.
#include "document_hosts.h"

#include "tests/documents/family/window/contract_member.h"

#include "documents/quotation/view/register_quotation_view.h"
#include "documents/repair/view/register_repair_view_windows.h"

#include "pickers/products/transfer/product_transfer.h"

#include "list/store/list_store.h"
#include "list/views/list_control.h"
#include "ui/window_classes.h"
#include "ui/window_functions.h"

#include <initializer_list>
#include <utility>

namespace {

using pickers::TransferOutcome;

class ProductTransfer : public test::DocumentHostFixture {
protected:
    // A product with both prices; "NULL" leaves a price null.
    static void addProduct(const QString& code, const QString& sale, const QString& purchase)
    {
        exec(QStringLiteral("INSERT INTO spxx (spdm, spmc, xh, dw, gg, yssj1, yssj2) "
                            "VALUES ('%1', '名称%1', '型号%1', '台', '规格%1', %2, %3)")
                 .arg(code, sale, purchase));
    }

    // A cell as a plain number with two places, or "NULL".
    static QString cell(rt::list::ListControl* lines, int row, const char* column)
    {
        const rt::Value value = lines->store()->item(row, QString::fromLatin1(column));
        if (value.isNull())
            return QStringLiteral("NULL");
        if (value.kind() == rt::Value::Kind::Text)
            return value.toString();
        return QString::fromStdString(value.toDecimal().rounded(2).toString());
    }
};

TEST_F(ProductTransfer, EachDocumentPricesTheLineByItsOwnRule)
{
    struct Case {
        const char* host;
        QString sale, purchase;
        std::initializer_list<std::pair<const char*, QString>> line;
        std::initializer_list<std::pair<const char*, const char*>> expected;
    };
    const Case cases[] = {
        // Opening stock and purchase receipt: purchase price, divided by 1 + zk/100.
        {"w_ysd_qckc", "0", "12.34", {}, {{"zkdj", "12.34"}, {"dj", "12.34"}, {"yfje", "12.34"}}},
        {"w_ysd_qckc", "0", "117.00", {{"zk", "17"}}, {{"zkdj", "117.00"}, {"dj", "100.00"}}},
        {"w_ysd_qckc", "0", "10.00", {{"zk", "17"}}, {{"dj", "8.55"}}},
        {"w_ysd_qckc", "0", "10.00", {{"sl", "3"}, {"qtje", "2.50"}}, {{"yfje", "32.50"}}},
        {"w_ysd_qckc", "0", "10.00", {{"zk", "NULL"}}, {{"dj", "10.00"}}},
        {"w_ysd_qckc", "0", "10.00", {{"zk", "-100"}}, {{"dj", "10.00"}, {"yfje", "10.00"}}},
        {"w_ysd_qckc", "0", "NULL", {}, {{"zkdj", "NULL"}, {"dj", "NULL"}, {"yfje", "NULL"}}},
        {"w_ysd", "0", "117.00", {{"zk", "17"}}, {{"zkdj", "117.00"}, {"dj", "100.00"}, {"yfje", "117.00"}}},
        {"w_ysd", "0", "3.33", {{"sl", "0.333"}, {"qtje", "0.50"}}, {{"yfje", "1.61"}}},
        // Transfer: sale price, cost from the purchase price.
        {"w_ckdb_pl", "12.34", "10.00", {},
         {{"zkdj", "12.34"}, {"dj", "12.34"}, {"cbdj", "10.00"}, {"yfje", "12.34"}}},
        {"w_ckdb_pl", "105.00", "0", {{"zk", "5"}}, {{"zkdj", "105.00"}, {"dj", "100.00"}}},
        // Price adjustment: dj only; the old and new prices wait for the operator.
        {"w_jhtj", "0", "12.34", {}, {{"dj", "12.34"}, {"sl", "1.00"}, {"zkdj", "0.00"}, {"ywdjmx_je1", "0.00"}, {"yfje", "0.00"}}},
        {"w_jhtj", "0", "105.00", {{"zk", "5"}}, {{"dj", "100.00"}}},
        {"w_jhtj", "0", "NULL", {}, {{"dj", "NULL"}}},
        // The two returns reduce the price by zk percent.
        {"w_jh_th", "0", "100.00", {{"zk", "17"}}, {{"zkdj", "100.00"}, {"dj", "83.00"}, {"yfje", "100.00"}}},
        {"w_jh_th", "0", "10.01", {{"zk", "5"}}, {{"dj", "9.51"}}},
        {"w_xsd_th", "100.00", "60.00", {{"zk", "10"}, {"sl", "3"}, {"qtje", "5"}},
         {{"dj", "90.00"}, {"zkdj", "100.00"}, {"cbdj", "60.00"}, {"ysje", "305.00"}, {"yfje", "0.00"}}},
        // Exchange, taken in: the sale price into zkdj, qtje and dj.
        {"w_xshj", "1999.00", "0", {}, {{"zkdj", "1999.00"}, {"qtje", "1999.00"}, {"dj", "1999.00"}, {"ysje", "0.00"}}},
        // Quotation: zkdj is the discount factor times the sale price.
        {"w_bjd", "1999.00", "0", {}, {{"dj", "1999.00"}, {"zkdj", "1999.00"}, {"ysje", "0.00"}}},
        {"w_bjd", "33.33", "0", {{"zk", "0.85"}, {"sl", "2"}, {"qtje", "10.00"}},
         {{"dj", "33.33"}, {"zkdj", "28.33"}, {"ysje", "66.66"}}},
        {"w_bjd", "10.00", "0", {{"zk", "0.9"}, {"sl", "3"}, {"qtje", "1.00"}}, {{"zkdj", "9.00"}, {"ysje", "28.00"}}},
        {"w_bjd", "10.00", "0", {{"zk", "NULL"}, {"sl", "3"}}, {{"dj", "10.00"}, {"zkdj", "NULL"}, {"ysje", "NULL"}}},
        // Sale: the sale price, net of the tax rate in the tax-inclusive layout; no stock, so
        // the cost is the purchase price.
        {"w_xsd", "117.00", "60.00", {}, {{"zkdj", "117.00"}, {"dj", "117.00"}, {"cbdj", "60.00"}, {"ysje", "117.00"}}},
        {"w_xsd", "117.00", "0", {{"zk", "17"}}, {{"dj", "100.00"}, {"ysje", "117.00"}}},
        {"w_xsd", "100.00", "0", {{"zk", "17"}}, {{"zkdj", "100.00"}, {"dj", "85.47"}, {"ysje", "100.00"}}},
        {"w_xsd", "10.00", "0", {{"sl", "3"}, {"qtje", "5"}}, {{"ysje", "35.00"}, {"sl", "3.00"}, {"qtje", "5.00"}}},
        // Other stock-in: the purchase price, raised by zk percent into zkdj.
        {"w_cprk", "0", "10.00", {}, {{"dj", "10.00"}, {"zkdj", "10.00"}, {"yfje", "10.00"}, {"cbdj", "0.00"}}},
        {"w_cprk", "0", "10.00", {{"zk", "17"}, {"sl", "2"}, {"qtje", "0.50"}},
         {{"dj", "10.00"}, {"zkdj", "11.70"}, {"yfje", "23.90"}}},
        {"w_cprk", "0", "3.33", {{"zk", "17"}}, {{"zkdj", "3.90"}}},
        {"w_cprk", "0", "10.00", {{"zk", "0"}}, {{"zkdj", "10.00"}}},
        {"w_cprk", "0", "10.00", {{"zk", "NULL"}}, {{"zkdj", "10.00"}}},
        {"w_cprk", "0", "NULL", {}, {{"dj", "NULL"}, {"zkdj", "NULL"}, {"yfje", "NULL"}}},
        // Material issue: the sale price into zkdj, dj without the rate, the purchase price as cost.
        {"w_ylly", "117.00", "60.00", {}, {{"zkdj", "117.00"}, {"dj", "117.00"}, {"cbdj", "60.00"}, {"ysje", "117.00"}}},
        {"w_ylly", "117.00", "60.00", {{"zk", "17"}}, {{"zkdj", "117.00"}, {"dj", "100.00"}, {"ysje", "117.00"}}},
        {"w_ylly", "10.00", "5.00", {{"sl", "0.333"}, {"qtje", "1.00"}}, {{"ysje", "4.33"}, {"yfje", "0.00"}}},
        {"w_ylly", "10.00", "5.00", {{"zk", "-100"}}, {{"dj", "10.00"}}},
        {"w_ylly", "NULL", "5.00", {}, {{"zkdj", "NULL"}, {"dj", "NULL"}, {"ysje", "NULL"}, {"cbdj", "5.00"}}},
        // Repair: the texts only.
        {"w_wxd", "50.00", "40.00", {}, {{"zkdj", "0.00"}, {"dj", "0.00"}, {"ysje", "0.00"}}},
    };
    int product = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.host) + " sale " + c.sale.toStdString() + " purchase " + c.purchase.toStdString());
        const QString code = QStringLiteral("P%1").arg(++product);
        addProduct(code, c.sale, c.purchase);
        documents::DocumentWindow& host = document(c.host);
        test::blankLine(host, c.line);
        ASSERT_EQ(pickers::transferProduct(&host, u"dw_2", code), TransferOutcome::Written);
        ASSERT_EQ(host.dw_2->store()->rowCount(), 1);
        EXPECT_EQ(cell(host.dw_2, 1, "spdm"), code);
        EXPECT_EQ(cell(host.dw_2, 1, "spxx_spmc"), QStringLiteral("名称") + code);
        EXPECT_EQ(cell(host.dw_2, 1, "spxx_xh"), QStringLiteral("型号") + code);
        EXPECT_EQ(cell(host.dw_2, 1, "spxx_dw"), u"台");
        for (const auto& [column, value] : c.expected)
            EXPECT_EQ(cell(host.dw_2, 1, column), QString::fromLatin1(value)) << column;
        EXPECT_TRUE(host.if_changed);
        closeUnsaved(host);
    }
}

// A sale's line is costed at the product's highest stock cost over every warehouse, else at its
// purchase price; each product is costed by its own stock alone.
TEST_F(ProductTransfer, ASaleTakesTheHighestStockCostElseThePurchasePrice)
{
    exec(QStringLiteral("INSERT INTO ckxx (ckdm, ckmc) VALUES ('w1', '总仓'), ('w2', '分仓');"));
    const struct {
        const char* stock;  // the product's spkc rows, as (ckdm, cbdj) values
        const char* cost;
    } cases[] = {
        {"('w1', 80.1234), ('w2', 95.5)", "95.50"},
        {"('w1', 80.1234)", "80.12"},
        {"('w1', 0), ('w2', 0)", "60.00"},
        {"('w1', -3)", "-3.00"},
        {nullptr, "60.00"},
    };
    documents::DocumentWindow& host = document("w_xsd");
    int product = 0;
    for (const auto& c : cases) {
        const QString code = QStringLiteral("S%1").arg(++product);
        addProduct(code, QStringLiteral("100.00"), QStringLiteral("60.00"));
        if (c.stock != nullptr)
            exec(QStringLiteral("INSERT INTO spkc (ckdm, cbdj, spdm, sl) SELECT column1, column2, '%1', 1 FROM (VALUES %2);")
                     .arg(code, QString::fromLatin1(c.stock)));
        ASSERT_EQ(pickers::transferProduct(&host, u"dw_2", code), TransferOutcome::Written);
        EXPECT_EQ(cell(host.dw_2, product, "cbdj"), QString::fromLatin1(c.cost)) << c.stock;
    }
}

TEST_F(ProductTransfer, TheOpeningStockAndTransferLinesAlsoTakeTheSize)
{
    addProduct(QStringLiteral("A"), QStringLiteral("1"), QStringLiteral("1"));
    for (const auto& [host, size] : {std::pair{"w_ysd_qckc", "规格A"}, {"w_ckdb_pl", "规格A"}, {"w_cprk", "规格A"}, {"w_ylly", "规格A"}, {"w_jh_th", "NULL"}}) {
        documents::DocumentWindow& document = this->document(host);
        test::blankLine(document);
        pickers::transferProduct(&document, u"dw_2", QStringLiteral("A"));
        EXPECT_EQ(cell(document.dw_2, 1, "spxx_gg"), QString::fromUtf8(size)) << host;
        closeUnsaved(document);
    }
}

TEST_F(ProductTransfer, ABlankCurrentLineIsFilledAndEveryOtherProductAppended)
{
    addProduct(QStringLiteral("A"), QStringLiteral("1"), QStringLiteral("1"));
    addProduct(QStringLiteral("B"), QStringLiteral("2"), QStringLiteral("2"));
    documents::DocumentWindow& host = document("w_ysd_qckc");
    click(host, "cb_5");
    click(host, "cb_5");  // two blank lines; the second is current
    rt::list::ListStore& lines = *host.dw_2->store();

    pickers::transferProduct(&host, u"dw_2", QStringLiteral("A"));
    EXPECT_EQ(lines.rowCount(), 2);
    EXPECT_EQ(shown(host, "spdm", "dw_2"), u",A");
    EXPECT_EQ(host.dw_2->getRow(), 2);

    pickers::transferProduct(&host, u"dw_2", QStringLiteral("B"));
    pickers::transferProduct(&host, u"dw_2", QStringLiteral("A"));
    EXPECT_EQ(shown(host, "spdm", "dw_2"), u",A,B,A");
    EXPECT_EQ(host.dw_2->getRow(), 4);
    EXPECT_EQ(cell(host.dw_2, 3, "ywdjmx_lx"), u"111.00");
    EXPECT_EQ(cell(host.dw_2, 3, "ywdjmx_ckdm"), u"01");
}

TEST_F(ProductTransfer, ALineListWithoutCurrentLineGetsTheProductAppended)
{
    addProduct(QStringLiteral("A"), QStringLiteral("1"), QStringLiteral("1"));
    documents::DocumentWindow& host = document("w_jh_th");
    ASSERT_EQ(host.dw_2->store()->rowCount(), 0);
    EXPECT_EQ(pickers::transferProduct(&host, u"dw_2", QStringLiteral("A")), TransferOutcome::Written);
    EXPECT_EQ(shown(host, "spdm", "dw_2"), u"A");
    EXPECT_EQ(host.dw_2->getRow(), 1);
}

TEST_F(ProductTransfer, TheExchangeAddsAGivenOutLineWithEveryTakenInLineAndNeverAddsOneForTheGivenOut)
{
    addProduct(QStringLiteral("A"), QStringLiteral("1999.00"), QStringLiteral("1"));
    addProduct(QStringLiteral("B"), QStringLiteral("888.00"), QStringLiteral("1"));
    documents::DocumentWindow& host = document("w_xshj");
    click(host, "cb_5");  // one taken-in and one given-out line
    ASSERT_EQ(host.dw_5->store()->rowCount(), 1);

    pickers::transferProduct(&host, u"dw_2", QStringLiteral("A"));
    EXPECT_EQ(host.dw_2->store()->rowCount(), 1);
    EXPECT_EQ(host.dw_5->store()->rowCount(), 1);
    pickers::transferProduct(&host, u"dw_2", QStringLiteral("B"));
    EXPECT_EQ(shown(host, "spdm", "dw_2"), u"A,B");
    EXPECT_EQ(shown(host, "spdm", "dw_5"), u",");
    EXPECT_EQ(cell(host.dw_5, 2, "ywdjmx_lx"), u"46.00");

    // Given out: the current line takes the product whatever it holds, and keeps its serial
    // number and quantity.
    rt::list::ListStore& givenOut = *host.dw_5->store();
    EXPECT_EQ(host.dw_5->scrollToRow(1), 1);
    EXPECT_EQ(givenOut.setItem(1, u"spdm", QStringLiteral("A")), 1);
    EXPECT_EQ(givenOut.setItem(1, u"ywdjmx_wb1", QStringLiteral("860000000000001")), 1);
    EXPECT_EQ(givenOut.setItem(1, u"sl", rt::Decimal(2)), 1);
    EXPECT_EQ(pickers::transferProduct(&host, u"dw_5", QStringLiteral("B")), TransferOutcome::Written);
    EXPECT_EQ(shown(host, "spdm", "dw_5"), u"B,");
    EXPECT_EQ(cell(host.dw_5, 1, "ywdjmx_wb1"), u"860000000000001");
    EXPECT_EQ(cell(host.dw_5, 1, "sl"), u"2.00");
    EXPECT_EQ(cell(host.dw_5, 1, "zkdj"), u"888.00");
    EXPECT_EQ(cell(host.dw_5, 1, "qtje"), u"0.00");

    givenOut.reset();
    EXPECT_EQ(pickers::transferProduct(&host, u"dw_5", QStringLiteral("B")), TransferOutcome::NoCurrentLine);
    EXPECT_EQ(givenOut.rowCount(), 0);
}

TEST_F(ProductTransfer, NothingIsWrittenForAMissingProductAnOpenerWithoutRuleOrAReadOnlyList)
{
    addProduct(QStringLiteral("A"), QStringLiteral("1"), QStringLiteral("1"));
    documents::DocumentWindow& host = document("w_ckdb_pl");
    test::blankLine(host, {{"zk", "5"}});
    EXPECT_EQ(pickers::transferProduct(&host, u"dw_2", QStringLiteral("GONE")), TransferOutcome::ProductMissing);
    EXPECT_EQ(host.dw_2->store()->rowCount(), 1);
    EXPECT_EQ(cell(host.dw_2, 1, "spdm"), u"NULL");
    EXPECT_EQ(cell(host.dw_2, 1, "zkdj"), u"0.00");
    EXPECT_FALSE(host.if_changed);

    // The transfer's outgoing lines take no products.
    EXPECT_EQ(pickers::transferProduct(&host, u"dw_5", QStringLiteral("A")), TransferOutcome::NoRule);
    EXPECT_EQ(pickers::transferProduct(nullptr, u"dw_2", QStringLiteral("A")), TransferOutcome::NoRule);
    host.dw_2->setReadOnly(true);
    EXPECT_EQ(pickers::transferProduct(&host, u"dw_2", QStringLiteral("A")), TransferOutcome::NoLineList);
    EXPECT_EQ(shown(host, "spdm", "dw_5"), QString());
    EXPECT_FALSE(host.if_changed);
}

// A view shows its member's lines and opens the same picker, yet takes no products: a view copies
// its member's record, and must not copy the rule of its lines with it.
TEST_F(ProductTransfer, NoViewTakesAProduct)
{
    addProduct(QStringLiteral("A"), QStringLiteral("1"), QStringLiteral("1"));
    documents::quotation::registerQuotationView(rt::windowClasses(), test::documentClock());
    documents::repair::registerRepairViewWindows(rt::windowClasses(), test::documentClock());
    std::vector<const char*> views = {"w_bjd_v", "w_wxd_v"};
    for (const test::contract::ContractView& view : test::contract::views())
        views.push_back(view.className);
    for (const char* className : views) {
        SCOPED_TRACE(className);
        rt::openWithParm(QString::fromLatin1(className), QStringLiteral("NONE"));  // a number not stored
        auto* view = rt::findWindow<documents::DocumentWindow>(QString::fromLatin1(className));
        ASSERT_NE(view, nullptr);
        const QString lines = shown(*view, "spdm", "dw_2");
        EXPECT_EQ(pickers::transferProduct(view, u"dw_2", QStringLiteral("A")), TransferOutcome::NoRule);
        EXPECT_EQ(shown(*view, "spdm", "dw_2"), lines);
        EXPECT_FALSE(view->if_changed);
        closeUnsaved(*view);
    }
}

} // namespace
