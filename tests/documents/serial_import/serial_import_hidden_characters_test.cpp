// A line of the serial file holding a character that shows nothing (a NUL, a tab) is no
// serial: both shapes of the import tell it at its place, with each such character as "?",
// and go on past it as past a serial the operator skips; the document saved holds the clean
// serials alone.
#include "serial_import_fixture.h"

#include "documents/purchase/window/w_ysd.h"
#include "documents/sales/window/w_xsd.h"

#include "list/store/list_store.h"

#include <QAbstractButton>
#include <QApplication>
#include <QTest>

namespace {

using test::SerialImportFixture;

class HiddenCharacters : public SerialImportFixture {
protected:
    // Presses `button` of `w` with the mouse, the window shown, as the operator does.
    static void press(rt::Window& w, const char* button)
    {
        w.widget()->window()->show();
        QApplication::processEvents();
        auto* pressed = w.control<QAbstractButton>(QString::fromLatin1(button));
        ASSERT_NE(pressed, nullptr);
        ASSERT_TRUE(pressed->isVisible());
        QTest::mouseClick(pressed, Qt::LeftButton);
    }

    // The serials stored on the lines of `number`, each as its bytes in hex.
    QString storedSerials(const QString& number)
    {
        return text(QStringLiteral("SELECT group_concat(hex(wb1), ',') FROM (SELECT wb1 FROM ywdjmx"
                                   " WHERE djhm = '%1' ORDER BY id)")
                        .arg(number));
    }
};

TEST_F(HiddenCharacters, ALineHoldingOneIsToldAndLeftAndTheRunGoesOn)
{
    // The sale appends a line for each serial that passes; the NUL and the tab lines pass none.
    auto& sale = dynamic_cast<documents::sales::w_xsd&>(open(QStringLiteral("w_xsd")));
    chooseFileHolding(QByteArrayLiteral("NS01\0X9\r\nS1\r\nS3\tX9\r\nS3\r\n"));
    runImport("w_sjdr_xsd", [&](rt::Window& dialog) {
        EXPECT_EQ(rows(dialog).rowCount(), 4);
        confirm(dialog);
        EXPECT_FALSE(dialog.isOpen());
    }, [&] { press(sale, "cb_17"); });
    EXPECT_EQ(said(), "请确认是否将串号信息导入?|手机串号:NS01?X9含有不可见字符,请检查"
                      "|手机串号:S3?X9含有不可见字符,请检查");
    EXPECT_EQ(lines(sale), "P1/S1,P2/S3");
    press(sale, "cb_3");
    EXPECT_EQ(said(), "数据已保存成功!");
    EXPECT_EQ(storedSerials(sale.dw_1->store()->item(1, u"djhm").toString()), "5331,5333");

    // The purchase fills its lines by position: a line whose serial is left keeps its own.
    exec(QStringLiteral("INSERT INTO yhda (orderno, unit, zjm) VALUES ('G1', '华强电讯', 'hqdx')"));
    auto& receipt = dynamic_cast<documents::purchase::w_ysd&>(open(QStringLiteral("w_ysd")));
    ASSERT_EQ(receipt.dw_1->setText(1, u"orderno", QStringLiteral("G1")), 1);
    for (const char* own : {"A1", "A2", "A3"}) {
        press(receipt, "cb_5");
        const int row = receipt.dw_2->store()->rowCount();
        type(receipt, row, u"spdm", "P1");
        type(receipt, row, u"sl", "1");
        type(receipt, row, u"ywdjmx_wb1", own);
    }
    said();
    chooseFileHolding(QByteArrayLiteral("N1\r\nN2\0\r\n\tN3\r\n"));
    runImport("w_sjdr_ysd", [&](rt::Window& dialog) {
        confirm(dialog);
        EXPECT_FALSE(dialog.isOpen());
    }, [&] { press(receipt, "cb_16"); });
    EXPECT_EQ(said(), "请确认是否将串号信息导入?|手机串号:N2?含有不可见字符,请检查|手机串号:?N3含有不可见字符,请检查");
    EXPECT_EQ(shown(receipt, "ywdjmx_wb1", "dw_2"), "N1,A2,A3");
    press(receipt, "cb_3");
    EXPECT_EQ(said(), "数据已保存成功!");
    EXPECT_EQ(storedSerials(receipt.dw_1->store()->item(1, u"djhm").toString()), "4E31,4132,4133");
}

} // namespace
