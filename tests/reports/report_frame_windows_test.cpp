// The report windows of the shared frame: w_yfkbb (the net position per partner and its name
// filters) and w_yhzhzjbb (the bank funds): their periods, resize, computation into the list,
// print title.
#include "balance_windows_fixture.h"
#include "list_presses.h"
#include "list/views/list_control.h"

#include "reports/register_balance_report_windows.h"
#include "reports/tab_frame/tab_report_frame.h"
#include "reports/due/w_dqdj.h"
#include "reports/receivables/w_yfkbb.h"
#include "reports/summary/w_yskbb.h"
#include "db/procedure_registry.h"
#include "db/transaction.h"

#include "common/lists/sle_filter.h"
#include "ui/message.h"
#include "widgets/drop_down_list_box.h"
#include "widgets/command_button.h"
#include "widgets/radio_button.h"

#include "common/dialogs/condition/register_condition_windows.h"
#include "common/dialogs/condition/w_lcondition.h"
#include "common/globals/app_globals.h"
#include "common/preview/preview_window.h"
#include "common/preview/register_preview_windows.h"
#include "common/windows/register_common_windows.h"

#include "common/lists/uo_dwsort.h"
#include "list/report/list_preview_control.h"
#include "ui/unit_geometry.h"
#include "value/manual_clock.h"
#include "widgets/edit_mask.h"
#include "widgets/tab_control.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QTest>

namespace {

// Adds shortcuts for windows built on the tab frame. The expected periods below count back from
// the shared test clock, which stands at 5 March 2024.
class ReportFrameWindows : public test::BalanceWindowsFixture {
protected:
    // The cast is unchecked, so the name must belong to a window class derived from
    // TabReportFrame.
    reports::TabReportFrame& frame(const char* name) { return static_cast<reports::TabReportFrame&>(open(QString::fromLatin1(name))); }
    // Reads a column of dw_2 from the top row down, joined by commas. An empty cell leaves its
    // place empty, so ",20.00" means blank in the first row and 20.00 in the second.
    static std::string listed(rt::Window& w, const char* column) { return shown(w, column, "dw_2").toStdString(); }

    // Returns the title handed to the print preview. The handler has to be set before the click,
    // and it closes the preview itself so that the modal call can return. If no preview opens, the
    // result is an empty string.
    QString printTitle(rt::Window& w)
    {
        QString title;
        ui.modal.whenOpened(QStringLiteral("w_preview"), [&](rt::Window& preview) {
            title = static_cast<common::PreviewWindow&>(preview).record().text[1];
            rt::close(&preview);
        });
        click(w, "cb_4");
        return title;
    }
};

// Each partner has an opening balance, one document and one payment, so every net figure can be
// followed by hand. Customer and supplier figures fill different columns, and a partner leaves the
// other side's columns blank.
TEST_F(ReportFrameWindows, TheNetPositionOfEachPartner)
{
    exec(QStringLiteral(
        "INSERT INTO yhda (orderno, unit, khxz) VALUES ('c1', '甲店', '客户'), ('s1', '乙厂', '供应商');"
        "INSERT INTO spxx (spdm, spmc, orderno) VALUES ('P1', '手机', 'zzsys');"
        "INSERT INTO qcysk (orderno, je, yfje) VALUES ('c1', 100, 0), ('s1', 0, 200);"
        "INSERT INTO ywdj (djhm, rq, orderno, lx) VALUES ('X1', '2024-03-01 00:00:00', 'c1', 2),"
        " ('J1', '2024-03-01 00:00:00', 's1', 1);"
        "INSERT INTO ywdjmx (djhm, spdm, ckdm, sl, lx, ysje, yfje) VALUES ('X1', 'P1', '01', 1, 2, 50, 0),"
        " ('J1', 'P1', '01', 1, 1, 0, 80);"
        "INSERT INTO xjdj (xjdjhm, rq, orderno, skje, fkje) VALUES ('SK1', '2024-03-02 00:00:00', 'c1', 30, 0),"
        " ('FK1', '2024-03-02 00:00:00', 's1', 0, 50), ('THXSK1', '2024-03-02 00:00:00', 'c1', 0, 999);"));
    reports::TabReportFrame& w = frame("w_yfkbb");
    // The period opens ten days back, 24 February to 5 March in a leap year, so all the documents
    // below fall inside it.
    EXPECT_EQ(w.em_1->text(), QStringLiteral("2024-02-24"));
    EXPECT_EQ(w.em_2->text(), QStringLiteral("2024-03-05"));
    click(w, "cb_3");
    EXPECT_EQ(listed(w, "gysmc"), "乙厂,甲店");
    // The customer's movement is 50 sold less 30 received, 20. With the opening 100 that closes at
    // 120. The 999 paid out under THXSK1 enters neither figure.
    EXPECT_EQ(listed(w, "ljqtfk"), ",20.00");
    EXPECT_EQ(listed(w, "byje1"), ",120.00");
    EXPECT_EQ(listed(w, "qcje"), ",100.00");
    // The supplier's movement is 80 bought less 50 paid, 30, and the opening 200 makes it 230.
    EXPECT_EQ(listed(w, "ljfk"), "30.00,");
    EXPECT_EQ(listed(w, "byje"), "230.00,");
    EXPECT_EQ(listed(w, "csje"), "200.00,");
    // The net figures stand under the payables report's own headings.
    EXPECT_EQ(w.list->instance()->describe(QStringLiteral("ljfk_t.text")), QStringLiteral("本期进货"));
    // The company name is changed after the query and still shows up in the title, so the title is
    // put together when printing, not when the list is filled.
    common::globals().ugsmc = QStringLiteral("海湾");
    EXPECT_EQ(printTitle(w), QStringLiteral("海湾[应收,应付款报表汇总]"));
}

TEST_F(ReportFrameWindows, TheTabAndTheListFollowTheWindow)
{
    // The list stands 360 above the tab control's foot in three members, 320 in the other two.
    struct Member {
        const char* name;
        // Distance from the window's top to the tab control. It comes off the height together with
        // a margin of 100 at the foot.
        int tabY;
        int cut;
    };
    // For w_yfkbb the tab is 2516 − 220 − 100 = 2196 high and its list 2196 − 360 = 1836. For
    // w_yskbb the figures are 2248 and 2248 − 320 = 1928.
    for (const Member& member : {Member{"w_yfkbb", 220, 360}, Member{"w_yhzhzjbb", 220, 360},
                                 Member{"w_dqdj", 216, 360}, Member{"w_skjsmxb", 280, 320},
                                 Member{"w_yskbb", 168, 320}}) {
        SCOPED_TRACE(member.name);
        reports::TabReportFrame& w = frame(member.name);
        w.setSize(4000, 2516);
        // The resize event is triggered by hand, so the layout is computed before the geometry is
        // read and does not hang on the platform delivering it.
        w.triggerEvent(QStringLiteral("resize"));
        const rt::UnitRect tab = rt::layout::geometry(w.tab_1);
        // A member of the frame may show its result in the printed control and leave list null, so
        // whichever one exists is measured.
        QWidget* shownList = w.list ? static_cast<QWidget*>(w.list) : static_cast<QWidget*>(w.printed);
        const rt::UnitRect list = rt::layout::geometry(shownList);
        EXPECT_EQ(tab.width, 4000);
        EXPECT_EQ(tab.height, 2516 - member.tabY - 100);
        EXPECT_EQ(list.width, 3920);
        EXPECT_EQ(list.height, tab.height - member.cut);
        rt::close(&w);
    }
}

// 筛选 and a picked name each replace the computed filter as a whole, so a partner whose
// closing balance is zero shows again when its name matches; the next 检索 puts the computed
// filter back while the box keeps its text.
TEST_F(ReportFrameWindows, TheNameFiltersReplaceTheComputedFilterUntilTheNextQuery)
{
    // 丙厂 has neither an opening balance nor a document, so it closes at zero and the computed
    // filter hides it after the first query.
    exec(QStringLiteral(
        "INSERT INTO yhda (orderno, unit, khxz) VALUES ('c1', '甲店', '客户'), ('s1', '乙厂', '供应商'),"
        " ('z1', '丙厂', '供应商');"
        "INSERT INTO qcysk (orderno, je, yfje) VALUES ('c1', 100, 0), ('s1', 0, 200);"));
    auto& w = static_cast<reports::w_yfkbb&>(frame("w_yfkbb"));
    click(w, "cb_3");
    EXPECT_EQ(listed(w, "gysmc"), "乙厂,甲店");

    // Chinese comes from the input method as a committed string.
    w.ddlb_2->lineEdit()->setFocus();
    QInputMethodEvent typed;
    typed.setCommitString(QStringLiteral("厂"));
    QApplication::sendEvent(w.ddlb_2->lineEdit(), &typed);
    click(w, "cb_1");
    EXPECT_EQ(listed(w, "gysmc"), "丙厂,乙厂");
    w.ddlb_2->lineEdit()->selectAll();
    QTest::keyClick(w.ddlb_2->lineEdit(), Qt::Key_Backspace);
    // With the box empty the name filter lets everything through, including the zero rows 丙厂 and
    // 零售 that the query had hidden.
    click(w, "cb_1");
    EXPECT_EQ(listed(w, "gysmc"), "丙厂,乙厂,甲店,零售");

    // The entry is picked with a real click in the popup, so the box sends its own signals as it
    // does for an operator. The list then narrows without a click on 筛选.
    w.ddlb_2->showPopup();
    QAbstractItemView* entries = w.ddlb_2->view();
    const QModelIndex entry = entries->model()->index(w.ddlb_2->findText(QStringLiteral("甲店")), 0);
    QTest::mouseClick(entries->viewport(), Qt::LeftButton, {}, entries->visualRect(entry).center());
    EXPECT_EQ(w.ddlb_2->text(), QStringLiteral("甲店"));
    EXPECT_EQ(listed(w, "gysmc"), "甲店");

    click(w, "cb_3");
    EXPECT_EQ(listed(w, "gysmc"), "乙厂,甲店");
    EXPECT_EQ(w.ddlb_2->text(), QStringLiteral("甲店"));
}

// The opening 100 plus receipts of 10 and 20 less a payment of 5 gives 125. S1 lies on the first
// day of the period and F1 on the last, so both ends count. B1 has no movement and still gets a
// row of zeros.
TEST_F(ReportFrameWindows, TheBankFundsOfEveryAccountOnce)
{
    exec(QStringLiteral(
        "INSERT INTO yhzh (zh, zhmc) VALUES ('B1', '工行'), ('A1', '现金');"
        "INSERT INTO qcyhzh (zh, je) VALUES ('A1', 100);"
        "INSERT INTO xjdj (xjdjhm, rq, orderno, zh, skje, fkje) VALUES"
        " ('S1', '2024-02-04 00:00:00', '零售', 'A1', 10, 0), ('S2', '2024-02-05 00:00:00', '零售', 'A1', 20, 0),"
        " ('F1', '2024-03-05 00:00:00', '零售', 'A1', 0, 5);"));
    reports::TabReportFrame& w = frame("w_yhzhzjbb");
    EXPECT_EQ(w.em_1->text(), QStringLiteral("2024-02-04"));
    click(w, "cb_3");
    // The second query must replace the rows of the first; if it added to them, each account would
    // be listed twice.
    click(w, "cb_3");
    // The column is called zhmc but shows the account codes. They come in code order, although B1
    // was inserted first.
    EXPECT_EQ(listed(w, "zhmc"), "A1,B1");
    EXPECT_EQ(listed(w, "qcje"), "100.00,0.00");
    EXPECT_EQ(listed(w, "bqsk"), "30.00,0.00");
    EXPECT_EQ(listed(w, "qmje"), "125.00,0.00");
    EXPECT_EQ(w.list->getRow(), 2) << "the list ends on the last account it computed";
    common::globals().ugsmc.clear();
    // With an empty company name the title starts straight at the bracket.
    EXPECT_EQ(printTitle(w), QStringLiteral("[银行帐户资金]"));
}

} // namespace

namespace {

// Holds documents that each test one condition of the due list: the due date, the open amount or
// the kind.
class DueDocuments : public ReportFrameWindows {
protected:
    void SetUp() override
    {
        ReportFrameWindows::SetUp();
        // Stand-ins for the partner picker and the sales view: only what is handed to them counts.
        for (const QString& name : {QStringLiteral("w_sel_khxx"), QStringLiteral("w_xsd_v")})
            rt::windowClasses().add(name, [] { return std::make_unique<rt::Window>(rt::WindowKind::Response); });
        // With the cut-off at 5 March, XS1 is due that very day and counts, and XS4 is one day too
        // late. XS3 has nothing open, while the negative −5 of XS2 still counts as open. BJ1 is
        // due and open but has kind 20, which the list leaves out. The doubled quote in SQL stores
        // the name 甲'店.
        exec(QStringLiteral(
            "INSERT INTO yhda (orderno, unit, khxz) VALUES ('c1', '甲''店', '客户'), ('s1', '乙厂', '供应商');"
            "INSERT INTO ywyxx (ywydm, ywymc) VALUES ('01', '张三');"
            "INSERT INTO ywdj (djhm, rq, orderno, jsr, lx, qx, je, yk) VALUES"
            " ('XS1', '2024-03-01 00:00:00', 'c1', '张三', 2, '2024-03-05 00:00:00', 100, 60),"
            " ('XS2', '2024-03-01 00:00:00', 'c1', '李四', 2, '2024-03-01 00:00:00', 50, -5),"
            " ('XS3', '2024-03-01 00:00:00', 'c1', '张三', 2, '2024-03-01 00:00:00', 50, 0),"
            " ('XS4', '2024-03-01 00:00:00', 'c1', '张三', 2, '2024-03-06 00:00:00', 50, 50),"
            " ('JH1', '2024-03-01 00:00:00', 's1', '张三', 1, '2024-03-02 00:00:00', 80, 80),"
            " ('BJ1', '2024-03-01 00:00:00', 'c1', '张三', 20, '2024-03-02 00:00:00', 80, 80);"));
    }
};

TEST_F(DueDocuments, ItListsWhatIsDueByTheCutOffWithAnAmountOpen)
{
    reports::TabReportFrame& w = frame("w_dqdj");
    EXPECT_EQ(w.em_2->text(), QStringLiteral("2024-03-05"));
    EXPECT_FALSE(w.print->isVisible());
    // Asks the list again at each call, so the same check can follow every change of the radio
    // buttons.
    const auto sumsShown = [&] {
        return w.list->instance()->describe(QStringLiteral("compute_1.visible")).toStdString();
    };
    // No query button was clicked: the window fills its list while opening.
    EXPECT_EQ(listed(w, "djhm"), "XS1,XS2,JH1");
    EXPECT_EQ(sumsShown(), "0");

    // rb_4 narrows the list to the purchase and also turns the sums on, which stay hidden while
    // kinds are mixed. The one row left has 80 open, so the sum is 80.00.
    w.control<rt::widgets::RadioButton>(QStringLiteral("rb_4"))->click();
    EXPECT_EQ(listed(w, "djhm"), "JH1");
    EXPECT_EQ(sumsShown(), "1");
    EXPECT_EQ(w.list->instance()->describe(QStringLiteral("evaluate('sum(yk for all)', 1)")).toStdString(), "80.00");
    w.control<rt::widgets::RadioButton>(QStringLiteral("rb_3"))->click();
    EXPECT_EQ(sumsShown(), "0");
}

TEST_F(DueDocuments, TheHandlerAndThePartnerNarrowByTheirExactText)
{
    auto& w = static_cast<reports::w_dqdj&>(frame("w_dqdj"));
    const int index = w.ddlb_2->findText(QStringLiteral("张三"));
    w.ddlb_2->setCurrentIndex(index);
    // setCurrentIndex() does not send activated(), which Qt keeps for a choice by the user, so the
    // test sends the signal the window reacts to.
    emit w.ddlb_2->activated(index);
    EXPECT_EQ(listed(w, "djhm"), "XS1,JH1");
    // A partner picked by its code: its name, quote and all, matches as written.
    ui.modal.whenOpened(QStringLiteral("w_sel_khxx"), [](rt::Window& picker) {
        rt::closeWithReturn(&picker, QStringLiteral("c1"));
    });
    // The picker returns the code c1 and the box shows the partner's name. The handler chosen
    // before still applies: c1 alone would give XS1 and XS2, but XS2 belongs to 李四.
    click(w, "cb_1");
    EXPECT_EQ(w.sle_1->text(), QStringLiteral("甲'店"));
    EXPECT_EQ(listed(w, "djhm"), "XS1");
}

// The type-ahead box as the operator types into it: its narrowing takes the place of the
// query's filter until the next 检索, which compares the box's text exactly.
TEST_F(DueDocuments, TypingNarrowsByAnyPartOfTheNameUntilTheNextQuery)
{
    // A fourth due document, whose partner has Latin letters in its name, lets the test check
    // letter case.
    exec(QStringLiteral("INSERT INTO yhda (orderno, unit, khxz) VALUES ('c9', 'Abc店', '客户');"
                        "INSERT INTO ywdj (djhm, rq, orderno, jsr, lx, qx, je, yk) VALUES"
                        " ('XS9', '2024-03-01 00:00:00', 'c9', '张三', 2, '2024-03-01 00:00:00', 9, 9)"));
    auto& w = static_cast<reports::w_dqdj&>(frame("w_dqdj"));
    QWidget* box = w.sle_1;
    // Sends one key event per character with the character as its text. No key code fits Chinese
    // input, and the box has to narrow after each character as it does for an operator.
    const auto type = [&](const QString& text) {
        for (const QChar character : text)
            QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString(character), Qt::NoModifier);
    };
    box->setFocus();
    QTest::mouseClick(w.control(QStringLiteral("rb_4")), Qt::LeftButton);
    EXPECT_EQ(listed(w, "djhm"), "JH1");
    type(QStringLiteral("甲"));
    EXPECT_EQ(listed(w, "djhm"), "XS1,XS2");  // every kind again: the box's filter alone
    type(QStringLiteral("'"));
    EXPECT_EQ(listed(w, "djhm"), "XS1,XS2");  // a quote is a character like any other
    // Two keys empty the box again. All kinds come back and not just JH1, so the rb_4 choice is
    // still out of force.
    QTest::keyClick(box, Qt::Key_Backspace);
    QTest::keyClick(box, Qt::Key_Backspace);
    EXPECT_EQ(listed(w, "djhm"), "XS1,XS2,JH1,XS9");
    type(QStringLiteral("bC"));
    EXPECT_EQ(listed(w, "djhm"), "XS9");  // in any letter case
    QTest::keyClick(box, Qt::Key_Backspace);
    QTest::keyClick(box, Qt::Key_Backspace);
    // No partner name contains a percent sign, yet all four rows stay: it matches any text here.
    // That leaves enough rows for the arrow keys to move through.
    type(QStringLiteral("%"));
    EXPECT_EQ(listed(w, "djhm"), "XS1,XS2,JH1,XS9");
    // The arrows go to the box, which keeps the focus, and move the current row of the list from 1
    // to 2 and back.
    QTest::keyClick(box, Qt::Key_Down);
    EXPECT_EQ(w.list->getRow(), 2);
    QTest::keyClick(box, Qt::Key_Up);
    EXPECT_EQ(w.list->getRow(), 1);
    EXPECT_EQ(ui.dialogs.beeps(), 0);
    // The query then takes the box's text as the whole partner name.
    QTest::keyClick(box, Qt::Key_Backspace);
    type(QStringLiteral("乙"));
    EXPECT_EQ(listed(w, "djhm"), "JH1");
    // 乙 is enough while typing, but the query compares the whole name and finds no partner called
    // just 乙. Once 厂 is added the name is complete and JH1 returns.
    QTest::mouseClick(w.control(QStringLiteral("cb_3")), Qt::LeftButton);
    EXPECT_EQ(listed(w, "djhm"), "");
    type(QStringLiteral("厂"));
    QTest::mouseClick(w.control(QStringLiteral("cb_3")), Qt::LeftButton);
    EXPECT_EQ(listed(w, "djhm"), "JH1");
}

// The click lands on no row, so the window has to take the current one. XS1 is a sale, so the
// sales view opens and receives the document number through the message parameter.
TEST_F(DueDocuments, ADoubleClickOpensTheViewOfTheKind)
{
    reports::TabReportFrame& w = frame("w_dqdj");
    QString opened;
    ui.modal.whenOpened(QStringLiteral("w_xsd_v"), [&](rt::Window& view) {
        opened = rt::message().stringParm;
        rt::close(&view);
    });
    // Below the rows: the current row's document.
    EXPECT_EQ(w.list->setRow(1), 1);
    ::test::doubleClickBelowRows(*w.list);
    EXPECT_EQ(opened, QStringLiteral("XS1"));

    rows(w, "dw_2").setFilter(QStringLiteral("1=0"));
    // setFilter() just stores the condition; filter() applies it. A condition that is false for
    // each row leaves an empty list, and the double click then gives a message instead of a view.
    rows(w, "dw_2").filter();
    ui.dialogs.acknowledgeOkMessages();
    ::test::doubleClickBelowRows(*w.list);
    EXPECT_EQ(ui.dialogs.messageTexts(), QStringList{QStringLiteral("无单据可查看!")});
}

} // namespace

namespace {

// Works on two contracts that differ in salesman, date and state. Tests either run the summary on
// them or replace its procedure by one that records the call.
class ReceivablesSummary : public ReportFrameWindows {
protected:
    void SetUp() override
    {
        ReportFrameWindows::SetUp();
        for (const QString& name : {QStringLiteral("w_wait")})
            rt::windowClasses().add(name, [] { return std::make_unique<rt::Window>(rt::WindowKind::Popup); });
        common::registerConditionWindows(rt::windowClasses());
        // H1 has 500 − 100 = 400 outstanding and H2 300 − 0 = 300, the amounts the summary tests
        // expect.
        exec(QStringLiteral(
            "INSERT INTO ywyxx (ywydm, ywymc) VALUES ('01', '张三'), ('02', '李四');"
            "INSERT INTO htb (htno, rq, dzf, dwname, ywydm, ywbz, htje, yfk) VALUES"
            " ('H1', '2024-01-10 00:00:00', '一建', '大楼', '01', '已完已清', 500, 100),"
            " ('H2', '2024-02-10 00:00:00', '二建', '桥', '02', '未完未清', 300, 0);"));
    }

    // Replaces `name` by a procedure that keeps its arguments and, when `fail`, writes a row
    // and then fails.
    void record(const QString& name, int parameters, bool fail = false)
    {
        QStringList names;
        for (int i = 0; i < parameters; ++i)
            names << QStringLiteral("a%1").arg(i);
        rt::sqlca().procedures().add(name, names, [this, name, fail](rt::Transaction& on, const QList<rt::Value>& args) {
            QStringList texts;
            for (const rt::Value& arg : args)
                texts << arg.toString();
            calls << name + QLatin1Char('(') + texts.join(QLatin1Char(',')) + QLatin1Char(')');
            if (!fail)
                return rt::ProcedureResult::of(rt::SqlStatus::success());
            // The row goes in before the error is returned, so a test can tell whether the caller
            // undid the work of a failed call.
            on.execute(u"INSERT INTO jshzb (htno) VALUES ('H1')");
            return rt::ProcedureResult::of(rt::SqlStatus::error(1, QStringLiteral("no summary")));
        });
    }

    // One entry per call, in the order the calls were made.
    QStringList calls;
};

TEST_F(ReceivablesSummary, TheStateChoosesTheProcedureAndEveryArgumentIsBound)
{
    record(QStringLiteral("p_hltjs"), 5);
    record(QStringLiteral("p_hltjs_ywbz"), 6);
    auto& w = static_cast<reports::w_yskbb&>(frame("w_yskbb"));
    EXPECT_EQ(w.em_1->text(), QStringLiteral("2023-03-05"));
    EXPECT_EQ(w.em_2->text(), QStringLiteral("2024-03-05"));
    click(w, "cb_3");
    w.ddlb_2->setText(QStringLiteral("已完已清"));
    click(w, "cb_3");
    // With no state chosen the call has five arguments: the period and three empty texts. A chosen
    // state switches to the other procedure and is passed as a sixth.
    EXPECT_EQ(calls, (QStringList{QStringLiteral("p_hltjs(2023-03-05,2024-03-05,,,)"),
                                  QStringLiteral("p_hltjs_ywbz(2023-03-05,2024-03-05,,,,已完已清)")}));
}

TEST_F(ReceivablesSummary, ThePeriodIsTheLast366Days)
{
    // 366 days before 1 March 2024 is 1 March 2023, since 29 February lies between. From 1 March
    // 2025 the same span reaches 29 February 2024, so a plain step of one year would not pass both
    // cases.
    for (const auto& [today, first] : {std::pair{QDate(2024, 3, 1), "2023-03-01"}, std::pair{QDate(2025, 3, 1), "2024-02-29"}}) {
        // The day must be moved before the window opens, as the period is set then. The object
        // puts the old day back when the loop body ends.
        const ReportTestDay day(today);
        auto& w = static_cast<reports::w_yskbb&>(frame("w_yskbb"));
        EXPECT_EQ(w.em_1->text().toStdString(), first);
        EXPECT_EQ(w.em_2->text(), today.toString(QStringLiteral("yyyy-MM-dd")));
        rt::close(&w);
    }
}

TEST_F(ReceivablesSummary, TheSummaryIsShownNarrowedAndPrintedWithTheSalesman)
{
    auto& w = static_cast<reports::w_yskbb&>(frame("w_yskbb"));
    click(w, "cb_3");
    // H2 has the later date and still comes first, because the state is compared before the date.
    EXPECT_EQ(listed(w, "jshzb_htno"), "H2,H1");  // by state, date and number
    EXPECT_EQ(listed(w, "jshzb_tqk"), "300.00,400.00");
    const int index = w.ddlb_1->findText(QStringLiteral("张三"));
    w.ddlb_1->setCurrentIndex(index);
    emit w.ddlb_1->activated(index);
    EXPECT_EQ(listed(w, "jshzb_htno"), "H1");
    QString salesman;
    ui.modal.whenOpened(QStringLiteral("w_preview"), [&](rt::Window& preview) {
        // The preview record carries the salesman in text 4, next to the title that printTitle()
        // reads from text 1.
        salesman = static_cast<common::PreviewWindow&>(preview).record().text[4];
        rt::close(&preview);
    });
    click(w, "cb_4");
    EXPECT_EQ(salesman, QStringLiteral("张三"));
}

TEST_F(ReceivablesSummary, AFailedCallIsToldAndNothingOfItIsCommitted)
{
    record(QStringLiteral("p_hltjs"), 5, true);
    auto& w = frame("w_yskbb");
    ui.dialogs.acknowledgeOkMessages();
    click(w, "cb_3");
    // The count is asserted, not merely expected, because the next line reads the first message.
    ASSERT_EQ(ui.dialogs.messageTexts().size(), 1);
    EXPECT_TRUE(ui.dialogs.messageTexts()[0].startsWith(QStringLiteral("数据汇总失败!")));
    // The procedure had already inserted H1, so a count of 0 shows that the insert was rolled
    // back.
    EXPECT_EQ(text(QStringLiteral("SELECT count(*) FROM jshzb")), QStringLiteral("0"));
}

// The cases share one window and must run in this order: the second fills the list that the third
// relies on to be asked nothing.
TEST_F(ReceivablesSummary, TheAdvancedQueryOffersTheSummaryFirstAndNarrowsByTheCondition)
{
    auto& w = static_cast<reports::w_yskbb&>(frame("w_yskbb"));
    struct Case {
        const char* step;
        int answer;             // to "是否重新汇总数据?", 0 when it is not to be asked
        const char* condition;  // a contract number the condition keeps, none to cancel
        const char* offered;    // the rows the dialog opens on
        const char* listed;
    };
    // Answer 2 declines the summary, so the dialog opens over an empty list. Answer 1 runs it and
    // both contracts are there. In the third case H1 is found although the list showed just H2, so
    // a new condition replaces the last one.
    const Case cases[] = {
        {"an empty list, no summary", 2, nullptr, "", ""},
        {"an empty list, the summary first", 1, "H2", "H2,H1", "H2"},
        {"a list with rows asks nothing", 0, "H1", "H2", "H1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.step);
        // Messages pile up over the cases; keeping the old count lets each case look at its own.
        const qsizetype before = ui.dialogs.messageTexts().size();
        if (c.answer)
            ui.dialogs.answer(c.answer);
        QString offered;
        ui.modal.whenOpened(QStringLiteral("w_lcondition"), [&](rt::Window& opened) {
            auto& dialog = static_cast<common::w_lcondition&>(opened);
            // Read while the dialog is open, so it shows the list before the condition is applied.
            offered = QString::fromStdString(listed(w, "jshzb_htno"));
            if (!c.condition) {
                QTest::mouseClick(dialog.control(QStringLiteral("cb_2")), Qt::LeftButton);
                return;
            }
            rt::list::ListControl& rows = *dialog.dw_1;
            EXPECT_EQ(rows.setText(1, u"s_field", QStringLiteral("合同编号")), 1);
            // Work queued by the choice of field is carried out before the comparison and the
            // value are set.
            QApplication::processEvents();
            EXPECT_EQ(rows.setText(1, u"s_compare", QStringLiteral("=")), 1);
            EXPECT_EQ(rows.setText(1, u"s_value", QString::fromLatin1(c.condition)), 1);
            QTest::mouseClick(dialog.control(QStringLiteral("cb_1")), Qt::LeftButton);
        });
        QTest::mouseClick(w.control(QStringLiteral("cb_1")), Qt::LeftButton);
        const QStringList asked = ui.dialogs.messageTexts().mid(before);
        EXPECT_EQ(asked, c.answer ? QStringList{QStringLiteral("是否重新汇总数据?")} : QStringList{});
        if (c.answer)
            EXPECT_EQ(ui.dialogs.messages().back().title, QStringLiteral("提示信息"));
        EXPECT_EQ(offered.toStdString(), c.offered);
        EXPECT_EQ(listed(w, "jshzb_htno"), c.listed);
    }
}

} // namespace
