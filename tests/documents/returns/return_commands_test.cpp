// What both returns do alike over the family's window: stepping at the ends of an empty list,
// the close question, the delete with its right, the print and the quick copy.
#include "return_fixture.h"

#include "tests/documents/support/document_printing.h"

#include "common/preview/preview_window.h"

#include "list/def/definition_library.h"
#include "list/def/program_definitions.h"
#include "list/report/list_preview_control.h"
#include "list/report/list_report.h"
#include "ui/testing/window_test_support.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QTest>

#include <functional>

namespace {

using test::ReturnFixture;

struct ReturnCase {
    const char* className;
    int kind;
    const char* partner;
    const char* deletedLog;   // %1: the number
    const char* layout;
    const char* title;
    const char* newLineColumn;   // where 增行 puts the cursor
};

const ReturnCase kReturns[] = {
    {"w_xsd_th", 41, "K1", "销售退货单数据删除成功", "d_xsd_print_new_yx_yb_th", "恒通销售退货", "spdm"},
    {"w_jh_th", 42, "G1", "进货退货单数据删除成功%1", "d_jhd_print_new_th", "恒通退货单", "ywdjmx_wb1"},
};

class ReturnCommands : public ReturnFixture, public ::testing::WithParamInterface<ReturnCase> {
protected:
    documents::DocumentWindow& openReturn()
    {
        return *dynamic_cast<documents::DocumentWindow*>(&open(QString::fromLatin1(GetParam().className)));
    }

    // A saved return of `lines` lines of P1, each 1 at 10 + its line number, serial S<n>.
    documents::DocumentWindow& savedReturn(int lines)
    {
        auto& w = openReturn();
        fillHeader(w, GetParam().partner);
        for (int i = 1; i <= lines; ++i)
            putLine(w, "P1", 1, 10 + i, QStringLiteral("S%1").arg(i).toLatin1().constData());
        click(w, "cb_3");
        EXPECT_EQ(said(), "数据已保存成功!");
        return w;
    }
};

TEST_P(ReturnCommands, CancelInTheSaveQuestionLoadsNothing)
{
    storeDocument(GetParam().kind == 41 ? "XTH20140401001" : "JTH20140401001", GetParam().kind, "2014-04-01", {"OLD"});
    auto& w = openReturn();
    putLine(w, "P1", 1, 10);
    ui.dialogs.answer(3);
    click(w, "cb_11");
    EXPECT_EQ(said(), "数据已被修改，是否保存?");
    EXPECT_TRUE(w.if_add && w.if_changed);
    EXPECT_EQ(w.dw_2->store()->rowCount(), 1);
    EXPECT_TRUE(w.dw_2->store()->item(1, u"ywdjmx_wb1").isNull());
}

TEST_P(ReturnCommands, ClosingAnEditedStoredReturnAsksOnlyWithTheRight)
{
    auto& w = savedReturn(1);
    w.markLinesChanged();
    common::globals().uxgqx = QStringLiteral("0");
    EXPECT_EQ(rt::close(&w), 1);
    EXPECT_EQ(said(), "");

    auto& again = savedReturn(1);
    common::globals().uxgqx = QStringLiteral("1");
    again.markLinesChanged();
    ui.dialogs.answer(3);
    EXPECT_EQ(rt::close(&again), 0);
    EXPECT_EQ(said(), "数据已被修改，是否保存?");
    ui.dialogs.answer(2);
    EXPECT_EQ(rt::close(&again), 1);
}

TEST_P(ReturnCommands, ADeleteTakesLinesAndRefundsAndGivesTheStockBack)
{
    exec(QStringLiteral("INSERT INTO spkc (ckdm, spdm, sl, cbdj) VALUES ('01', 'P1', 5, 10)"));
    auto& w = savedReturn(2);
    const QString number = header(w, u"djhm");
    refund(w, -5);
    click(w, "cb_3");
    ASSERT_EQ(said(), "数据已保存成功!");
    ASSERT_EQ(storedCount(), "1/2/1");
    ASSERT_NE(stock().left(5), "5.000");
    ui.dialogs.answer(1);
    click(w, "cb_2");
    EXPECT_EQ(said(), "请确认是否删除当前记录?|删除成功!");
    EXPECT_EQ(storedCount(), "0/0/0");
    EXPECT_EQ(stock().left(5), "5.000");
    EXPECT_TRUE(logged().endsWith(QString::fromUtf8(GetParam().deletedLog).arg(number)));
    EXPECT_TRUE(w.if_add);
    EXPECT_EQ(header(w, u"djhm"), number);   // the number is free again
}

TEST_P(ReturnCommands, FiveLinesPrintOnTwoPagesWithTheirOwnSums)
{
    test::registerDocumentPrinting();
    common::AppGlobals& g = common::globals();
    g.u_printrow = 4;
    g.startupfile = folder.filePath(QStringLiteral("server.ini"));
    auto& w = savedReturn(5);
    bool opened = false;
    ui.modal.whenOpened(QStringLiteral("w_preview_dj"), [&](rt::Window& window) {
        opened = true;
        auto& preview = static_cast<common::PreviewWindow&>(window);
        EXPECT_EQ(preview.record().s_dataname, QString::fromLatin1(GetParam().layout));
        const auto& document = preview.dw_pre->report()->document();
        EXPECT_EQ(document.pageCount(), 2);
        EXPECT_EQ(document.texts(1, QStringLiteral("t_1")).join(u'|'), QString::fromUtf8(GetParam().title));
        EXPECT_EQ(document.texts(2, QStringLiteral("compute_7")).join(u'|'), "5|6|7|8");
        EXPECT_EQ(document.texts(1, QStringLiteral("compute_2")).join(u'|'), "50.00");
        EXPECT_EQ(document.texts(2, QStringLiteral("compute_2")).join(u'|'), "15.00");
        rt::close(&window);
    });
    click(w, "cb_7");
    EXPECT_TRUE(opened);

    opened = false;
    w.markLinesChanged();
    click(w, "cb_7");
    EXPECT_FALSE(opened);
    EXPECT_EQ(said(), "当前记录已修改,请先保存?");
}

// The sales return's form prints the refund's account and amount it is handed, the amount
// with its minus sign; a return without a refund prints its blank refund row's 0.
TEST_F(ReturnFixture, TheSalesReturnPrintsItsRefundAccountAndAmount)
{
    test::registerDocumentPrinting();
    common::globals().startupfile = folder.filePath(QStringLiteral("server.ini"));
    storeDocument("XTH20140411001", 41, "2014-04-11 00:00:00", {"S1"});
    storeDocument("XTH20140411002", 41, "2014-04-11 00:00:00", {"S2"});
    exec(QStringLiteral("INSERT INTO xjdj (xjdjhm, djhm, rq, orderno, zh, fkje, skje, lx) VALUES"
                        " ('THXSK1', 'XTH20140411001', '2014-04-11', 'K1', '1-现金', 0, -30, 2)"));
    auto& w = openSalesReturn();
    const struct {
        const char* number;
        const char* account;
        const char* amount;
    } returns[] = {{"XTH20140411001", "1-现金", "-30"}, {"XTH20140411002", "", "0"}};
    for (const auto& r : returns) {
        ASSERT_TRUE(w.loadDocument(QString::fromLatin1(r.number)));
        bool opened = false;
        ui.modal.whenOpened(QStringLiteral("w_preview_dj"), [&](rt::Window& window) {
            opened = true;
            const auto& document = static_cast<common::PreviewWindow&>(window).dw_pre->report()->document();
            EXPECT_EQ(document.texts(1, QStringLiteral("t_1")).join(u'|'), "恒通销售退货");
            EXPECT_EQ(document.texts(1, QStringLiteral("t_2")).join(u'|'), QString::fromUtf8(r.account)) << r.number;
            EXPECT_TRUE(document.texts(1, QStringLiteral("t_3")).join(u'|').startsWith(QString::fromLatin1(r.amount)))
                << r.number << ": " << document.texts(1, QStringLiteral("t_3")).join(u'|').toStdString();
            rt::close(&window);
        });
        click(w, "cb_7");
        EXPECT_TRUE(opened) << r.number;
    }
}

TEST_P(ReturnCommands, QuickCopyRepeatsALineWithItsSerial)
{
    auto& w = savedReturn(5);
    EXPECT_EQ(w.dw_2->setRow(2), 1);
    ui.modal.whenOpened(QStringLiteral("w_ksfz"), [](rt::Window& dialog) { rt::closeWithReturn(&dialog, "3"); });
    click(w, "cb_15");
    ASSERT_EQ(w.dw_2->store()->rowCount(), 8);
    for (int row = 6; row <= 8; ++row)
        for (const char16_t* column : {u"spdm", u"sl", u"zkdj", u"ywdjmx_wb1"})
            EXPECT_EQ(cell(w, row, column), cell(w, 2, column)) << row;
    EXPECT_TRUE(w.if_changed);
}

// Enter on the focused 增行 adds a line as a click does: the sales return puts the cursor on
// the product code, the purchase return on the serial number.
TEST_P(ReturnCommands, EnterOnTheAddButtonAddsALineWithTheCursorInItsColumn)
{
    auto& w = openReturn();
    fillHeader(w, GetParam().partner);
    auto* add = w.control(QStringLiteral("cb_5"));
    add->setFocus();
    QTest::keyClick(add, Qt::Key_Return);
    ASSERT_EQ(w.dw_2->store()->rowCount(), 1);
    EXPECT_EQ(w.dw_2->getColumnName(), QString::fromLatin1(GetParam().newLineColumn));
}

// Enter on a line's quantity goes on to the quantity of the next line, as the grid takes it.
TEST_P(ReturnCommands, EnterOnALineCellGoesToTheSameCellOfTheNextLine)
{
    auto& w = savedReturn(2);
    w.dw_2->setFocus();
    ASSERT_EQ(w.dw_2->setRow(1), 1);
    ASSERT_EQ(w.dw_2->setColumn(u"sl"), 1);
    QApplication::processEvents();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(w.dw_2->getRow(), 2);
    EXPECT_EQ(w.dw_2->getColumnName(), "sl");
}

// Leaving the lines of a new return, whose header total starts empty, shows their total in
// the header; with no lines to leave it stays as it is, and an empty line's total of nothing
// marks nothing.
TEST_P(ReturnCommands, LeavingTheLinesOfANewReturnShowsTheirTotal)
{
    auto& w = openReturn();
    ASSERT_TRUE(w.dw_1->store()->item(1, u"je").isNull());
    w.triggerEvent(QStringLiteral("dw_2"), QStringLiteral("losefocus"));
    EXPECT_TRUE(w.dw_1->store()->item(1, u"je").isNull());

    // Entering the empty lines gives them an empty line: its total 0 shows, and is no edit.
    ASSERT_FALSE(w.if_changed);
    w.dw_2->setFocus();
    QApplication::processEvents();
    w.dw_1->setFocus();
    QApplication::processEvents();
    ASSERT_EQ(w.dw_2->store()->rowCount(), 1);
    EXPECT_EQ(w.dw_1->store()->item(1, u"je").toDecimal().toString(), "0.00");
    EXPECT_FALSE(w.if_changed || w.if_xjchanged);
    w.dw_2->store()->deleteRow(1);
    ASSERT_EQ(w.dw_1->store()->setItem(1, u"je", rt::Value()), 1);

    putLine(w, "P1", 1, 100);
    putLine(w, "P1", 2, 25);
    w.dw_2->setFocus();
    QApplication::processEvents();
    w.dw_1->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(w.dw_1->store()->item(1, u"je").toDecimal().toString(), "150.00");
}

// A stored refund row is written again only where the refund part was edited: a changed line
// whose total the header takes as the lines lose the focus leaves its number as it is.
TEST_P(ReturnCommands, ALineChangedAfterARefundLeavesTheRefundRowAsStored)
{
    auto& w = savedReturn(1);
    refund(w, -5);
    click(w, "cb_3");
    ASSERT_EQ(said(), "数据已保存成功!");
    const QString refundNumber = text(QStringLiteral("SELECT xjdjhm FROM xjdj"));
    ASSERT_FALSE(refundNumber.isEmpty());

    ASSERT_EQ(w.dw_2->setText(1, u"sl", QStringLiteral("3")), 1);
    w.dw_2->setFocus();
    QApplication::processEvents();
    w.dw_1->setFocus();
    QApplication::processEvents();
    EXPECT_FALSE(w.if_xjchanged);
    click(w, "cb_3");
    EXPECT_EQ(said(), "数据已保存成功!");
    EXPECT_EQ(text(QStringLiteral("SELECT count(*) || '/' || xjdjhm FROM xjdj")), "1/" + refundNumber);
    EXPECT_EQ(text(QStringLiteral("SELECT sl FROM ywdjmx")).left(1), "3");
}

// With RETURN_SCREENSHOT_DIR set, the window holding its return is also kept as a picture.
TEST_P(ReturnCommands, AStoredReturnShowsHeaderLinesAndButtonsWithTheRefundHidden)
{
    auto& w = savedReturn(2);
    for (const char* hidden : {"dw_3", "dw_4", "st_1", "st_xy", "cb_8"})
        EXPECT_FALSE(w.control(QString::fromLatin1(hidden))->isVisible()) << hidden;
    EXPECT_FALSE(w.control(QStringLiteral("cb_8"))->isEnabled());
    for (const char* shown : {"dw_1", "dw_2", "cb_3", "cb_9", "cb_14", "cb_15"})
        EXPECT_TRUE(w.control(QString::fromLatin1(shown))->isVisible()) << shown;
    for (const char* button : {"b_dh", "b_1"}) {
        QWidget* inForm = w.dw_1->findChild<QWidget*>(QString::fromLatin1(button));
        ASSERT_NE(inForm, nullptr) << button;
        EXPECT_TRUE(inForm->isVisible() && inForm->isEnabled()) << button;
    }
    EXPECT_EQ(w.dw_2->store()->rowCount(), 2);

    QApplication::processEvents();
    QWidget& window = *w.widget()->window();
    const QImage image = window.grab().toImage();
    EXPECT_FALSE(image.isNull());
    const QString folder = qEnvironmentVariable("RETURN_SCREENSHOT_DIR");
    if (!folder.isEmpty()) {
        QDir().mkpath(folder);
        image.save(folder + u'/' + QString::fromLatin1(GetParam().className) + QStringLiteral(".png"));
    }
}

TEST(ReturnLists, EveryDefinitionOfTheReturnsLoads)
{
    test::registerDocumentPrinting();
    for (const char* name : {"d_xsd_th", "d_xsdmx_th", "d_jh_th", "d_jhdmx_th", "d_xsd_print_new_yx_yb_th",
                             "d_jhd_print_new_th"}) {
        QString error;
        EXPECT_NE(rt::list::programDefinitions().definition(QString::fromLatin1(name), &error), nullptr)
            << name << ": " << error.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Returns, ReturnCommands, ::testing::ValuesIn(kReturns),
                         [](const auto& info) { return std::string(info.param.className); });

} // namespace
