// The repair printed on its own layout through the document preview, from what is stored.
#include "repair_fixture.h"

#include "tests/documents/support/document_printing.h"
#include "pdf_words.h"

#include "common/preview/register_preview_windows.h"

#include <QApplication>
#include <QLine>
#include <QMap>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {

using test::RepairFixture;

class RepairPrint : public RepairFixture {
protected:
    // The document preview and its printing, the company's texts, four lines a page.
    void printFourLinesAPage()
    {
        test::registerDocumentPrinting();
        common::registerPreviewWindows(rt::windowClasses());
        test::printForCompany(folder, 4);
    }

    // The loaded repair printed from its preview into a PDF, as pdftotext lays its text out.
    QString printedText(rt::Window& w)
    {
        const QString pdf = folder.filePath(QStringLiteral("维修单.pdf"));
        EXPECT_TRUE(test::printedThrough(ui.modal, w, [&](common::PreviewWindow& preview) {
            ASSERT_EQ(preview.dw_pre->report()->printToPdf(pdf), 1) << preview.dw_pre->report()->lastError().toStdString();
        }));
        return test::pdfLayoutText(pdf);
    }

    QTemporaryDir folder;
};

// Five printable lines at four a page fill the last page with three blank rows; a line whose
// product is not in spxx does not print; an unsaved edit is refused first.
TEST_F(RepairPrint, TheStoredRepairPrintsOnItsLayout)
{
    printFourLinesAPage();
    exec(QStringLiteral("INSERT INTO ywdj (djhm, rq, lx, jsr, wb1, wb3, je1, je2, je3, je4, je) VALUES"
                        " ('WX140401001', '2014-04-01 00:00:00', 43, 'A', '张三', '客户送修', 0, 1, 1, 0, 50)"));
    for (int line = 0; line < 5; ++line)
        exec(QStringLiteral("INSERT INTO ywdjmx (djhm, lx, ckdm, spdm, sl, je1, wb1) VALUES"
                            " ('WX140401001', 431, '01', 'R4', 1, 10, 'SN%1')").arg(line));
    exec(QStringLiteral("INSERT INTO ywdjmx (djhm, lx, ckdm, spdm, sl, je1) VALUES ('WX140401001', 431, '01', 'GONE', 1, 99)"));
    exec(QStringLiteral("INSERT INTO xjdj (djhm, rq, lx, zh, skje, fkje, xjdjhm) VALUES"
                        " ('WX140401001', '2014-04-01', 2, '1-现金', 25, 7, 'SK20140401001')"));
    auto& w = openRepair();
    w.loadDocument(QStringLiteral("WX140401001"));
    w.markLinesChanged();
    w.triggerEvent(QStringLiteral("cb_7"), QStringLiteral("clicked"));
    EXPECT_EQ(said(), "当前记录已修改,请先保存?");
    w.loadDocument(QStringLiteral("WX140401001"));
    EXPECT_TRUE(test::printedThrough(ui.modal, w, [](common::PreviewWindow& preview) {
        EXPECT_EQ(preview.record().s_dataname, QStringLiteral("d_wxd_print_bxcd"));
        EXPECT_EQ(preview.dw_pre->rowCount(), 8);
        EXPECT_EQ(test::onPage(preview, 1, "t_1"), QStringLiteral("华讯通信"));
        EXPECT_EQ(test::onPage(preview, 1, "t_71"), QStringLiteral("维修单"));
        EXPECT_EQ(test::onPage(preview, 1, "t_5"), QStringLiteral("深圳市华强北路1号0755-83216688"));
        EXPECT_EQ(preview.record().text[3], QStringLiteral("25.00"));  // received, not paid
        EXPECT_EQ(test::onPage(preview, 1, "box_1") + test::onPage(preview, 1, "box_2"),
                  QStringLiteral("☑ 电池☐ 后盖"));
        const int last = test::previewPages(preview).pageCount();
        EXPECT_EQ(test::onPage(preview, last, "compute_1"), QStringLiteral("5"));
        EXPECT_EQ(test::onPage(preview, last, "compute_5"), QStringLiteral("伍拾元整"));
        test::keepPicture("REPAIR_SCREENSHOT_DIR", preview.widget(), "d_wxd_print_bxcd.png");
    }));
}

// On paper each line's quantity is a whole number, the quantity total as it sums: half units
// of two lines are not rounded away from the total. A line's fee prints as it is stored, with
// no places added.
TEST_F(RepairPrint, TheQuantityTotalPrintsAsItSums)
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "pdftotext is not installed";
    printFourLinesAPage();
    exec(QStringLiteral("INSERT INTO ywdj (djhm, rq, lx, jsr, wb3, je1, je2, je3, je4, je) VALUES"
                        " ('WX140401001', '2014-04-01 00:00:00', 43, 'A', '客户送修', 1, 1, 1, 1, 0)"));
    for (const char* line : {"1.5, 10", "2, 12.5"})
        exec(QStringLiteral("INSERT INTO ywdjmx (djhm, lx, ckdm, spdm, sl, je1) VALUES ('WX140401001', 431, '01', 'R4', %1)")
                 .arg(QString::fromLatin1(line)));
    auto& w = openRepair();
    w.loadDocument(QStringLiteral("WX140401001"));
    const QStringList lines = printedText(w).split(u'\n');
    QStringList quantities;
    QStringList fees;
    QString total;
    for (const QString& line : lines) {
        const QStringList words = line.simplified().split(u' ');
        if (line.contains(QStringLiteral("手机四")) && words.size() >= 2) {
            quantities << words.at(words.size() - 2);
            fees << words.last();
        }
        if (line.contains(QStringLiteral("合")) && words.size() >= 2)
            total = words.at(words.size() - 2);
    }
    EXPECT_EQ(quantities, QStringList({QStringLiteral("2"), QStringLiteral("2")})) << lines.join(u'\n').toStdString();
    EXPECT_EQ(fees, QStringList({QStringLiteral("10"), QStringLiteral("12.5")})) << lines.join(u'\n').toStdString();
    EXPECT_EQ(total, QStringLiteral("3.5")) << lines.join(u'\n').toStdString();
}

// On paper the header and the seller block carry the texts of the moment: the company name at the
// head and again as the seller, the receipt account, the address run into the telephone, the tax
// number, the bank run into its account, each without its blanks, and the handler.
TEST_F(RepairPrint, TheCompanyAndReceiptTextsPrintOnPaper)
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "pdftotext is not installed";
    printFourLinesAPage();
    common::AppGlobals& g = common::globals();
    struct Kept {
        common::AppGlobals& g;
        const common::AppGlobals before = g;
        ~Kept() { g = before; }
    } kept{g};
    g.udwsh = QStringLiteral(" 440300TAX ");
    g.ukhyh = QStringLiteral(" 工商银行 ");
    g.uyhzh = QStringLiteral(" 6222 ");
    exec(QStringLiteral("INSERT INTO ywdj (djhm, rq, lx, jsr, wb3, je1, je2, je3, je4, je) VALUES"
                        " ('WX140401001', '2014-04-01 00:00:00', 43, '王五', '客户送修', 1, 1, 1, 1, 10)"));
    exec(QStringLiteral("INSERT INTO ywdjmx (djhm, lx, ckdm, spdm, sl, je1) VALUES ('WX140401001', 431, '01', 'R4', 1, 10)"));
    exec(QStringLiteral("INSERT INTO xjdj (djhm, rq, lx, zh, skje, fkje, xjdjhm) VALUES"
                        " ('WX140401001', '2014-04-01', 2, '1-现金', 25, 7, 'SK20140401001')"));
    auto& w = openRepair();
    w.loadDocument(QStringLiteral("WX140401001"));
    const QString paper = printedText(w);
    EXPECT_EQ(paper.count(QStringLiteral("华讯通信")), 2) << paper.toStdString();
    for (const char* text : {"1-现金", "深圳市华强北路1号0755-83216688", "440300TAX", "工商银行6222", "王五"})
        EXPECT_TRUE(paper.contains(QString::fromUtf8(text))) << text << "\n" << paper.toStdString();
}

// After the last line the totals row and the seller block print as one ruled box: its top, the
// line under the totals, the seller block's middle and bottom, the outer sides and the columns.
TEST_F(RepairPrint, TheTotalsAndTheSellerPrintInARuledBox)
{
    printFourLinesAPage();
    exec(QStringLiteral("INSERT INTO ywdj (djhm, rq, lx, jsr, wb3, je1, je2, je3, je4, je) VALUES"
                        " ('WX140401001', '2014-04-01 00:00:00', 43, 'A', '客户送修', 1, 1, 1, 1, 0)"));
    exec(QStringLiteral("INSERT INTO ywdjmx (djhm, lx, ckdm, spdm, sl, je1) VALUES ('WX140401001', 431, '01', 'R4', 1, 10)"));
    auto& w = openRepair();
    w.loadDocument(QStringLiteral("WX140401001"));
    EXPECT_TRUE(test::printedThrough(ui.modal, w, [&](common::PreviewWindow& preview) {
        const rt::list::ReportDocument& pages = test::previewPages(preview);
        QMap<QString, QLine> ruled;
        for (const rt::list::ReportPrimitive& shown : pages.page(pages.pageCount()).primitives)
            if (shown.kind == rt::list::ReportPrimitive::Kind::Line && shown.band == u"summary")
                ruled.insert(shown.object, QLine(shown.from, shown.to));
        ASSERT_EQ(QStringList(ruled.keys()).join(u' '), QStringLiteral("l_1 l_10 l_12 l_13 l_17 l_23 l_24 l_26 l_27 l_7 l_9"));
        const QPoint top = ruled.value(QStringLiteral("l_13")).p1();
        const auto at = [&](const char* name) {
            const QLine line = ruled.value(QString::fromLatin1(name));
            return QLine(line.p1() - top + QPoint(14, 0), line.p2() - top + QPoint(14, 0));
        };
        EXPECT_EQ(at("l_13"), QLine(14, 0, 3333, 0));
        EXPECT_EQ(at("l_9"), QLine(18, 100, 3328, 100));
        EXPECT_EQ(at("l_7"), QLine(279, 196, 3328, 196));
        EXPECT_EQ(at("l_17"), QLine(23, 364, 3337, 364));
        EXPECT_EQ(at("l_1"), QLine(14, 4, 14, 356));
        EXPECT_EQ(at("l_10"), QLine(3328, 4, 3328, 364));
        EXPECT_EQ(at("l_24"), QLine(2926, 0, 2926, 100));
        EXPECT_EQ(at("l_26"), QLine(274, 100, 274, 368));
    }));
}

// The preview fills the lines with blank rows up to a whole number of pages of four.
TEST_F(RepairPrint, TheLastPageIsFilledWithBlankRows)
{
    printFourLinesAPage();
    const struct {
        int lines, rows;
    } cases[] = {{1, 4}, {4, 4}, {5, 8}, {8, 8}, {9, 12}};
    auto& w = openRepair();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lines);
        exec(QStringLiteral("DELETE FROM ywdjmx; DELETE FROM ywdj;"
                            "INSERT INTO ywdj (djhm, rq, lx, jsr, wb3, je1, je2, je3, je4, je) VALUES"
                            " ('WX140401001', '2014-04-01 00:00:00', 43, 'A', '客户送修', 1, 1, 1, 1, 0)"));
        for (int line = 0; line < c.lines; ++line)
            exec(QStringLiteral("INSERT INTO ywdjmx (djhm, lx, ckdm, spdm, sl, je1) VALUES ('WX140401001', 431, '01', 'R4', 1, 10)"));
        w.loadDocument(QStringLiteral("WX140401001"));
        EXPECT_TRUE(test::printedThrough(ui.modal, w, [&](common::PreviewWindow& preview) {
            EXPECT_EQ(preview.dw_pre->rowCount(), c.rows);
            // The blank rows carry no product.
            int blank = 0;
            for (int row = 1; row <= preview.dw_pre->rowCount(); ++row)
                blank += preview.dw_pre->store()->item(row, u"spxx_spmc").isNull() ? 1 : 0;
            EXPECT_EQ(blank, c.rows - c.lines);
        }));
    }
}

// In the view too an edit still in its cell refuses the print; saved, the repair prints.
TEST_F(RepairPrint, TheViewRefusesAnEditStillInItsCell)
{
    printFourLinesAPage();
    storeRepair();
    auto& w = openStored("w_wxd_v");
    w.dw_1->setFocus();
    EXPECT_EQ(w.dw_1->setRow(1), 1);
    EXPECT_EQ(w.dw_1->setColumn(u"wb1"), 1);
    QApplication::processEvents();
    QWidget* editor = QApplication::focusWidget();
    ASSERT_TRUE(editor && w.dw_1->isAncestorOf(editor));
    QTest::keyClicks(editor, QStringLiteral("Li"));
    press(w, "cb_7");
    EXPECT_EQ(said(), "当前记录已修改,请先保存?");
    press(w, "cb_3");
    EXPECT_EQ(said(), "数据已保存成功!");
    EXPECT_TRUE(test::printedThrough(ui.modal, w, [](common::PreviewWindow& preview) {
        EXPECT_EQ(preview.record().s_dataname, QStringLiteral("d_wxd_print_bxcd"));
        EXPECT_EQ(preview.dw_pre->rowCount(), 4);
        EXPECT_EQ(test::onPage(preview, 1, "t_1"), QStringLiteral("华讯通信"));
    }));
}

} // namespace
