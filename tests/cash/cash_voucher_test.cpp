// The cash vouchers: refused while an edit is pending, one line per cash row with the settled
// document's columns on the first row of its run, filled to five lines, the titles and the
// payer's texts.
#include "cash_fixture.h"

#include "tests/documents/support/document_printing.h"
#include "pdf_words.h"

#include "common/preview/preview_window.h"
#include "common/preview/register_preview_windows.h"

#include "list/report/list_preview_control.h"
#include "list/report/list_report.h"
#include "widgets/command_button.h"
#include "list/store/list_store.h"

#include <QStandardPaths>

namespace {

using documents::cash::CashEntryDialog;

class CashVoucher : public test::CashFixture {
protected:
    void SetUp() override
    {
        CashFixture::SetUp();
        test::registerDocumentPrinting();
        common::registerPreviewWindows(rt::windowClasses());
    }

    // Prints the cash row numbered `number` from `list`'s dialog and hands the preview to `seen`.
    void printed(const char* list, const char* dialog, int row,
                 const std::function<void(common::PreviewWindow&)>& seen)
    {
        rt::Window& w = open(QString::fromLatin1(list));
        EXPECT_EQ(test::MasterDataFixture::list(w).scrollToRow(row), 1);
        bool shown = false;
        throughDialog(list, dialog, "cb_3", [&](CashEntryDialog& d) {
            ui.modal.whenOpened(QStringLiteral("w_preview"), [&](rt::Window& preview) {
                shown = true;
                seen(static_cast<common::PreviewWindow&>(preview));
                rt::close(&preview);
            });
            // 打印 is cb_4 beside the steps of a receipt or payment, cb_3 in the other kinds' dialogs.
            click(d, d.cb_4->objectName().toLatin1().constData());
        });
        EXPECT_TRUE(shown);
    }

    static QString lineTexts(common::PreviewWindow& preview, const char* column)
    {
        QStringList values;
        rt::list::ListStore& rows = *preview.dw_pre->store();
        for (int row = 1; row <= rows.rowCount(); ++row) {
            const rt::Value value = rows.item(row, QString::fromLatin1(column));
            values.append(value.isNull() ? QStringLiteral("-") : value.toString());
        }
        return values.join(u',');
    }
};

TEST_F(CashVoucher, AReceiptPrintsTheSaleItSettlesAndTheAmountInWords)
{
    exec(QStringLiteral("UPDATE yhda SET address = '深圳 ', phone = '' WHERE orderno = 'K1';"
                        "UPDATE xjdj SET wb2 = '现金' WHERE xjdjhm = 'SK20140401001'"));
    printed("w_skd", "w_addskd", 1, [&](common::PreviewWindow& preview) {
        EXPECT_EQ(preview.record().s_dataname, QStringLiteral("d_xssk_print"));
        EXPECT_EQ(preview.dw_pre->rowCount(), 5);
        EXPECT_EQ(lineTexts(preview, "djhm"), QStringLiteral("XS001,-,-,-,-"));
        EXPECT_EQ(lineTexts(preview, "bcfk"), QStringLiteral("30.00,-,-,-,-"));
        EXPECT_EQ(lineTexts(preview, "wfje"), QStringLiteral("70.00,-,-,-,-"));
        const rt::list::ReportDocument& pages = preview.dw_pre->report()->document();
        EXPECT_EQ(pages.texts(1, QStringLiteral("t_1")).join(u'|'), QStringLiteral("销   售   收   款   单"));
        EXPECT_EQ(pages.texts(1, QStringLiteral("t_5")).join(u'|'), QStringLiteral("深圳"));
        EXPECT_EQ(pages.texts(1, QStringLiteral("compute_6")).join(u'|'), QStringLiteral("叁拾元整"));
    });
}

TEST_F(CashVoucher, APaymentPrintsADocumentOnceAndRowsWithoutOneByTheirPaymentColumns)
{
    // Two rows of one number, as a database from before the cash number guard may hold them.
    exec(QStringLiteral("DROP TRIGGER xjdj_number_insert;"
                        "INSERT INTO xjdj (xjdjhm, djhm, rq, orderno, zh, fkje, skje, lx, wb2) VALUES"
                        " ('JFK20140405001', 'JH001', '2014-04-05', 'G1', '现金', 100, 0, 1, '现金'),"
                        " ('JFK20140405001', 'JH001', '2014-04-06', 'G1', '现金', 50, 0, 1, '现金'),"
                        " ('JFK20140407001', NULL, '2014-04-07', 'G1', '现金', 9, 0, 1, '支票')"));
    printed("w_fkd", "w_addfkd", 1, [&](common::PreviewWindow& preview) {
        EXPECT_EQ(lineTexts(preview, "djhm"), QStringLiteral("JH001,-,-,-,-"));
        EXPECT_EQ(lineTexts(preview, "bcfk"), QStringLiteral("100.00,50.00,-,-,-"));
        EXPECT_EQ(preview.dw_pre->report()->document().texts(1, QStringLiteral("t_1")).join(u'|'),
                  QStringLiteral("进   货   付   款   单"));
    });
    printed("w_fkd", "w_addfkd", 3, [&](common::PreviewWindow& preview) {
        EXPECT_EQ(lineTexts(preview, "djhm"), QStringLiteral("-,-,-,-,-"));
        EXPECT_EQ(lineTexts(preview, "fkfs"), QStringLiteral("支票,-,-,-,-"));
    });
}

// A settled row that names no stored document, then one that names JH001: the second line
// shows JH001's columns.
TEST_F(CashVoucher, ALineAfterOneWithoutADocumentShowsItsOwnDocument)
{
    exec(QStringLiteral("DROP TRIGGER xjdj_number_insert;"
                        "INSERT INTO xjdj (xjdjhm, djhm, rq, orderno, zh, fkje, skje, lx, wb2) VALUES"
                        " ('JFK20140405001', 'NOSUCH', '2014-04-05', 'G1', '现金', 20, 0, 1, '现金'),"
                        " ('JFK20140405001', 'JH001', '2014-04-06', 'G1', '现金', 30, 0, 1, '现金')"));
    printed("w_fkd", "w_addfkd", 1, [&](common::PreviewWindow& preview) {
        EXPECT_EQ(lineTexts(preview, "djhm"), QStringLiteral("-,JH001,-,-,-"));
        EXPECT_EQ(lineTexts(preview, "zje"), QStringLiteral("-,500.00,-,-,-"));
        EXPECT_EQ(lineTexts(preview, "bcfk"), QStringLiteral("20.00,30.00,-,-,-"));
    });
}

TEST_F(CashVoucher, OtherExpensePrintsItsOneLineAndNothingWhileAnEditIsPending)
{
    exec(QStringLiteral("INSERT INTO xjdj (xjdjhm, rq, zh, jsr, kmdm, fkje, lx) VALUES"
                        " ('FY20140411001', '2014-04-11', '工行', 'op1', '房租', 5, 3)"));
    printed("w_fkd_qtfy", "w_addfkd_qtfy", 1, [&](common::PreviewWindow& preview) {
        EXPECT_EQ(lineTexts(preview, "djhm"), QStringLiteral("FY20140411001,-,-,-,-"));
        EXPECT_EQ(preview.dw_pre->report()->document().texts(1, QStringLiteral("t_1")).join(u'|'),
                  QStringLiteral("   付   款   单  "));
    });
    throughDialog("w_fkd_qtfy", "w_addfkd_qtfy", "cb_3", [&](CashEntryDialog& d) {
        ASSERT_EQ(d.dw_1->setText(1, u"bz", QStringLiteral("改过")), 1);
        click(d, "cb_3");
    });
    EXPECT_EQ(ui.dialogs.messageTexts().last(), QStringLiteral("数据已修改,请先保存!"));
    EXPECT_EQ(ui.dialogs.messages().back().title, QStringLiteral("提示:"));
}

// The group's header has no height: on the paper the payment's line stands right under the
// headings, and the trailer five lines further on. Measured from the heading 付款单号 (y 604 of
// a header of 668): the line's cell at 4 and the trailer's 税务登记号, of the headings' own
// font and height, at 5 x 80 + 136.
TEST_F(CashVoucher, TheEmptyGroupHeaderTakesNoRoomOnThePaper)
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "pdftotext is not installed";
    exec(QStringLiteral("INSERT INTO xjdj (xjdjhm, rq, zh, jsr, kmdm, fkje, lx) VALUES"
                        " ('FY20140411001', '2014-04-11', '工行', 'op1', '房租', 5, 3)"));
    const QString pdf = folder.filePath(QStringLiteral("付款单.pdf"));
    printed("w_fkd_qtfy", "w_addfkd_qtfy", 1, [&](common::PreviewWindow& preview) {
        ASSERT_EQ(preview.dw_pre->report()->printToPdf(pdf), 1) << preview.dw_pre->report()->lastError().toStdString();
    });
    const std::vector<test::PdfWord> words = test::pdfWords(pdf);
    const auto heading = test::firstWord(words, 1, QStringLiteral("付款单号"));
    const auto line = test::firstWord(words, 1, QStringLiteral("FY20140411001"));
    const auto trailer = test::firstWord(words, 1, QStringLiteral("税务登记号"));
    ASSERT_TRUE(heading && line && trailer);
    const double unit = (trailer->top - heading->top) / (668 - 604 + 5 * 80 + 136);
    ASSERT_GT(unit, 0);
    const double underHeading = (line->top - heading->top) / unit;
    EXPECT_GT(underHeading, 668 - 604 + 4 - 4) << underHeading;
    EXPECT_LT(underHeading, 668 - 604 + 4 + 8) << underHeading;
}

} // namespace
