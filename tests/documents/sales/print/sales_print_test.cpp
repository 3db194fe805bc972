// The sales document's prints: the two layouts as the document preview shows them (pages of
// rows per page, blank numbered lines on the last page, page or document totals, the amount in
// words, products summed and ordered by name) and the texts the print buttons hand over.
#include "documents/sales/print/sales_print.h"

#include "tests/documents/support/document_printing.h"
#include "tests/masterdata/support/master_data_fixture.h"

#include "common/preview/preview_window.h"

#include "list/def/program_definitions.h"
#include "list/instance/list_instance.h"
#include "list/report/list_preview_control.h"
#include "list/report/list_report.h"

#include <memory>

namespace {

using test::previewPages;
using test::onPage;
using documents::sales::SalesPrint;

// The document inserted in SetUp, the header row in dw_1 and the lines that line() stores all
// carry this number; the prints find nothing to join if they differ.
constexpr const char* kNumber = "XS20140411001";

// SetUp stores one document without lines. A test adds lines with line() and prints through
// printed(), which runs the test's checks while the preview is open.
class SalesPrintTest : public test::MasterDataFixture {
protected:
    void SetUp() override
    {
        MasterDataFixture::SetUp();
        // The definitions belong to the whole program, not to one test, so the folder is added
        // once, on the first SetUp.
        static const bool once = [] {
            rt::list::programDefinitions().addFolder(QStringLiteral(SOURCE_ROOT "/tests/documents/sales/print/data"));
            return true;
        }();
        (void)once;
        test::registerDocumentPrinting();
        common::AppGlobals& g = common::globals();
        // Four rows a page, so a fifth line needs a second page.
        g.u_printrow = 4;
        g.startupfile = folder.filePath(QStringLiteral("server.ini"));
        g.ugsmc = QStringLiteral("华讯通信");
        // The blanks around address and telephone have to be gone in t_5, where the two are
        // joined.
        g.ugsdz = QStringLiteral("  深圳市华强北路1号 ");
        g.ulxdh = QStringLiteral(" 0755-83216688  ");
        g.uyw1 = QStringLiteral("经销商接货后请仔细核对实机");
        g.uyw2 = QStringLiteral("第二行");
        g.uyw3 = QStringLiteral("第三行");
        // The stored wb2 and wb3 end in a blank, which the expected 13800000000/深圳 no longer has.
        exec(QStringLiteral(
            "INSERT INTO yhda (orderno, unit) VALUES ('K1', '华强电讯');"
            "INSERT INTO spxx (spdm, spmc, xh, dw) VALUES ('P1', '诺基亚', 'N95', '部'), ('P2', '摩托罗拉', 'V3', '部'),"
            " ('P3', '三星', 'E250', '部'), ('P4', '联想', 'i909', '部'), ('P5', '中兴', 'U88', '台');"
            "INSERT INTO ywdj (djhm, lx, rq, orderno, jsr, qk, bz, ckdm, wb1, wb2, wb3, wb9) VALUES"
            " ('XS20140411001', 2, '2014-04-11 00:00:00', 'K1', 'op1', '现金', '送货上门', '01', '张三', '13800000000 ',"
            " '深圳 ', '14-04-11 09:05【op1】')"));
        dw_1 = makeList("dw_1", "d_test_sale_header");
        // dw_2 gets a layout but no rows: the lines printed are those that line() stores in
        // ywdjmx.
        dw_2 = makeList("dw_2", "d_test_sale_lines");
        dw_3 = makeList("dw_3", "d_test_sale_receipt");
        setRowOne(*dw_1, {{u"djhm", QString::fromLatin1(kNumber)}, {u"jsr", QStringLiteral("op1")},
                          {u"bz", QStringLiteral("送货上门")}});
        // The account is expected in t_2 for WithSerials, the amount 50 in t_3 as 50.00.
        setRowOne(*dw_3, {{u"zh", QStringLiteral("工行001")}, {u"skje", rt::Value(rt::Decimal(50))}});
    }

    static std::unique_ptr<rt::list::ListControl> makeList(const char* name, const char* definition)
    {
        // EXPECT and not ASSERT, because a function that returns a value cannot use ASSERT. On
        // failure the list's own error is shown.
        auto list = std::make_unique<rt::list::ListControl>(QString::fromLatin1(name), rt::UnitRect{0, 0, 1000, 300});
        EXPECT_EQ(list->setDataObject(rt::list::programDefinitions(), QString::fromLatin1(definition)), 1)
            << list->lastError().toStdString();
        return list;
    }

    static void setRowOne(rt::list::ListControl& list, std::initializer_list<std::pair<QStringView, rt::Value>> values)
    {
        // The row is appended, so it is row one just because the list is still empty.
        const int row = list.store()->insertRow(0);
        for (const auto& [column, value] : values)
            EXPECT_EQ(list.store()->setItem(row, column, value), 1);
    }

    static void line(const char* spdm, const char* sl, const char* zkdj, const char* qtje = "0", const char* serial = "")
    {
        // %4 stands twice, so dj and zkdj get the same price. The line amount the tests expect is
        // sl × zkdj + qtje.
        exec(QStringLiteral("INSERT INTO ywdjmx (djhm, spdm, sl, dj, zk, zkdj, qtje, lx, ckdm, wb1) VALUES"
                            " ('%1', '%2', %3, %4, 1, %4, %5, 2, '01', '%6')")
                 .arg(QString::fromLatin1(kNumber), QString::fromLatin1(spdm), QString::fromLatin1(sl),
                      QString::fromLatin1(zkdj), QString::fromLatin1(qtje), QString::fromLatin1(serial)));
    }

    // Prints and lets `look` see the preview while it is open; false when none opened.
    bool printed(SalesPrint print, const std::function<void(common::PreviewWindow&)>& look,
                 const std::function<bool()>& unsaved = [] { return false; })
    {
        bool opened = false;
        // The handler has to be in place before printSale, which opens the preview itself. It
        // closes the window after the checks so that printSale can return. An ASSERT that fails
        // inside `look` leaves just that lambda, so the window is closed then too.
        ui.modal.whenOpened(QStringLiteral("w_preview_dj"), [&](rt::Window& window) {
            opened = true;
            look(static_cast<common::PreviewWindow&>(window));
            rt::close(&window);
        });
        EXPECT_TRUE(documents::sales::printSale(print, *dw_1, *dw_2, *dw_3, unsaved));
        return opened;
    }

    static QString layoutText(common::PreviewWindow& preview, const QString& object)
    {
        // A "?" from describe counts as no text here and becomes an empty string.
        const QString text = preview.dw_pre->instance()->describe(object + QStringLiteral(".text"));
        return text == u"?" ? QString() : text;
    }
    static QString inWords(const char* amount)
    {
        // The words come from the program's own function, so a test checks which amount was put
        // into words, not the wording.
        return common::uf_money2string(rt::Decimal::parse(amount));
    }

    std::unique_ptr<rt::list::ListControl> dw_1;
    std::unique_ptr<rt::list::ListControl> dw_2;
    std::unique_ptr<rt::list::ListControl> dw_3;
};

TEST_F(SalesPrintTest, FiveLinesAtFourAPagePrintTwoPagesWithBlankNumberedLinesAndPageTotals)
{
    line("P1", "1", "100", "0", "358000000000001");
    line("P2", "2", "50.5");
    line("P3", "1", "20", "1.5");
    line("P4", "1", "10");
    line("P5", "3", "12.5", "0", "358000000000005");
    ASSERT_TRUE(printed(SalesPrint::WithSerials, [&](common::PreviewWindow& preview) {
        ASSERT_EQ(previewPages(preview).pageCount(), 2);
        // Five lines and three blank ones, filling two pages of four.
        EXPECT_EQ(preview.dw_pre->rowCount(), 8);
        EXPECT_EQ(onPage(preview, 1, "compute_7"), QStringLiteral("1|2|3|4"));
        EXPECT_EQ(onPage(preview, 1, "spxx_spmc"), QStringLiteral("诺基亚|摩托罗拉|三星|联想"));
        // 2 × 50.5 = 101.00 and 1 × 20 + 1.5 = 21.50. The page total below is 100 + 101 + 21.50 +
        // 10 = 232.50.
        EXPECT_EQ(onPage(preview, 1, "hk"), QStringLiteral("100.00|101.00|21.50|10.00"));
        EXPECT_EQ(onPage(preview, 1, "ywdjmx_bz").section(u'|', 0, 0), QStringLiteral("358000000000001"));
        EXPECT_EQ(onPage(preview, 1, "compute_2"), QStringLiteral("232.50"));
        EXPECT_EQ(onPage(preview, 1, "compute_5"), inWords("232.50"));
        // Page 2: line 5, then three blank lines that go on counting, and line 5's totals alone.
        EXPECT_EQ(onPage(preview, 2, "compute_7"), QStringLiteral("5|6|7|8"));
        EXPECT_EQ(onPage(preview, 2, "spxx_spmc").split(u'|').first(), QStringLiteral("中兴"));
        EXPECT_EQ(onPage(preview, 2, "spxx_spmc").remove(u'|'), QStringLiteral("中兴"));
        EXPECT_EQ(onPage(preview, 2, "ywdjmx_bz").remove(u'|'), QStringLiteral("358000000000005"));
        EXPECT_EQ(onPage(preview, 2, "compute_6"), QStringLiteral("3"));
        EXPECT_EQ(onPage(preview, 2, "compute_2"), QStringLiteral("37.50"));
        EXPECT_EQ(onPage(preview, 2, "compute_5"), inWords("37.50"));
        // The header repeats on every page, the handed account and amount never print.
        EXPECT_EQ(onPage(preview, 2, "ywdj_djhm"), QString::fromLatin1(kNumber));
        EXPECT_EQ(onPage(preview, 2, "lxrdh"), QStringLiteral("13800000000/深圳"));
        EXPECT_EQ(onPage(preview, 1, "ywdj_bz"), QStringLiteral("送货上门"));
        // Both texts are handed to the layout, where the button test reads them, but the page does
        // not show them.
        EXPECT_EQ(onPage(preview, 1, "t_2"), QString());
        EXPECT_EQ(onPage(preview, 1, "t_3"), QString());
    }));
}

TEST_F(SalesPrintTest, FourLinesFillOnePageWithoutBlankLines)
{
    for (const char* spdm : {"P1", "P2", "P3", "P4"})
        line(spdm, "1", "10");
    ASSERT_TRUE(printed(SalesPrint::WithSerials, [&](common::PreviewWindow& preview) {
        // Four lines at four a page leave no remainder, so neither a blank line nor a second page
        // is added.
        EXPECT_EQ(previewPages(preview).pageCount(), 1);
        EXPECT_EQ(preview.dw_pre->rowCount(), 4);
    }));
}

TEST_F(SalesPrintTest, WithoutSerialsPrintsOneLinePerProductByNameWithTheDocumentTotals)
{
    line("P1", "1", "100", "0", "A1");
    line("P1", "2", "120", "0", "A2");
    line("P2", "1", "80", "0", "B1");
    line("P1", "1", "110", "5", "A3");
    ASSERT_TRUE(printed(SalesPrint::PerProduct, [&](common::PreviewWindow& preview) {
        ASSERT_EQ(previewPages(preview).pageCount(), 1);
        // The order is by name, not by code or entry: P2 was stored after two lines of P1 and
        // still comes first.
        EXPECT_EQ(onPage(preview, 1, "spxx_spmc").remove(u'|'), QStringLiteral("摩托罗拉诺基亚"));
        EXPECT_EQ(onPage(preview, 1, "compute_7"), QStringLiteral("1|2|3|4"));
        // P1's three lines become one: quantity 1 + 2 + 1 = 4, price 120 as the highest of 100,
        // 120 and 110, amount 100 + 240 + 110 + 5 = 455.00. The price shown is therefore not the
        // amount over the quantity. section() takes the two products and leaves the blank lines
        // out.
        EXPECT_EQ(onPage(preview, 1, "ywdjmx_sl").section(u'|', 0, 1), QStringLiteral("1|4"));
        EXPECT_EQ(onPage(preview, 1, "ywdjmx_dj").section(u'|', 0, 1), QStringLiteral("80|120"));
        EXPECT_EQ(onPage(preview, 1, "hk").section(u'|', 0, 1), QStringLiteral("80.00|455.00"));
        EXPECT_EQ(onPage(preview, 1, "compute_2"), QStringLiteral("535.00"));
        EXPECT_EQ(onPage(preview, 1, "compute_5"), inWords("535.00"));
        EXPECT_EQ(onPage(preview, 1, "page_1"), QStringLiteral("Page 1 of 1"));
        EXPECT_EQ(onPage(preview, 1, "wb10"), QStringLiteral("14-04-11 09:05【op1】"));
        EXPECT_TRUE(previewPages(preview).find(1, QStringLiteral("ywdjmx_bz")).empty());   // no serial numbers
    }));
}

TEST_F(SalesPrintTest, WithoutSerialsRepeatsTheDocumentTotalsOnEveryPage)
{
    for (const char* spdm : {"P1", "P2", "P3", "P4", "P5"})
        line(spdm, "1", "10");
    ASSERT_TRUE(printed(SalesPrint::PerProduct, [&](common::PreviewWindow& preview) {
        ASSERT_EQ(previewPages(preview).pageCount(), 2);
        for (int page : {1, 2}) {
            // 5 × 10 = 50.00 on both pages, although page 1 holds just four of the lines. Totals
            // per page, as in the layout with serials, would be 40.00 and 10.00.
            EXPECT_EQ(onPage(preview, page, "compute_2"), QStringLiteral("50.00")) << page;
            EXPECT_EQ(onPage(preview, page, "compute_6"), QStringLiteral("5")) << page;
        }
        EXPECT_EQ(onPage(preview, 2, "page_1"), QStringLiteral("Page 2 of 2"));
    }));
}

TEST_F(SalesPrintTest, ALineWithoutProductRecordIsLeftOutOfBothPrints)
{
    line("P1", "1", "10");
    // GONE has no row in spxx. Its 99 must be missing from the total, as its line is from the
    // page.
    line("GONE", "1", "99");
    for (SalesPrint print : {SalesPrint::WithSerials, SalesPrint::PerProduct})
        ASSERT_TRUE(printed(print, [&](common::PreviewWindow& preview) {
            EXPECT_EQ(onPage(preview, 1, "spxx_spmc").remove(u'|'), QStringLiteral("诺基亚"));
            EXPECT_EQ(onPage(preview, 1, "compute_2"), QStringLiteral("10.00"));
        }));
}

TEST_F(SalesPrintTest, TheButtonsHandTheCompanyAndDocumentTextsOver)
{
    line("P1", "1", "10");
    // print → t_2 (the receipt account for 打印[&P] of the window, else the notes)
    const struct {
        SalesPrint print;
        QString layout;
        QString second;
    } cases[] = {
        {SalesPrint::WithSerials, QStringLiteral("d_xsd_print_new_yx_yb"), QStringLiteral("工行001")},
        {SalesPrint::PerProduct, QStringLiteral("d_xsd_print_new_wch"), QStringLiteral("送货上门")},
        {SalesPrint::ViewWithSerials, QStringLiteral("d_xsd_print_new_yx_yb"), QStringLiteral("送货上门")},
    };
    for (const auto& c : cases)
        ASSERT_TRUE(printed(c.print, [&](common::PreviewWindow& preview) {
            EXPECT_EQ(preview.record().s_dataname, c.layout);
            EXPECT_EQ(layoutText(preview, QStringLiteral("t_1")), QStringLiteral("华讯通信销售单"));
            // WithSerials and ViewWithSerials share a layout, so t_2 is what tells them apart
            // here: the receipt account for the first, the notes for the second.
            EXPECT_EQ(layoutText(preview, QStringLiteral("t_2")), c.second) << c.layout.toStdString();
            EXPECT_EQ(layoutText(preview, QStringLiteral("t_3")), QStringLiteral("50.00"));
            EXPECT_EQ(layoutText(preview, QStringLiteral("t_4")), QStringLiteral("经销商接货后请仔细核对实机"));
            EXPECT_EQ(layoutText(preview, QStringLiteral("t_5")), QStringLiteral("深圳市华强北路1号0755-83216688"));
            EXPECT_EQ(layoutText(preview, QStringLiteral("t_6")), QStringLiteral("第二行"));
            EXPECT_EQ(layoutText(preview, QStringLiteral("t_7")), QStringLiteral("第三行"));
            EXPECT_EQ(layoutText(preview, QStringLiteral("t_8")), QStringLiteral("op1"));
            // The checks before this one read the texts in the layout; this one reads the page, so
            // t_1 is known to be printed as well.
            EXPECT_EQ(onPage(preview, 1, "t_1"), QStringLiteral("华讯通信销售单"));
        }));
}

// A company record without address and telephone hands the address row a text without a
// value: the row prints blank in both prints, never the layout's placeholder.
TEST_F(SalesPrintTest, ACompanyWithoutAddressOrTelephonePrintsTheirRowBlank)
{
    line("P1", "1", "10");
    // Cleared after SetUp, which fills both; the SetUp of the next test fills them again.
    common::globals().ugsdz = QString();
    common::globals().ulxdh = QString();
    for (SalesPrint print : {SalesPrint::WithSerials, SalesPrint::PerProduct})
        ASSERT_TRUE(printed(print, [&](common::PreviewWindow& preview) {
            EXPECT_EQ(onPage(preview, 1, "t_5"), QString());
            // t_4 still prints, so the missing values blank their own row and not the other
            // company texts.
            EXPECT_EQ(onPage(preview, 1, "t_4"), QStringLiteral("经销商接货后请仔细核对实机"));
        }));
}

TEST_F(SalesPrintTest, UnsavedChangesRefuseBothPrints)
{
    for (SalesPrint print : {SalesPrint::WithSerials, SalesPrint::PerProduct}) {
        // One answer is lined up for each pass, as each refusal shows one message.
        ui.dialogs.answer(1);
        EXPECT_FALSE(documents::sales::printSale(print, *dw_1, *dw_2, *dw_3, [] { return true; }));
    }
    EXPECT_EQ(ui.dialogs.messageTexts(),
              QStringList({QStringLiteral("当前记录已修改,请先保存?"), QStringLiteral("当前记录已修改,请先保存?")}));
    // The refusal leaves no preview open.
    EXPECT_EQ(rt::findWindow(QStringLiteral("w_preview_dj")), nullptr);
}

} // namespace
