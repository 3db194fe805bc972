// The customer statement w_skjsmxb: the partner by name or picker, the period, the statement
// computed at open and on 检索, and the print that builds its own from the window's fields.
#include "balance_windows_fixture.h"

#include "picture_checks.h"
#include "preview_prints.h"

#include "reports/customer_statement/w_skjsmxb.h"
#include "reports/register_balance_report_windows.h"

#include "common/globals/app_globals.h"
#include "common/preview/preview_window.h"
#include "common/preview/register_preview_windows.h"
#include "common/windows/register_common_windows.h"
#include "list/instance/list_instance.h"
#include "list/report/list_preview_control.h"
#include "list/store/list_store.h"
#include "ui/message.h"
#include "widgets/command_button.h"
#include "widgets/drop_down_list_box.h"
#include "widgets/edit_mask.h"
#include "widgets/static_text.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QPrinterInfo>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {

QString headText(rt::list::ListInstance& statement, const char* object)
{
    const QString text = statement.describe(QString::fromLatin1(object) + QStringLiteral(".text"));
    return text == u"?" ? QString() : text;
}

// 期初 label and amount, 期末 label and amount, as one line.
QString balances(rt::list::ListInstance& statement)
{
    QStringList shown;
    for (const char* object : {"t_syk", "t_4", "t_ljsyk", "t_8"})
        shown << headText(statement, object);
    return shown.join(u' ');
}

class CustomerStatementWindow : public test::BalanceWindowsFixture {
protected:
    void SetUp() override
    {
        BalanceWindowsFixture::SetUp();
        // A stand-in for the partner picker: only what it hands back counts.
        rt::windowClasses().add(QStringLiteral("w_sel_khxx"),
                                [] { return std::make_unique<rt::Window>(rt::WindowKind::Response); });
        exec(QStringLiteral(
            "DELETE FROM yhda WHERE orderno <> 'zzsys';"
            "INSERT INTO yhda (orderno, unit, khxz) VALUES ('c2', '甲店', '客户'), ('c1', '甲店', '客户'),"
            " ('s1', '乙厂', '供应商'), ('e1', '', '客户');"
            "INSERT INTO spxx (spdm, spmc, orderno) VALUES ('P1', '手机', 'zzsys');"
            "INSERT INTO qcysk (orderno, je, yfje) VALUES ('c1', 0, 3.5), ('s1', 10, 0), ('c2', 99, 0);"
            "INSERT INTO ywdj (djhm, rq, orderno, lx) VALUES ('X1', '2024-02-20 00:00:00', 'c1', 2),"
            " ('R1', '2024-02-21 00:00:00', 'c1', 30);"
            "INSERT INTO ywdjmx (djhm, spdm, ckdm, sl, lx, ysje, yfje) VALUES ('X1', 'P1', '01', 1, 2, 9.5, 0),"
            " ('R1', 'P1', '01', 1, 30, 2, 0);"
            "INSERT INTO xjdj (xjdjhm, rq, orderno, skje, fkje) VALUES ('THXSK1', '2024-02-22 00:00:00', 'c1', 0, 50);"));
    }

    reports::w_skjsmxb& window() { return static_cast<reports::w_skjsmxb&>(open(QStringLiteral("w_skjsmxb"))); }
    static rt::list::ListInstance& statement(reports::w_skjsmxb& w) { return *w.printed->instance(); }
    static QString childColumn(reports::w_skjsmxb& w, const char* child, const char* column)
    {
        QStringList values;
        const rt::list::ListStore& rows = *statement(w).child(QString::fromLatin1(child))->store();
        for (int row = 1; row <= rows.rowCount(); ++row)
            values << rows.item(row, QString::fromLatin1(column)).toString();
        return values.join(u',');
    }
};

TEST_F(CustomerStatementWindow, OpensOnTheFirstNameWithTheLowerCodeAndItsStatement)
{
    reports::w_skjsmxb& w = window();
    // The empty name sorts first; its partner has no row anywhere.
    EXPECT_EQ(w.ddlb_1->totalItems(), 4);  // '', 甲店 twice, 乙厂; never zzsys
    EXPECT_EQ(w.ddlb_1->text(), QString());
    EXPECT_EQ(w.st_orderno->text(), QStringLiteral("e1"));
    EXPECT_EQ(w.em_1->text(), QStringLiteral("2024-02-04"));
    EXPECT_EQ(w.em_2->text(), QStringLiteral("2024-03-05"));
    EXPECT_EQ(balances(statement(w)), QStringLiteral("期初金额: .00 期末金额: .00"));

    // Of the two 甲店 the one of the lower code: its opening −3.5; the sale and the repair line
    // of the period move the closing balance to 8, the refund moves nothing.
    w.ddlb_1->selectItem(2);
    emit w.ddlb_1->selectionChanged(2);
    EXPECT_EQ(w.st_orderno->text(), QStringLiteral("c1"));
    click(w, "cb_1");
    EXPECT_EQ(balances(statement(w)), QStringLiteral("期初应付款: 3.50 期末应收款: 8.00"));
    EXPECT_EQ(childColumn(w, "dw_1", "djhm"), QStringLiteral("X1"));  // not the repair line
    EXPECT_EQ(childColumn(w, "dw_2", "xjdjhm"), QStringLiteral("THXSK1"));
    EXPECT_EQ(headText(statement(w), "t_7"), QStringLiteral("c1"));
    EXPECT_EQ(headText(statement(w), "t_5"), QStringLiteral("2024-02-04"));
}

// A purchase receipt's payment row records no amount received: the statement's cash rows show
// 0 received for it and sum to 0, as when the row stored 0.
TEST_F(CustomerStatementWindow, APaymentRowWithoutAnAmountReceivedShowsNoneReceived)
{
    exec(QStringLiteral("INSERT INTO xjdj (xjdjhm, djhm, rq, orderno, fkje, lx) VALUES"
                        " ('JFK1', 'JH1', '2024-02-23 00:00:00', 's1', 40, 1)"));
    reports::w_skjsmxb& w = window();
    w.ddlb_1->selectItem(4);
    emit w.ddlb_1->selectionChanged(4);
    ASSERT_EQ(w.st_orderno->text(), QStringLiteral("s1"));
    click(w, "cb_1");
    const rt::list::ListStore& cash = *statement(w).child(QStringLiteral("dw_2"))->store();
    ASSERT_EQ(cash.rowCount(), 1);
    EXPECT_EQ(QString::fromStdString(cash.item(1, u"skje").toDecimal().toString(2)), QStringLiteral("0.00"));
    EXPECT_FALSE(cash.item(1, u"skje").isNull());
    EXPECT_EQ(QString::fromStdString(cash.evaluate(QStringLiteral("compute_2"), 1).toDecimal().toString(2)),
              QStringLiteral("0.00"));
}

TEST_F(CustomerStatementWindow, ThePickerSetsTheExactCodeAndCancellingChangesNothing)
{
    reports::w_skjsmxb& w = window();
    ui.modal.whenOpened(QStringLiteral("w_sel_khxx"), [](rt::Window& picker) {
        rt::message().stringParm = QStringLiteral(" c2 ");
        rt::close(&picker);
    });
    click(w, "cb_3");
    EXPECT_EQ(w.st_orderno->text(), QStringLiteral("c2"));
    EXPECT_EQ(w.ddlb_1->text(), QStringLiteral("甲店"));
    // The statement waits for 检索.
    EXPECT_EQ(headText(statement(w), "t_7"), QStringLiteral("e1"));

    ui.modal.whenOpened(QStringLiteral("w_sel_khxx"), [](rt::Window& picker) { rt::close(&picker); });
    click(w, "cb_3");
    EXPECT_EQ(w.st_orderno->text(), QStringLiteral("c2"));
}

TEST_F(CustomerStatementWindow, ThePrintComputesForTheFieldsAsTheyStand)
{
    reports::w_skjsmxb& w = window();
    w.ddlb_1->selectItem(2);
    emit w.ddlb_1->selectionChanged(2);
    // Dates typed as an operator types them.
    w.em_1->setFocus();
    QTest::keyClick(w.em_1, Qt::Key_Home);
    QTest::keyClicks(w.em_1, QStringLiteral("20240221"));
    common::globals().ugsmc = QStringLiteral("海湾");
    QString printed;
    ui.modal.whenOpened(QStringLiteral("w_preview"), [&](rt::Window& opened) {
        auto& preview = static_cast<common::PreviewWindow&>(opened);
        rt::list::ListInstance& shown = *preview.dw_pre->instance();
        printed = headText(shown, "t_1") + u' ' + headText(shown, "t_5") + u' ' + balances(shown);
        rt::close(&opened);
    });
    click(w, "cb_2");
    // Opening before the 21st: −3.5 + 9.5 = 6.
    EXPECT_EQ(printed, QStringLiteral("海湾[客户对帐明细单] 2024-02-21 期初应收款: 6.00 期末应收款: 8.00"));
}

// The longest numbers of the statement's two lists: a return's (XTH, the date, four digits) among
// the document lines and a refund's (THXSK, the date, four digits) among the cash rows. The
// preview prints the statement into a file, read as a reader lays it out.
TEST_F(CustomerStatementWindow, TheLongestNumbersPrintWhole)
{
    if (!QPrinterInfo::availablePrinterNames().isEmpty())
        GTEST_SKIP() << "this machine has a printer";
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "pdftotext is not installed";
    exec(QStringLiteral("UPDATE ywdj SET djhm = 'XTH202402201000' WHERE djhm = 'X1';"
                        "UPDATE ywdjmx SET djhm = 'XTH202402201000' WHERE djhm = 'X1';"
                        "UPDATE xjdj SET xjdjhm = 'THXSK202402221000' WHERE xjdjhm = 'THXSK1';"));
    reports::w_skjsmxb& w = window();
    w.ddlb_1->selectItem(2);
    emit w.ddlb_1->selectionChanged(2);
    click(w, "cb_1");
    QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("statement.pdf"));
    ::test::printPreviewInto(ui, QStringLiteral("w_preview"), pdf);
    click(w, "cb_2");
    const std::vector<::test::PdfWord> words = ::test::pdfWords(pdf);
    ASSERT_FALSE(words.empty()) << pdf.toStdString();
    for (const char* number : {"XTH202402201000", "THXSK202402221000"})
        EXPECT_EQ(::test::printedNumber(words, QString::fromLatin1(number)), number);
}

TEST_F(CustomerStatementWindow, AFailedSumIsToldInTheWindowAndThePrint)
{
    reports::w_skjsmxb& w = window();
    exec(QStringLiteral("DROP VIEW v_ywdj"));
    ui.dialogs.answer(1).answer(1).answer(1).answer(1);
    click(w, "cb_1");
    ui.modal.whenOpened(QStringLiteral("w_preview"), [](rt::Window& preview) { rt::close(&preview); });
    click(w, "cb_2");
    const QStringList said = ui.dialogs.messageTexts();
    ASSERT_EQ(said.size(), 4) << said.join(u'|').toStdString();
    EXPECT_TRUE(said.at(0).startsWith(QStringLiteral("期初、期末金额计算失败!")));
    EXPECT_TRUE(said.at(2).startsWith(QStringLiteral("期初、期末金额计算失败!")));
}

// Shown as the operator sees it after choosing the partner and clicking 检索; with
// REPORTS_SCREENSHOT_DIR set the picture is kept for a look by eye.
TEST_F(CustomerStatementWindow, TheStatementAsShown)
{
    common::globals().ugsmc = QStringLiteral("海湾");
    reports::w_skjsmxb& w = window();
    w.widget()->window()->show();
    w.ddlb_1->selectItem(2);
    emit w.ddlb_1->selectionChanged(2);
    QTest::mouseClick(w.query, Qt::LeftButton);
    QApplication::processEvents();
    const QImage picture = w.widget()->window()->grab().toImage();
    EXPECT_EQ(childColumn(w, "dw_1", "djhm"), QStringLiteral("X1"));
    EXPECT_EQ(picture.size(), w.widget()->window()->size());
    const QRect statementArea(w.printed->mapTo(w.widget()->window(), QPoint(0, 0)), w.printed->size());
    EXPECT_GE(test::inkIn(picture, statementArea), 200);
    const QString folder = qEnvironmentVariable("REPORTS_SCREENSHOT_DIR");
    if (!folder.isEmpty() && QDir().mkpath(folder))
        picture.save(folder + QStringLiteral("/w_skjsmxb.png"));
}

} // namespace
