// The imports that fill the serials of the caller's lines: the purchase receipt and the
// opening stock.
#include "serial_import_fixture.h"

#include "documents/purchase/window/w_ysd.h"

#include "list/store/list_store.h"
#include "text/gbk.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include "ui/window_functions.h"

namespace {

using test::SerialImportFixture;

class IncomingImport : public SerialImportFixture {
protected:
    // A purchase receipt of `count` lines of P1, line i holding the serial "OLDi".
    documents::purchase::w_ysd& openReceipt(int count)
    {
        auto& receipt = dynamic_cast<documents::purchase::w_ysd&>(open(QStringLiteral("w_ysd")));
        rt::list::ListStore& lines = *receipt.dw_2->store();
        while (lines.rowCount() < count)
            lines.insertRow(0);
        for (int row = 1; row <= count; ++row) {
            EXPECT_EQ(lines.setItem(row, u"spdm", QStringLiteral("P1")), 1);
            EXPECT_EQ(lines.setItem(row, u"ywdjmx_wb1", QStringLiteral("OLD%1").arg(row)), 1);
        }
        EXPECT_FALSE(receipt.if_changed);
        return receipt;
    }
    static QString serials(rt::Window& caller) { return shown(caller, "ywdjmx_wb1", "dw_2"); }
};

// Position decides: fewer serials than lines close the dialog, more stop after the last line
// with the dialog open; the receipt is marked changed.
TEST_F(IncomingImport, SerialsFillTheLinesInOrder)
{
    auto& receipt = openReceipt(5);
    chooseFile({"N1", "N2", "N3"});
    runImport("w_sjdr_ysd", [&](rt::Window& dialog) {
        confirm(dialog);
        EXPECT_FALSE(dialog.isOpen());
    });
    EXPECT_EQ(serials(receipt), "N1,N2,N3,OLD4,OLD5");
    EXPECT_EQ(said(), "请确认是否将串号信息导入?");
    EXPECT_TRUE(receipt.if_changed);
    rt::testing::closeAllWindows();

    auto& shorter = openReceipt(3);
    chooseFile({"N1", "N2", "N3", "N4", "N5"});
    runImport("w_sjdr_ysd", [&](rt::Window& dialog) {
        confirm(dialog);
        EXPECT_TRUE(dialog.isOpen());
        click(dialog, "cb_2");
    });
    EXPECT_EQ(serials(shorter), "N1,N2,N3");
    EXPECT_EQ(said(), "请确认是否将串号信息导入?|单据只有3行商品明细,从第4个串号起未导入,请检查");
}

// A serial goes into its line as the file gives it, blanks and all, up to the 50 bytes of the
// serial column; a wider one is told and left, its line keeping what it held, and the run goes
// on. None is cut: a cut serial would name another handset.
TEST_F(IncomingImport, ASerialWiderThanItsColumnIsToldAndLeft)
{
    const QByteArray fifty(50, 'A');
    const QByteArray wide = QByteArray(300, 'B');
    const QString twentyFiveChinese = QString(25, QChar(0x673A));   // 机: 50 GBK bytes
    auto& receipt = openReceipt(5);
    chooseFileHolding(" N1 \r\n" + fifty + "\r\n" + wide + "\r\n" + rt::text::toGbk(twentyFiveChinese) + "\r\n"
                      + rt::text::toGbk(twentyFiveChinese + u'机') + "\r\n");
    runImport("w_sjdr_ysd", [&](rt::Window& dialog) {
        EXPECT_EQ(rows(dialog, "dw_1").rowCount(), 5);
        confirm(dialog);
        EXPECT_FALSE(dialog.isOpen());
    });
    EXPECT_EQ(said(), QStringLiteral("请确认是否将串号信息导入?|手机串号:") + QString::fromLatin1(wide)
                          + QStringLiteral("超出了该栏能存的50个字节（25个汉字），未导入,请检查|手机串号:")
                          + twentyFiveChinese + u'机'
                          + QStringLiteral("超出了该栏能存的50个字节（25个汉字），未导入,请检查"));
    EXPECT_EQ(cell(receipt, 1, u"ywdjmx_wb1"), " N1 ");
    EXPECT_EQ(cell(receipt, 2, u"ywdjmx_wb1"), QString::fromLatin1(fifty));
    EXPECT_EQ(cell(receipt, 3, u"ywdjmx_wb1"), "OLD3");
    EXPECT_EQ(cell(receipt, 4, u"ywdjmx_wb1"), twentyFiveChinese);
    EXPECT_EQ(cell(receipt, 5, u"ywdjmx_wb1"), "OLD5");
}

// A file an editor saved in UTF-8, with its mark or without, reads as UTF-8; any other as
// GBK. Each gives the dialog and the lines the same serials.
TEST_F(IncomingImport, AFileReadsAsUtf8WhereItIsUtf8AndAsGbkOtherwise)
{
    const QString text = QStringLiteral("机N1\r\n串号N2\r\nN3");
    struct Case {
        const char* encoding;
        QByteArray bytes;
    };
    for (const Case& c : {Case{"UTF-8", text.toUtf8()}, Case{"UTF-8 with its mark", "\xEF\xBB\xBF" + text.toUtf8()},
                          Case{"GBK", rt::text::toGbk(text)}}) {
        SCOPED_TRACE(c.encoding);
        auto& receipt = openReceipt(3);
        chooseFileHolding(c.bytes);
        runImport("w_sjdr_ysd", [&](rt::Window& dialog) {
            EXPECT_EQ(shown(dialog, "ch", "dw_1"), "机N1,串号N2,N3");
            confirm(dialog);
            EXPECT_FALSE(dialog.isOpen());
        });
        EXPECT_EQ(said(), "请确认是否将串号信息导入?");
        EXPECT_EQ(serials(receipt), "机N1,串号N2,N3");
        rt::testing::closeAllWindows();
    }
}

// The file as a shop's tools write it: GBK text, CRLF or LF endings, blank lines and a line of
// blanks between the serials, the last line without its end. The dialog lists the serials
// alone, in file order, and the import gives serial i to line i: no line ending or blank line
// is told or moves a serial.
TEST_F(IncomingImport, AShopsFileGivesItsSerialsInOrderWhateverItsEndingsAndBlankLines)
{
    auto& receipt = openReceipt(5);
    chooseFileHolding(rt::text::toGbk(QStringLiteral("N1\r\n\r\n机N2\r\n   \r\nN3\n\nN4")));
    runImport("w_sjdr_ysd", [&](rt::Window& dialog) {
        EXPECT_EQ(shown(dialog, "ch", "dw_1"), "N1,机N2,N3,N4");
        confirm(dialog);
        EXPECT_FALSE(dialog.isOpen());
    }, [&] {
        receipt.widget()->window()->show();
        QApplication::processEvents();
        QTest::mouseClick(receipt.control<QWidget>(QStringLiteral("cb_16")), Qt::LeftButton);
    });
    EXPECT_EQ(said(), "请确认是否将串号信息导入?");
    EXPECT_EQ(serials(receipt), "N1,机N2,N3,N4,OLD5");
}

// A serial on a stored purchase line stops the run at its line, in both members; a serial
// of the opening stock passes. The receipt's button marks it changed whatever happened.
TEST_F(IncomingImport, AReceivedSerialStopsAtItsLine)
{
    struct Case {
        const char* dialog;
        const char* caller;
    };
    for (const Case& c : {Case{"w_sjdr_ysd", "w_ysd"}, Case{"w_sjdr_qckc", "w_ysd_qckc"}}) {
        SCOPED_TRACE(c.dialog);
        rt::Window& caller = open(QString::fromLatin1(c.caller));
        rt::list::ListStore& lines = rows(caller, "dw_2");
        while (lines.rowCount() < 3)
            lines.insertRow(0);
        chooseFile({"O1", "S3", "N3"});
        runImport(c.dialog, [&](rt::Window& dialog) {
            confirm(dialog);
            EXPECT_TRUE(dialog.isOpen());
            click(dialog, "cb_2");
        });
        EXPECT_EQ(said(), "请确认是否将串号信息导入?|手机串号:S3已经入库,请检查");
        EXPECT_EQ(serials(caller), "O1,,");
        rt::testing::closeAllWindows();
    }

    auto& receipt = openReceipt(2);
    chooseFile({"N1"});
    runImport("w_sjdr_ysd", [&](rt::Window& dialog) { click(dialog, "cb_2"); }, [&] { click(receipt, "cb_16"); });
    EXPECT_EQ(said(), "");
    EXPECT_EQ(serials(receipt), "OLD1,OLD2");
    EXPECT_TRUE(receipt.if_changed);
}

// The opening stock's 串号导入 opens its import, which fills the serials of its lines and
// marks the document changed.
TEST_F(IncomingImport, TheOpeningStocksButtonImportsIntoItsLines)
{
    auto& opening = dynamic_cast<documents::DocumentWindow&>(open(QStringLiteral("w_ysd_qckc")));
    rt::list::ListStore& lines = *opening.dw_2->store();
    while (lines.rowCount() < 2)
        lines.insertRow(0);
    ASSERT_FALSE(opening.if_changed);
    chooseFile({"N1", "N2"});
    runImport("w_sjdr_qckc", [&](rt::Window& dialog) { confirm(dialog); }, [&] { click(opening, "cb_17"); });
    EXPECT_EQ(said(), "请确认是否将串号信息导入?");
    EXPECT_EQ(serials(opening), "N1,N2");
    EXPECT_TRUE(opening.if_changed);
    closeUnsaved(opening);
}

} // namespace

namespace {

// The dialog as the operator sees it after choosing a file; with SERIAL_IMPORT_SCREENSHOT_DIR
// set the picture is kept there for a look by eye.
TEST_F(IncomingImport, TheDialogShowsTheSerialsOfTheFile)
{
    open(QStringLiteral("w_ysd"));
    chooseFile({"358000000000001", "358000000000002", "358000000000003"});
    runImport("w_sjdr_ysd", [&](rt::Window& dialog) {
        EXPECT_EQ(dialog.title(), "数据导入");
        QApplication::processEvents();
        const QImage picture = dialog.widget()->window()->grab().toImage();
        EXPECT_FALSE(picture.isNull());
        const QString folder = qEnvironmentVariable("SERIAL_IMPORT_SCREENSHOT_DIR");
        if (!folder.isEmpty()) {
            QDir().mkpath(folder);
            picture.save(folder + QStringLiteral("/w_sjdr_ysd.png"));
        }
        click(dialog, "cb_2");
    });
}

} // namespace
