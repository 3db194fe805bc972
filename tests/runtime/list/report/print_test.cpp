// Printing: the page document to PDF (read back with the PDF tools), page ranges,
// paper and orientation on the sheet, failures reported, the printer set-up hook.
#include "report_lists.h"

#include "list/report/list_report.h"

#include <QDir>
#include <QFile>
#include <QPrinter>
#include <QPrinterInfo>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace rt::list::test {
namespace {

// No value comes back both when pdfinfo could not run and when its output has no "Pages:" line, so
// a comparison with a page count fails in either case instead of matching some default number.
std::optional<int> pdfPages(const QString& path)
{
    const std::optional<QString> info = runTool(QStringLiteral("pdfinfo"), {path});
    if (!info)
        return std::nullopt;
    const QRegularExpressionMatch match = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(*info);
    return match.hasMatch() ? std::optional<int>(match.captured(1).toInt()) : std::nullopt;
}

// The pattern stops after the second number, so whatever pdfinfo prints behind it, such as the
// unit, is cut off. If the tool could not run, the match is made on an empty text and the result
// is an empty string, which equals none of the expected sizes.
QString pdfPageSize(const QString& path)
{
    const std::optional<QString> info = runTool(QStringLiteral("pdfinfo"), {path});
    const QRegularExpressionMatch match = QRegularExpression(QStringLiteral("Page size:\\s+([0-9.]+ x [0-9.]+)")).match(info.value_or(QString()));
    return match.captured(1);
}

// The text layer of a page as a reader copies it: 手 and 小 as themselves, not as the
// radicals ⼿ and ⼩ that share their glyphs.
QString pdfText(const QString& path, int page)
{
    // The same number for -f and -l limits the output to that one page, and "-" sends it to
    // standard output, where runTool reads it. A failed run gives an empty text, so a check that
    // something is absent needs a check beside it that something is present.
    return runTool(QStringLiteral("pdftotext"),
                   {QStringLiteral("-layout"), QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"),
                    QString::number(page), path, QStringLiteral("-")})
        .value_or(QString());
}

// Gives each test a fresh store, a report on it and a temporary folder, so page ranges, paper and
// set-up hooks set by one test do not reach the next. A skip or a failed assertion in SetUp keeps
// the test body from running.
class ReportPrinting : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty())
            GTEST_SKIP() << "pdfinfo is not installed";
        store = reportStore(QStringLiteral("d_page_group_print"));
        ASSERT_TRUE(store);
        report = std::make_unique<ListReport>(*store);
    }

    QString file(const QString& name) const { return folder.filePath(name); }

    // The report is built on *store and is declared after it, so it is destroyed first; keep this
    // order.
    QTemporaryDir folder;
    std::unique_ptr<ListStore> store;
    std::unique_ptr<ListReport> report;
};

TEST_F(ReportPrinting, TheDocumentPrintsToAPdfWithItsTextsOnTheirPages)
{
    // Kept beside the test for a look at the pages (pdftoppm -png).
    const QString path = QDir::current().filePath(QStringLiteral("page_group_report.pdf"));
    ASSERT_EQ(report->printToPdf(path), 1) << report->lastError().toStdString();
    EXPECT_EQ(pdfPages(path), 3);
    // A4 upright in whole points: 210 mm / 25.4 * 72 is about 595, and 297 mm about 842.
    EXPECT_EQ(pdfPageSize(path), QStringLiteral("595 x 842"));
    // Every text reads back, digits after letters too ("XS0001", "Page 2 of 3"), which the
    // CJK face's shaping would draw as glyphs its character map does not name.
    const QString second = pdfText(path, 2);
    EXPECT_TRUE(second.contains(QString::fromUtf8("进货单"))) << second.toStdString();
    for (const char* shown : {"Page 2 of 3", "XS0001", "2021-03-15", "Apple iPhone"})
        EXPECT_TRUE(second.contains(QString::fromUtf8(shown))) << shown << "\n" << second.toStdString();
    EXPECT_TRUE(second.contains(QString::fromUtf8("小米"))) << second.toStdString();
    EXPECT_TRUE(second.contains(QStringLiteral("32.35"))) << second.toStdString();
    // This text stands on the last page, as the page range cases show; its absence here proves
    // that page 2 holds its own rows and no later ones.
    EXPECT_FALSE(second.contains(QString::fromUtf8("酷派"))) << second.toStdString();
}

TEST_F(ReportPrinting, ATitleOnThePageItselfIsPrinted)
{
    auto titled = reportStore(QStringLiteral("d_page_title_print"));
    ASSERT_TRUE(titled);
    ListReport page(*titled);
    const QString path = file(QStringLiteral("titled.pdf"));
    ASSERT_EQ(page.printToPdf(path), 1) << page.lastError().toStdString();
    const QString text = pdfText(path, 1);
    EXPECT_TRUE(text.contains(QString::fromUtf8("标题"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QString::fromUtf8("诺基亚手机"))) << text.toStdString();
}

TEST_F(ReportPrinting, ThePageRangeChoosesThePagesPrinted)
{
    struct Case {
        const char* range;
        int pages;
        const char* lastPageShows;   // a line of the last page printed
    };
    // An empty range prints all three pages, and so does "a,b", which has no readable part.
    // "1,x,3" loses just the x and prints two pages. Blanks are ignored, "2-" runs to the end, and
    // "3-1" still prints in document order, starting with page 1.
    const std::vector<Case> cases{
        {"", 3, "酷派"},     {"1,3", 2, "酷派"}, {"2", 1, "小米"}, {" 1 - 2 ", 2, "小米"},
        {"3-1", 3, "酷派"}, {"2-", 2, "酷派"}, {"a,b", 3, "酷派"}, {"1,x,3", 2, "酷派"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.range);
        const QString path = file(QStringLiteral("range.pdf"));
        // Each case writes to the same name, and a print that selects no page reports success
        // without writing a file. A PDF left from the case before would then be read as this one's
        // result.
        QFile::remove(path);
        report->setPageRange(QString::fromUtf8(c.range));
        ASSERT_EQ(report->printToPdf(path), 1);
        EXPECT_EQ(pdfPages(path), c.pages);
        // Pages are counted in the PDF, not in the document: "1,3" gives a file of two pages,
        // whose page 2 is the document's page 3. The page count is therefore also the number of
        // the last page to read.
        EXPECT_TRUE(pdfText(path, c.pages).contains(QString::fromUtf8(c.lastPageShows)));
        // The ranges that begin with '2' open on the document's second page, all the others on its
        // first, "3-1" and the empty range included.
        EXPECT_TRUE(pdfText(path, 1).contains(QString::fromUtf8(c.range[0] == '2' ? "小米" : "诺基亚手机")));
    }
}

TEST_F(ReportPrinting, ARangeOutsideTheDocumentPrintsNothing)
{
    report->setPageRange(QStringLiteral("5-7"));
    const QString path = file(QStringLiteral("none.pdf"));
    // Nothing to print is not a failure: the call still returns 1, and the missing file is the
    // sign that no page was selected.
    EXPECT_EQ(report->printToPdf(path), 1);
    EXPECT_FALSE(QFile::exists(path));
}

TEST_F(ReportPrinting, PaperAndOrientationMakeTheSheet)
{
    struct Case {
        int paper;
        int orientation;
        const char* size;
    };
    // Orientation 2 keeps the sheet upright and 1 turns it: paper 9 gives 595 x 842 with 2, and
    // 842 x 595 with 1.
    const std::vector<Case> cases{
        // Whole points, as the PDF writer rounds them.
        {9, 2, "595 x 842"},  {9, 1, "842 x 595"},   {8, 2, "842 x 1191"}, {11, 2, "420 x 595"},
        {12, 2, "709 x 1003"}, {13, 2, "516 x 729"}, {10, 2, "595 x 842"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.paper);
        const QString path = file(QStringLiteral("sheet.pdf"));
        // The report keeps its settings between cases, so both are set each time; otherwise the
        // landscape of the second case would carry over to the third.
        report->setPaperSize(c.paper);
        report->setOrientation(c.orientation);
        ASSERT_EQ(report->printToPdf(path), 1);
        EXPECT_EQ(pdfPageSize(path), QString::fromUtf8(c.size));
    }
}

TEST_F(ReportPrinting, AFileThatCannotBeWrittenIsReported)
{
    EXPECT_EQ(report->printToPdf(file(QStringLiteral("no/such/folder/x.pdf"))), -1);
    EXPECT_FALSE(report->lastError().isEmpty());
}

TEST_F(ReportPrinting, PrintingWithoutAPrinterFailsRatherThanPretends)
{
    // With a default printer present, print() could put real pages on paper, so the failure is
    // tested just on machines that have none.
    if (!QPrinterInfo::defaultPrinter().isNull())
        GTEST_SKIP() << "a printer is installed";
    EXPECT_EQ(report->print(), -1);
    EXPECT_FALSE(report->lastError().isEmpty());
}

TEST_F(ReportPrinting, ThePrinterSetUpSetsPaperAndOrientation)
{
    // The hook stands in for the dialog: it changes the printer it is handed and returns whether
    // the user accepted. The printer arrives already set to the report's current paper, A4 here.
    report->setPrinterSetupDialog([](QPrinter& printer, QWidget*) {
        EXPECT_EQ(printer.pageLayout().pageSize().id(), QPageSize::A4);
        printer.setPageSize(QPageSize(QPageSize::A5));
        printer.setPageOrientation(QPageLayout::Landscape);
        return true;
    });
    EXPECT_EQ(report->printerSetup(), 1);
    // A5 comes back as paper 11, the number that gives the 420 x 595 sheet in the paper cases.
    EXPECT_EQ(report->paperSize(), 11);
    EXPECT_EQ(report->settings().orientation, PrintSettings::kLandscape);
    EXPECT_EQ(report->document().geometry().orientation(), QPageLayout::Landscape);

    // Returning false stands for a cancelled dialog: the Letter size set on the printer is
    // dropped, the call returns 0 and the report stays on paper 11.
    report->setPrinterSetupDialog([](QPrinter& printer, QWidget*) {
        printer.setPageSize(QPageSize(QPageSize::Letter));
        return false;
    });
    EXPECT_EQ(report->printerSetup(), 0);
    EXPECT_EQ(report->paperSize(), 11);
}

} // namespace
} // namespace rt::list::test
