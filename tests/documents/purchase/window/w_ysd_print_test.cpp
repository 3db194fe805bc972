// The purchase receipt's print: the stored receipt in pages of rows per page, the last page
// filled with empty rows, each page with its own total and the amount in words, the company
// name as title; refused while an edit is unsaved.
#include "purchase_window_fixture.h"

#include "tests/documents/support/document_printing.h"

#include "common/functions/uf_money2string.h"
#include "common/preview/preview_window.h"

#include "list/report/list_preview_control.h"
#include "list/report/list_report.h"
#include "list/store/list_store.h"
#include "ui/testing/window_test_support.h"
#include "ui/window_functions.h"

namespace {

using test::onPage;
using test::buyFrom;
using test::PurchaseWindowFixture;
using test::putLine;

class PurchasePrint : public PurchaseWindowFixture {
protected:
    void SetUp() override
    {
        PurchaseWindowFixture::SetUp();
        test::registerDocumentPrinting();
        common::AppGlobals& g = common::globals();
        // Four rows a page: three lines leave one empty row, six lines need a second page with
        // two.
        g.u_printrow = 4;
        g.startupfile = folder.filePath(QStringLiteral("server.ini"));
        g.ugsmc = QStringLiteral("华讯通信");
        // The blanks around the address and the telephone are there to be trimmed: t_5 shows the
        // two joined with nothing between.
        g.ugsdz = QStringLiteral(" 深圳市华强北路1号 ");
        g.ulxdh = QStringLiteral(" 0755-83216688 ");
    }

    // A saved receipt of `lines` lines of P1, each 1 at 10 + its line number.
    documents::purchase::w_ysd& savedReceipt(int lines)
    {
        auto& w = openReceipt();
        // Rising prices of 11, 12, 13 and so on make each line and each page total recognisable in
        // the print.
        for (int i = 1; i <= lines; ++i)
            putLine(w, "P1", 1, 10 + i);
        buyFrom(w, "G1");
        click(w, "cb_3");
        EXPECT_EQ(said(), "数据已保存成功!");
        return w;
    }


    // Prints and lets `look` see the preview while it is open; false when none opened.
    bool printed(documents::purchase::w_ysd& w, const std::function<void(common::PreviewWindow&)>& look)
    {
        bool opened = false;
        // Queued before the click, and it has to close the preview, since the click returns once
        // the modal window is gone. The locals caught by reference are therefore still alive when
        // it runs.
        ui.modal.whenOpened(QStringLiteral("w_preview_dj"), [&](rt::Window& window) {
            opened = true;
            // The cast is unchecked and relies on w_preview_dj being a PreviewWindow.
            look(static_cast<common::PreviewWindow&>(window));
            rt::close(&window);
        });
        click(w, "cb_7");
        return opened;
    }
};

TEST_F(PurchasePrint, ThreeLinesFillOnePage)
{
    auto& w = savedReceipt(3);
    ASSERT_TRUE(printed(w, [&](common::PreviewWindow& preview) {
        EXPECT_EQ(preview.record().s_dataname, QStringLiteral("d_jhd_print_new"));
        EXPECT_EQ(preview.dw_pre->report()->document().pageCount(), 1);
        EXPECT_EQ(preview.dw_pre->rowCount(), 4);
        EXPECT_EQ(onPage(preview, 1, "t_1"), QStringLiteral("华讯通信"));
        EXPECT_EQ(onPage(preview, 1, "t_5"), QStringLiteral("深圳市华强北路1号0755-83216688"));
        EXPECT_EQ(onPage(preview, 1, "t_8"), QStringLiteral("op1"));
        // 11 + 12 + 13 = 36; the empty row adds nothing.
        EXPECT_EQ(onPage(preview, 1, "compute_2"), QStringLiteral("36.00"));
    }));
}

TEST_F(PurchasePrint, SixLinesAtFourAPageGiveASecondPageWithTwoEmptyRows)
{
    auto& w = savedReceipt(6);
    ASSERT_TRUE(printed(w, [&](common::PreviewWindow& preview) {
        ASSERT_EQ(preview.dw_pre->report()->document().pageCount(), 2);
        EXPECT_EQ(preview.dw_pre->rowCount(), 8);
        // Page one holds 11 + 12 + 13 + 14 = 50 and page two 15 + 16 = 31; a running total would
        // show 81 on the second page.
        EXPECT_EQ(onPage(preview, 1, "hk"), QStringLiteral("11.00|12.00|13.00|14.00"));
        EXPECT_EQ(onPage(preview, 1, "compute_2"), QStringLiteral("50.00"));
        EXPECT_EQ(onPage(preview, 1, "compute_5"), common::uf_money2string(rt::Decimal(50)));
        EXPECT_EQ(onPage(preview, 2, "hk").split(u'|').mid(0, 2).join(u'|'), QStringLiteral("15.00|16.00"));
        // With the separators removed just two names remain, so the two filling rows carry no
        // product name.
        EXPECT_EQ(onPage(preview, 2, "spxx_spmc").remove(u'|'), QStringLiteral("手机一手机一"));
        EXPECT_EQ(onPage(preview, 2, "compute_2"), QStringLiteral("31.00"));
        EXPECT_EQ(onPage(preview, 2, "compute_5"), common::uf_money2string(rt::Decimal(31)));
    }));
}

TEST_F(PurchasePrint, AnUnsavedEditStillInItsCellRefusesThePrint)
{
    auto& w = savedReceipt(1);
    EXPECT_EQ(w.dw_1->setColumn(u"bz"), 1);
    ASSERT_EQ(w.dw_1->setText(QStringLiteral("改")), 1);
    ASSERT_TRUE(w.dw_1->hasPendingEdit());
    // The text is still in the cell's edit and if_changed is clear, so the refusal has to come
    // from the print taking the pending edit into account.
    ASSERT_FALSE(w.if_changed);
    click(w, "cb_7");
    EXPECT_EQ(said(), "当前记录已修改,请先保存?");
    EXPECT_EQ(rt::findWindow<rt::Window>(QStringLiteral("w_preview_dj")), nullptr);
}

} // namespace
