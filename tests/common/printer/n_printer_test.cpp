/*
 * Checks the printer service against printing systems made up here, so the results do not hang on
 * the machine's own printers. ThreePrinters hands out copies of its facts, and what the service is
 * told to change, such as the default printer or a printer's paper, is read back through the
 * service itself. The default goes into win.ini, named without a folder, so each test runs inside
 * a temporary current folder. The two dialogs are replaced by static handlers, which have to be
 * cleared after each test.
 */
#include "common/printer/n_printer.h"

#include "settings/profile.h"

#include <QDir>
#include <QMap>
#include <QPageLayout>
#include <QPrinter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Three printers that the tests describe themselves.
class ThreePrinters : public common::PrintingSystem {
public:
    ThreePrinters()
    {
        Printer hp;
        hp.driver = QStringLiteral("HP LaserJet");
        hp.port = QStringLiteral("LPT1:");
        // The paper tests rely on this list: 11 and 256 are in it, 13 is not.
        hp.paperCodes = {8, 9, 11, 256};
        hp.paperCode = 9;
        // In tenths of a millimetre: 2100 by 2970 is the 210 by 297 mm of A4.
        hp.paperWidth = 2100;
        hp.paperLength = 2970;
        printers.insert(QStringLiteral("HP"), hp);
        // Starts as a copy, so port and papers stay those of HP. Only driver, remote and status
        // differ.
        Printer canon = hp;
        canon.driver = QStringLiteral("Canon");
        canon.remote = true;
        canon.status = 0x2;
        printers.insert(QStringLiteral("Canon"), canon);
        printers.insert(QStringLiteral("针式打印机"), hp);
    }

    // Written out because the map would give its keys sorted, with Canon before HP, and the list
    // test expects this order.
    QStringList printerNames() const override { return {QStringLiteral("HP"), QStringLiteral("Canon"), QStringLiteral("针式打印机")}; }
    QString defaultPrinter() const override { return QStringLiteral("HP"); }
    // An unknown name gives false and leaves facts as it was. The check comes first because
    // value() would quietly hand back an empty Printer for a missing key.
    bool printer(const QString& name, Printer* facts) const override
    {
        if (!printers.contains(name))
            return false;
        *facts = printers.value(name);
        return true;
    }

    QMap<QString, Printer> printers;
};

class NoPrinters : public common::PrintingSystem {
public:
    QStringList printerNames() const override { return {}; }
    QString defaultPrinter() const override { return {}; }
    bool printer(const QString&, Printer*) const override { return false; }
};

// Exposes the service's reading of a text from a block of bytes.
class OpenPrinter : public common::n_printer {
public:
    using n_printer::n_printer;
    using n_printer::of_getstringfromblob;
    using n_printer::of_modifyprinter;
    using n_printer::str_devmode;
};

class PrinterService : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A fatal failure here keeps the test's body from running, so nothing is written outside
        // the temporary folder.
        ASSERT_TRUE(folder.isValid());
        previous = QDir::currentPath();
        QDir::setCurrent(folder.path());
    }
    void TearDown() override
    {
        // The handlers are static: one left in place would still answer in the next test.
        common::n_printer::setPrintDialog({});
        common::n_printer::setPageSetupDialog({});
        // Moves out before the folder member is destroyed, since some systems will not remove a
        // current directory.
        QDir::setCurrent(previous);
    }

    QTemporaryDir folder;
    QString previous;
    ThreePrinters system;
    // Built from system, so it has to be declared after it; it is then also destroyed first.
    OpenPrinter printers{system};
};

TEST_F(PrinterService, ListsThePrintersOverTheFirstEntries)
{
    QStringList list{"a", "b", "c", "d", "e"};
    // The names overwrite the first three entries and the result is their count. The list is not
    // shortened, so d and e stay behind them.
    EXPECT_EQ(printers.of_getprinterlist(list), 3);
    EXPECT_EQ(list, QStringList({"HP", "Canon", "针式打印机", "d", "e"}));

    NoPrinters none;
    QStringList kept{"x"};
    EXPECT_EQ(common::n_printer(none).of_getprinterlist(kept), 0);
    EXPECT_EQ(kept, QStringList{"x"});
    // The answer is 1 even for a name that does not exist, so it does not tell a caller that the
    // printer is known.
    EXPECT_EQ(printers.of_direct(QStringLiteral("无此打印机"), QStringLiteral("data")), 1);
}

TEST_F(PrinterService, TheDefaultPrinterIsTheProgramsOwnChoice)
{
    // The system's default is HP all along, yet the service reports none until one has been chosen
    // through it or in the profile.
    EXPECT_EQ(printers.of_getiniprinter(), QString());
    // Masked, because the attribute is a set of bits and the one for a local printer may be set as
    // well.
    EXPECT_EQ(printers.of_getattribute(QStringLiteral("HP")) & common::n_printer::kAttributeDefault, 0);
    ASSERT_EQ(printers.of_setdefault(QStringLiteral("HP")), 1);
    EXPECT_EQ(printers.of_getiniprinter(), QStringLiteral("HP"));
    // The entry is name, driver and port joined by commas, and the name read back is the part
    // before the first one.
    EXPECT_EQ(rt::profileString(QStringLiteral("win.ini"), QStringLiteral("windows"), QStringLiteral("device"), {}),
              QStringLiteral("HP,HP LaserJet,LPT1:"));
    EXPECT_EQ(printers.of_getattribute(QStringLiteral("HP")),
              common::n_printer::kAttributeLocal | common::n_printer::kAttributeDefault);
    EXPECT_EQ(printers.of_getattribute(QStringLiteral("Canon")), common::n_printer::kAttributeNetwork);

    // An entry with no comma has to be taken whole as the name.
    rt::setProfileString(QStringLiteral("win.ini"), QStringLiteral("windows"), QStringLiteral("device"),
                         QStringLiteral("针式打印机"));
    EXPECT_EQ(printers.of_getiniprinter(), QStringLiteral("针式打印机"));
    EXPECT_EQ(printers.of_setdefault(QStringLiteral("无此打印机")), -1);
}

TEST_F(PrinterService, ReadsDriverPortAndStatusAndFailsForAnUnknownPrinter)
{
    EXPECT_EQ(printers.of_getdrivername(QStringLiteral("Canon")), QStringLiteral("Canon"));
    EXPECT_EQ(printers.of_getportname(QStringLiteral("HP")), QStringLiteral("LPT1:"));
    EXPECT_EQ(printers.of_getstatus(QStringLiteral("Canon")), 0x2);
    EXPECT_EQ(printers.of_getdrivername(QStringLiteral("无此打印机")), QString());
    EXPECT_EQ(printers.of_getportname(QStringLiteral("无此打印机")), QString());
    EXPECT_EQ(printers.of_getattribute(QStringLiteral("无此打印机")), -1);
    EXPECT_EQ(printers.of_getstatus(QStringLiteral("无此打印机")), -1);
    // Recognizable start values: a failed call has to leave the caller's variable alone, as the 7
    // still in size shows.
    int size = 7, width = 7, length = 7;
    EXPECT_EQ(printers.of_getpapersize(QStringLiteral("无此打印机"), size, width, length), -1);
    EXPECT_EQ(size, 7);
}

TEST_F(PrinterService, APaperThePrinterTakesBecomesItsDefault)
{
    int size = 0, width = 0, length = 0;
    ASSERT_EQ(printers.of_getpapersize(QStringLiteral("HP"), size, width, length), 1);
    EXPECT_EQ(size, 9);
    EXPECT_EQ(width, 2100);
    EXPECT_EQ(length, 2970);

    EXPECT_EQ(printers.of_setpapersize(QStringLiteral("HP"), 13, 0, 0), -1);   // not a paper it takes
    // The paper is accepted by its code, and the 999 by 999 is ignored.
    EXPECT_EQ(printers.of_setpapersize(QStringLiteral("HP"), 11, 999, 999), 1);
    printers.of_getpapersize(QStringLiteral("HP"), size, width, length);
    EXPECT_EQ(size, 11);
    EXPECT_EQ(width, 2100);   // the size goes with the code only for a paper of the operator's own
    EXPECT_EQ(printers.of_setpapersize(QStringLiteral("HP"), 256, 1000, 1500), 1);
    printers.of_getpapersize(QStringLiteral("HP"), size, width, length);
    EXPECT_EQ(size, 256);
    EXPECT_EQ(width, 1000);
    EXPECT_EQ(length, 1500);

    // The value and the three numbers are passed as variables, since the same call also reads:
    // kSetOrientation takes the value in, kOrientation gives it back.
    QVariant orientation = 2;
    int unused = 0;
    EXPECT_EQ(printers.of_printer(QStringLiteral("HP"), common::n_printer::kSetOrientation, orientation, unused, unused,
                                  unused),
              1);
    QVariant read;
    printers.of_printer(QStringLiteral("HP"), common::n_printer::kOrientation, read, unused, unused, unused);
    EXPECT_EQ(read.toInt(), 2);
    // A text that is not a number cannot become an orientation, so the call fails.
    QVariant bad = QStringLiteral("横");
    EXPECT_EQ(printers.of_printer(QStringLiteral("HP"), common::n_printer::kSetOrientation, bad, unused, unused, unused),
              -1);
    EXPECT_EQ(printers.of_printer(QStringLiteral("HP"), 104, read, unused, unused, unused), 1);
}

TEST_F(PrinterService, TheDialogsKeepTheOperatorsChoice)
{
    // Stands in for the operator: it alters the printer and returns true for OK, or false, as
    // further down, for Cancel.
    common::n_printer::setPrintDialog([](QPrinter& printer, QWidget*) {
        printer.setPageOrientation(QPageLayout::Landscape);
        printer.setPageSize(QPageSize(QPageSize::A5));
        return true;
    });
    EXPECT_EQ(printers.of_printsetup(nullptr), 1);

    long left = -1, right = -1, top = -1, bottom = -1;
    common::n_printer::setPageSetupDialog([](QPrinter& printer, QWidget*) {
        // QMarginsF takes left, top, right, bottom, while of_pagesetup gives left, right, top,
        // bottom. The results are in hundredths of a millimetre, so a left margin of 20 mm comes
        // back as 2000.
        printer.setPageMargins(QMarginsF(20, 10, 15, 5), QPageLayout::Millimeter);
        return true;
    });
    EXPECT_EQ(printers.of_pagesetup(nullptr, left, right, top, bottom), 1);
    EXPECT_EQ(left, 2000);
    EXPECT_EQ(top, 1000);
    EXPECT_EQ(right, 1500);
    EXPECT_EQ(bottom, 500);

    common::n_printer::setPageSetupDialog([](QPrinter&, QWidget*) { return false; });
    left = right = top = bottom = 7;
    EXPECT_EQ(printers.of_pagesetup(nullptr, left, right, top, bottom), -1);
    // Four times 7: a cancelled dialog has left the margins as they were.
    EXPECT_EQ(left + right + top + bottom, 28);
    common::n_printer::setPrintDialog([](QPrinter&, QWidget*) { return false; });
    EXPECT_EQ(printers.of_printsetup(nullptr), -1);
}

TEST_F(PrinterService, ADeviceModeBecomesThePrintersOwnSettings)
{
    OpenPrinter::str_devmode devmode;
    devmode.dmorientation = 2;
    devmode.dmpapersize = 11;
    devmode.dmpaperwidth = 1480;
    devmode.dmpaperlength = 2100;
    ASSERT_EQ(printers.of_modifyprinter(QStringLiteral("Canon"), devmode), 1);
    int size = 0, width = 0, length = 0;
    ASSERT_EQ(printers.of_getpapersize(QStringLiteral("Canon"), size, width, length), 1);
    EXPECT_EQ(size, 11);
    // The width and length count here for paper 11 too, whereas of_setpapersize takes them only
    // with 256.
    EXPECT_EQ(width, 1480);
    EXPECT_EQ(length, 2100);
    QVariant orientation;
    int unused = 0;
    printers.of_printer(QStringLiteral("Canon"), common::n_printer::kOrientation, orientation, unused, unused, unused);
    EXPECT_EQ(orientation.toInt(), 2);
    // Another printer keeps its own.
    printers.of_getpapersize(QStringLiteral("HP"), size, width, length);
    // size still held 11 from Canon, so the 9 also shows that this reading took place.
    EXPECT_EQ(size, 9);
    EXPECT_EQ(printers.of_modifyprinter(QStringLiteral("无此打印机"), devmode), -1);
}

TEST_F(PrinterService, ReadsATextUpToItsZeroByte)
{
    // The lengths are given because a plain literal would end at its first zero byte. Positions
    // count from 1: two leading bytes, HP at 3 with its zero at 5, and the four bytes of 针式 from
    // 6.
    const QByteArray block = QByteArray("\x04\x00", 2) + QByteArray("HP\0", 3) + QByteArray("\xd5\xeb\xca\xbd\0", 5);
    EXPECT_EQ(printers.of_getstringfromblob(block, 3), QStringLiteral("HP"));
    EXPECT_EQ(printers.of_getstringfromblob(block, 6), QStringLiteral("针式"));
    EXPECT_EQ(printers.of_getstringfromblob(block, 5), QString());   // a zero byte
    EXPECT_EQ(printers.of_getstringfromblob(block, 99), QString());  // past the end
}

} // namespace
