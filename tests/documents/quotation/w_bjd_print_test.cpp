// The quotation printed as the letter d_bjd_print through the common preview's quotation mode,
// from what is stored; the view prints the same letter.
#include "quotation_fixture.h"

#include "tests/documents/support/document_printing.h"

#include "common/globals/app_globals.h"
#include "common/preview/register_preview_windows.h"

#include "ui/window_functions.h"
#include "widgets/command_button.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QPrinterInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <cstdlib>

namespace {

using test::QuotationFixture;

class QuotationPrint : public QuotationFixture {
protected:
    void SetUp() override
    {
        QuotationFixture::SetUp();
        test::registerDocumentPrinting();
        common::registerPreviewWindows(rt::windowClasses());
        test::printForCompany(folder, 20);
        common::globals().ugsyb = QStringLiteral("518000");
        exec(QStringLiteral(
            "INSERT INTO ywdj (djhm, rq, lx, orderno, jsr, bz, wb10) VALUES"
            " ('BJ20140411001', '2014-04-11 00:00:00', 20, 'K1', 'A', '含税价,保修一年', '有效期七天');"
            "UPDATE yhda SET deputy = '王经理', chuanz = '83216699' WHERE orderno = 'K1';"
            "INSERT INTO ywdjmx (djhm, lx, spdm, sl, dj, zk, zkdj, qtje, ysje) VALUES"
            " ('BJ20140411001', 20, 'R9', 2, 99.99, 0.85, 84.99, 0, 169.98),"
            " ('BJ20140411001', 20, 'NEVER', 1, 50, 1, 50, 0, 50),"
            " ('BJ20140411001', 20, 'T10', 3, 10, 0.9, 9, 0, 27)"));
    }

    // Prints `w` and lets `look` see the preview while it is open; false when none opened.
    bool printed(documents::DocumentWindow& w, const std::function<void(common::PreviewWindow&)>& look)
    {
        bool opened = false;
        ui.modal.whenOpened(QStringLiteral("w_preview"), [&](rt::Window& window) {
            opened = true;
            look(static_cast<common::PreviewWindow&>(window));
            rt::close(&window);
        });
        press(w, "cb_7");
        return opened;
    }

    // What the letter of BJ20140411001 shows, whichever window printed it.
    static void expectTheLetter(common::PreviewWindow& preview)
    {
        EXPECT_EQ(preview.record().bz, -4);
        EXPECT_EQ(preview.record().s_dataname, QStringLiteral("d_bjd_print"));
        EXPECT_TRUE(preview.cb_8->isEnabled());
        EXPECT_EQ(preview.dw_pre->rowCount(), 2);
        const auto on = [&](const char* object) { return test::onPage(preview, 1, object); };
        EXPECT_EQ(on("t_1") + u'/' + on("t_8"), QStringLiteral("华讯通信/报价单"));
        EXPECT_EQ(on("t_2"), QStringLiteral("公司地址:  深圳市华强北路1号 "));
        EXPECT_EQ(on("t_3"), QStringLiteral("邮编: 518000"));
        EXPECT_EQ(on("t_4"), QStringLiteral("联系电话:  0755-83216688 "));
        EXPECT_EQ(on("t_5"), QStringLiteral("含税价,保修一年"));
        EXPECT_EQ(on("wb10"), QStringLiteral("有效期七天"));
        EXPECT_EQ(on("yhda_unit") + u'/' + on("yhda_deputy") + u'/' + on("yhda_chuanz"),
                  QStringLiteral("华强电讯/王经理/83216699"));
        EXPECT_EQ(on("spxx_spmc"), QStringLiteral("手机九|配件十"));
        EXPECT_EQ(on("ywdjmx_dj"), QStringLiteral("84.99|9"));
        EXPECT_EQ(on("je"), QStringLiteral("169.98|27.00"));
        EXPECT_EQ(on("compute_2"), QStringLiteral("196.98"));
    }

    // What `program` writes on its output; empty when it fails.
    static QString toolOutput(const QString& program, const QStringList& arguments)
    {
        QProcess tool;
        tool.start(program, arguments);
        if (!tool.waitForFinished(30000) || tool.exitCode() != 0)
            return {};
        return QString::fromUtf8(tool.readAllStandardOutput());
    }

    QTemporaryDir folder;
};

// A pending edit is refused; the stored quotation prints its letter with the company's lines,
// the remark and the terms, each line at its discounted price, a line whose code was never a
// product left out with its amount.
TEST_F(QuotationPrint, TheStoredQuotationPrintsAsALetter)
{
    auto& w = openQuotation();
    w.loadDocument(QStringLiteral("BJ20140411001"));
    typeInto(*w.dw_1, 1, u"wb10", QStringLiteral("改"));
    press(w, "cb_7");
    EXPECT_EQ(said(), "当前记录已修改,请先保存?");
    w.loadDocument(QStringLiteral("BJ20140411001"));
    EXPECT_TRUE(printed(w, [](common::PreviewWindow& preview) {
        expectTheLetter(preview);
        test::keepPicture("QUOTATION_SCREENSHOT_DIR", preview.widget(), "d_bjd_print.png");
        // and the foot of the page, with the terms box
        for (QScrollBar* bar : preview.widget()->findChildren<QScrollBar*>())
            if (bar->orientation() == Qt::Vertical)
                bar->setValue(bar->maximum() / 3);
        QCoreApplication::processEvents();
        test::keepPicture("QUOTATION_SCREENSHOT_DIR", preview.widget(), "d_bjd_print_foot.png");
    }));
    // The view prints the same letter.
    EXPECT_TRUE(printed(openQuotationView(QStringLiteral("BJ20140411001")), expectTheLetter));
}

// What the letter's preview exports: the workbook under the headings the letter prints, its
// closing lines each in a line of its own; the PDF with every number it shows in its text.
TEST_F(QuotationPrint, TheLetterExportsAsItShowsToTheWorkbookAndThePdf)
{
    for (const char* tool : {"xlsx2csv", "pdftotext"})
        if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty())
            GTEST_SKIP() << tool << " is not installed";
    if (!QPrinterInfo::availablePrinterNames().isEmpty())
        GTEST_SKIP() << "this machine has a printer";
    const QDateTime startedAt = QDateTime::currentDateTime();
    const QString workbook = folder.filePath(QStringLiteral("报价单.xlsx"));
    const QString pdf = folder.filePath(QStringLiteral("报价单.pdf"));
    auto& w = openQuotation();
    w.loadDocument(QStringLiteral("BJ20140411001"));
    EXPECT_TRUE(printed(w, [&](common::PreviewWindow& preview) {
        ui.dialogs.answerPath(workbook);
        preview.cb_8->click();
        ui.dialogs.answerPath(pdf);
        preview.cb_2->click();
    }));
    EXPECT_TRUE(ui.dialogs.messageTexts().isEmpty()) << ui.dialogs.messageTexts().join(u'|').toStdString();

    const QStringList sheet = toolOutput(QStringLiteral("xlsx2csv"), {workbook}).split(u'\n', Qt::SkipEmptyParts);
    const QStringList expected{
        QStringLiteral("商品名称,型号及规格,数量,单价,金额,备注"),
        QStringLiteral("手机九,X9,2,84.99,169.98,"),
        QStringLiteral("配件十,Y10,3,9,27,"),
        QStringLiteral("合计,,5,,196.98,"),
        QStringLiteral("技术指标及事项:,,,,,"),
        QStringLiteral("\"含税价,保修一年\",,,,,"),
        QStringLiteral("\"如您有任何疑问,请即联系本公司\",,,,,"),
    };
    ASSERT_EQ(sheet.size(), expected.size() + 1) << sheet.join(u'|').toStdString();
    EXPECT_EQ(sheet.mid(0, expected.size()), expected) << sheet.join(u'|').toStdString();
    // The print time beside its label: the date and the time of day it was printed.
    const QString last = sheet.at(expected.size());
    const QRegularExpressionMatch printTime =
        QRegularExpression(QStringLiteral("^祝事业兴旺发达,,,打印时间:,(\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d),$"))
            .match(last);
    ASSERT_TRUE(printTime.hasMatch()) << last.toStdString();
    const QDateTime printedAt = QDateTime::fromString(printTime.captured(1), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    EXPECT_LE(std::abs(printedAt.secsTo(startedAt)), 120) << last.toStdString();

    const QString text = toolOutput(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    const QRegularExpressionMatch pdfTime =
        QRegularExpression(QStringLiteral("打印时间:\\s*(\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d)")).match(text);
    ASSERT_TRUE(pdfTime.hasMatch()) << text.toStdString();
    EXPECT_LE(std::abs(QDateTime::fromString(pdfTime.captured(1), QStringLiteral("yyyy-MM-dd HH:mm:ss")).secsTo(startedAt)), 120)
        << pdfTime.captured(1).toStdString();
    for (const char* shown : {"BJ20140411001", "Page 1 of 1", "2014-04-11", "手机九", "X9", "Y10", "84.99", "169.98",
                              "196.98", "83216699", "0755-83216688", "518000", "特为下面客户报价:", "页数:"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(shown))) << shown << "\n" << text.toStdString();
}

// A quotation whose partner row is missing prints no document data: the partner is joined inner.
TEST_F(QuotationPrint, WithoutItsPartnerRowTheLetterHasNoLines)
{
    exec(QStringLiteral("UPDATE ywdj SET orderno = 'GONE'"));
    auto& w = openQuotation();
    w.loadDocument(QStringLiteral("BJ20140411001"));
    EXPECT_TRUE(printed(w, [](common::PreviewWindow& preview) {
        EXPECT_EQ(preview.dw_pre->rowCount(), 0);
        EXPECT_EQ(test::onPage(preview, 1, "t_8"), QStringLiteral("报价单"));
    }));
}

} // namespace
