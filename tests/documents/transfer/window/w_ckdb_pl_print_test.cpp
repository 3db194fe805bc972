// The transfer's print, from the entry window and from its view, and the view opened on a
// number. With TRANSFER_SCREENSHOT_DIR set, the window and the preview are kept as pictures.
#include "transfer_window_fixture.h"

#include "documents/transfer/view/transfer_view.h"
#include "documents/transfer/view/w_ckdb_pl_v.h"

#include "tests/documents/support/document_printing.h"

#include "common/preview/preview_window.h"
#include "common/preview/register_preview_windows.h"

#include "list/report/list_preview_control.h"
#include "list/report/list_report.h"
#include "list/store/list_store.h"
#include "widgets/command_button.h"
#include "ui/window_functions.h"

#include <QImage>
#include <QPixmap>

namespace {

using test::onPage;
using test::number;
using test::putLine;
using test::route;
using test::TransferWindowFixture;

class TransferPrint : public TransferWindowFixture {
protected:
    void SetUp() override
    {
        TransferWindowFixture::SetUp();
        test::registerDocumentPrinting();
        common::registerPreviewWindows(rt::windowClasses());
        documents::transfer::registerTransferView(rt::windowClasses(), test::transferClock());
        common::AppGlobals& g = common::globals();
        g.u_printrow = 10;
        g.startupfile = folder.filePath(QStringLiteral("server.ini"));
        g.ugsmc = QStringLiteral("华讯通信");
    }


    // A saved transfer from 01 to 02 of three lines, one with a serial.
    QString savedTransfer()
    {
        auto& w = openTransfer();
        route(w);
        putLine(w, "P1", 2, 5, "358000000000001");
        putLine(w, "P2", 1, 40);
        putLine(w, "P1", 3, 5);
        click(w, "cb_3");
        EXPECT_EQ(said(), "数据已保存成功!");
        w.widget()->show();
        test::keepPicture("TRANSFER_SCREENSHOT_DIR", w.widget(), "w_ckdb_pl.png");
        return number(w);
    }

    // Checks the preview of the saved transfer when cb_7 of `w` opens it.
    void expectPrinted(rt::Window& w)
    {
        bool opened = false;
        ui.modal.whenOpened(QStringLiteral("w_preview"), [&](rt::Window& window) {
            opened = true;
            auto& preview = static_cast<common::PreviewWindow&>(window);
            EXPECT_EQ(onPage(preview, 1, "t_1"), "华讯通信");
            EXPECT_EQ(onPage(preview, 1, "t_4"), "华讯通信");
            EXPECT_EQ(onPage(preview, 1, "t_71"), "仓库调拨单");
            EXPECT_EQ(onPage(preview, 1, "page_1"), "第 1张  共 1张");
            // The lines run as they are, without filler rows; the effective price and the
            // line's serial print, the warehouses are read and not printed.
            EXPECT_EQ(onPage(preview, 1, "ywdjmx_sl"), "2|1|3");
            EXPECT_EQ(onPage(preview, 1, "ywdj_zkdj"), "5.00|40.00|5.00");
            EXPECT_EQ(onPage(preview, 1, "compute_2"), "6");
            EXPECT_EQ(onPage(preview, 1, "h_xh") + '|' + onPage(preview, 1, "h_ch"), QStringLiteral("型号规格|串号"));
            EXPECT_EQ(onPage(preview, 1, "ckxx_ckmc"), "");
            EXPECT_EQ(static_cast<common::PreviewWindow&>(window).record().bz, -3333);
            test::keepPicture("TRANSFER_SCREENSHOT_DIR", preview.widget(), "d_ckdb_print.png");
            rt::close(&window);
        });
        click(w, "cb_7");
        EXPECT_TRUE(opened);
    }
};

TEST_F(TransferPrint, ASavedTransferPrintsItsInLinesOnOnePage)
{
    savedTransfer();
    expectPrinted(*rt::findWindow<documents::transfer::w_ckdb_pl>(QStringLiteral("w_ckdb_pl")));
}

// The print reads the stored transfer: a line whose product is gone is left out of the lines
// and of the total, and a transfer never saved prints the fixed texts without a row.
TEST_F(TransferPrint, OnlyStoredLinesOfExistingProductsPrint)
{
    savedTransfer();
    // As an older database may hold it: the product of line 2 gone from under its line.
    exec(QStringLiteral("PRAGMA foreign_keys = OFF; DELETE FROM spxx WHERE spdm = 'P2'; PRAGMA foreign_keys = ON"));
    auto& saved = *rt::findWindow<documents::transfer::w_ckdb_pl>(QStringLiteral("w_ckdb_pl"));
    QString printed;
    const auto readPage = [&](rt::Window& window) {
        auto& preview = static_cast<common::PreviewWindow&>(window);
        printed = onPage(preview, 1, "t_1") + '/' + onPage(preview, 1, "page_1") + '/' + onPage(preview, 1, "ywdjmx_sl")
                  + '/' + onPage(preview, 1, "compute_2") + '/' + onPage(preview, 1, "ywdj_djhm");
        rt::close(&window);
    };
    ui.modal.whenOpened(QStringLiteral("w_preview"), readPage);
    click(saved, "cb_7");
    EXPECT_EQ(printed, QStringLiteral("华讯通信/第 1张  共 1张/2|3/5/") + number(saved));

    click(saved, "cb_1");
    EXPECT_EQ(said(), "");
    printed.clear();
    ui.modal.whenOpened(QStringLiteral("w_preview"), readPage);
    click(saved, "cb_7");
    EXPECT_EQ(said(), "");
    EXPECT_EQ(printed, QStringLiteral("华讯通信/第 1张  共 1张///"));
}

TEST_F(TransferPrint, AnEditPendingRefusesThePrint)
{
    auto& w = openTransfer();
    route(w);
    putLine(w, "P1", 1, 5);
    click(w, "cb_7");
    EXPECT_EQ(said(), "当前记录已修改,请先保存?");
}

TEST_F(TransferPrint, TheViewShowsTheStoredTransferReadOnlyAndPrintsIt)
{
    const QString djhm = savedTransfer();
    ASSERT_EQ(rt::openWithParm(QStringLiteral("w_ckdb_pl_v"), djhm), 1);
    auto* view = rt::findWindow<documents::transfer::w_ckdb_pl_v>(QStringLiteral("w_ckdb_pl_v"));
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->dw_2->store()->rowCount(), 3);
    for (const char* button : {"cb_1", "cb_2", "cb_3", "cb_5", "cb_6", "cb_9"})
        EXPECT_FALSE(view->control(QString::fromLatin1(button))->isEnabled()) << button;
    EXPECT_TRUE(view->control(QStringLiteral("cb_7"))->isEnabled());
    expectPrinted(*view);

    // After a line edit the view, which never saves, refuses to print.
    EXPECT_EQ(view->dw_2->setRow(1), 1);
    ASSERT_EQ(view->dw_2->setText(1, u"sl", QStringLiteral("9")), 1);
    click(*view, "cb_7");
    EXPECT_EQ(said(), "当前记录已修改,请先保存?");
    EXPECT_EQ(rt::findWindow(QStringLiteral("w_preview")), nullptr);
}

TEST_F(TransferPrint, TheViewOfAnUnknownNumberShowsANewNumber)
{
    ASSERT_EQ(rt::openWithParm(QStringLiteral("w_ckdb_pl_v"), QStringLiteral("CKDB999999001")), 1);
    auto* view = rt::findWindow<documents::transfer::w_ckdb_pl_v>(QStringLiteral("w_ckdb_pl_v"));
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->dw_1->store()->item(1, u"djhm").toString(), "CKDB140210001");
}

} // namespace
