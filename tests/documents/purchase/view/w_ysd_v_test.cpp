// The purchase receipt view w_ysd_v: a stored receipt shown by its number in locked lists, the
// stand-in header of a number it cannot find, the supplier button on screen only, closing
// without a question, and the print through the common preview.
#include "documents/purchase/view/purchase_view.h"
#include "documents/family/view/document_view.h"

#include "tests/documents/support/document_printing.h"
#include "tests/masterdata/support/master_data_fixture.h"

#include "common/lists/uo_dwsort.h"
#include "common/preview/preview_window.h"
#include "common/preview/register_preview_windows.h"

#include "list/report/list_preview_control.h"
#include "list/report/list_report.h"
#include "list/store/list_store.h"
#include "ui/message.h"
#include "ui/testing/window_test_support.h"
#include "ui/window_functions.h"
#include "widgets/command_button.h"

#include <QAbstractButton>

namespace {

// The partner picker as far as the view needs it: it closes with the value the test gives it.
class w_pick_stand_in : public rt::Window {
public:
    w_pick_stand_in() : Window(rt::WindowKind::Response) {}
};

class PurchaseView : public test::MasterDataFixture {
protected:
    void SetUp() override
    {
        MasterDataFixture::SetUp();
        test::registerDocumentPrinting();
        common::registerPreviewWindows(rt::windowClasses());
        documents::purchase::registerPurchaseView(rt::windowClasses());
        rt::windowClasses().add<w_pick_stand_in>(QStringLiteral("w_sel_khxx"));
        common::globals().unyr = QDate(2014, 4, 11);
        common::globals().startupfile = folder.filePath(QStringLiteral("server.ini"));
        exec(QStringLiteral(
            "INSERT INTO yhda (orderno, unit) VALUES ('G1', '华强电讯'), ('G2', '南方通讯');"
            "INSERT INTO spxx (spdm, spmc, xh, dw) VALUES ('P1', '诺基亚', 'N95', '部');"
            "INSERT INTO ywdj (djhm, lx, rq, orderno, jsr, kpqk) VALUES"
            " ('JH20140401001', 1, '2014-04-01 00:00:00', 'G1', 'op1', '收据');"
            "INSERT INTO ywdjmx (djhm, spdm, sl, dj, zk, zkdj, qtje, yfje, lx, ckdm, wb1) VALUES"
            " ('JH20140401001', 'P1', 1, 100, 1, 100, 0, 100, 1, '01', 'S1'),"
            " ('JH20140401001', 'P1', 1, 101, 1, 101, 0, 101, 1, '01', 'S2'),"
            " ('JH20140401001', 'P1', 1, 102, 1, 102, 0, 102, 1, '01', 'S3'),"
            " ('JH20140401001', 'P1', 1, 103, 1, 103, 0, 103, 1, '01', 'S4');"
            "INSERT INTO xjdj (xjdjhm, djhm, rq, orderno, zh, fkje, skje, lx) VALUES"
            " ('JFK20140401001', 'JH20140401001', '2014-04-01', 'G1', '现金', 100, 0, 1),"
            " ('JFK20140402001', 'JH20140401001', '2014-04-02', 'G1', '现金', 50, 0, 1)"));
    }

    documents::DocumentView& view(const QString& djhm)
    {
        EXPECT_EQ(rt::openWithParm(QStringLiteral("w_ysd_v"), djhm), 1);
        auto* shown = rt::findWindow<documents::DocumentView>(QStringLiteral("w_ysd_v"));
        EXPECT_NE(shown, nullptr);
        return *shown;
    }
};

TEST_F(PurchaseView, AStoredReceiptShowsEveryLineAndPaymentReadOnly)
{
    auto& v = view(QStringLiteral("JH20140401001"));
    EXPECT_EQ(v.title(), QStringLiteral("进货单查看"));
    EXPECT_EQ(v.dw_1->store()->item(1, u"orderno").toString(), "G1");
    EXPECT_EQ(v.dw_2->store()->rowCount(), 4);
    EXPECT_EQ(v.dw_3->store()->rowCount(), 2);
    for (common::uo_dwsort* list : {v.dw_1, v.dw_2, v.dw_3})
        EXPECT_TRUE(list->isReadOnly()) << list->objectName().toStdString();
    for (auto* button : {v.cb_1, v.cb_2, v.cb_3, v.cb_5, v.cb_6, v.cb_8, v.cb_9})
        EXPECT_FALSE(button->isEnabled()) << button->objectName().toStdString();
    EXPECT_EQ(v.cb_8->text(), QStringLiteral("进货查询"));
    EXPECT_EQ(rt::close(&v), 1);
    EXPECT_TRUE(ui.dialogs.messages().empty());
}

TEST_F(PurchaseView, AnUnknownNumberShowsTheDaysUnpaddedNumber)
{
    auto& v = view(QStringLiteral("JH20990101001"));
    ASSERT_EQ(v.dw_1->store()->rowCount(), 1);
    EXPECT_EQ(v.dw_1->store()->item(1, u"djhm").toString(), "JH201404111");
    EXPECT_EQ(v.dw_2->store()->rowCount(), 0);
    EXPECT_EQ(v.dw_3->store()->rowCount(), 1);
}

// Three rows a page: four lines print six rows on two pages (a multiple of the rows per
// page), and a supplier chosen on screen does not print: the print reads the stored one.
TEST_F(PurchaseView, ThePrintFillsToTheRowsPerPageAndReadsTheStoredReceipt)
{
    common::globals().u_printrow = 3;
    common::globals().ugsmc = QStringLiteral("华讯通信");
    auto& v = view(QStringLiteral("JH20140401001"));
    ui.modal.whenOpened(QStringLiteral("w_sel_khxx"), [](rt::Window& picker) { rt::closeWithReturn(&picker, "G2"); });
    auto* supplier = v.dw_1->findChild<QAbstractButton*>(QStringLiteral("b_1"));
    ASSERT_NE(supplier, nullptr);
    supplier->click();
    ASSERT_EQ(v.dw_1->store()->item(1, u"orderno").toString(), "G2");

    bool printed = false;
    ui.modal.whenOpened(QStringLiteral("w_preview"), [&](rt::Window& window) {
        printed = true;
        auto& preview = static_cast<common::PreviewWindow&>(window);
        EXPECT_EQ(preview.record().s_dataname, QStringLiteral("d_jhd_print_new"));
        EXPECT_EQ(preview.dw_pre->rowCount(), 6);
        const rt::list::ReportDocument& pages = preview.dw_pre->report()->document();
        EXPECT_EQ(pages.pageCount(), 2);
        EXPECT_EQ(pages.texts(1, QStringLiteral("yhda_unit")).join(u'|'), QStringLiteral("华强电讯"));
        EXPECT_EQ(pages.texts(1, QStringLiteral("t_1")).join(u'|'), QStringLiteral("华讯通信"));
        rt::close(&window);
    });
    click(v, "cb_7");
    EXPECT_TRUE(printed);
}

} // namespace
