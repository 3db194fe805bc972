// The stock-in's print: pages of f lines, each with its own totals, through the document
// preview. With STOCK_IN_SCREENSHOT_DIR set, the window and the preview are kept as pictures.
#include "stock_in_window_fixture.h"

#include "tests/documents/support/document_printing.h"

#include "pdf_words.h"

#include "common/preview/preview_window.h"

#include "list/report/list_preview_control.h"
#include "list/report/list_report.h"
#include "list/store/list_store.h"
#include "ui/window_functions.h"

#include <QImage>
#include <QStandardPaths>
#include <QPixmap>

#include <cmath>

namespace {

using test::previewPages;
using test::onPage;
using test::fromDepartment;
using test::putLine;
using test::StockInWindowFixture;

class StockInPrint : public StockInWindowFixture {
protected:
    void SetUp() override
    {
        StockInWindowFixture::SetUp();
        test::registerDocumentPrinting();
        common::AppGlobals& g = common::globals();
        g.u_printrow = 2;
        g.startupfile = folder.filePath(QStringLiteral("server.ini"));
        g.ugsmc = QStringLiteral("华讯通信");
        g.ugsdz = QStringLiteral(" 深圳市华强北路1号 ");
        g.ulxdh = QStringLiteral(" 0755-83216688 ");
    }

    // The stock-in saved by 保存 (cb_3), and the preview 打印 (cb_7) opens printed into `pdf`.
    void saveAndPrintInto(documents::stock_in::w_cprk& w, const QString& pdf)
    {
        click(w, "cb_3");
        ASSERT_EQ(said(), "数据已保存成功!");
        ui.modal.whenOpened(QStringLiteral("w_preview_dj"), [&](rt::Window& window) {
            auto& preview = static_cast<common::PreviewWindow&>(window);
            ASSERT_EQ(preview.dw_pre->report()->printToPdf(pdf), 1) << preview.dw_pre->report()->lastError().toStdString();
            rt::close(&window);
        });
        click(w, "cb_7");
    }
};

TEST_F(StockInPrint, FiveLinesAtTwoAPagePrintThreePagesWithTheirOwnTotals)
{
    auto& w = openStockIn();
    fromDepartment(w);
    putLine(w, "P1", 1, 100, "358000000000001");
    putLine(w, "P2", 2, 40);
    putLine(w, "P1", 1, 10);
    putLine(w, "P2", 1, 20);
    putLine(w, "P1", 3, 5);
    click(w, "cb_3");
    ASSERT_EQ(said(), "数据已保存成功!");
    w.widget()->show();
    test::keepPicture("STOCK_IN_SCREENSHOT_DIR", w.widget(), "w_cprk.png");

    bool opened = false;
    ui.modal.whenOpened(QStringLiteral("w_preview_dj"), [&](rt::Window& window) {
        opened = true;
        auto& preview = static_cast<common::PreviewWindow&>(window);
        ASSERT_EQ(previewPages(preview).pageCount(), 3);
        EXPECT_EQ(onPage(preview, 1, "t_1"), "华讯通信");
        EXPECT_EQ(onPage(preview, 1, "t_71"), "其他入库单");
        EXPECT_EQ(onPage(preview, 1, "page_1"), "Page 1 of 3");
        EXPECT_EQ(onPage(preview, 3, "page_1"), "Page 3 of 3");
        EXPECT_EQ(onPage(preview, 1, "hk"), "100.00|80.00");
        EXPECT_EQ(onPage(preview, 1, "compute_2"), "180.00");
        EXPECT_EQ(onPage(preview, 2, "compute_2"), "30.00");
        EXPECT_EQ(onPage(preview, 3, "compute_2"), "15.00");
        EXPECT_EQ(onPage(preview, 3, "compute_6"), "3");
        EXPECT_EQ(onPage(preview, 3, "compute_5"), common::uf_money2string(rt::Decimal(15)));
        // The last page is filled to two lines.
        EXPECT_EQ(onPage(preview, 3, "compute_7"), "5|6");
        EXPECT_EQ(onPage(preview, 1, "t_5"), "深圳市华强北路1号0755-83216688");
        EXPECT_EQ(onPage(preview, 1, "wb1"), "生产部");
        test::keepPicture("STOCK_IN_SCREENSHOT_DIR", preview.widget(), "d_cprkd_print_new.png");
        rt::close(&window);
    });
    click(w, "cb_7");
    EXPECT_TRUE(opened);
}

// On the paper each heading stands where its column starts, a handler of ten characters reads
// whole with nothing printed over it, and the warehouse and the number stand at their places.
TEST_F(StockInPrint, TheHeadingsStandAtTheirColumnsAndTheHandlerReadsWhole)
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "pdftotext is not installed";
    auto& w = openStockIn();
    fromDepartment(w);
    ASSERT_EQ(w.dw_1->store()->setItem(1, u"jsr", QStringLiteral("欧阳司马慕容诸葛东方")), 1);
    putLine(w, "P1", 1, 100);
    const QString pdf = folder.filePath(QStringLiteral("入库单.pdf"));
    ASSERT_NO_FATAL_FAILURE(saveAndPrintInto(w, pdf));
    const std::vector<test::PdfWord> words = test::pdfWords(pdf);
    const struct {
        const char* heading;
        int x;
    } headings[] = {{"ID", 23}, {"商品名称", 261}, {"型号,规格", 946}, {"单位", 1513},
                    {"数量", 1765}, {"单价", 2034}, {"金额", 2359}, {"备注", 2898}};
    const auto first = test::firstWord(words, 1, QStringLiteral("ID"));
    const auto last = test::firstWord(words, 1, QStringLiteral("备注"));
    ASSERT_TRUE(first && last);
    const double unit = (last->left - first->left) / (2898 - 23);
    ASSERT_GT(unit, 0);
    for (const auto& h : headings) {
        const auto word = test::firstWord(words, 1, QString::fromUtf8(h.heading));
        ASSERT_TRUE(word) << h.heading;
        EXPECT_NEAR(23 + (word->left - first->left) / unit, h.x, 12) << h.heading;
    }
    const auto handler = test::firstWord(words, 1, QStringLiteral("欧阳司马慕容诸葛东方"));
    ASSERT_TRUE(handler) << "the handler cut short";
    // Nothing else starts on the handler's line within the handler's text.
    for (const test::PdfWord& word : words)
        if (word.page == 1 && std::abs(word.top - handler->top) < 2 && word.left > handler->left)
            EXPECT_GT(word.left, handler->right) << word.text.toStdString() << " printed over the handler";
    // The warehouse stands at its place on the date's line, the number on the title's.
    const struct {
        const char* word;
        const char* line;
        int x;
    } places[] = {{"仓", "开票日期:", 2336}, {"单据号码:", "其他入库单", 2190}};
    for (const auto& place : places) {
        const auto word = test::firstWord(words, 1, QString::fromUtf8(place.word));
        const auto line = test::firstWord(words, 1, QString::fromUtf8(place.line));
        ASSERT_TRUE(word && line) << place.word;
        EXPECT_NEAR(word->top, line->top, 6) << place.word << " not on the line of " << place.line;
        EXPECT_NEAR(23 + (word->left - first->left) / unit, place.x, 12) << place.word;
    }
}

// The frame of the header's fields closes right under their one line: no empty second line
// stands in it above the headings. Read on the page drawn from the PDF, a point a pixel.
TEST_F(StockInPrint, TheHeaderFrameHoldsItsOneLine)
{
    for (const char* tool : {"pdftotext", "pdftoppm"})
        if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty())
            GTEST_SKIP() << tool << " is not installed";
    auto& w = openStockIn();
    fromDepartment(w);
    putLine(w, "P1", 1, 100);
    const QString pdf = folder.filePath(QStringLiteral("入库单.pdf"));
    ASSERT_NO_FATAL_FAILURE(saveAndPrintInto(w, pdf));
    const std::vector<test::PdfWord> words = test::pdfWords(pdf);
    const auto fields = test::firstWord(words, 1, QStringLiteral("生产部门"));
    const auto headings = test::firstWord(words, 1, QStringLiteral("ID"));
    const auto right = test::firstWord(words, 1, QStringLiteral("备注"));
    ASSERT_TRUE(fields && headings && right);
    const QImage page = test::pdfFirstPage(pdf, folder.filePath(QStringLiteral("page")));
    ASSERT_FALSE(page.isNull());
    // The first ruled line across the page below the fields' top: the frame's bottom.
    const int from = int(fields->left);
    const int to = int(right->left);
    int frameBottom = -1;
    for (int y = int(fields->top) + 1; y < int(headings->top) && frameBottom < 0; ++y) {
        int dark = 0;
        for (int x = from; x < to; ++x)
            dark += qGray(page.pixel(x, y)) < 160 ? 1 : 0;
        if (dark > (to - from) * 9 / 10)
            frameBottom = y;
    }
    ASSERT_GT(frameBottom, 0) << "no frame under the fields";
    EXPECT_LT(frameBottom - fields->top, (headings->top - fields->top) / 2)
        << "the frame closes " << frameBottom - fields->top << " points under the fields' top, the headings stand "
        << headings->top - fields->top;
}

} // namespace
