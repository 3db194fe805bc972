// The prints of the stock count, its view and the opening stock: the stored document in
// pages of f_printrow() lines, each page with its own total, the company's texts, and the
// refusal while an edit is unsaved. With DOCUMENTS_SCREENSHOT_DIR set the previews are kept
// as pictures for a look by eye.
#include "documents/stock_count/view/w_ysd_cktz_v.h"
#include "tests/documents/stock_count/window/stock_count_fixture.h"
#include "tests/documents/support/document_printing.h"
#include "operator_input.h"
#include "pdf_words.h"

#include "db/sqlca.h"
#include "list/def/program_definitions.h"
#include "list/instance/list_instance.h"
#include "list/report/list_report.h"
#include "ui/message.h"
#include "ui/window_functions.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {

using test::onPage;
using test::StockCountFixture;

class StockCountPrint : public StockCountFixture {
protected:
    void SetUp() override
    {
        StockCountFixture::SetUp();
        documents::stock_count::registerStockCountViewWindows(rt::windowClasses(), test::stockCountClock());
        test::registerDocumentPrinting();
        test::printForCompany(folder, 4);
        exec(QStringLiteral("UPDATE ckxx SET ckmc = '总仓' WHERE ckdm = '01'"));
    }

    // A stored count PD-140410001 in "01" with `lines` lines, each a product of its own:
    // line i books i, counted 10 + i, a gain of i.
    static void storeCount(int lines)
    {
        exec(QStringLiteral("INSERT INTO ywdj (djhm, rq, lx, ckdm, jsr, orderno) VALUES"
                            " ('PD-140410001', '2014-04-10 00:00:00', 5, '01', '张三', 'zzsys')"));
        for (int i = 1; i <= lines; ++i)
            exec(QStringLiteral("INSERT INTO spxx (spdm, spmc, xh, dw, orderno, spdl, spxl) VALUES"
                                " ('C%1', '盘点品%1', 'M%1', '台', 'zzsys', '01', '001');"
                                "INSERT INTO ywdjmx (djhm, spdm, sl, zkdj, dj, zk, yfje, lx, ckdm, je1, je2) VALUES"
                                " ('PD-140410001', 'C%1', %1, 1, 1, 1, %1, 5, '01', 10, 10 + %1)")
                     .arg(i));
    }

    static int pageCount(common::PreviewWindow& preview)
    {
        return preview.dw_pre->report()->document().pageCount();
    }

    static void keep(common::PreviewWindow& preview, const char* name)
    {
        const QString folder = qEnvironmentVariable("DOCUMENTS_SCREENSHOT_DIR");
        if (folder.isEmpty() || !QDir().mkpath(folder))
            return;
        preview.widget()->window()->show();
        QApplication::processEvents();
        preview.widget()->window()->grab().toImage().save(folder + u'/' + QString::fromLatin1(name));
    }

    bool print(rt::Window& w, const std::function<void(common::PreviewWindow&)>& look)
    {
        return test::printedThrough(ui.modal, w, look);
    }

    // Clicks 打印 of `w` and tells what it said; no preview may open.
    QString refused(rt::Window& w)
    {
        click(w, "cb_7");
        EXPECT_EQ(rt::findWindow(QStringLiteral("w_preview_dj")), nullptr);
        return said();
    }

    rt::Window& openView(const char* number)
    {
        rt::message().stringParm = QString::fromLatin1(number);
        return open(QStringLiteral("w_ysd_cktz_v"));
    }
};

TEST_F(StockCountPrint, PagesOfFourLinesEachCarryTheirOwnTotalAndTheLastIsFilled)
{
    struct Case {
        int lines;
        int pages;
        const char* lastPageCodes;   // the product codes printed on the last page
        const char* lastPageTotal;
    };
    const Case cases[] = {
        {6, 2, "C5|C6||", "11"},
        {8, 2, "C5|C6|C7|C8", "26"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lines);
        exec(QStringLiteral("DELETE FROM ywdjmx; DELETE FROM ywdj; DELETE FROM spxx WHERE spdm LIKE 'C%'"));
        storeCount(c.lines);
        auto& view = openView("PD-140410001");
        EXPECT_TRUE(print(view, [&](common::PreviewWindow& preview) {
            EXPECT_EQ(preview.record().s_dataname, QStringLiteral("d_ckpd_print_new"));
            EXPECT_EQ(preview.record().djhm, QStringLiteral("PD-140410001"));
            EXPECT_EQ(preview.dw_pre->rowCount(), 8);
            ASSERT_EQ(pageCount(preview), c.pages);
            EXPECT_EQ(onPage(preview, 1, "t_71"), "库存盘点");
            EXPECT_EQ(onPage(preview, 1, "ywdjmx_spdm"), "C1|C2|C3|C4");
            EXPECT_EQ(onPage(preview, 1, "je1"), "10|10|10|10");
            EXPECT_EQ(onPage(preview, 1, "je2"), "11|12|13|14");
            EXPECT_EQ(onPage(preview, 1, "compute_2"), "10");
            EXPECT_EQ(onPage(preview, c.pages, "ywdjmx_spdm"), QString::fromLatin1(c.lastPageCodes));
            EXPECT_EQ(onPage(preview, c.pages, "compute_2"), QString::fromLatin1(c.lastPageTotal));
            EXPECT_EQ(onPage(preview, c.pages, "page_1"), QStringLiteral("Page %1 of %1").arg(c.pages));
            if (c.lines == 6)
                keep(preview, "d_ckpd_print_new.png");
        }));
        rt::close(&view);
    }
}

// The page group's header has no height: on the paper the first line stands right under the
// headings of the page header, on every page alike. The room from the headings (y 408 of a
// header of 484) to the first line's cell (y 4) is measured against a line's height (84).
TEST_F(StockCountPrint, TheEmptyGroupHeaderTakesNoRoomOnThePaper)
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "pdftotext is not installed";
    storeCount(6);
    auto& view = openView("PD-140410001");
    const QString pdf = folder.filePath(QStringLiteral("盘点.pdf"));
    EXPECT_TRUE(print(view, [&](common::PreviewWindow& preview) {
        ASSERT_EQ(preview.dw_pre->report()->printToPdf(pdf), 1) << preview.dw_pre->report()->lastError().toStdString();
    }));
    const std::vector<test::PdfWord> words = test::pdfWords(pdf);
    const auto heading = test::firstWord(words, 1, QStringLiteral("商品代码"));
    const auto first = test::firstWord(words, 1, QStringLiteral("C1"));
    const auto second = test::firstWord(words, 1, QStringLiteral("C2"));
    const auto nextPage = test::firstWord(words, 2, QStringLiteral("C5"));
    ASSERT_TRUE(heading && first && second && nextPage);
    const double line = second->top - first->top;
    ASSERT_GT(line, 0);
    const double underHeadings = (first->top - heading->top) / line;
    EXPECT_GT(underHeadings, (484 - 408 + 4) / 84.0 - 0.1) << underHeadings;
    EXPECT_LT(underHeadings, (484 - 408 + 4 + 20) / 84.0 + 0.1) << underHeadings;
    EXPECT_NEAR(nextPage->top, first->top, 0.5);
}

TEST_F(StockCountPrint, ACountPrintsTheCompanyTextsAndTheHeadersHandlerRightAfterItsSave)
{
    common::globals().uname = QStringLiteral("操作员");
    auto& w = openCount();
    EXPECT_EQ(w.dw_1->store()->setItem(1, u"jsr", QStringLiteral("李四")), 1);
    countLine(w, "P1", "7");
    click(w, "cb_3");
    ASSERT_EQ(said(), "数据已保存成功!");
    EXPECT_TRUE(print(w, [&](common::PreviewWindow& preview) {
        EXPECT_EQ(preview.record().djhm, QStringLiteral("PD-140411001"));
        EXPECT_EQ(onPage(preview, 1, "t_1"), "华讯通信");
        EXPECT_EQ(onPage(preview, 1, "t_5"), "深圳市华强北路1号0755-83216688");
        EXPECT_EQ(onPage(preview, 1, "t_8"), "李四");
        EXPECT_EQ(onPage(preview, 1, "ckxx_ckmc"), "总仓");
        EXPECT_EQ(onPage(preview, 1, "ywdjmx_sl"), "-3|||");
        EXPECT_EQ(onPage(preview, 1, "compute_2"), "-3");
    }));
}

TEST_F(StockCountPrint, AnEditNotYetConfirmedIsTakenAndRefusesThePrint)
{
    auto& w = openCount();
    countLine(w, "P1", "7");
    click(w, "cb_3");
    ASSERT_EQ(said(), "数据已保存成功!");
    EXPECT_EQ(w.dw_2->setRow(1), 1);
    EXPECT_EQ(w.dw_2->setColumn(u"ywdjmx_je2"), 1);
    (void)w.dw_2->setText(QStringLiteral("15"));   // what became of it is read below
    EXPECT_EQ(refused(w), "当前记录已修改,请先保存?");
    EXPECT_EQ(decimal(w.dw_2->store()->item(1, u"ywdjmx_je2"), 0), "15");
    EXPECT_TRUE(w.if_changed);
    closeUnsaved(w);
}

TEST_F(StockCountPrint, TheViewRefusesThePrintForLifeOnceALineIsEdited)
{
    storeCount(1);
    auto& view = openView("PD-140410001");
    auto& lines = *view.control<rt::list::ListControl>(QStringLiteral("dw_2"));
    ASSERT_EQ(lines.setText(1, u"ywdjmx_je2", QStringLiteral("12")), 1);
    for (int attempt = 0; attempt < 2; ++attempt) {
        EXPECT_EQ(refused(view), "当前记录已修改,请先保存?");
    }
}

// The view stores nothing: a total its lines give that the header does not hold, taken as the
// operator leaves the lines for 打印, does not mark it changed, and the print opens.
TEST_F(StockCountPrint, LeavingTheViewsLinesForThePrintMarksNothing)
{
    storeCount(2);
    exec(QStringLiteral("UPDATE ywdj SET je = 0"));
    auto& view = openView("PD-140410001");
    QWidget* shown = view.widget()->window();
    shown->show();
    QApplication::setActiveWindow(shown);
    ASSERT_TRUE(QTest::qWaitForWindowActive(shown));
    auto& lines = *view.control<rt::list::ListControl>(QStringLiteral("dw_2"));
    lines.setFocus();
    ASSERT_TRUE(lines.isAncestorOf(QApplication::focusWidget()) || QApplication::focusWidget() == &lines);
    bool printed = false;
    ui.modal.whenOpened(QStringLiteral("w_preview_dj"), [&](rt::Window& preview) {
        printed = true;
        rt::close(&preview);
    });
    test::pressButton(view.control<QWidget>(QStringLiteral("cb_7")));
    EXPECT_TRUE(printed) << said().toStdString();
    EXPECT_EQ(decimal(view.control<rt::list::ListControl>(QStringLiteral("dw_1"))->store()->item(1, u"je"), 0), "3");
    EXPECT_EQ(rt::close(&view), 1);
}

TEST_F(StockCountPrint, AnOpeningStockPrintsItsLinesWithSerialsAndThePagesAmountInWords)
{
    auto& w = open(QStringLiteral("w_ysd_qckc"));
    auto& lines = *w.control<rt::list::ListControl>(QStringLiteral("dw_2"));
    const char* serials[] = {"358000000000001", "358000000000002", nullptr, nullptr, nullptr};
    for (int i = 0; i < 5; ++i) {
        w.triggerEvent(QStringLiteral("cb_5"), QStringLiteral("clicked"));
        const int row = lines.store()->rowCount();
        (void)lines.setText(row, u"spdm", QStringLiteral("P1"));   // what became of it is read below
        (void)lines.setText(row, u"sl", QStringLiteral("2"));   // what became of it is read below
        (void)lines.setText(row, u"zkdj", QStringLiteral("%1.5").arg(i + 1));   // what became of it is read below
        if (serials[i])
            (void)lines.setText(row, u"ywdjmx_wb1", QString::fromLatin1(serials[i]));   // what became of it is read below
    }
    click(w, "cb_3");
    ASSERT_EQ(said(), "数据已保存成功!");
    EXPECT_TRUE(print(w, [&](common::PreviewWindow& preview) {
        EXPECT_EQ(preview.record().s_dataname, QStringLiteral("d_qckc_print_new"));
        ASSERT_EQ(pageCount(preview), 2);
        EXPECT_EQ(onPage(preview, 1, "t_71"), "期初库存");
        EXPECT_EQ(onPage(preview, 1, "t_1"), "华讯通信");
        EXPECT_EQ(onPage(preview, 1, "wb1"), "358000000000001|358000000000002||");
        EXPECT_EQ(onPage(preview, 1, "hk"), "3.00|5.00|7.00|9.00");
        EXPECT_EQ(onPage(preview, 1, "compute_6"), "8");
        EXPECT_EQ(onPage(preview, 1, "compute_2"), "24.00");
        EXPECT_EQ(onPage(preview, 1, "compute_5"), common::uf_money2string(rt::Decimal(24)));
        EXPECT_EQ(onPage(preview, 2, "hk"), "11.00|||");
        EXPECT_EQ(onPage(preview, 2, "compute_2"), "11.00");
        EXPECT_EQ(onPage(preview, 2, "t_5"), "深圳市华强北路1号0755-83216688");
        keep(preview, "d_qckc_print_new.png");
    }));
}

// The header's date and time print whole on the paper, as the page cuts a line at its last
// whole character, in the count's print and the opening stock's.
TEST_F(StockCountPrint, TheHeadersDateAndTimePrintWhole)
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "pdftotext is not installed";
    storeCount(1);
    exec(QStringLiteral("UPDATE ywdj SET rq = '2014-04-11 09:05:27' WHERE djhm = 'PD-140410001'"));
    QTemporaryDir pdfs;
    for (const char* layout : {"d_ckpd_print_new", "d_qckc_print_new"}) {
        SCOPED_TRACE(layout);
        QString error;
        auto list = rt::list::ListInstance::create(rt::list::programDefinitions(), QString::fromLatin1(layout), &error);
        ASSERT_TRUE(list) << error.toStdString();
        list->setTransaction(&rt::sqlca());
        ASSERT_EQ(list->retrieve({rt::Value(QStringLiteral("PD-140410001"))}), 1);
        const QString pdf = pdfs.filePath(QString::fromLatin1(layout) + QStringLiteral(".pdf"));
        rt::list::ListReport report(*list);
        ASSERT_EQ(report.printToPdf(pdf), 1);
        EXPECT_TRUE(test::pdfLayoutText(pdf).contains(u"2014-04-11 09:05:27"));
    }
}

} // namespace
