// The settlement statements on the statement console, the purchase payments w_cgfk and the
// sales receipts w_xssk: their period and partner, the statement with its totals, the refused
// retrieval, the double-click and the five-row forms.
#include "balance_windows_fixture.h"
#include "list_presses.h"

#include "reports/settlement/settlement_window.h"
#include "reports/settlement/w_cgfk_print.h"
#include "reports/statements/statement_console.h"

#include "common/functions/uf_money2string.h"
#include "common/globals/app_globals.h"
#include "common/lists/uo_dwsort.h"
#include "common/preview/preview_window.h"
#include "common/preview/st_preview.h"
#include "list/expr/program_functions.h"
#include "list/instance/list_instance.h"
#include "list/report/list_preview_control.h"
#include "list/report/list_report.h"
#include "list/report/page_selection.h"
#include "list/report/report_printer.h"
#include "list/store/list_store.h"
#include "list/views/grid_view.h"
#include "list/views/list_control.h"
#include "ui/message.h"
#include "ui/open_windows.h"
#include "ui/window_functions.h"
#include "ui/unit_geometry.h"
#include "widgets/command_button.h"
#include "widgets/drop_down_list_box.h"
#include "widgets/edit_mask.h"
#include "widgets/single_line_edit.h"
#include "widgets/static_text.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QTest>

namespace {

// One look of the settlement statement with the cash column and document kind its rows use.
struct Look {
    const char* window;
    const char* amount;  // the cash row's column of the side
    int kind;            // the kind of the settled document
    const char* view;    // the document view of a double-click
    const char* heading; // the list's heading of its number column
    const char* printTitle;
    const char* partnerSide; // over "单位" beside the partner's block: the partner pays or receives
    const char* companySide; // the same beside the company's block
};

const Look kLooks[] = {
    {"w_cgfk", "fkje", 1, "w_ysd_v", "进货单号", "进   货   付   款   单", "收款", "付款"},
    {"w_xssk", "skje", 2, "w_xsd_v", "销售单号", "销   售   收   款   单", "付款", "收款"},
};

class SettlementStatements : public test::BalanceWindowsFixture, public ::testing::WithParamInterface<Look> {
protected:
    void SetUp() override
    {
        BalanceWindowsFixture::SetUp();
        common::registerMoneyFunctions(rt::expr::programFunctions());
        rt::windowClasses().add(QString::fromLatin1(GetParam().view),
                                [] { return std::make_unique<rt::Window>(rt::WindowKind::Response); });
        // The partner is on both sides; the cash rows of the other side's column enter neither.
        const char* other = GetParam().kind == 1 ? "skje" : "fkje";
        QString sql = QStringLiteral(
                          "INSERT INTO yhda (orderno, unit, khxz, address, phone, bank, account) VALUES"
                          " ('s1', '乙厂', '客户|供应', ' 海路1号 ', ' 5551 ', '工行', '62');"
                          "INSERT INTO ywdj (djhm, rq, orderno, lx, je, yk) VALUES ('J1', '2024-03-01 00:00:00', 's1', %1, 700, 0);"
                          "INSERT INTO xjdj (xjdjhm, djhm, rq, orderno, %2, wb2) VALUES"
                          " ('X0', 'J1', '2024-03-01 00:00:00', 's1', 50, '现金');")
                          .arg(GetParam().kind)
                          .arg(QString::fromLatin1(other));
        for (int i = 1; i <= 7; ++i)
            sql += QStringLiteral("INSERT INTO xjdj (xjdjhm, djhm, rq, orderno, %3, wb2) VALUES"
                                  " ('F%1', 'J1', '2024-03-0%2 00:00:00', 's1', 100, '现金');")
                       .arg(i)
                       .arg(i > 5 ? 5 : i)
                       .arg(QString::fromLatin1(GetParam().amount));
        exec(sql);
    }

    reports::SettlementWindow& window()
    {
        auto& w = static_cast<reports::SettlementWindow&>(open(QString::fromLatin1(GetParam().window)));
        w.ddlb_1->selectItem(QStringLiteral("乙厂"), 1);
        return w;
    }
    static QString totals(reports::SettlementWindow& w)
    {
        QStringList shown;
        for (const char* t : {"t_1.text", "t_2.text", "t_3.text"})
            shown << w.dw_cx_qd->instance()->describe(QString::fromLatin1(t));
        return shown.join(u' ');
    }
};

TEST_P(SettlementStatements, OpensOnAWeekWithoutPartnerAndBuildsTheStatement)
{
    auto& w = static_cast<reports::SettlementWindow&>(open(QString::fromLatin1(GetParam().window)));
    EXPECT_EQ(w.em_1->text(), QStringLiteral("2024-02-27"));
    EXPECT_EQ(w.em_2->text(), QStringLiteral("2024-03-05"));
    EXPECT_EQ(w.ddlb_1->text(), QStringLiteral("none"));
    EXPECT_EQ(w.dw_cx_qd->store()->rowCount(), 0);
    const rt::UnitRect list = rt::layout::geometry(w.dw_cx_qd);
    EXPECT_EQ(list.width, 3545);
    EXPECT_EQ(list.height, 1508);
    EXPECT_EQ(w.dw_cx_qd->instance()->describe(QStringLiteral("djhm_t.text")), QString::fromUtf8(GetParam().heading));

    w.ddlb_1->selectItem(QStringLiteral("乙厂"), 1);
    click(w, "cb_1");
    EXPECT_EQ(shown(w, "djhm", "dw_cx_qd"), QStringLiteral("J1,,,,,,"));
    EXPECT_EQ(totals(w), QStringLiteral("700 700 0"));

    // Refused: neither the rows nor the totals of the statement before stay.
    w.ddlb_1->selectItem(1);
    bool toldUnderTheNotice = false;
    ui.dialogs.answerWith([&toldUnderTheNotice](const rt::DialogRequest&) {
        toldUnderTheNotice = rt::openWindows().find(QStringLiteral("w_message")) != nullptr;
        return rt::DialogReply{1, {}};
    });
    click(w, "cb_1");
    EXPECT_TRUE(toldUnderTheNotice);  // the searching notice stands while the refusal is told
    EXPECT_EQ(ui.dialogs.messageTexts(), QStringList{QStringLiteral("请选择单位")});
    EXPECT_EQ(ui.dialogs.messages().back().title, QStringLiteral("提示:"));
    EXPECT_EQ(rt::openWindows().find(QStringLiteral("w_message")), nullptr);  // the notice closed
    EXPECT_EQ(w.dw_cx_qd->store()->rowCount(), 0);
    EXPECT_EQ(totals(w), QStringLiteral("? ? ?"));
}

TEST_P(SettlementStatements, ADoubleClickOnANumberOpensTheDocument)
{
    reports::SettlementWindow& w = window();
    click(w, "cb_1");
    auto& args = const_cast<rt::list::ListEventArgs&>(w.dw_cx_qd->eventArgs());
    QString opened;
    ui.modal.whenOpened(QString::fromLatin1(GetParam().view), [&](rt::Window& view) {
        opened = rt::message().stringParm;
        rt::close(&view);
    });
    args.row = 1;
    args.objectName = QStringLiteral("djhm");
    w.triggerEvent(QStringLiteral("dw_cx_qd"), QStringLiteral("doubleclicked"));
    EXPECT_EQ(opened, QStringLiteral("J1"));
    // A row without number and another column open nothing (an unexpected view would fail).
    args.row = 2;
    w.triggerEvent(QStringLiteral("dw_cx_qd"), QStringLiteral("doubleclicked"));
    args.row = 1;
    args.objectName = QStringLiteral("rq");
    w.triggerEvent(QStringLiteral("dw_cx_qd"), QStringLiteral("doubleclicked"));

    // The operator's double-clicks: on the number it opens the document, on a date or below the
    // rows nothing.
    opened.clear();
    ui.modal.whenOpened(QString::fromLatin1(GetParam().view), [&](rt::Window& view) {
        opened = rt::message().stringParm;
        rt::close(&view);
    });
    ::test::doubleClickObject(*w.dw_cx_qd, 1, "rq");
    ::test::doubleClickBelowRows(*w.dw_cx_qd);
    EXPECT_EQ(opened, QString());
    ::test::doubleClickObject(*w.dw_cx_qd, 1, "djhm");
    EXPECT_EQ(opened, QStringLiteral("J1"));
}

// The statement has the cursor when the window opens; Tab walks the shown console by its tab
// order and comes back to the statement, passing the hidden account row and buttons.
TEST_P(SettlementStatements, TheStatementHasTheCursorAndTabWalksTheConsole)
{
    auto& w = static_cast<reports::SettlementWindow&>(open(QString::fromLatin1(GetParam().window)));
    QWidget* frame = w.widget()->window();
    frame->show();
    QApplication::setActiveWindow(frame);
    ASSERT_TRUE(QTest::qWaitForWindowActive(frame));
    const QStringList names{QStringLiteral("dw_cx_qd"), QStringLiteral("em_1"), QStringLiteral("em_2"),
                            QStringLiteral("ddlb_1"),   QStringLiteral("cb_4"), QStringLiteral("cb_1"),
                            QStringLiteral("cb_3"),     QStringLiteral("cb_2"), QStringLiteral("ddlb_2"),
                            QStringLiteral("sle_1"),    QStringLiteral("cb_5"), QStringLiteral("cb_6")};
    const auto focused = [&] {
        QWidget* focus = QApplication::focusWidget();
        for (const QString& name : names) {
            QWidget* control = w.control(name);
            if (control && focus && (control == focus || control->isAncestorOf(focus)))
                return name;
        }
        return QStringLiteral("?");
    };
    QStringList walked{focused()};
    for (int step = 0; step < 8; ++step) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        walked << focused();
    }
    EXPECT_EQ(walked.join(u' ').toStdString(), "dw_cx_qd em_1 em_2 ddlb_1 cb_4 cb_1 cb_3 cb_2 dw_cx_qd");
}

// What one printed page shows: its title and page, its amounts, the total in figures and in capitals, the
// company's texts t_8 to t_12 and the empty t_13 to t_15, each group between bars.
QString printedForm(const rt::list::ReportDocument& pages, int page)
{
    const auto texts = [&](std::initializer_list<const char*> names) {
        QStringList shown;
        for (const char* name : names)
            shown << pages.texts(page, QString::fromLatin1(name)).join(u',');
        return shown.join(u' ');
    };
    return QStringList{texts({"t_1", "page_1"}), texts({"bcfk"}), texts({"compute_4", "compute_6"}),
                       texts({"t_8", "t_9", "t_10", "t_11", "t_12"}), texts({"t_13", "t_14", "t_15"})}
        .join(QStringLiteral(" | "));
}

TEST_P(SettlementStatements, EveryFormOfFiveCarriesTheWholeTotalAndTheCompany)
{
    struct Case {
        int payments;
        const char* total;
        const char* secondRows;
    };
    const Case cases[] = {
        {7, "¥700.00 柒佰元整", "100,100,,,"},       // the second form filled with three empty rows
        {10, "¥1,000.00 壹仟元整", "100,100,100,100,100"},  // two full forms, nothing added
    };
    common::AppGlobals& company = common::globals();
    company.ugsmc = QStringLiteral("海湾");
    company.ugsdz = QStringLiteral(" 海路2号 ");
    company.ulxdh = QStringLiteral(" 5552");
    company.udwsh = QStringLiteral("91 ");
    company.ukhyh = QStringLiteral("建行 ");
    company.uyhzh = QStringLiteral("77");
    company.uname = QStringLiteral("张三");
    const QString title = QString::fromUtf8(GetParam().printTitle);
    const QString trailer = QStringLiteral("海湾 海路2号5552 91 建行77 张三 |   ");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.payments);
        for (int i = 8; i <= c.payments; ++i)
            exec(QStringLiteral("INSERT INTO xjdj (xjdjhm, djhm, rq, orderno, %2, wb2) VALUES"
                                " ('F%1', 'J1', '2024-03-05 00:00:00', 's1', 100, '现金')")
                     .arg(i)
                     .arg(QString::fromLatin1(GetParam().amount)));
        reports::SettlementWindow& w = window();
        click(w, "cb_1");
        QStringList printed;
        QStringList partner;
        QStringList sides;
        ui.modal.whenOpened(QStringLiteral("w_preview"), [&](rt::Window& opened) {
            auto& preview = static_cast<common::PreviewWindow&>(opened);
            const rt::list::ReportDocument& pages = preview.dw_pre->report()->document();
            for (int page = 1; page <= pages.pageCount(); ++page)
                printed << printedForm(pages, page);
            partner << pages.texts(1, QStringLiteral("t_5")) << pages.texts(1, QStringLiteral("t_7"));
            for (const char* side : {"t_skdw", "t_41", "t_51", "t_61"})
                sides << pages.texts(1, QString::fromLatin1(side));
            // With REPORTS_SCREENSHOT_DIR set the first form is kept for a look by eye, and the
            // forms as printed to a PDF file.
            if (const QString folder = qEnvironmentVariable("REPORTS_SCREENSHOT_DIR"); !folder.isEmpty()) {
                opened.widget()->window()->show();
                QApplication::processEvents();
                const QString kept = folder + u'/' + QString::fromLatin1(GetParam().window) + QStringLiteral("_preview");
                if (QDir().mkpath(folder)) {
                    opened.widget()->window()->grab().toImage().save(kept + QStringLiteral(".png"));
                    rt::list::ReportPrinter::printToPdf(pages, kept + QStringLiteral(".pdf"), {});
                }
            }
            rt::close(&opened);
        });
        click(w, "cb_3");
        const QString total = QString::fromUtf8(c.total);
        EXPECT_EQ(printed.join(u'\n').toStdString(),
                  (title + QStringLiteral(" Page 1 of 2 | 100,100,100,100,100 | ") + total + QStringLiteral(" | ") + trailer +
                   u'\n' + title + QStringLiteral(" Page 2 of 2 | ") + QString::fromUtf8(c.secondRows) + QStringLiteral(" | ") +
                   total + QStringLiteral(" | ") + trailer)
                      .toStdString());
        // The partner's address and telephone, and its bank and account, joined as they are.
        EXPECT_EQ(partner.join(u' ').toStdString(), "海路1号5551 工行62");
        // The partner's block names it by its side of the money, the company's block by the other.
        EXPECT_EQ(sides.join(u' '), QString::fromUtf8(GetParam().partnerSide) + QStringLiteral(" 单位 ") +
                                        QString::fromUtf8(GetParam().companySide) + QStringLiteral(" 单位"));
        EXPECT_EQ(w.dw_cx_qd->store()->rowCount(), 10);  // the empty rows stay in the statement
        rt::close(&w);
    }
}

// w_cgfk_print: the statement of one payment, named by its number in the opening record.
class SinglePayment : public test::BalanceWindowsFixture {
protected:
    void SetUp() override
    {
        BalanceWindowsFixture::SetUp();
        common::registerMoneyFunctions(rt::expr::programFunctions());
        // New cash rows hold a number alone; a database of older versions may hold one twice.
        exec(QStringLiteral(
            "DROP TRIGGER xjdj_number_insert;"
            "INSERT INTO yhda (orderno, unit, khxz, address, phone) VALUES ('s1', '乙厂', '供应商', '海路1号', '5551');"
            "INSERT INTO ywdj (djhm, rq, orderno, lx, je, yk) VALUES ('J1', '2024-03-01 00:00:00', 's1', 1, 700, 660),"
            " ('J2', '2024-02-01 00:00:00', 's1', 1, 300, 100);"
            "INSERT INTO xjdj (xjdjhm, djhm, rq, orderno, fkje, wb2) VALUES"
            " ('P9', 'J1', '2024-02-22 00:00:00', 's1', 40, '现金'),"
            " ('P9', 'J2', '2024-02-20 00:00:00', 's1', 0, '现金'),"
            " ('P8', 'J2', '2024-02-21 00:00:00', 's1', 200, '现金');"));
    }

    reports::w_cgfk_print& openPayment(const QString& number)
    {
        common::st_preview record;
        record.djhm = number;
        rt::openWithParm(QStringLiteral("w_cgfk_print"), std::any(record));
        return *static_cast<reports::w_cgfk_print*>(rt::openWindows().find(QStringLiteral("w_cgfk_print")));
    }
};

TEST_F(SinglePayment, ListsEveryRowOfThePaymentAndPrintsItsOwnPartnerAndDates)
{
    reports::w_cgfk_print& w = openPayment(QStringLiteral("P9"));
    EXPECT_EQ(w.em_1->text(), QStringLiteral("0000-00-00"));  // left empty
    EXPECT_EQ(w.ddlb_1->text(), QStringLiteral("none"));
    // Both documents, the row of amount 0 too, the older document first; no method.
    EXPECT_EQ(shown(w, "djhm", "dw_cx_qd"), QStringLiteral("J2,J1"));
    EXPECT_EQ(shown(w, "bcfk", "dw_cx_qd"), QStringLiteral("0.00,40.00"));
    EXPECT_EQ(shown(w, "fkfs", "dw_cx_qd"), QStringLiteral(","));
    // The work list shows the rows it read, each column headed by its name.
    const QAbstractItemModel& work = *w.dw_2->gridView()->model();
    QStringList headings;
    for (int column = 0; column < work.columnCount(); ++column)
        headings << work.headerData(column, Qt::Horizontal).toString();
    EXPECT_EQ(headings.join(u','), QStringLiteral("ywdj_djhm,ywdj_rq,ywdj_je,ywdj_yk,xjdj_rq,xjdj_fkje,yfk,yhda_unit,wb2"));

    // The dates typed on the console change nothing.
    w.em_1->setText(QStringLiteral("2020-01-01"));
    click(w, "cb_1");
    EXPECT_EQ(shown(w, "djhm", "dw_cx_qd"), QStringLiteral("J2,J1"));

    QStringList printed;
    ui.modal.whenOpened(QStringLiteral("w_preview"), [&](rt::Window& opened) {
        const common::st_preview* given = rt::message().powerObject<common::st_preview>();
        if (given)
            printed << given->text[2] << given->text[3] << given->text[4] << given->text[5];
        rt::close(&opened);
    });
    click(w, "cb_3");
    EXPECT_EQ(printed, (QStringList{QStringLiteral("2024-02-20"), QStringLiteral("2024-02-22"),
                                    QStringLiteral("乙厂"), QStringLiteral("海路1号5551")}));
    rt::close(&w);
}

// The statement consoles: the hidden account row is filled at opening and out of reach, and the
// partner picker starts on each window's side, on every partner where a window names none.
class StatementConsoles : public test::BalanceWindowsFixture {};

TEST_F(StatementConsoles, PickTheirSidesPartnerAndHideTheAccountRow)
{
    struct Case {
        const char* window;
        const char* pickerArgument;  // "-1": a plain open, the message as the caller left it
        const char* partner;         // the single payment's console holds no partner to choose
        const char* accounts;
    };
    const Case cases[] = {{"w_cgfk", "gys", "乙厂", ",A1,B2"},
                          {"w_xssk", "kh", "乙厂", ",A1,B2"},
                          {"w_xhqd", "-1", "乙厂", ",A1,B2"},
                          {"w_cgfk_print", "-1", "none", ""}};
    rt::windowClasses().add(QStringLiteral("w_sel_khxx"), [] { return std::make_unique<rt::Window>(rt::WindowKind::Response); });
    exec(QStringLiteral("INSERT INTO yhzh (zh) VALUES ('B2'), ('A1');"
                        "INSERT INTO yhda (orderno, unit, khxz) VALUES ('s1', '乙厂', '供应商');"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.window);
        QString argument;
        ui.modal.whenOpened(QStringLiteral("w_sel_khxx"), [&](rt::Window& picker) {
            argument = rt::message().stringParm;
            rt::message().stringParm = QStringLiteral("s1");
            rt::close(&picker);
        });
        auto& w = static_cast<reports::StatementConsole&>(open(QString::fromLatin1(c.window)));
        click(w, "cb_4");
        EXPECT_EQ(argument, QString::fromLatin1(c.pickerArgument));
        EXPECT_EQ(w.ddlb_1->text(), QString::fromUtf8(c.partner));
        QStringList accounts;
        for (int i = 1; i <= w.ddlb_2->totalItems(); ++i)
            accounts << w.ddlb_2->itemText(i);
        EXPECT_EQ(accounts.join(u','), QString::fromLatin1(c.accounts));
        for (QWidget* hidden : std::initializer_list<QWidget*>{w.st_4, w.ddlb_2, w.st_5, w.sle_1, w.cb_5, w.cb_6, w.dw_1})
            EXPECT_TRUE(hidden->isHidden()) << hidden->objectName().toStdString();
        rt::close(&w);
    }
}

INSTANTIATE_TEST_SUITE_P(BothSides, SettlementStatements, ::testing::ValuesIn(kLooks),
                         [](const ::testing::TestParamInfo<Look>& info) { return std::string(info.param.window); });

} // namespace
