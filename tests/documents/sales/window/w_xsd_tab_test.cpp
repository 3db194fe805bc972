// Tab between the sale window's controls, typed as the operator types it.
#include "sales_window_fixture.h"

#include "list/views/list_control.h"

#include "list/store/list_store.h"
#include "list/views/grid_view.h"

#include "operator_input.h"

#include <QApplication>
#include <QTest>

#include <algorithm>

namespace {

using test::SalesWindowFixture;

class SalesTab : public SalesWindowFixture {
protected:
    documents::sales::w_xsd& shownSale()
    {
        auto& w = openSale();
        QWidget* shown = w.widget()->window();
        shown->show();
        QApplication::setActiveWindow(shown);
        EXPECT_TRUE(QTest::qWaitForWindowActive(shown));
        return w;
    }

    static QWidget* tabFrom(QWidget* control)
    {
        control->setFocus(Qt::MouseFocusReason);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        return QApplication::focusWidget();
    }

    // Puts the cursor into a field of a list as a click there does.
    static void clickInto(rt::list::ListControl& list, int row, const char* column)
    {
        list.setFocus(Qt::MouseFocusReason);
        ASSERT_EQ(list.setRow(row), 1);
        ASSERT_EQ(list.setColumn(QString::fromLatin1(column)), 1);
    }

    // The stops `key` pressed again and again visits, from where the focus stands until it
    // comes back there (at most `limit` presses).
    static QStringList walk(Qt::Key key, int limit = 80)
    {
        const QString start = test::focusStop();
        QStringList stops{start};
        for (int pressed = 0; pressed < limit; ++pressed) {
            QTest::keyClick(QApplication::focusWidget(), key);
            stops << test::focusStop();
            if (stops.last() == start)
                break;
        }
        return stops;
    }
};

// From the save button Tab goes to 打印(无串号), which shares the header form's number and stands
// above it, and on round to the header form, whose current field takes the keys; the lists' own
// scroll areas and cell editors are no stops of their own.
TEST_F(SalesTab, FromTheLastButtonTabComesToTheHeadersCurrentField)
{
    auto& w = shownSale();
    EXPECT_EQ(tabFrom(w.control(QStringLiteral("cb_3")))->objectName(), QStringLiteral("cb_16"));
    QWidget* focus = tabFrom(w.control(QStringLiteral("cb_16")));
    ASSERT_NE(focus, nullptr);
    EXPECT_TRUE(w.dw_1->isAncestorOf(focus)) << focus->objectName().toStdString();
    EXPECT_EQ(focus->objectName(), w.dw_1->getColumnName());
}

TEST_F(SalesTab, TabGoesFromButtonToButtonByTheirNumbers)
{
    auto& w = shownSale();
    EXPECT_EQ(tabFrom(w.control(QStringLiteral("cb_6")))->objectName(), QStringLiteral("cb_14"));
    EXPECT_EQ(tabFrom(w.control(QStringLiteral("cb_14")))->objectName(), QStringLiteral("cb_4"));
    EXPECT_EQ(tabFrom(w.control(QStringLiteral("cb_2")))->objectName(), QStringLiteral("cb_7"));
}

// The whole window by the keyboard: from the header's first field through the header, the
// receipt part, the lines and every button round to the first field again; Shift+Tab back the
// same way. The controls after a list are reached from its last field.
TEST_F(SalesTab, TabGoesRoundTheWholeWindowAndShiftTabBack)
{
    auto& w = shownSale();
    clickInto(*w.dw_1, 1, "wb1");
    const QStringList round{
        "dw_1.wb1", "dw_1.wb2", "dw_1.wb3", "dw_1.djhm", "dw_1.orderno", "dw_1.jsr", "dw_1.kpqk", "dw_1.qk",
        "dw_1.qx", "dw_1.bz", "dw_1.rq", "cb_9", "cb_10", "dw_3.zh", "dw_3.skje", "dw_3.bz", "cb_17",
        "dw_2.ywdjmx_ckdm", "dw_2.ywdjmx_wb1", "dw_2.spdm", "dw_2.spxx_xh", "dw_2.spxx_spmc", "dw_2.spxx_dw",
        "dw_2.sl", "dw_2.zkdj", "dw_2.qtje", "dw_2.bz", "cb_5", "cb_15", "cb_2", "cb_7", "cb_1", "cb_8", "cb_6",
        "cb_14", "cb_4", "cb_13", "cb_12", "cb_11", "cb_3", "cb_16", "dw_1.wb1"};
    EXPECT_EQ(walk(Qt::Key_Tab), round);
    QStringList back = round;
    std::reverse(back.begin(), back.end());
    EXPECT_EQ(walk(Qt::Key_Backtab), back);
}

// Tab from a list's last field and Enter there where the list takes Enter as Tab go on to the
// next control; the lines keep their own Enter, which moves nothing from 备注 on.
struct LastFieldCase {
    const char* name;
    const char* list;
    const char* column;
    Qt::Key key;
    const char* after;
};

class LastField : public SalesTab, public ::testing::WithParamInterface<LastFieldCase> {};

TEST_P(LastField, KeyInTheLastFieldOfTheLastRow)
{
    auto& w = shownSale();
    auto* list = w.control<rt::list::ListControl>(QString::fromLatin1(GetParam().list));
    ASSERT_NE(list, nullptr);
    const int rows = w.dw_2->store()->rowCount();
    clickInto(*list, list->store()->rowCount(), GetParam().column);
    QTest::keyClick(QApplication::focusWidget(), GetParam().key);
    EXPECT_EQ(test::focusStop(), QString::fromLatin1(GetParam().after));
    EXPECT_EQ(w.dw_2->store()->rowCount(), rows) << "no line added";
}

INSTANTIATE_TEST_SUITE_P(
    Sale, LastField,
    ::testing::Values(LastFieldCase{"TabInTheHeader", "dw_1", "rq", Qt::Key_Tab, "cb_9"},
                      LastFieldCase{"EnterInTheHeader", "dw_1", "rq", Qt::Key_Return, "cb_9"},
                      LastFieldCase{"EnterInTheReceipt", "dw_3", "bz", Qt::Key_Return, "cb_17"},
                      LastFieldCase{"TabInTheLines", "dw_2", "bz", Qt::Key_Tab, "cb_5"},
                      LastFieldCase{"EnterInTheLinesStays", "dw_2", "bz", Qt::Key_Return, "dw_2.bz"},
                      LastFieldCase{"EnterInTheLastSerialStays", "dw_2", "ywdjmx_wb1", Qt::Key_Return,
                                    "dw_2.ywdjmx_wb1"}),
    [](const auto& info) { return std::string(info.param.name); });

// Serials scanned one after the other, each left by Tab: the line each fills gets a new line
// after it with the cursor in its serial, where the next scan goes.
TEST_F(SalesTab, TabAfterAScannedSerialLeavesTheCursorInTheNewLinesSerial)
{
    exec(QStringLiteral("INSERT INTO ywdjmx (djhm, spdm, sl, zkdj, lx, ckdm, wb1) VALUES"
                        " ('JH1', 'P1', 1, 80, 1, '01', '860001111111'), ('JH1', 'P1', 1, 80, 1, '01', '860002222222')"));
    auto& w = shownSale();
    ASSERT_EQ(w.dw_2->store()->rowCount(), 1);
    clickInto(*w.dw_2, 1, "ywdjmx_wb1");
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("1111111"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(w.dw_2->store()->rowCount(), 2);
    EXPECT_EQ(test::focusStop(), QStringLiteral("dw_2.ywdjmx_wb1"));
    EXPECT_EQ(w.dw_2->getRow(), 2);

    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("2222222"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    const rt::list::ListStore& lines = *w.dw_2->store();
    ASSERT_EQ(lines.rowCount(), 3);
    EXPECT_EQ(lines.item(1, u"ywdjmx_wb1").toString(), QStringLiteral("860001111111"));
    EXPECT_EQ(lines.item(2, u"ywdjmx_wb1").toString(), QStringLiteral("860002222222"));
    EXPECT_EQ(lines.item(2, u"spdm").toString(), QStringLiteral("P1"));
    EXPECT_TRUE(lines.item(3, u"spdm").isNull());
    EXPECT_EQ(w.dw_2->getRow(), 3);
    EXPECT_EQ(test::focusStop(), QStringLiteral("dw_2.ywdjmx_wb1"));
}

// A value the lines refuse keeps the cursor in its cell: Tab does not leave the lines with it.
TEST_F(SalesTab, ARefusedValueInTheLastFieldKeepsTabInTheLines)
{
    auto& w = shownSale();
    w.on(QStringLiteral("dw_2"), QStringLiteral("itemchanged"), [] { return 1L; });
    clickInto(*w.dw_2, w.dw_2->store()->rowCount(), "bz");
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("x"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(test::focusStop(), QStringLiteral("dw_2.bz"));
}

} // namespace
