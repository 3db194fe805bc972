// The cement bill-of-lading balance: its opening range, the procedure's arguments, the rows
// it hides, the balance with a missing value, the subtotals per cement and the print.
#include "production/cement/cement_procedures.h"
#include "production/cement/register_cement_windows.h"

#include "tests/masterdata/support/master_data_fixture.h"

#include "common/globals/app_globals.h"
#include "common/preview/preview_window.h"
#include "common/preview/register_preview_windows.h"
#include "common/windows/register_common_windows.h"

#include "db/procedure_registry.h"
#include "db/transaction.h"
#include "list/instance/list_instance.h"
#include "list/report/list_preview_control.h"
#include "value/manual_clock.h"
#include "widgets/edit_mask.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QScrollBar>
#include <QWheelEvent>
#include <QTest>

namespace {

// The range a window opens on is reckoned from this fixed moment: 30 days back from 31 March 2026
// is 1 March, the start the tests expect. The object is static, so the reference given to the
// registration outlives each test.
const rt::ManualClock& cementClock()
{
    static const rt::ManualClock clock{QDateTime(QDate(2026, 3, 31), QTime(9, 0))};
    return clock;
}

class CementBills : public test::MasterDataFixture {
protected:
    void SetUp() override
    {
        // The base fixture is set up first; the window classes, globals, procedure and rows below
        // are added on top of it.
        MasterDataFixture::SetUp();
        production::registerCementWindows(rt::windowClasses(), cementClock());
        common::registerPreviewWindows(rt::windowClasses());
        common::registerCommonWindows(rt::windowClasses());
        common::globals().ugsmc = QStringLiteral("海湾混凝土");
        // The company code becomes the procedure's third argument. It matches the gsdm of T1 to
        // T4, while T5 belongs to 'c', so its 999 would show up at once if the filter failed.
        common::globals().ugsdm = QStringLiteral("b");
        common::globals().uname = QStringLiteral("张三");
        // A wrapper is registered under the procedure's own name: it notes the arguments, then
        // runs the real body on the same transaction. The names are listed in the order the
        // arguments arrive, so a noted call reads end|start|company.
        rt::sqlca().procedures().add(QStringLiteral("p_sntdyb"),
                                     {QStringLiteral("end"), QStringLiteral("start"), QStringLiteral("gsdm")},
                                     [this](rt::Transaction& on, const QList<rt::Value>& arguments) {
                                         QStringList seen;
                                         for (const rt::Value& argument : arguments)
                                             seen << argument.toString();
                                         // Noted before the body runs, so a call that fails still
                                         // counts.
                                         calls << seen.join(u'|');
                                         return production::p_sntdyb(on, arguments);
                                     });
        // Range 2026.03.01 – 2026.03.31. 普通水泥 of two makers; 矿渣水泥 all settled before
        // the range (hidden); another company's bill counts nowhere.
        exec(QStringLiteral(
            "INSERT INTO gysxx (gysdm, gysmc) VALUES ('G1', '海螺'), ('G2', '华新');"
            "INSERT INTO ylxx (yldm, ylmc) VALUES ('S1', '普通水泥'), ('S2', '矿渣水泥');"
            "INSERT INTO sntd (tdh, rq, gsdm, gysdm, yldm, sl) VALUES"
            " ('T1', '2026-02-10 00:00:00', 'b', 'G1', 'S1', 100), ('T2', '2026-03-01 00:00:00', 'b', 'G1', 'S1', 50),"
            " ('T3', '2026-03-31 00:00:00', 'b', 'G2', 'S1', 30), ('T4', '2026-01-05 00:00:00', 'b', 'G1', 'S2', 20),"
            " ('T5', '2026-03-05 00:00:00', 'c', 'G1', 'S1', 999);"
            "INSERT INTO zgd (zgdh, rq, gysdm, gsdm) VALUES ('Z1', '2026-02-20 00:00:00', 'G1', 'b'),"
            " ('Z2', '2026-03-15 00:00:00', 'G1', 'b'), ('Z3', '2026-01-20 00:00:00', 'G1', 'b');"
            "INSERT INTO zgdmx (zgdh, xh, yldm, sl, dj) VALUES ('Z1', 1, 'S1', 40, 300), ('Z2', 1, 'S1', 70.5, 300),"
            " ('Z3', 1, 'S2', 20, 280)"));
    }

    rt::Window& openReport() { return open(QStringLiteral("w_sntdyb")); }
    // Reads a text object of the report on screen as it stands for row 1, so titles set at run
    // time are seen.
    static QString text(rt::Window& w, const char* object)
    {
        return list(w).instance()->propertyValue(QString::fromLatin1(object), QStringLiteral("text"), 1).toString();
    }
    // Joins one row's six figures with bars; rows count from 1. A missing value leaves nothing
    // between its bars, which keeps it apart from a zero shown as 0.000.
    static QString figures(rt::list::ListStore& rows, int row)
    {
        QStringList out;
        for (const char16_t* column : {u"ylmc", u"gysmc", u"syjc", u"bysr", u"sjjc", u"byjc"})
            out << rows.item(row, column).toString();
        return out.join(u'|');
    }

    // One entry per run of the procedure, oldest first. Opening the window already adds one.
    QStringList calls;
};

TEST_F(CementBills, OpensOnTheLast30DaysWithTheBalancesPerCementAndMaker)
{
    rt::Window& w = openReport();
    EXPECT_EQ(w.control<rt::widgets::EditMask>(QStringLiteral("em_1"))->text(), QStringLiteral("2026.03.01"));
    EXPECT_EQ(w.control<rt::widgets::EditMask>(QStringLiteral("em_2"))->text(), QStringLiteral("2026.03.31"));
    EXPECT_EQ(calls, QStringList{QStringLiteral("2026.03.31|2026.03.01|b")});   // the end first
    rt::list::ListStore& shown = rows(w);
    // 矿渣水泥 drops out because its 20 billed on 5 January meet 20 delivered on 20 January. The
    // assertion ends the test here if a row is missing, before the rows are read by number.
    ASSERT_EQ(shown.rowCount(), 2);   // 矿渣水泥: nothing carried, received or delivered
    // 海螺: 100 − 40 carried, 50 billed, 70.5 delivered; 华新: only billed, carried missing.
    EXPECT_EQ(figures(shown, 1), QStringLiteral("普通水泥|海螺|60.000|50.000|70.500|39.500"));
    // The missing opening balance counts as nothing in the closing one: 30 billed gives 30, not a
    // blank. The bill is dated on the last day of the range and T2 on the first, so both ends
    // belong to it.
    EXPECT_EQ(figures(shown, 2), QStringLiteral("普通水泥|华新||30.000||30.000"));
    EXPECT_EQ(text(w, "t_1"), QStringLiteral("[海湾混凝土]水泥提单月度报表"));
    EXPECT_EQ(text(w, "t_2"), QStringLiteral("2026.03.01"));
    EXPECT_EQ(text(w, "t_3"), QStringLiteral("2026.03.31"));
    EXPECT_EQ(text(w, "t_4"), QStringLiteral("制表：[张三]"));
    // A picture is saved only when the variable names a folder; a normal run skips this block.
    if (const QString folder = qEnvironmentVariable("CEMENT_SCREENSHOT_DIR"); !folder.isEmpty()) {
        QApplication::processEvents();
        w.widget()->grab().save(folder + QStringLiteral("/w_sntdyb.png"));
    }
}

TEST_F(CementBills, OneSubtotalPerCementAndOneTotal)
{
    exec(QStringLiteral("INSERT INTO ylxx (yldm, ylmc) VALUES ('S3', '白水泥');"
                        "INSERT INTO sntd (tdh, rq, gsdm, gysdm, yldm, sl) VALUES ('T9', '2026-03-02 00:00:00', 'b', 'G2', 'S3', 5)"));
    rt::Window& w = openReport();
    ASSERT_EQ(rows(w).rowCount(), 3);
    // The two makers of 普通水泥, then 白水泥 in a group of its own.
    EXPECT_EQ(rows(w).item(3, u"ylmc").toString(), QStringLiteral("白水泥"));
    // Received in the group of row 1: 50 of 海螺 and 30 of 华新.
    EXPECT_EQ(rows(w).evaluate(QStringLiteral("compute_2"), 1).toString(), QStringLiteral("80.000"));
    // Asked at row 2, the closing subtotal still covers both makers: 39.5 + 30 = 69.5.
    EXPECT_EQ(rows(w).evaluate(QStringLiteral("compute_4"), 2).toString(), QStringLiteral("69.500"));
    EXPECT_EQ(rows(w).evaluate(QStringLiteral("compute_4"), 3).toString(), QStringLiteral("5.000"));
    // The grand total crosses the groups, whichever row it is asked at: 69.5 + 5 = 74.5.
    EXPECT_EQ(rows(w).evaluate(QStringLiteral("compute_8"), 1).toString(), QStringLiteral("74.500"));
}

TEST_F(CementBills, PrintTakesTheDatesAsTheBoxesShowThem)
{
    rt::Window& w = openReport();
    // Changes the box without running the report, so box and screen now differ: the print must
    // follow the first, the screen title the second.
    w.control<rt::widgets::EditMask>(QStringLiteral("em_1"))->setDate(QDate(2026, 2, 1));
    bool previewed = false;
    // Must be in place before the click on cb_1, as it checks the preview while that is open and
    // then closes it. The flag proves it ran; otherwise its expectations could be skipped
    // unnoticed.
    ui.modal.whenOpened(QStringLiteral("w_preview"), [&](rt::Window& shown) {
        previewed = true;
        // The cast is unchecked and holds only while w_preview is registered as a PreviewWindow.
        auto& preview = static_cast<common::PreviewWindow&>(shown);
        EXPECT_EQ(preview.record().bz, 4);
        EXPECT_EQ(preview.record().s_dataname, QStringLiteral("d_sntdyb"));
        rt::list::ListInstance& printed = *preview.dw_pre->instance();
        EXPECT_EQ(printed.describe(QStringLiteral("t_1.text")), QStringLiteral("[海湾混凝土]水泥提单月度报表"));
        EXPECT_EQ(printed.describe(QStringLiteral("t_2.text")), QStringLiteral("2026.02.01"));
        EXPECT_EQ(printed.describe(QStringLiteral("t_4.text")), QStringLiteral("制表：[张三]"));
        EXPECT_EQ(preview.dw_pre->store()->rowCount(), 2);
        if (const QString folder = qEnvironmentVariable("CEMENT_SCREENSHOT_DIR"); !folder.isEmpty()) {
            shown.widget()->resize(1200, 800);
            QApplication::processEvents();
            shown.widget()->grab().save(folder + QStringLiteral("/w_sntdyb_preview.png"));
        }
        rt::close(&shown);
    });
    // Still the one run from opening: setting a date does not call the procedure.
    EXPECT_EQ(calls.size(), 1);
    EXPECT_EQ(text(w, "t_2"), QStringLiteral("2026.03.01"));   // the screen keeps the run's range
    click(w, "cb_1");
    EXPECT_TRUE(previewed);
}

// The operator types the range: a full start date moves on to the end date, and 检索 runs the
// procedure on what was typed, the end first.
TEST_F(CementBills, ATypedStartDateMovesOnToTheEndAndTheRangeIsRun)
{
    rt::Window& w = openReport();
    auto* end = w.control<rt::widgets::EditMask>(QStringLiteral("em_2"));
    // Only the eight digits are typed; the mask supplies the dots.
    typeDate(w, "em_1", QStringLiteral("20260215"));
    EXPECT_EQ(w.control<rt::widgets::EditMask>(QStringLiteral("em_1"))->text(), QStringLiteral("2026.02.15"));
    // Typed on where the focus went, not into a box given the focus.
    ASSERT_TRUE(end == QApplication::focusWidget() || end->isAncestorOf(QApplication::focusWidget()));
    // Home puts the caret before the year, so the digits fill the date from its start.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Home);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("20260310"));
    QTest::mouseClick(w.control<QWidget>(QStringLiteral("cb_3")), Qt::LeftButton);
    EXPECT_EQ(calls.last(), QStringLiteral("2026.03.10|2026.02.15|b"));
    // Unlike a date merely changed in the box, a run moves the title on screen to the new range.
    EXPECT_EQ(text(w, "t_2"), QStringLiteral("2026.02.15"));
}

// The report is drawn without scroll bars, also when its rows run past its bottom; the wheel
// over it still brings the lower rows into view.
TEST_F(CementBills, TheReportShowsNoScrollBarAndTheWheelStillMovesItsRows)
{
    QString cements;
    QString bills;
    for (int i = 1; i <= 40; ++i) {
        // The second arg fills both places of %2, padded to two digits: i = 7 gives ,('M07',
        // '水泥07'). The first entry has no comma before it.
        cements += QStringLiteral("%1('M%2', '水泥%2')").arg(i == 1 ? "" : ",").arg(i, 2, 10, QLatin1Char('0'));
        bills += QStringLiteral("%1('B%2', '2026-03-02 00:00:00', 'b', 'G1', 'M%2', %3)")
                     .arg(i == 1 ? "" : ",")
                     .arg(i, 2, 10, QLatin1Char('0'))
                     .arg(i);
    }
    exec(QStringLiteral("INSERT INTO ylxx (yldm, ylmc) VALUES ") + cements + QStringLiteral(";")
         + QStringLiteral("INSERT INTO sntd (tdh, rq, gsdm, gysdm, yldm, sl) VALUES ") + bills);
    rt::Window& w = openReport();
    // The 40 new cements have one maker each and join the two rows of the fixture.
    ASSERT_EQ(rows(w).rowCount(), 42);
    // A widget in a window not shown is never visible, so without this the scroll bar checks would
    // pass whatever the report did.
    w.widget()->show();
    QApplication::processEvents();
    auto* area = qobject_cast<QAbstractScrollArea*>(list(w).presenterWidget());
    ASSERT_NE(area, nullptr);
    EXPECT_FALSE(area->verticalScrollBar()->isVisible());
    EXPECT_FALSE(area->horizontalScrollBar()->isVisible());
    // The hidden bar keeps its range. If the rows all fitted, the wheel would have nothing to move
    // and the last check would mean nothing.
    ASSERT_GT(area->verticalScrollBar()->maximum(), 0);   // the rows run past the bottom
    const QPoint at = area->viewport()->rect().center();
    // An angle of -120 is one notch of the wheel towards the user, which scrolls down.
    QWheelEvent wheel(at, area->viewport()->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    // Sent to the viewport, where the rows are drawn, and handled before the call returns, so the
    // position can be read straight after.
    QApplication::sendEvent(area->viewport(), &wheel);
    EXPECT_GT(area->verticalScrollBar()->value(), 0);
}

} // namespace
