// The stock-in's print: pages of f lines, each with its own totals, through the document
// preview. With STOCK_IN_SCREENSHOT_DIR set, the window and the preview are kept as pictures.
#include "stock_in_window_fixture.h"

#include "tests/documents/support/document_printing.h"

#include "common/preview/preview_window.h"

#include "list/report/list_preview_control.h"
#include "list/report/list_report.h"
#include "list/store/list_store.h"
#include "ui/window_functions.h"

#include <QImage>
#include <QPixmap>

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

} // namespace
