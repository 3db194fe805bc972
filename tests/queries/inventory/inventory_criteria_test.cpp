/*
 * Checks which stock lines a search returns for a given filling of the console's fields. SetUp
 * plants eight lines whose dates, names, departments and handlers differ just enough for a wrongly
 * applied criterion to change the result. The table-driven test opens a window per case, lets the
 * case fill the fields, presses cb_1 and compares the sorted document numbers. Two further tests
 * run several searches in one window to show that earlier conditions, or a refused statement, do
 * not affect the next search.
 */
#include "console_fixture.h"

#include "console_controls.h"
#include "queries/inventory/register_inventory_consoles.h"

#include "common/lists/uo_dwsort.h"
#include "common/windows/register_common_windows.h"

#include "list/store/list_store.h"
#include "ui/window_classes.h"
#include "ui/window_functions.h"
#include "widgets/check_box.h"
#include "widgets/command_button.h"
#include "widgets/drop_down_list_box.h"
#include "widgets/edit_mask.h"
#include "widgets/radio_button.h"
#include "widgets/single_line_edit.h"

#include <functional>

namespace {

// Lines of the stock-in (11) over January 2010 and around it, one material issue (44) and
// one opening stock line (111), each its own document.
class InventoryCriteria : public ConsoleFixture {
protected:
    void SetUp() override
    {
        ConsoleFixture::SetUp();
        queries::registerInventoryConsoles(rt::windowClasses(), consoleClock());
        addProduct(QStringLiteral("P1"), QStringLiteral("abc"), QStringLiteral("A1"), QStringLiteral("M1"), QStringLiteral("01"));
        addProduct(QStringLiteral("P2"), QStringLiteral("xabcx"), QStringLiteral("B2"), QStringLiteral("M1"), QStringLiteral("01"));
        addProduct(QStringLiteral("P3"), QStringLiteral("O'Neil"), QStringLiteral("C3"), QStringLiteral("M2"), QStringLiteral("02"));
        addProduct(QStringLiteral("P4"), QStringLiteral("a_c"), QStringLiteral("D4"), QStringLiteral("M2"), QStringLiteral("02"));
        // Departments and handlers hold Chinese text and need fromUtf8; the codes are plain ASCII.
        const auto line = [](const char* djhm, QDate rq, int lx, const char* spdm, const char* ckdm, const char* department,
                             const char* jsr, const char* serial) {
            Line l(QString::fromLatin1(djhm), rq, lx, QString::fromLatin1(spdm));
            l.ckdm = QString::fromLatin1(ckdm);
            l.department = QString::fromUtf8(department);
            l.jsr = QString::fromUtf8(jsr);
            l.serial = QString::fromLatin1(serial);
            addLine(l);
        };
        // R0 and R4 lie a day outside January, R1 and R3 on its first and last day. R3 also has a
        // department with a leading space and the longer handler 张三三, and R5 a handler of two
        // spaces, for the cases about kept spaces and whole matches.
        line("R0", QDate(2009, 12, 31), 11, "P1", "01", "一车间", "张三", "S100");
        line("R1", QDate(2010, 1, 1), 11, "P1", "01", "一车间", "张三", "S101");
        line("R2", QDate(2010, 1, 15), 11, "P2", "02", "二车间", "李四", "S102");
        line("R3", QDate(2010, 1, 31), 11, "P3", "01", " 一车间", "张三三", "S203");
        line("R4", QDate(2010, 2, 1), 11, "P1", "02", "二车间", "张三", "S104");
        line("R5", QDate(2010, 1, 20), 11, "P4", "01", "一车间", "  ", "S105");
        // L1 and Q1 have the product and warehouse of R1 and a January date, so the kind is what
        // keeps them out of the stock-in list.
        line("L1", QDate(2010, 1, 10), 44, "P1", "01", "一车间", "张三", "S106");
        line("Q1", QDate(2010, 1, 10), 111, "P1", "01", "", "张三", "S107");
    }
};

using Fill = std::function<void(ConsoleControls&)>;

// A console opens with the last week as its dates. A case that is not about dates empties both
// fields so that they do not narrow its result.
void clearDates(ConsoleControls& w)
{
    ConsoleFixture::typeInto(w.em_1, QString());
    ConsoleFixture::typeInto(w.em_2, QString());
}

void january(ConsoleControls& w)
{
    ConsoleFixture::typeDate(w.em_1, QStringLiteral("2010-01-01"));
    ConsoleFixture::typeDate(w.em_2, QStringLiteral("2010-01-31"));
}

// The fill function just sets the controls; the loop presses the search button. Empty numbers mean
// that no row is expected, except in the grouped case, where departments and names are compared
// instead.
struct Case {
    const char* name;
    const char* window;
    Fill fill;
    const char* numbers;   // djhm of the rows, sorted
};

TEST_F(InventoryCriteria, EachCriterionNarrowsTheLinesOfTheWindowsKind)
{
    const std::vector<Case> cases = {
        {"nothing: every line of the kind", "w_cx_cprk", clearDates, "R0,R1,R2,R3,R4,R5"},
        {"the material issue's kind", "w_cx_lyd", clearDates, "L1"},
        {"the opening stock's kind", "w_cx_qckc", clearDates, "Q1"},
        {"dates and a contained name", "w_cx_cprk",
         [](ConsoleControls& w) {
             // January drops R0 and R4. Of the rest, R1 is abc itself and R2 contains it as xabcx.
             january(w);
             typeInto(w.sle_1, QStringLiteral("abc"));
             w.cbx_1->setChecked(true);
         },
         "R1,R2"},
        {"without 模糊查询 part of a name finds nothing", "w_cx_cprk",
         [](ConsoleControls& w) {
             clearDates(w);
             typeInto(w.sle_1, QStringLiteral("bc"));
         },
         ""},
        {"the whole name without 模糊查询", "w_cx_cprk",
         [](ConsoleControls& w) {
             clearDates(w);
             typeInto(w.sle_1, QStringLiteral("abc"));
         },
         "R0,R1,R4"},
        {"only the end date", "w_cx_cprk",
         [](ConsoleControls& w) {
             // The end day is included, so R2 of the 15th stays, while R3, R4 and R5 are later.
             clearDates(w);
             typeDate(w.em_2, QStringLiteral("2010-01-15"));
         },
         "R0,R1,R2"},
        {"none and blanks add nothing", "w_cx_cprk",
         [](ConsoleControls& w) {
             clearDates(w);
             w.ddlb_name->setText(QStringLiteral("none"));
             typeInto(w.ddlb_1, QStringLiteral("   "));
             typeInto(w.sle_1, QStringLiteral("  "));
             typeInto(w.sle_3, QStringLiteral("none"));
             typeInto(w.sle_5, QStringLiteral(" "));
         },
         "R0,R1,R2,R3,R4,R5"},
        {"spaces in the handler are a value", "w_cx_cprk",
         [](ConsoleControls& w) {
             clearDates(w);
             typeInto(w.ddlb_2, QStringLiteral("  "));
         },
         "R5"},
        {"the handler matches whole unless a wildcard is typed", "w_cx_cprk",
         [](ConsoleControls& w) {
             // The handler of R3, 张三三, begins with the typed name but is not equal to it.
             clearDates(w);
             typeInto(w.ddlb_2, QStringLiteral("张三"));
         },
         "R0,R1,R4"},
        {"a department is contained, its spaces kept", "w_cx_cprk",
         [](ConsoleControls& w) {
             // Trimming the input would also bring in the 一车间 lines that have no leading space.
             clearDates(w);
             typeInto(w.ddlb_name, QStringLiteral(" 一"));
         },
         "R3"},
        {"a warehouse is equal", "w_cx_cprk",
         [](ConsoleControls& w) {
             clearDates(w);
             w.ddlb_1->setText(QStringLiteral("门店"));
         },
         "R2,R4"},
        {"a name with a single quote", "w_cx_cprk",
         [](ConsoleControls& w) {
             clearDates(w);
             typeInto(w.sle_1, QStringLiteral("O'Neil"));
         },
         "R3"},
        {"a typed wildcard in a contained name", "w_cx_cprk",
         [](ConsoleControls& w) {
             // The underscore matches any one character, so abc and xabcx are found along with
             // a_c, and O'Neil (R3) stays out.
             clearDates(w);
             typeInto(w.sle_1, QStringLiteral("a_c"));
             w.cbx_1->setChecked(true);
         },
         "R0,R1,R2,R4,R5"},
        {"serial contained, number and model equal", "w_cx_cprk",
         [](ConsoleControls& w) {
             // Among the stock-in serials 10 is missing from S203 alone, A1 narrows the lines to
             // R0, R1 and R4, and the number leaves R4.
             clearDates(w);
             typeInto(w.sle_2, QStringLiteral("10"));
             typeInto(w.sle_3, QStringLiteral("A1"));
             typeInto(w.sle_5, QStringLiteral("R4"));
         },
         "R4"},
        {"the grouped view sums the dates' lines only", "w_cx_cprk",
         [](ConsoleControls& w) {
             // R1, R2, R3 and R5 fall into four different groups. R4 would add a fifth, 二车间 with
             // abc, if the dates were lost.
             w.rb_2->click();
             january(w);
         },
         ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ConsoleControls window(openWindow(QString::fromLatin1(c.window)));
        c.fill(window);
        window.cb_1->click();
        rt::list::ListStore& store = *window.dw_cx_qd->store();
        // The pointer is tested first, so a console without rb_2 takes the plain branch.
        if (window.rb_2 && window.rb_2->isChecked()) {
            EXPECT_EQ(column(window, "dw_cx_qd", "dycgd"), QStringLiteral(" 一车间,一车间,一车间,二车间"));
            EXPECT_EQ(column(window, "dw_cx_qd", "spmc"), QStringLiteral("O'Neil,a_c,abc,xabcx"));
        } else {
            // Sorted here so that the expected numbers do not depend on the order in which the
            // statement returns rows.
            store.setSort(QStringLiteral("djhm A"));
            store.sort();
            EXPECT_EQ(column(window, "dw_cx_qd", "djhm"), QString::fromLatin1(c.numbers));
        }
        EXPECT_EQ(rt::findWindow(QStringLiteral("w_message")), nullptr);
        // Left open, this window would be handed to the next case of the same name with its fields
        // still filled.
        rt::close(&window.console);
    }
}

TEST_F(InventoryCriteria, TwoSearchesInARowKeepOnlyTheSecondsConditions)
{
    ConsoleControls window(openWindow(QStringLiteral("w_cx_cprk")));
    january(window);
    typeInto(window.sle_1, QStringLiteral("abc"));
    window.cb_1->click();
    // cbx_1 is not ticked, so the name has to be equal and R2 with xabcx stays out.
    EXPECT_EQ(column(window, "dw_cx_qd", "djhm"), QStringLiteral("R1"));
    typeInto(window.sle_1, QString());
    window.ddlb_1->setText(QStringLiteral("门店"));
    window.cb_1->click();
    // The dates are still in their fields and drop R4, the other line of this warehouse. A
    // leftover name condition would drop R2 as well.
    EXPECT_EQ(column(window, "dw_cx_qd", "djhm"), QStringLiteral("R2"));
}

TEST_F(InventoryCriteria, ARefusedSearchIsReportedEmptiesTheListAndTheNextRunsOnTheOwnStatement)
{
    ConsoleControls window(openWindow(QStringLiteral("w_cx_cprk")));
    clearDates(window);
    window.cb_1->click();
    ASSERT_EQ(window.dw_cx_qd->store()->rowCount(), 6);
    ui.dialogs.acknowledgeOkMessages();
    // Read before the drop, which removes the view's entry from sqlite_master; running this text
    // again later restores the view.
    const QString view = text(QStringLiteral("SELECT sql FROM sqlite_master WHERE name = 'v_cx_ywdj'"));
    exec(QStringLiteral("DROP VIEW v_cx_ywdj"));
    window.cb_1->click();
    EXPECT_EQ(window.dw_cx_qd->store()->rowCount(), 0);
    EXPECT_EQ(ui.dialogs.messages().size(), 1u);
    EXPECT_EQ(rt::findWindow(QStringLiteral("w_message")), nullptr);
    exec(view);
    typeInto(window.sle_1, QStringLiteral("abc"));
    window.cb_1->click();
    // Three of the six, R0, R1 and R4: the list can be searched again and the new name is applied.
    EXPECT_EQ(window.dw_cx_qd->store()->rowCount(), 3);
}

} // namespace
