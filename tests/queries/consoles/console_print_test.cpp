// The consoles' prints as read from paper: the longest number a row of a console's kinds takes
// (its prefix, its date and a day's sequence grown to four digits) prints whole in the number
// column of the console's print.
#include "console_fixture.h"
#include "preview_prints.h"

#include "common/globals/app_globals.h"
#include "common/preview/preview_window.h"
#include "common/preview/register_preview_windows.h"
#include "common/preview_selcol/register_preview_selcol_windows.h"

#include "widgets/command_button.h"

#include <QPrinterInfo>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace queries::test {
namespace {

struct LongestNumber {
    const char* console;
    const char* preview;
    bool cashRow;          // numbered in xjdj.xjdjhm, else a document in ywdj.djhm
    const char* renamed;   // the fixture's row that takes the number
    const char* number;
};

const LongestNumber kNumbers[] = {
    {"w_cx_xs", "w_preview_selcol", false, "TH1", "XTH202612271000"},
    {"w_cx_xshj", "w_preview_selcol", false, "HJ1", "HJ-2612271000"},
    {"w_cx_wxd", "w_preview_selcol", false, "WX1", "WX2612271000"},
    {"w_cx_ckdb", "w_preview_selcol", false, "DB1", "CKDB2612271000"},
    {"w_cx_cktz", "w_preview_selcol", false, "PD1", "PD-2612271000"},
    {"w_cx_jhtj", "w_preview", false, "TC1", "TC202612271000"},
    {"w_cx_sk", "w_preview", true, "SK1", "THXSK202612271000"},
    {"w_cx_fk_qtfy", "w_preview", true, "QF1", "FY202612271000"},
    {"w_cx_sk_qtfy", "w_preview", true, "QS1", "SK202612271000"},
    {"w_cx_xjwl", "w_preview_selcol", true, "FK1", "THJHK202612271000"},
    {"w_cx_fk", "w_preview", true, "FK1", "THJHK202612271000"},
};

class ConsolePrint : public ConsoleFixture {
protected:
    void SetUp() override
    {
        ConsoleFixture::SetUp();
        common::registerPreviewWindows(rt::windowClasses());
        common::registerPreviewSelcolWindows(rt::windowClasses());
        common::globals().ugsmc = QStringLiteral("甲公司");
    }

    // Gives the row `from` names the number `to`; the same call the other way round gives it
    // back its own, so that every console's case starts from the fixture's rows.
    void renumber(const LongestNumber& c, const QString& from, const QString& to)
    {
        if (c.cashRow) {
            exec(QStringLiteral("UPDATE xjdj SET xjdjhm = '%1' WHERE xjdjhm = '%2'").arg(to, from));
            return;
        }
        exec(QStringLiteral("UPDATE ywdj SET djhm = '%1' WHERE djhm = '%2'").arg(to, from));
        exec(QStringLiteral("UPDATE ywdjmx SET djhm = '%1' WHERE djhm = '%2'").arg(to, from));
    }

    // Retrieves every row of the console, presses 打印 and, in the preview, 打印 into `pdf`.
    void printToFile(rt::Window& console, const char* preview, const QString& pdf)
    {
        fill(console, {{"em_1", ""}, {"em_2", ""}});
        QTest::mouseClick(console.control<QWidget>(QStringLiteral("cb_1")), Qt::LeftButton);
        ASSERT_GT(rows(console, "dw_cx_qd").rowCount(), 0);
        bool printed = false;
        ui.modal.whenOpened(QString::fromLatin1(preview), [&](rt::Window& shown) {
            auto& window = static_cast<common::PreviewWindow&>(shown);
            ui.dialogs.answerPath(pdf);
            QTest::mouseClick(window.cb_2, Qt::LeftButton);
            printed = true;
            rt::close(&shown);
        });
        QTest::mouseClick(console.control<QWidget>(QStringLiteral("cb_3")), Qt::LeftButton);
        EXPECT_TRUE(printed);
    }

    QTemporaryDir folder;
};

TEST_F(ConsolePrint, TheLongestNumberOfTheConsolesKindsPrintsWhole)
{
    if (!QPrinterInfo::availablePrinterNames().isEmpty())
        GTEST_SKIP() << "this machine has a printer";
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "pdftotext is not installed";
    for (const LongestNumber& c : kNumbers) {
        SCOPED_TRACE(c.console);
        const QString renamed = QString::fromLatin1(c.renamed);
        const QString number = QString::fromLatin1(c.number);
        renumber(c, renamed, number);
        rt::Window& console = open(QString::fromLatin1(c.console));
        const QString pdf = folder.filePath(QString::fromLatin1(c.console) + QStringLiteral(".pdf"));
        printToFile(console, c.preview, pdf);
        const std::vector<::test::PdfWord> words = ::test::pdfWords(pdf);
        ASSERT_FALSE(words.empty()) << pdf.toStdString();
        EXPECT_EQ(::test::printedNumber(words, number), c.number);
        rt::close(&console);
        renumber(c, number, renamed);
    }
}

} // namespace
} // namespace queries::test
