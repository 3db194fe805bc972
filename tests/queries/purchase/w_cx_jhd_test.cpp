#include "console_fixture.h"
#include "list_presses.h"

#include "queries/purchase/register_purchase_queries.h"
#include "console_controls.h"

#include "common/lists/uo_dwsort.h"
#include "common/preview/preview_window.h"

#include "list/instance/list_instance.h"
#include "list/report/list_preview_control.h"
#include "list/store/list_store.h"
#include "ui/message.h"
#include "ui/unit_geometry.h"
#include "ui/window_classes.h"
#include "ui/window_functions.h"
#include "widgets/check_box.h"
#include "widgets/command_button.h"
#include "widgets/drop_down_list_box.h"
#include "widgets/edit_mask.h"
#include "widgets/single_line_edit.h"

#include <functional>

namespace {

// Stands in for the purchase receipt view: remembers the number it was opened with.
class ReceiptViewStandIn : public rt::Window {
public:
    ReceiptViewStandIn() : Window(rt::WindowKind::Popup) {}
    // A function-local static, so the number can still be read once the window that recorded it
    // has closed.
    static QString& opened()
    {
        static QString number;
        return number;
    }

protected:
    long open() override
    {
        opened() = rt::message().stringParm;
        return 0;
    }
};

class PurchaseQuery : public ConsoleFixture {
protected:
    void SetUp() override
    {
        ConsoleFixture::SetUp();
        queries::registerPurchaseQueries(rt::windowClasses(), consoleClock());
        rt::windowClasses().add<ReceiptViewStandIn>(QStringLiteral("w_ysd_v"));
        ReceiptViewStandIn::opened().clear();
        addProduct(QStringLiteral("P1"), QStringLiteral("X"), QStringLiteral("A1"), QStringLiteral("M1"), QStringLiteral("01"));
        addProduct(QStringLiteral("P2"), QStringLiteral("XY"), QStringLiteral("B2"), QStringLiteral("M2"), QStringLiteral("02"));
        // The doubled quote is SQL's escape: the stored name is O'Neil, which makes the searches
        // cope with a quote inside a condition.
        exec(QStringLiteral("INSERT INTO yhda (orderno, unit, khxz) VALUES ('S2', 'O''Neil', '供应商')"));
    }

    // Partner, handler and note are read as UTF-8 because they can hold Chinese text; the numbers,
    // codes and serials passed here are ASCII, for which Latin-1 is enough.
    static void purchase(const char* djhm, QDate rq, int lx, const char* spdm, const char* partner, const char* serial,
                         const char* jsr = "张三", const char* note = "")
    {
        Line line(QString::fromLatin1(djhm), rq, lx, QString::fromLatin1(spdm));
        line.partner = QString::fromUtf8(partner);
        line.serial = QString::fromLatin1(serial);
        line.jsr = QString::fromUtf8(jsr);
        line.note = QString::fromUtf8(note);
        addLine(line);
    }

    ConsoleControls console() { return ConsoleControls(openWindow(QStringLiteral("w_cx_jhd"))); }
};

TEST_F(PurchaseQuery, OpensOnTheLastWeekWithItsListsAndFollowsTheWindowsSize)
{
    ConsoleControls window = console();
    // 2024 is a leap year: five days back from March 5 is February 29, and two more make the week,
    // February 27.
    EXPECT_EQ(window.em_1->text(), QStringLiteral("2024-02-27"));
    EXPECT_EQ(window.em_2->text(), QStringLiteral("2024-03-05"));
    EXPECT_EQ(window.dw_cx_qd->store()->rowCount(), 0);
    // The field shows "none" although its first item is blank. Items count from 1, so the loop
    // below runs up to and including totalItems().
    EXPECT_EQ(window.ddlb_name->text(), QStringLiteral("none"));
    EXPECT_EQ(window.ddlb_2->text(), QString());
    EXPECT_EQ(window.ddlb_name->itemText(1), QString());
    QStringList partners;
    for (int i = 1; i <= window.ddlb_name->totalItems(); ++i)
        partners << window.ddlb_name->itemText(i);
    EXPECT_FALSE(partners.contains(QStringLiteral("默认")));   // the system partner zzsys
    EXPECT_TRUE(partners.contains(QStringLiteral("远方商行"))) << partners.join(u',').toStdString();
    EXPECT_EQ(window.ddlb_3->count(), 3);
    window.setSize(4000, 3000);
    const rt::UnitRect list = rt::layout::geometry(window.dw_cx_qd);
    EXPECT_EQ(list.width, window.width() - 70);
    EXPECT_EQ(list.height, window.height() - 874);
    EXPECT_EQ(list.x, 14);
    EXPECT_EQ(list.y, 712);
}

TEST_F(PurchaseQuery, EachConditionNarrowsThePurchaseLines)
{
    // J3 lies outside the opening week. X1, H1 and R1 are of kinds the search does not list; they
    // are there for the serials, S1 being sold by X1 and S2 given out by H1.
    purchase("J1", QDate(2024, 3, 1), 1, "P1", "M1", "S1", "张三", "急件 到货");
    purchase("J2", QDate(2024, 3, 2), 1, "P2", "S2", "S2", "李四");
    purchase("T1", QDate(2024, 3, 3), 42, "P1", "M1", "S3", "张三");
    purchase("J3", QDate(2024, 1, 1), 1, "P1", "M1", "S4", " ");
    purchase("X1", QDate(2024, 3, 3), 2, "P1", "K1", "S1");     // the sale of S1
    purchase("H1", QDate(2024, 3, 3), 46, "P2", "K1", "S2");    // S2 given out in an exchange
    purchase("R1", QDate(2024, 3, 4), 41, "P2", "K1", "S2");    // and taken back: still sold
    using Fill = std::function<void(ConsoleControls&)>;
    // Empties both dates, so that a case depends on its own condition alone and J3 from January
    // can be found too.
    const auto noDates = [](ConsoleControls& w) {
        typeInto(w.em_1, QString());
        typeInto(w.em_2, QString());
    };
    struct Case {
        const char* name;
        Fill fill;
        const char* numbers;
    };
    // Two cases traced: the end date 2024-03-01 takes in J1 of that very day and J3, but not J2 a
    // day later. With cbx_2 ticked, S1 and S2 drop out, S2 even though R1 took it back, which
    // leaves S3 and S4, that is T1 and J3.
    const std::vector<Case> cases = {
        {"as it opens: the last week's purchases and returns", [](ConsoleControls&) {}, "J1,J2,T1"},
        {"nothing at all", noDates, "J1,J2,J3,T1"},
        {"only the end date", [&](ConsoleControls& w) { noDates(w); typeDate(w.em_2, QStringLiteral("2024-03-01")); }, "J1,J3"},
        {"a supplier named with a quote", [&](ConsoleControls& w) { noDates(w); typeInto(w.ddlb_name, QStringLiteral("O'Neil")); }, "J2"},
        {"X without 模糊查询 is X alone", [&](ConsoleControls& w) { noDates(w); typeInto(w.sle_1, QStringLiteral("X")); }, "J1,J3,T1"},
        {"X contained", [&](ConsoleControls& w) {
             noDates(w);
             typeInto(w.sle_1, QStringLiteral("X"));
             w.cbx_1->setChecked(true);
         }, "J1,J2,J3,T1"},
        {"a maker by name", [&](ConsoleControls& w) { noDates(w); typeInto(w.sle_5, QStringLiteral("O'Neil")); }, "J2"},
        {"a note contained, trimmed", [&](ConsoleControls& w) { noDates(w); typeInto(w.sle_7, QStringLiteral(" 到货 ")); }, "J1"},
        {"a handler of blanks is a value", [&](ConsoleControls& w) { noDates(w); typeInto(w.ddlb_2, QStringLiteral(" ")); }, "J3"},
        {"a category by its beginning", [&](ConsoleControls& w) { noDates(w); typeInto(w.ddlb_3, QStringLiteral("配")); }, "J2"},
        {"none adds nothing", [&](ConsoleControls& w) {
             noDates(w);
             typeInto(w.sle_3, QStringLiteral("none"));
             typeInto(w.sle_5, QStringLiteral("none"));
         }, "J1,J2,J3,T1"},
        {"a serial contained", [&](ConsoleControls& w) { noDates(w); typeInto(w.sle_6, QStringLiteral("3")); }, "T1"},
        {"only unsold serials", [&](ConsoleControls& w) {
             noDates(w);
             w.cbx_2->setChecked(true);
         }, "J3,T1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Opened afresh for each case, so that conditions typed for the case before cannot narrow
        // this one.
        ConsoleControls window = console();
        c.fill(window);
        window.cb_1->click();
        // Sorting by number makes the joined column independent of the order in which the rows
        // were fetched.
        window.dw_cx_qd->store()->setSort(QStringLiteral("djhm A"));
        window.dw_cx_qd->store()->sort();
        EXPECT_EQ(column(window, "dw_cx_qd", "djhm"), QString::fromLatin1(c.numbers));
        EXPECT_EQ(rt::findWindow(QStringLiteral("w_message")), nullptr);
        rt::close(&window.console);
    }
}

TEST_F(PurchaseQuery, ADoubleClickOnAPurchaseShowsItsReceiptAndOnAReturnNothing)
{
    purchase("J1", QDate(2024, 3, 1), 1, "P1", "M1", "S1");
    purchase("T1", QDate(2024, 3, 3), 42, "P1", "M1", "S3");
    ConsoleControls window = console();
    window.widget()->window()->show();
    window.cb_1->click();
    // After this sort J1 is row 1 and T1 is row 2, which the row numbers below rely on.
    window.dw_cx_qd->store()->setSort(QStringLiteral("djhm A"));
    window.dw_cx_qd->store()->sort();
    doubleClickCell(*window.dw_cx_qd, 2, QStringLiteral("djhm"));
    EXPECT_EQ(rt::findWindow(QStringLiteral("w_ysd_v")), nullptr);
    // Below the rows, with the purchase current: ignored.
    ASSERT_EQ(window.dw_cx_qd->setRow(1), 1);
    ::test::doubleClickBelowRows(*window.dw_cx_qd);
    // Covers both double-clicks so far, on the return and below the rows: a number recorded by
    // either would still be held here.
    EXPECT_EQ(ReceiptViewStandIn::opened(), QString());
    doubleClickCell(*window.dw_cx_qd, 1, QStringLiteral("djhm"));
    EXPECT_EQ(ReceiptViewStandIn::opened(), QStringLiteral("J1"));
}

TEST_F(PurchaseQuery, PickersFillTheirFieldsAndPrintTitlesTheCompany)
{
    ConsoleControls window = console();
    answerPicker(QStringLiteral("w_sel_khxx"), QStringLiteral("S2"));
    window.cb_4->click();
    EXPECT_EQ(window.ddlb_name->text(), QStringLiteral("O'Neil"));
    // With -1 as the answer nothing was chosen, so the text typed before the click has to survive
    // it.
    answerPicker(QStringLiteral("w_sel_khxx"), QStringLiteral("-1"));
    typeInto(window.sle_5, QStringLiteral("typed"));
    window.cb_10->click();
    EXPECT_EQ(window.sle_5->text(), QStringLiteral("typed"));
    answerPicker(QStringLiteral("w_sel_khxx"), QStringLiteral("M1"));
    window.cb_10->click();
    EXPECT_EQ(window.sle_5->text(), QStringLiteral("华强"));

    // No search has run in this window, so the last part is 0 rows; the parts before it are the
    // print layout and the title with the company's name.
    EXPECT_EQ(previewed("w_preview_selcol", [&window] { window.cb_3->click(); }),
              QStringLiteral("d_cx_jhd_print|甲公司[进货查询打印]|0"));
}

} // namespace
