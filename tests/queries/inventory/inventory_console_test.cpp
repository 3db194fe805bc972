/*
 * Drives the inventory query consoles through their controls and checks opening dates, layout,
 * locking, pickers, views, totals and printing. SetUp registers the window classes with the
 * fixture's clock and adds four products; a test then adds stock lines, opens a console by window
 * name, presses its buttons and reads the list back. Opening a name that is already open gives the
 * same window, so a test that needs a fresh one closes the old one first. The clock or a global
 * value has to be set before the console opens, as the tests for the dates and the locked
 * warehouse do.
 */
#include "console_fixture.h"

#include "console_controls.h"
#include "queries/inventory/register_inventory_consoles.h"

#include "common/lists/uo_dwsort.h"
#include "common/preview/preview_window.h"

#include "list/instance/list_instance.h"
#include "list/report/list_preview_control.h"
#include "list/store/list_store.h"
#include "ui/unit_geometry.h"
#include "ui/window_classes.h"
#include "ui/window_functions.h"
#include "list/views/grid_view.h"
#include "widgets/check_box.h"
#include "widgets/color_code.h"
#include "widgets/command_button.h"
#include "widgets/drop_down_list_box.h"
#include "widgets/edit_mask.h"
#include "widgets/radio_button.h"
#include "widgets/single_line_edit.h"
#include "widgets/static_text.h"

#include <QApplication>
#include <QImage>
#include <QScrollBar>
#include <QTest>
#include <QTreeWidget>

#include <initializer_list>
#include <string>
#include <string_view>

namespace {

class InventoryConsoles : public ConsoleFixture {
protected:
    // P1 and P2 share the name abc and differ in model, which lets the grouped view put them in
    // one row.
    void SetUp() override
    {
        ConsoleFixture::SetUp();
        queries::registerInventoryConsoles(rt::windowClasses(), consoleClock());
        addProduct(QStringLiteral("P1"), QStringLiteral("abc"), QStringLiteral("A1"), QStringLiteral("M1"), QStringLiteral("01"));
        addProduct(QStringLiteral("P2"), QStringLiteral("abc"), QStringLiteral("B2"), QStringLiteral("M1"), QStringLiteral("01"));
        addProduct(QStringLiteral("P3"), QStringLiteral("xabcx"), QStringLiteral("C3"), QStringLiteral("M1"), QStringLiteral("02"));
        addProduct(QStringLiteral("P4"), QStringLiteral("O'Neil 线"), QStringLiteral("D4"), QStringLiteral("M2"), QStringLiteral("02"));
    }

    // Builds a line of kind 11. Quantity and amount are given as decimal text, not as
    // floating-point numbers. The department is decoded as UTF-8 because it holds Chinese
    // characters, which fromLatin1 would garble.
    static Line stockIn(const char* djhm, QDate rq, const char* spdm, const char* sl, const char* amount,
                        const char* department)
    {
        Line line(QString::fromLatin1(djhm), rq, 11, QString::fromLatin1(spdm));
        line.sl = QString::fromLatin1(sl);
        line.amount = QString::fromLatin1(amount);
        line.department = QString::fromUtf8(department);
        return line;
    }

    ConsoleControls console(const char* name = "w_cx_cprk")
    {
        return ConsoleControls(openWindow(QString::fromLatin1(name)));
    }

    // Clicks cb_3 and returns what the preview received, as text in the form layout|title|row
    // count.
    QString printed(const ConsoleControls& window)
    {
        return previewed("w_preview_selcol", [&window] { window.cb_3->click(); });
    }
};

TEST_F(InventoryConsoles, OpenWithTheLastWeekAnEmptyListAndTheListFollowingTheWindow)
{
    struct Case {
        QDate today;
        const char* start;
        const char* end;
    };
    // Seven days back from 2024-03-03 crosses the leap day to 02-25, and from 2025-01-03 crosses
    // the year to 12-27.
    for (const Case& c : {Case{QDate(2024, 3, 3), "2024-02-25", "2024-03-03"},
                          Case{QDate(2025, 1, 3), "2024-12-27", "2025-01-03"}}) {
        consoleClock().set(QDateTime(c.today, QTime(10, 0)));
        ConsoleControls window = console();
        EXPECT_EQ(window.em_1->text(), QString::fromLatin1(c.start));
        EXPECT_EQ(window.em_2->text(), QString::fromLatin1(c.end));
        EXPECT_EQ(window.dw_cx_qd->store()->rowCount(), 0);
        rt::close(&window.console);
    }
    ConsoleControls window = console();
    EXPECT_EQ(rt::layout::geometry(window.dw_cx_qd), (rt::UnitRect{14, 640, 3596, 1436}));
    window.setSize(3666, 3260);
    // The list keeps its left and top and takes up the window's growth: a width of 3666 gives 3666
    // - 70 = 3596, and a height of 3260 gives 2436.
    EXPECT_EQ(rt::layout::geometry(window.dw_cx_qd), (rt::UnitRect{14, 640, 3596, 2436}));
    window.setSize(3166, 3260);
    EXPECT_EQ(rt::layout::geometry(window.dw_cx_qd).width, window.width() - 70);
}

// A start date typed full moves on to the end date, which keeps the cursor when full.
TEST_F(InventoryConsoles, TheStartDateMovesOnWhenFullAndTheEndDateStays)
{
    ConsoleControls window = console();
    window.widget()->window()->show();
    // Qt reports a focus widget for the active window, so without showing and activating this one
    // focusWidget() could not name a field.
    QApplication::setActiveWindow(window.widget()->window());
    for (rt::widgets::EditMask* date : {window.em_1, window.em_2}) {
        date->setFocus();
        // The field already holds a date from the opening; selecting it lets the eight digits
        // replace it. The mask supplies the dashes.
        date->selectAll();
        QTest::keyClicks(date, QStringLiteral("20240101"));
        EXPECT_EQ(date->text(), QStringLiteral("2024-01-01"));
        EXPECT_EQ(QApplication::focusWidget(), window.em_2) << date->objectName().toStdString();
    }
}

TEST_F(InventoryConsoles, ASecondOpenBringsTheSameWindowWithItsCriteriaAndRows)
{
    addLine(Line(QStringLiteral("RK1"), QDate(2024, 3, 4), 11, QStringLiteral("P1")));
    ConsoleControls window = console();
    typeInto(window.sle_1, QStringLiteral("abc"));
    window.cb_1->click();
    ASSERT_EQ(window.dw_cx_qd->store()->rowCount(), 1);
    // Opening reports 1 for a window that is already there, and the address check below proves
    // that no second one took its place.
    EXPECT_EQ(rt::open(QStringLiteral("w_cx_cprk")), 1);
    EXPECT_EQ(rt::findWindow(QStringLiteral("w_cx_cprk")), &window.console);
    EXPECT_EQ(window.sle_1->text(), QStringLiteral("abc"));
    EXPECT_EQ(window.dw_cx_qd->store()->rowCount(), 1);
}

TEST_F(InventoryConsoles, TheDropDownsListTheMasterRowsAndACurrentWarehouseLocksTheConsole)
{
    ConsoleControls open = console();
    // Entries count from 1 and the first is blank, so three entries mean two master rows.
    EXPECT_EQ(open.ddlb_name->totalItems(), 3);
    EXPECT_EQ(open.ddlb_name->itemText(1), QString());
    EXPECT_EQ(open.ddlb_name->itemText(2), QStringLiteral("二车间"));   // by GBK bytes
    EXPECT_EQ(open.ddlb_2->totalItems(), 3);
    EXPECT_TRUE(open.ddlb_1->isEnabled());
    EXPECT_TRUE(open.cb_6->isEnabled());
    rt::close(&open.console);

    // Set after the first console is closed: opening the name while it was still there would give
    // back the unlocked window.
    common::globals().uckmc = QStringLiteral("门店");
    ConsoleControls locked = console();
    EXPECT_EQ(locked.ddlb_1->text(), QStringLiteral("门店"));
    EXPECT_FALSE(locked.ddlb_1->isEnabled());
    EXPECT_FALSE(locked.cb_6->isEnabled());
    // The value does not belong to the window, so it is cleared here by hand.
    common::globals().uckmc.clear();
}

TEST_F(InventoryConsoles, TheOpeningStockQueryShowsNoDepartmentNumberSerialOrViewButtons)
{
    ConsoleControls window = console("w_cx_qckc");
    EXPECT_EQ(window.title(), QStringLiteral("入库单查询"));
    // isHidden() asks about the control itself, while isVisible() would also be false just because
    // the parent window is not shown.
    for (const char* name : {"ddlb_name", "st_3", "sle_5", "st_8", "sle_2", "rb_1", "rb_2", "gb_2"})
        EXPECT_TRUE(window.control<QWidget>(QString::fromLatin1(name))->isHidden()) << name;
    // This control does not exist in this console, unlike those above, which are built and hidden.
    EXPECT_EQ(window.control<QWidget>(QStringLiteral("st_13")), nullptr);
    // Its hidden partner list holds the partners, and its one view stays whatever is pressed.
    EXPECT_EQ(window.ddlb_name->itemText(1), QString());
    EXPECT_GT(window.ddlb_name->totalItems(), 1);
    EXPECT_TRUE(window.rb_1->isChecked());
    EXPECT_EQ(window.st_7->text(), QStringLiteral("入库仓库"));
    EXPECT_EQ(rt::layout::geometry(window.sle_3), (rt::UnitRect{389, 368, 603, 80}));
    EXPECT_EQ(window.dw_cx_qd->dataObject(), QStringLiteral("d_cx_qckc"));
}

// The category box, its tree and button, the packaging and the brand are there, never shown:
// the tree holds the root and the major categories from the opening, the two drop-downs their
// fixed entries, and a search reads none of them.
TEST_F(InventoryConsoles, TheHiddenCriteriaAreBuiltAndNothingShowsThem)
{
    addLine(stockIn("RK1", QDate(2024, 3, 4), "P1", "1", "0", "一车间"));
    for (const char* name : {"w_cx_cprk", "w_cx_lyd", "w_cx_qckc"}) {
        SCOPED_TRACE(name);
        ConsoleControls window = console(name);
        for (QWidget* hidden : std::initializer_list<QWidget*>{window.cb_4, window.cb_10, window.sle_4, window.st_6,
                                                               window.cb_9, window.tv_1, window.ddlb_baoz, window.ddlb_sb})
            EXPECT_TRUE(hidden->isHidden()) << hidden->objectName().toStdString();
        // Fatal, because the item fetched next would be null in an empty tree and is dereferenced.
        ASSERT_EQ(window.tv_1->topLevelItemCount(), 1);
        const QTreeWidgetItem* root = window.tv_1->topLevelItem(0);
        EXPECT_EQ(root->text(0), QStringLiteral("双击选择"));
        EXPECT_TRUE(root->isExpanded());
        EXPECT_EQ(root->childCount(), 2);
        EXPECT_EQ(window.ddlb_baoz->totalItems(), 3);
        EXPECT_EQ(window.ddlb_sb->totalItems(), 3);
        window.cb_1->click();
        // The line is of kind 11, which of these three consoles only w_cx_cprk lists. One side is
        // a std::string, so the text is compared and not the pointers.
        EXPECT_EQ(window.dw_cx_qd->store()->rowCount(), name == std::string("w_cx_cprk") ? 1 : 0);
        rt::close(&window.console);
    }
}

TEST_F(InventoryConsoles, ProductPickersWriteNameOrModelAndCancelLeavesBoth)
{
    ConsoleControls window = console();
    typeInto(window.sle_1, QStringLiteral("typed"));
    // The answer is arranged before the click, as the picker opens during it. An answer of -1 is
    // the cancel and leaves the typed name alone.
    answerPicker(QStringLiteral("w_sel_cpxx_1"), QStringLiteral("-1"));
    window.cb_5->click();
    EXPECT_EQ(window.sle_1->text(), QStringLiteral("typed"));
    answerPicker(QStringLiteral("w_sel_cpxx_1"), QStringLiteral("P4"));
    window.cb_5->click();
    EXPECT_EQ(window.sle_1->text(), QStringLiteral("O'Neil 线"));
    answerPicker(QStringLiteral("w_sel_cpxx_1"), QStringLiteral("P2"));
    window.cb_8->click();
    EXPECT_EQ(window.sle_3->text(), QStringLiteral("B2"));
    EXPECT_EQ(window.sle_1->text(), QStringLiteral("O'Neil 线"));
    // A code without a product is not a cancel: the model field is emptied.
    answerPicker(QStringLiteral("w_sel_cpxx_1"), QStringLiteral("NOSUCH"));
    window.cb_8->click();
    EXPECT_EQ(window.sle_3->text(), QString());
}

TEST_F(InventoryConsoles, AdvancedQueryWorksOnTheListsOwnStatementAndSortReordersTheRows)
{
    addLine(stockIn("RK1", QDate(2024, 3, 4), "P1", "2", "0", "一车间"));
    // RK2 lies outside the console's dates. The advanced query has to find it, and the ordinary
    // search after it must not, which shows that the dates apply again.
    addLine(stockIn("RK2", QDate(2023, 1, 1), "P3", "1", "0", "一车间"));
    addLine(stockIn("RK3", QDate(2024, 3, 5), "P4", "3", "0", "一车间"));
    ConsoleControls window = console();
    // 全部 in the condition dialog: every line of the kind, whatever the console's dates say.
    ui.modal.whenOpened(QStringLiteral("w_lcondition"), [](rt::Window& w) { click(w, "cb_3"); });
    window.cb_6->click();
    EXPECT_EQ(column(window, "dw_cx_qd", "djhm"), QStringLiteral("RK1,RK2,RK3"));
    window.cb_1->click();
    EXPECT_EQ(column(window, "dw_cx_qd", "djhm"), QStringLiteral("RK1,RK3"));

    // Quantities 3 and 2 put RK3 above RK1, the reverse of what the search returned, so the rows
    // must really have moved.
    window.dw_cx_qd->store()->setSort(QStringLiteral("sl D"));
    window.dw_cx_qd->store()->sort();
    EXPECT_EQ(column(window, "dw_cx_qd", "djhm"), QStringLiteral("RK3,RK1"));
}

TEST_F(InventoryConsoles, RowNumbersTotalsAndTheGroupedView)
{
    addLine(stockIn("RK1", QDate(2024, 3, 4), "P1", "3", "10.50", "一车间"));
    addLine(stockIn("RK2", QDate(2024, 3, 4), "P2", "2", "20", "一车间"));
    addLine(stockIn("RK3", QDate(2024, 3, 4), "P2", "5", "1", "二车间"));
    ConsoleControls window = console();
    window.widget()->window()->show();
    // The clicks and rectangles below need a window that is laid out on screen, hence the wait.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.widget()->window()));
    window.cb_1->click();
    common::uo_dwsort& list = *window.dw_cx_qd;
    ASSERT_EQ(list.store()->rowCount(), 3);
    QApplication::processEvents();
    EXPECT_FALSE(list.objectRect(0, u"t_hj").isEmpty());
    // A heading click sorts; the numbers still run 1, 2, 3 from the top.
    clickObject(list, 0, QStringLiteral("djhm_t"));
    // The second click on the same heading turns the order to descending.
    clickObject(list, 0, QStringLiteral("djhm_t"));
    EXPECT_EQ(column(window, "dw_cx_qd", "djhm"), QStringLiteral("RK3,RK2,RK1"));
    EXPECT_EQ(list.instance()->describe(QStringLiteral("evaluate('getrow()', 1)")), QStringLiteral("1"));
    EXPECT_EQ(list.instance()->describe(QStringLiteral("evaluate('getrow()', 3)")), QStringLiteral("3"));
    // 10.50 + 20 + 1 = 31.50: the sum covers the whole list, not the one row it is evaluated on.
    EXPECT_EQ(list.instance()->describe(QStringLiteral("evaluate('sum(ysje for all)', 1)")), QStringLiteral("31.50"));

    // The grid stands on the button face, in both views.
    const QColor buttonFace = rt::widgets::ColorCode(67108864).color();
    EXPECT_EQ(list.gridView()->palette().color(QPalette::Base), buttonFace);
    window.rb_2->click();
    EXPECT_EQ(list.gridView()->palette().color(QPalette::Base), buttonFace);
    EXPECT_EQ(list.dataObject(), QStringLiteral("d_cx_cprk_bmmc"));
    // Changing the view swaps the data object and leaves the list empty until cb_1 is pressed
    // again.
    EXPECT_EQ(list.store()->rowCount(), 0);
    window.cb_1->click();
    EXPECT_EQ(column(window, "dw_cx_qd", "dycgd"), QStringLiteral("一车间,二车间"));
    EXPECT_EQ(column(window, "dw_cx_qd", "xh"), QStringLiteral("B2,B2"));
    // 一车间 adds 3 of P1 and 2 of P2, as both are named abc, and shows the one model B2 for the two.
    // 二车间 has its single line of 5.
    EXPECT_EQ(column(window, "dw_cx_qd", "sl"), QStringLiteral("5.000,5.000"));
    window.rb_1->click();
    EXPECT_EQ(list.dataObject(), QStringLiteral("d_cx_cprk"));
    EXPECT_EQ(list.store()->rowCount(), 0);

    // The arrow keys in the view buttons choose the other view as a click does.
    QTest::keyClick(window.rb_1, Qt::Key_Right);
    EXPECT_TRUE(window.rb_2->isChecked());
    EXPECT_EQ(list.dataObject(), QStringLiteral("d_cx_cprk_bmmc"));
    QTest::keyClick(window.rb_2, Qt::Key_Left);
    EXPECT_TRUE(window.rb_1->isChecked());
    EXPECT_EQ(list.dataObject(), QStringLiteral("d_cx_cprk"));
}

// 合计 and the two sums stand on the window-background colour, not on the grid's button face:
// the screen shows it at the corners of each, where no text is drawn.
TEST_F(InventoryConsoles, TheTotalsStandOnTheWindowBackground)
{
    addLine(stockIn("RK1", QDate(2024, 3, 4), "P1", "3", "10.50", "一车间"));
    for (const char* name : {"w_cx_cprk", "w_cx_lyd", "w_cx_qckc"}) {
        SCOPED_TRACE(name);
        ConsoleControls window = console(name);
        window.widget()->window()->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.widget()->window()));
        window.cb_1->click();
        common::uo_dwsort& list = *window.dw_cx_qd;
        // The totals stand under the right-hand columns: the scroll bar dragged to its end.
        list.gridView()->horizontalScrollBar()->triggerAction(QAbstractSlider::SliderToMaximum);
        // Lets the scrolling take effect before the picture is taken and the rectangles are read.
        QApplication::processEvents();
        const QImage shown = list.grab().toImage();
        const QColor windowBackground = rt::widgets::ColorCode(1073741824).color();
        // If both colours were equal, the checks below would also pass on the grid's button face.
        ASSERT_NE(windowBackground.rgb(), rt::widgets::ColorCode(67108864).color().rgb());
        // The total's label has another name in w_cx_qckc, while the two sums are called the same
        // in all three consoles.
        const QString total = QString::fromLatin1(std::string_view(name) == "w_cx_qckc" ? "t_1" : "t_hj");
        for (const QString& object : {total, QStringLiteral("compute_2"), QStringLiteral("compute_3")}) {
            const QRect box = list.objectRect(0, object);
            // Fatal, because a box reaching beyond the picture would have pixels read that do not
            // exist.
            ASSERT_TRUE(shown.rect().contains(box)) << object.toStdString();
            for (const QPoint corner : {box.topLeft() + QPoint(2, 2), box.bottomRight() - QPoint(2, 2)})
                EXPECT_EQ(shown.pixelColor(corner).name().toStdString(), windowBackground.name().toStdString())
                    << object.toStdString();
        }
        rt::close(&static_cast<queries::QueryConsole&>(window));
    }
}

TEST_F(InventoryConsoles, PrintHandsTheViewsLayoutAndTheCompanysTitle)
{
    addLine(Line(QStringLiteral("RK1"), QDate(2024, 3, 4), 11, QStringLiteral("P1")));
    // From here on this variable hides the fixture's stockIn(), so the helper cannot be called by
    // that name further down.
    ConsoleControls stockIn = console();
    EXPECT_EQ(printed(stockIn), QStringLiteral("d_cx_cprk_print|甲公司[产品入库查询打印]|0"));
    stockIn.cb_1->click();
    EXPECT_EQ(printed(stockIn), QStringLiteral("d_cx_cprk_print|甲公司[产品入库查询打印]|1"));
    // The last part of the text is the row count: 0 before a search, 1 after it, and 0 again now
    // because the change of view empties the list.
    stockIn.rb_2->click();
    EXPECT_EQ(printed(stockIn), QStringLiteral("d_cx_cprk_bmmc_print|甲公司[产品入库查询打印]|0"));
    EXPECT_EQ(printed(console("w_cx_lyd")), QStringLiteral("d_cx_lyd_print|甲公司[原料领用查询打印]|0"));
    EXPECT_EQ(printed(console("w_cx_qckc")), QStringLiteral("d_cx_qckc_print|甲公司[进货查询打印]|0"));
}

} // namespace
