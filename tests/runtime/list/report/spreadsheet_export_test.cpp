// Spreadsheet export: the list as its report shows it, read back with xlsx2csv; the
// display formats in the spreadsheet's terms; a failure to write is reported and leaves the
// file it was to replace as it was.
#include "report_lists.h"
#include "../store/text_list.h"

#include "list/report/excel_format.h"
#include "list/report/list_report.h"
#include "list/report/xlsx_kit.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace rt::list::test {
namespace {

// The workbook `report` writes, read back; the reason when it was not written.
QString exportedSheet(ListReport& report)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("lines.xlsx"));
    if (report.saveAsSpreadsheet(path) != 1)
        return report.lastError();
    return runTool(QStringLiteral("xlsx2csv"), {path}).value_or(QString()).trimmed();
}

// The workbook the report of `store` writes, read back line by line.
QStringList exportedLines(const ListStore& store)
{
    ListReport report(store);
    return exportedSheet(report).split(u'\n');
}

TEST(SpreadsheetExport, ReadsBackWithTheHeadingsAndValuesTheListShows)
{
    if (QStandardPaths::findExecutable(QStringLiteral("xlsx2csv")).isEmpty())
        GTEST_SKIP() << "xlsx2csv is not installed";
    auto store = reportStore(QStringLiteral("d_sales_lines"));
    ASSERT_TRUE(store);
    ListReport report(*store);
    QTemporaryDir folder;
    const QString path = folder.filePath(QString::fromUtf8("销售明细.xlsx"));
    ASSERT_EQ(report.saveAsSpreadsheet(path), 1) << report.lastError().toStdString();

    const std::optional<QString> csv = runTool(QStringLiteral("xlsx2csv"), {path});
    ASSERT_TRUE(csv);
    // Left to right by x, the hidden column left out; numbers as numbers, dates as dates,
    // the code table's text for its values.
    const QStringList expected{
        QString::fromUtf8("商品代码,商品名称,数量,单价,金额,类别,日期,备注"),
        QString::fromUtf8("A001,诺基亚手机,2.5,100,250,手机,2021-03-15,\"备注,有逗号\""),
        QString::fromUtf8("A002,摩托罗拉,1,1999.99,1999.99,配件,2021-03-16,"),
        QString::fromUtf8("B001,华为,,0.5,,手机,,50%"),
        QString::fromUtf8("C001,三星,1234.5,1200,1481400,配件,2020-12-31,"),
    };
    EXPECT_EQ(csv->trimmed().split(u'\n'), expected) << csv->toStdString();
}

// The subtotal of each partner follows its lines and the grand total ends the sheet, each
// value under the column it stands over in the report.
TEST(SpreadsheetExport, GroupTrailersAndTheSummaryAreWrittenWhereTheReportPrintsThem)
{
    if (QStandardPaths::findExecutable(QStringLiteral("xlsx2csv")).isEmpty())
        GTEST_SKIP() << "xlsx2csv is not installed";
    auto store = reportStore(QStringLiteral("d_partner_totals"));
    ASSERT_TRUE(store);
    ASSERT_EQ(store->groupCalc(), 1);
    const QStringList expected{
        QString::fromUtf8("客户名称,商品名称,数量,金额"),
        QString::fromUtf8("一号店,诺基亚,1,100"),
        QString::fromUtf8("一号店,华为,3,90"),
        QString::fromUtf8(",小计,4,190"),
        QString::fromUtf8("二号店,小米,2,200"),
        QString::fromUtf8(",小计,2,200"),
        QString::fromUtf8(",总计,6,390"),
    };
    EXPECT_EQ(exportedLines(*store), expected);
}

// A band's objects go where the report draws them: one placed by an expression stands in
// the column it prints over, not where its default would put it, and a hidden one is left
// out, as a hidden column is.
TEST(SpreadsheetExport, BandObjectsStandWhereTheyPrintAndHiddenOnesAreLeftOut)
{
    if (QStandardPaths::findExecutable(QStringLiteral("xlsx2csv")).isEmpty())
        GTEST_SKIP() << "xlsx2csv is not installed";
    QString text = reportDefinitionText(QStringLiteral("d_partner_totals"));
    const QString total = QStringLiteral("t_3        text band=summary x=614 ");
    ASSERT_TRUE(text.contains(total));
    text.replace(total, QStringLiteral("t_3        text band=summary x=\"9\\t614\" "));
    text.replace(QStringLiteral("[rows]"), QStringLiteral(
        "t_4        text band=summary x=9 y=8 width=520 height=64 text=\"草稿\" visible=0\n"
        "t_5        text band=trailer.1 x=9 y=8 width=520 height=64 text=\"作废\" visible=\"1\\tif(1 = 1, 0, 1)\"\n\n[rows]"));
    auto store = storeOf(text, &reportFunctions(), QStringLiteral("d_partner_totals"));
    ASSERT_TRUE(store);
    ASSERT_EQ(store->groupCalc(), 1);
    const QStringList lines = exportedLines(*store);
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_EQ(lines.mid(3, 1), QStringList{QString::fromUtf8(",小计,4,190")});
    EXPECT_EQ(lines.back(), QString::fromUtf8(",总计,6,390")) << lines.join(u'|').toStdString();
}

// A letter-like print: the headings are the texts over the columns, never the columns' names;
// the summary's lines and the footer each in lines of their own, a label and its value side
// by side, run-time texts as the pages show them, the title and the document's number left
// to the pages.
TEST(SpreadsheetExport, ALetterReadsAsItsBandsShowIt)
{
    if (QStandardPaths::findExecutable(QStringLiteral("xlsx2csv")).isEmpty())
        GTEST_SKIP() << "xlsx2csv is not installed";
    auto store = reportStore(QStringLiteral("d_letter_sheet"));
    ASSERT_TRUE(store);
    ListReport report(*store);
    report.setObjectText(QStringLiteral("t_5"), QString::fromUtf8("货到付款"));
    report.setObjectText(QStringLiteral("h_ch"), QString::fromUtf8("串号\r\n(IMEI)"));
    const QString csv = exportedSheet(report);
    const QStringList expected{
        QString::fromUtf8(",商品名称,\"串号\n(IMEI)\",数量,单价,金额"),
        QString::fromUtf8("A001,诺基亚手机,860001234567890,2,100,200"),
        QString::fromUtf8("A002,摩托罗拉,,1,50.5,50.5"),
        QString::fromUtf8("合计,,,3,,250.5"),
        QString::fromUtf8("货到付款,,,,,"),
        QString::fromUtf8("谢谢惠顾,,,打印日期:,2021-03-16,"),
        QString::fromUtf8("本单一式三联,,,,,Page 1 of 1"),
    };
    EXPECT_EQ(csv, expected.join(u'\n')) << csv.toStdString();
}

TEST(SpreadsheetExport, RunTimeHeadingTextsAreTheOnesWritten)
{
    if (QStandardPaths::findExecutable(QStringLiteral("xlsx2csv")).isEmpty())
        GTEST_SKIP() << "xlsx2csv is not installed";
    auto store = reportStore(QStringLiteral("d_sales_lines"));
    ASSERT_TRUE(store);
    ListReport report(*store);
    report.setObjectText(QStringLiteral("spmc_t"), QString::fromUtf8("品名"));
    const QString csv = exportedSheet(report);
    EXPECT_TRUE(csv.startsWith(QString::fromUtf8("商品代码,品名,数量"))) << csv.toStdString();
}

// A heading that stands on its layout's second line, designed so or set at run time, fills
// its cell without the line break before it (or after it); a break between two lines of a
// heading stays.
TEST(SpreadsheetExport, AHeadingCellHoldsItsTextWithoutOuterLineBreaks)
{
    if (QStandardPaths::findExecutable(QStringLiteral("xlsx2csv")).isEmpty())
        GTEST_SKIP() << "xlsx2csv is not installed";
    QString text = reportDefinitionText(QStringLiteral("d_sales_lines"));
    const QString designed = QStringLiteral("text=\"金额\"");
    ASSERT_TRUE(text.contains(designed));
    text.replace(designed, QStringLiteral("text=\"\\n金额\""));
    auto store = storeOf(text, &reportFunctions(), QStringLiteral("d_sales_lines"));
    ASSERT_TRUE(store);
    const struct {
        const char* object;
        const char* runTime;   // none: the designed text
        const char* cells;     // the headings' line as xlsx2csv reads it, from the first cell
    } cases[] = {
        {"je_t", nullptr, "商品代码,商品名称,数量,单价,金额,"},
        {"spdm_t", "\n商品代码", "商品代码,商品名称,"},
        {"spmc_t", "\r\n品名\r\n", "商品代码,品名,"},
        {"spdm_t", "商品\n代码", "\"商品\n代码\",商品名称,"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.object);
        ListReport report(*store);
        if (c.runTime)
            report.setObjectText(QString::fromLatin1(c.object), QString::fromUtf8(c.runTime));
        const QString csv = exportedSheet(report);
        EXPECT_TRUE(csv.startsWith(QString::fromUtf8(c.cells))) << csv.toStdString();
    }
}

TEST(SpreadsheetExport, AFileThatCannotBeWrittenIsReportedNotIgnored)
{
    auto store = reportStore(QStringLiteral("d_sales_lines"));
    ASSERT_TRUE(store);
    ListReport report(*store);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("no/such/folder/lines.xlsx"));
    EXPECT_EQ(report.saveAsSpreadsheet(path), -1);
    EXPECT_FALSE(report.lastError().isEmpty());
    EXPECT_FALSE(QFile::exists(path));
}

// The library's close, and closes that fail after it: with the workbook written whole, or
// with half of it written (a disk that fills up).
decltype(&::workbook_close) libraryClose = nullptr;
lxw_error closeThenFail(lxw_workbook* workbook)
{
    libraryClose(workbook);
    return LXW_ERROR_ZIP_FILE_ADD;
}
lxw_error closeHalfway(lxw_workbook* workbook)
{
    const QString written = QFile::decodeName(workbook->filename);
    libraryClose(workbook);
    QFile file(written);
    file.resize(file.size() / 2);
    return LXW_ERROR_ZIP_FILE_ADD;
}

// A workbook exported before to `path`, as a file of its own words.
void writeOldWorkbook(const QString& path)
{
    QFile old(path);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("the workbook exported before");
}

// The names in `folder`, hidden ones too.
QStringList namesIn(const QTemporaryDir& folder)
{
    return QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
}

TEST(SpreadsheetExport, AFailedExportLeavesTheFileItWasToReplaceAsItWas)
{
    auto store = reportStore(QStringLiteral("d_sales_lines"));
    ASSERT_TRUE(store);
    const XlsxKit* library = xlsxKit();
    ASSERT_TRUE(library);
    libraryClose = library->workbook_close;
    const struct {
        const char* failure;
        decltype(&::workbook_close) close;
        bool targetIsAFolder;   // nothing can be renamed over it
    } cases[] = {{"the close fails", closeThenFail, false},
                 {"the disk fills up halfway", closeHalfway, false},
                 {"the rename fails", libraryClose, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.failure);
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("lines.xlsx"));
        if (c.targetIsAFolder) {
            ASSERT_TRUE(QDir(folder.path()).mkpath(QStringLiteral("lines.xlsx/kept")));
        } else {
            writeOldWorkbook(path);
        }
        XlsxKit failing = *library;
        failing.workbook_close = c.close;
        useXlsxKit(&failing);
        ListReport report(*store);
        EXPECT_EQ(report.saveAsSpreadsheet(path), -1);
        useXlsxKit(nullptr);
        EXPECT_FALSE(report.lastError().isEmpty());
        if (c.targetIsAFolder) {
            EXPECT_TRUE(QFileInfo(path + QStringLiteral("/kept")).isDir());
        } else {
            QFile old(path);
            ASSERT_TRUE(old.open(QIODevice::ReadOnly));
            EXPECT_EQ(old.readAll(), "the workbook exported before");
        }
        EXPECT_EQ(namesIn(folder), QStringList{QStringLiteral("lines.xlsx")});
    }

    // Written whole, the workbook takes the old file's place and leaves nothing beside it.
    if (QStandardPaths::findExecutable(QStringLiteral("xlsx2csv")).isEmpty())
        GTEST_SKIP() << "xlsx2csv is not installed";
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("lines.xlsx"));
    writeOldWorkbook(path);
    ListReport report(*store);
    ASSERT_EQ(report.saveAsSpreadsheet(path), 1) << report.lastError().toStdString();
    EXPECT_FALSE(runTool(QStringLiteral("xlsx2csv"), {path}).value_or(QString()).trimmed().isEmpty());
    EXPECT_EQ(namesIn(folder), QStringList{QStringLiteral("lines.xlsx")});
}

TEST(ExcelFormat, DisplayFormatsBecomeTheSpreadsheetsNumberFormats)
{
    struct Case {
        const char* mask;
        const char* format;
        std::optional<int> rounding;
    };
    const std::vector<Case> cases{
        {"", "General", std::nullopt},
        {"[general]", "General", std::nullopt},
        {"[General]", "General", std::nullopt},
        {"[currency]", "\\¥#,##0.00", std::nullopt},
        {"#,##0.00", "#,##0.00", std::nullopt},
        {"###,###.00", "###,###.00", std::nullopt},
        {"###,###,###.##", "General", 2},
        {"#.00", "#.00", std::nullopt},
        {"0.00", "0.00", std::nullopt},
        {"#.###", "General", 3},
        {"####.###", "General", 3},
        {"#", "0", std::nullopt},
        {"######", "#####0", std::nullopt},
        {"#########.000", "#########.000", std::nullopt},
        {"#,##0.00;(#,##0.00)", "#,##0.00;\\(#,##0.00\\)", std::nullopt},
        {"####年##月", "####\\年#0\\月", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mask);
        EXPECT_EQ(ExcelFormat::numberFormat(QString::fromUtf8(c.mask)), QString::fromUtf8(c.format));
        EXPECT_EQ(ExcelFormat::roundingPlaces(QString::fromUtf8(c.mask)), c.rounding);
    }
}

TEST(ExcelFormat, DateMasksBecomeTheSpreadsheetsDateFormats)
{
    using Kind = rt::Value::Kind;
    struct Case {
        const char* mask;
        Kind kind;
        const char* format;
    };
    const std::vector<Case> cases{
        {"yyyy-mm-dd", Kind::Date, "yyyy-mm-dd"},
        {"[shortdate] [time]", Kind::DateTime, "yyyy-mm-dd hh:mm:ss"},
        {"[SHORTDATE] [TIME]", Kind::DateTime, "yyyy-mm-dd hh:mm:ss"},
        {"[shortdate] ", Kind::DateTime, "yyyy-mm-dd"},
        {"", Kind::Date, "yyyy-mm-dd"},
        {"[general]", Kind::DateTime, "yyyy-mm-dd hh:mm:ss"},
        {"", Kind::Time, "hh:mm:ss"},
        {"yyyy-mm-dd hh:mm", Kind::DateTime, "yyyy-mm-dd hh:mm"},
        {"yyyy年mm月", Kind::Date, "yyyy\\年mm\\月"},
        {"#.00", Kind::Date, "yyyy-mm-dd"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mask);
        EXPECT_EQ(ExcelFormat::dateFormat(QString::fromUtf8(c.mask), c.kind), QString::fromUtf8(c.format));
    }
}

} // namespace
} // namespace rt::list::test
