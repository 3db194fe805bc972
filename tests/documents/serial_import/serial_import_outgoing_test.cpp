// The imports that append lines: the transfer, the material issue, the sale and the sales
// return, each checked against the stored sale and purchase lines.
#include "serial_import_fixture.h"

#include "documents/sales/window/w_xsd.h"

#include "list/store/list_store.h"
#include "ui/window_functions.h"

#include <QAbstractButton>
#include <QTest>

namespace {

using test::SerialImportFixture;

class OutgoingImport : public SerialImportFixture {
protected:
    // A caller holding the one empty line a new document starts with.
    rt::Window& openCaller(const char* className)
    {
        rt::Window& caller = open(QString::fromLatin1(className));
        if (rows(caller, "dw_2").rowCount() == 0)
            rows(caller, "dw_2").insertRow(0);
        return caller;
    }
    static bool changed(rt::Window& caller)
    {
        return dynamic_cast<documents::DocumentWindow&>(caller).if_changed;
    }
};

// Each member appends complete lines in file order, replacing the empty line, with the
// price its caller's own serial entry gives, and marks its caller changed.
TEST_F(OutgoingImport, EachMemberAppendsCompleteLinesWithItsPrice)
{
    struct Case {
        const char* dialog;
        const char* caller;
        std::initializer_list<const char*> serials;
        const char* lines;
        const char* zkdj;     // per line, ","
        const char* amounts;  // the column headed 金额
        const char* amountColumn;
        const char* sizes;    // spxx_gg
    };
    const Case cases[] = {
        {"w_sjdr_ckdb", "w_ckdb_pl", {"S1", "S3"}, "P1/S1,P2/S3", "117.00,50.00", "117.00,50.00", "yfje", "128G,64G"},
        {"w_sjdr_lyd", "w_ylly", {"S1", "S3"}, "P1/S1,P2/S3", "117.00,50.00", "117.00,50.00", "ysje", ","},
        {"w_sjdr_xsd", "w_xsd", {"S1", "S3"}, "P1/S1,P2/S3", "150.00,80.00", "150.00,80.00", "ysje", ","},
        // The return is priced at the sale.
        {"w_sjdr_xsd_th", "w_xsd_th", {"S2", "S4"}, "P1/S2,P2/S4", "140.00,60.00", "140.00,60.00", "ysje", ","},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dialog);
        rt::Window& caller = openCaller(c.caller);
        chooseFile(c.serials);
        runImport(c.dialog, [&](rt::Window& dialog) {
            EXPECT_EQ(shown(dialog, "ch"), QStringList(c.serials.begin(), c.serials.end()).join(u','));
            confirm(dialog);
            EXPECT_FALSE(dialog.isOpen());
        });
        EXPECT_EQ(said(), "请确认是否将串号信息导入?");
        EXPECT_EQ(lines(caller), c.lines);
        EXPECT_EQ(shown(caller, "zkdj", "dw_2"), c.zkdj);
        EXPECT_EQ(shown(caller, c.amountColumn, "dw_2"), c.amounts);
        EXPECT_EQ(shown(caller, "spxx_gg", "dw_2"), c.sizes);
        EXPECT_EQ(shown(caller, "cbdj", "dw_2"), "117.00,50.00");
        EXPECT_EQ(shown(caller, "dj", "dw_2"), "150.00,80.00");
        EXPECT_EQ(shown(caller, "spxx_spmc", "dw_2"), "手机一,手机二");
        // The stand-ins' lists take no cursor.
        if (dynamic_cast<documents::DocumentWindow*>(&caller))
            EXPECT_EQ(list(caller, "dw_2").getColumnName(), "sl");
        EXPECT_TRUE(changed(caller));
        rt::testing::closeAllWindows();
    }
}

// A sold serial in a sale: Yes stops with what was appended and the dialog open; confirmed
// again, the serial already on a line is skipped and told, and No lets the sold one through.
TEST_F(OutgoingImport, ASoldSerialStopsOrGoesOnAndARerunAppendsNothingTwice)
{
    auto& sale = dynamic_cast<documents::sales::w_xsd&>(open(QStringLiteral("w_xsd")));
    ASSERT_EQ(sale.dw_2->store()->rowCount(), 1);
    chooseFile({"S1", "S2", "S3"});
    runImport("w_sjdr_xsd", [&](rt::Window& dialog) {
        confirm(dialog, {1});
        EXPECT_EQ(said(), "请确认是否将串号信息导入?|手机串号:S2已经销售出库,请检查");
        EXPECT_TRUE(dialog.isOpen());
        EXPECT_EQ(lines(sale), "P1/S1");

        confirm(dialog, {2});
        EXPECT_EQ(said(), "请确认是否将串号信息导入?|手机串号:S2已经销售出库,请检查|有1个串号已在单据中或在文件中重复,已跳过");
        EXPECT_FALSE(dialog.isOpen());
    });
    EXPECT_EQ(lines(sale), "P1/S1,P1/S2,P2/S3");
    EXPECT_EQ(shown(sale, "zkdj", "dw_2"), "150.00,150.00,80.00");
    EXPECT_TRUE(sale.if_changed);
}

// A serial wider than the line's serial column, even one a receipt line holds (written before
// the column's width was kept), is told and skipped; the others are imported.
TEST_F(OutgoingImport, ASerialWiderThanItsColumnIsToldAndSkipped)
{
    const QString wide(60, u'W');
    exec(QStringLiteral("INSERT INTO ywdjmx (djhm, lx, ckdm, spdm, sl, zkdj, wb1) VALUES ('JH1', 1, '01', 'P1', 1, 100, '%1')")
             .arg(wide));
    auto& sale = dynamic_cast<documents::sales::w_xsd&>(open(QStringLiteral("w_xsd")));
    chooseFileHolding("S1\r\n" + wide.toLatin1() + "\r\nS3\r\n");
    runImport("w_sjdr_xsd", [&](rt::Window& dialog) {
        confirm(dialog);
        EXPECT_FALSE(dialog.isOpen());
    });
    EXPECT_EQ(said(), QStringLiteral("请确认是否将串号信息导入?|手机串号:") + wide
                          + QStringLiteral("超出了该栏能存的50个字节（25个汉字），未导入,请检查"));
    EXPECT_EQ(lines(sale), "P1/S1,P2/S3");
}

// In the tax-inclusive layout (rate 17) the net price is the sale price less the tax.
TEST_F(OutgoingImport, TaxInclusiveLinesTakeTheNetPrice)
{
    auto& sale = dynamic_cast<documents::sales::w_xsd&>(open(QStringLiteral("w_xsd")));
    ASSERT_EQ(sale.dw_1->setText(1, u"kpqk", QStringLiteral("增值税发票")), 1);
    ASSERT_EQ(sale.dw_2->dataObject(), "d_xsdmx_hs");
    chooseFile({"S1"});
    runImport("w_sjdr_xsd", [&](rt::Window& dialog) { confirm(dialog); });
    EXPECT_EQ(lines(sale), "P1/S1");
    EXPECT_EQ(shown(sale, "zkdj", "dw_2"), "150.00");
    EXPECT_EQ(shown(sale, "dj", "dw_2"), "128.21");
}

// Cancel to a report stops like Yes; No or Cancel to the confirmation writes nothing; an
// empty file closes the dialog on confirming; a cancelled file dialog closes it at once.
TEST_F(OutgoingImport, StopsAndEmptyRunsWriteNothing)
{
    rt::Window& transfer = openCaller("w_ckdb_pl");
    chooseFile({"S2", "S1"});
    runImport("w_sjdr_ckdb", [&](rt::Window& dialog) {
        for (int answer : {2, 3}) {
            ui.dialogs.answer(answer);
            click(dialog, "cb_1");
        }
        confirm(dialog, {3});
        EXPECT_EQ(said(), "请确认是否将串号信息导入?|请确认是否将串号信息导入?|请确认是否将串号信息导入?"
                          "|手机串号:S2已经销售出库,请检查");
        EXPECT_TRUE(dialog.isOpen());
        click(dialog, "cb_2");
    });
    EXPECT_EQ(lines(transfer), "/");
    EXPECT_FALSE(changed(transfer));

    chooseFile({});
    runImport("w_sjdr_ckdb", [&](rt::Window& dialog) {
        confirm(dialog);
        EXPECT_FALSE(dialog.isOpen());
    });
    ui.dialogs.answerCancel();
    EXPECT_EQ(rt::open(QStringLiteral("w_sjdr_ckdb")), 1);
    EXPECT_EQ(rt::findWindow(QStringLiteral("w_sjdr_ckdb")), nullptr);
    EXPECT_EQ(lines(transfer), "/");
    EXPECT_FALSE(changed(transfer));
}

// Serials not received (opening stock only, never stored) are asked about and skipped on
// No; a product missing from spxx and a serial twice in the file are skipped and told; a
// line with a product stays; the return asks about a serial it never sold and, on No,
// prices it at cost.
TEST_F(OutgoingImport, SkippedSerialsAreToldAndTheRestImported)
{
    rt::Window& issue = openCaller("w_ylly");
    EXPECT_EQ(rows(issue, "dw_2").setItem(1, u"spdm", QStringLiteral("P2")), 1);
    chooseFile({"O1", "NOPROD", "UNKNOWN", "S1", "S1"});
    runImport("w_sjdr_lyd", [&](rt::Window& dialog) { confirm(dialog, {2, 2}); });
    EXPECT_EQ(said(), "请确认是否将串号信息导入?|手机串号:O1未入库,请检查|手机串号:UNKNOWN未入库,请检查"
                      "|有1个串号已在单据中或在文件中重复,已跳过\n有1个串号的商品不在商品资料中,已跳过");
    EXPECT_EQ(lines(issue), "P2/,P1/S1");

    rt::Window& ret = openCaller("w_xsd_th");
    chooseFile({"S1"});
    runImport("w_sjdr_xsd_th", [&](rt::Window& dialog) { confirm(dialog, {2}); });
    EXPECT_EQ(said(), "请确认是否将串号信息导入?|手机串号:S1未销售出库,请检查");
    EXPECT_EQ(lines(ret), "P1/S1");
    EXPECT_EQ(shown(ret, "zkdj", "dw_2"), "117.00");
}

// The return's own button opens its import and marks the return changed; a sold serial that
// a longer sold serial contains is still priced at its own sale.
TEST_F(OutgoingImport, TheReturnsButtonImportsAtTheSalePrice)
{
    exec(QStringLiteral("INSERT INTO ywdjmx (djhm, lx, ckdm, spdm, sl, zkdj, wb1) VALUES"
                        " ('JH1', 1, '01', 'P1', 1, 100, 'S22'), ('XS1', 2, '01', 'P1', 1, 135, 'S22')"));
    rt::Window& ret = openCaller("w_xsd_th");
    chooseFile({"S2"});
    runImport("w_sjdr_xsd_th", [&](rt::Window& dialog) { confirm(dialog); }, [&] { click(ret, "cb_17"); });
    EXPECT_EQ(said(), "请确认是否将串号信息导入?");
    EXPECT_EQ(lines(ret), "P1/S2");
    EXPECT_EQ(shown(ret, "zkdj", "dw_2"), "140.00");
    EXPECT_TRUE(changed(ret));
}

} // namespace

namespace {

// A serial the sale check lets through on No still meets the receipt check, which asks again;
// each question comes as 确认 is pressed with the mouse, in the order of the checks.
TEST_F(OutgoingImport, ASerialLetThroughTheSaleCheckIsAskedAboutItsReceiptNext)
{
    // SOLD was sold and never received; NEVER was neither.
    exec(QStringLiteral("INSERT INTO ywdjmx (djhm, lx, ckdm, spdm, sl, zkdj, wb1) VALUES ('XS1', 2, '01', 'P1', 1, 140, 'SOLD')"));
    const struct {
        const char* caller;
        const char* dialog;
        const char* serial;
        const char* saleCheck;
        const char* passing;   // a serial both checks pass
    } cases[] = {{"w_xsd", "w_sjdr_xsd", "SOLD", "已经销售出库,请检查", "S1"},
                 {"w_xsd_th", "w_sjdr_xsd_th", "NEVER", "未销售出库,请检查", "S2"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.caller);
        rt::Window& caller = openCaller(c.caller);
        chooseFile({c.serial, c.passing});
        runImport(c.dialog, [&](rt::Window& dialog) {
            ui.dialogs.answer(1).answer(2).answer(2);
            auto* confirmButton = dialog.control<QAbstractButton>(QStringLiteral("cb_1"));
            ASSERT_NE(confirmButton, nullptr);
            QTest::mouseClick(confirmButton, Qt::LeftButton);
        });
        const QString serial = QString::fromLatin1(c.serial);
        EXPECT_EQ(said(), QStringLiteral("请确认是否将串号信息导入?|手机串号:") + serial + QString::fromUtf8(c.saleCheck)
                              + QStringLiteral("|手机串号:") + serial + QStringLiteral("未入库,请检查"));
        EXPECT_EQ(lines(caller), QStringLiteral("P1/") + QString::fromLatin1(c.passing));
        closeUnsaved(dynamic_cast<documents::DocumentWindow&>(caller));
    }
}

} // namespace
