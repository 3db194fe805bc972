// The console window as its members open it: the dates and drop-downs of the opening, the
// list's size, the double-click to a document's view, the print of the rows as the list holds
// them, the pickers and the category tree.
#include "console_fixture.h"
#include "list_presses.h"
#include "picture_checks.h"

#include "common/globals/app_globals.h"
#include "common/preview/preview_window.h"
#include "common/preview_selcol/register_preview_selcol_windows.h"
#include "common/preview/register_preview_windows.h"
#include "masterdata/subjects/register_subject_windows.h"

#include "list/instance/list_instance.h"
#include "list/report/list_preview_control.h"
#include "ui/message.h"
#include "ui/unit_geometry.h"
#include "ui/window_widget.h"
#include "widgets/drop_down_list_box.h"
#include "widgets/edit_mask.h"

#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QScrollBar>
#include <QCheckBox>
#include <QDir>
#include <QImage>
#include <QLineEdit>
#include <QTest>
#include <QTreeWidget>

#include <cstdlib>
#include <string_view>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

namespace queries::test {
namespace {

// A document view that only keeps the number it was opened with.
QStringList& viewsOpened()
{
    // One list serves the whole process, so entries pile up over a test and would carry into the
    // next; SetUp empties it.
    static QStringList opened;
    return opened;
}

// Registered in place of the real document views, under their class names. One entry is written
// per opening, so the list tells which view a double-click opened, for which number, and how
// often.
class StandInView : public rt::Window {
public:
    explicit StandInView(QString name) : Window(rt::WindowKind::Popup), m_name(std::move(name)) {}

protected:
    long open() override
    {
        // The number is taken while the window opens, because the message object is shared and
        // later calls may put another value in it. A sales line of XS1 gives the entry "w_xsd_v
        // XS1".
        viewsOpened() << m_name + u' ' + rt::message().stringParm;
        return 0;
    }

private:
    QString m_name;
};

class ConsoleWindow : public ConsoleFixture {
protected:
    void SetUp() override
    {
        ConsoleFixture::SetUp();
        common::registerPreviewWindows(rt::windowClasses());
        common::registerPreviewSelcolWindows(rt::windowClasses());
        for (const char* view : {"w_xsd_v", "w_wxd_v", "w_ckdb_pl"})
            rt::windowClasses().add(QString::fromLatin1(view),
                                    [name = QString::fromLatin1(view)] { return std::make_unique<StandInView>(name); });
        // Tests compare the list whole or by its size, so each has to start from an empty one.
        viewsOpened().clear();
        // This name leads the titles that the print test expects, as in 甲公司[销售查询打印].
        common::globals().ugsmc = QStringLiteral("甲公司");
    }

    // Asks the control by its kind: drop-down first, then date edit, else a plain line edit. The
    // last cast is not tested, so `name` must be one of these three; a button or check box must
    // not be passed. Inside this class the name also hides any other text(), such as one that
    // takes SQL.
    static QString text(rt::Window& w, const char* name)
    {
        QWidget* control = w.control<QWidget>(QString::fromLatin1(name));
        if (auto* list = qobject_cast<rt::widgets::DropDownListBox*>(control))
            return list->text();
        if (auto* dateBox = qobject_cast<rt::widgets::EditMask*>(control))
            return dateBox->text();
        return qobject_cast<QLineEdit*>(control)->text();
    }
    // The entries in the list's own order, the empty one included, so that tests can check sorting
    // and where the empty entry stands. The text shown in the box is not among them unless it is
    // an entry too.
    static QStringList entries(rt::Window& w, const char* name)
    {
        auto* list = w.control<rt::widgets::DropDownListBox>(QString::fromLatin1(name));
        QStringList items;
        // Entries are numbered from 1 up to and including totalItems().
        for (int i = 1; i <= list->totalItems(); ++i)
            items << list->itemText(i);
        return items;
    }
    // A double press of the operator on `object` of `row` (0 for a heading).
    // The view it opened is closed again, so that the next opens anew.
    static void doubleClick(rt::list::ListControl& list, int row, const char* object)
    {
        const QRect place = list.objectRect(row, QString::fromLatin1(object));
        // An object that is not laid out has no place to press. The assertion leaves this helper
        // but not the calling test, which goes on to its own checks.
        ASSERT_FALSE(place.isEmpty()) << object;
        // The press goes to the innermost widget under the point, as a real one would, not to the
        // list itself. The point is in the list's coordinates and has to be mapped into that
        // widget's before each press.
        QWidget* target = list.childAt(place.center());
        ASSERT_NE(target, nullptr);
        QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(&list, place.center()));
        // Looked up again because the first click may change what lies under the point, for
        // example by making another row current.
        target = list.childAt(place.center());
        QTest::mouseDClick(target, Qt::LeftButton, {}, target->mapFrom(&list, place.center()));
        QApplication::processEvents();   // the double-click is told once it is delivered
        for (const char* view : {"w_xsd_v", "w_wxd_v", "w_ckdb_pl"})
            if (rt::Window* opened = rt::findWindow(QString::fromLatin1(view)))
                rt::close(opened);
    }
    // Prints and hands the preview's record and the djhm (or xjdjhm) of its rows to `seen`.
    void print(rt::Window& w, const std::function<void(const common::PreviewWindow&, const QString&)>& seen,
               const char* preview = "w_preview_selcol", const char* column = "djhm")
    {
        // Stays false if the click on cb_3 opens no such preview. Without this check the
        // expectations inside `seen` would be skipped and the test would still pass.
        bool previewed = false;
        // The handler has to be set before cb_3 is clicked: it reads the preview and closes it
        // while that click is still being handled. It holds references to locals of this call,
        // which is enough because the flag is read right after the click.
        ui.modal.whenOpened(QString::fromLatin1(preview), [&](rt::Window& shown) {
            previewed = true;
            // The cast is unchecked, so `preview` must name a window class derived from
            // common::PreviewWindow.
            const auto& window = static_cast<const common::PreviewWindow&>(shown);
            const rt::list::ListStore& printed = *window.dw_pre->store();
            QStringList numbers;
            // Rows count from 1. The numbers are joined in the order of the preview and not
            // sorted, unlike those of found(), so a caller can check that a sort made in the list
            // reaches the print.
            for (int row = 1; row <= printed.rowCount(); ++row)
                numbers << printed.item(row, QString::fromLatin1(column)).toString();
            seen(window, numbers.join(u','));
            rt::close(&shown);
        });
        click(w, "cb_3");
        EXPECT_TRUE(previewed);
    }
    // The title is read back from the preview's own list instance, so it is the text as set for
    // this print and not the one of the console's grid.
    static QString title(const common::PreviewWindow& preview)
    {
        return preview.dw_pre->instance()->describe(QStringLiteral("t_1.text"));
    }
};

// With the clock at 3 March 2024 the start date is seven days earlier. February has 29 days that
// year, so the count runs back over the 29th to 25 February.
TEST_F(ConsoleWindow, TheSalesQueryOpensOnAWeekWithItsDropDownsAtNone)
{
    rt::Window& w = open(QStringLiteral("w_cx_xs"));
    EXPECT_EQ(text(w, "em_1"), QStringLiteral("2024-02-25"));
    EXPECT_EQ(text(w, "em_2"), QStringLiteral("2024-03-03"));
    // Opening does not search: the list stays empty until cb_1 is pressed.
    EXPECT_EQ(rows(w, "dw_cx_qd").rowCount(), 0);
    EXPECT_FALSE(w.control<QCheckBox>(QStringLiteral("cbx_1"))->isChecked());
    // "none" is a text shown in the box and not an entry of the list, as the entries checked below
    // show. The handler's box, ddlb_2, opens empty instead.
    for (const char* none : {"ddlb_name", "ddlb_1", "ddlb_3"})
        EXPECT_EQ(text(w, none), QStringLiteral("none")) << none;
    EXPECT_EQ(text(w, "ddlb_2"), QString());
    // The names follow their pinyin and not their code points: 一 has a lower code point than 甲 and
    // 零, yet 一号店 comes after both. O'Neil brings an apostrophe into the list, which the picker
    // test later searches by.
    EXPECT_EQ(entries(w, "ddlb_name"),
              QStringList({QString(), QStringLiteral("O'Neil"), QStringLiteral("甲厂"), QStringLiteral("零售"),
                           QStringLiteral("一号店"), QStringLiteral("一号店东")}));
    EXPECT_EQ(entries(w, "ddlb_3").first(), QString());
    // The empty entry and three categories.
    EXPECT_EQ(entries(w, "ddlb_3").size(), 4);

    // Sizes are in the window's own units, not pixels. At this size the grid is 70 units narrower
    // than the window (3735 to 3665) and 826 units lower (2260 to 1434).
    w.setSize(3735, 2260);
    // The new size has to be laid out before the grid is measured, or the old geometry would be
    // read.
    rt::testing::processEvents();
    const rt::UnitRect grid = rt::layout::geometry(&list(w, "dw_cx_qd"));
    EXPECT_EQ(grid.width, 3665);
    EXPECT_EQ(grid.height, 1434);
}

// The plain lists matter as much as the bold ones: they fail if the bold font spreads from the
// drop-downs to the whole window.
TEST_F(ConsoleWindow, TheGoodsConsolesDrawTheirPartnerAndWarehouseDropDownsBold)
{
    // The exchange and repair consoles take the sales console's fonts where they give none of
    // their own: the partner, warehouse and category drop-downs bold, the handler's plain.
    struct Fonts {
        const char* console;
        std::vector<const char*> bold;
        std::vector<const char*> plain;
    };
    for (const Fonts& f : {Fonts{"w_cx_xs", {"ddlb_name", "ddlb_1", "ddlb_3"}, {"ddlb_2", "sle_1", "cbx_1"}},
                           Fonts{"w_cx_xshj", {"ddlb_name", "ddlb_1"}, {"ddlb_2", "sle_1", "cbx_1"}},
                           Fonts{"w_cx_wxd", {"ddlb_name", "ddlb_1"}, {"ddlb_2", "sle_4", "cbx_1"}}}) {
        SCOPED_TRACE(f.console);
        rt::Window& w = open(QString::fromLatin1(f.console));
        for (const char* name : f.bold)
            EXPECT_TRUE(w.control<QWidget>(QString::fromLatin1(name))->font().bold()) << name;
        for (const char* name : f.plain)
            EXPECT_FALSE(w.control<QWidget>(QString::fromLatin1(name))->font().bold()) << name;
        rt::close(&w);
    }
}

// The opening dates are worked out from the clock, which the cases move over a leap day and a turn
// of the year.
TEST_F(ConsoleWindow, EachConsoleOpensOnItsOwnDates)
{
    struct Opening {
        const char* console;
        QDate today;
        const char* start;
        const char* end;
    };
    // The exchange console goes back 360 days, not a year: from 3 March 2024 over a leap day to 9
    // March 2023, and from 1 March 2025 to 6 March 2024. The week before 3 January 2014 starts in
    // the old year, on 27 December 2013. The stock count opens with both dates blank, shown as
    // 0000-00-00.
    for (const Opening& o : {Opening{"w_cx_xshj", QDate(2024, 3, 3), "2023-03-09", "2024-03-03"},
                             Opening{"w_cx_xshj", QDate(2025, 3, 1), "2024-03-06", "2025-03-01"},
                             Opening{"w_cx_wxd", QDate(2024, 3, 3), "2024-02-25", "2024-03-03"},
                             Opening{"w_cx_ckdb", QDate(2024, 3, 3), "2024-02-25", "2024-03-03"},
                             Opening{"w_cx_xjwl", QDate(2014, 1, 3), "2013-12-27", "2014-01-03"},
                             Opening{"w_cx_cktz", QDate(2024, 3, 3), "0000-00-00", "0000-00-00"}}) {
        SCOPED_TRACE(o.console);
        // The clock is moved before the console opens, because the dates are set during the
        // opening.
        consoleClock().set(QDateTime(o.today, QTime(9, 0)));
        rt::Window& w = open(QString::fromLatin1(o.console));
        EXPECT_EQ(text(w, "em_1"), QString::fromLatin1(o.start));
        EXPECT_EQ(text(w, "em_2"), QString::fromLatin1(o.end));
        // Closed in every turn, since w_cx_xshj comes twice and has to take its dates afresh from
        // the moved clock.
        rt::close(&w);
    }
}

// The same two warehouses appear in two orders: sorted by pinyin behind the empty entry in the
// transfer query, and as read in the stock count.
TEST_F(ConsoleWindow, DropDownsHoldEveryNameWithTheEmptyEntryFirst)
{
    rt::Window& transfer = open(QStringLiteral("w_cx_ckdb"));
    EXPECT_EQ(entries(transfer, "ddlb_1"), QStringList({QString(), QStringLiteral("分仓"), QStringLiteral("主仓库")}));
    EXPECT_EQ(text(transfer, "ddlb_1"), QStringLiteral("none"));
    // The category tree belongs to the window from the start but stays hidden until its button,
    // cb_9, is pressed.
    EXPECT_FALSE(transfer.control<QWidget>(QStringLiteral("tv_1"))->isVisible());
    rt::close(&transfer);
    rt::Window& flow = open(QStringLiteral("w_cx_xjwl"));
    // The subject categories are the flag-50 names, a name held twice twice.
    EXPECT_EQ(entries(flow, "ddlb_3"),
              QStringList({QString(), QStringLiteral("财务收入"), QStringLiteral("日常费用"), QStringLiteral("日常费用")}));
    rt::close(&flow);
    // The stock count keeps its warehouses in the order read, the empty one last.
    rt::Window& count = open(QStringLiteral("w_cx_cktz"));
    EXPECT_EQ(entries(count, "ddlb_2"), QStringList({QStringLiteral("主仓库"), QStringLiteral("分仓"), QString()}));
}

// The list of opened views grows through the whole test, so each step checks both that the
// expected view came and that the presses before it added nothing.
TEST_F(ConsoleWindow, ADoubleClickOpensTheViewOfItsMembersRowsOnly)
{
    rt::Window& sales = open(QStringLiteral("w_cx_xs"));
    // Blank dates lift the limits of the opening week, so the rows found do not depend on the
    // clock.
    fill(sales, {{"em_1", ""}, {"em_2", ""}, {"ddlb_name", "一号店"}});
    click(sales, "cb_1");
    // Sorting by number puts the return TH1 in row 1 and the sales lines of XS1 in rows 2 to 4.
    // The presses below count on these positions.
    rows(sales, "dw_cx_qd").setSort(QStringLiteral("djhm a"));
    rows(sales, "dw_cx_qd").sort();
    ASSERT_EQ(shown(sales, "djhm", "dw_cx_qd"), QStringLiteral("TH1,XS1,XS1,XS1"));
    doubleClick(list(sales, "dw_cx_qd"), 1, "djhm");   // a return line
    // Row 0 is the heading; the object pressed is the heading text of the number column.
    doubleClick(list(sales, "dw_cx_qd"), 0, "djhm_t");
    // Below the last row, with a sales line current: nothing opens.
    ::test::doubleClickBelowRows(list(sales, "dw_cx_qd"));
    // Another column than the number, to show that the row decides which document opens and not
    // the cell that was hit.
    doubleClick(list(sales, "dw_cx_qd"), 2, "spmc");
    // Four presses and one entry: the return line, the heading and the space below the rows opened
    // nothing.
    EXPECT_EQ(viewsOpened(), QStringList{QStringLiteral("w_xsd_v XS1")});

    rt::Window& repair = open(QStringLiteral("w_cx_wxd"));
    fill(repair, {{"em_1", ""}, {"em_2", ""}, {"ddlb_name", "甲厂"}});
    click(repair, "cb_1");
    doubleClick(list(repair, "dw_cx_qd"), 1, "djhm");
    ::test::doubleClickBelowRows(list(repair, "dw_cx_qd"));
    doubleClick(list(repair, "dw_cx_qd"), 2, "djhm");
    // The first entry, left by the sales query, is skipped. WX1 stands twice because rows 1 and 2
    // are two lines of the same repair, and each press opened the view anew.
    EXPECT_EQ(viewsOpened().mid(1), QStringList({QStringLiteral("w_wxd_v WX1"), QStringLiteral("w_wxd_v WX1")}));

    rt::Window& exchange = open(QStringLiteral("w_cx_xshj"));
    fill(exchange, {{"em_1", ""}, {"em_2", ""}});
    click(exchange, "cb_1");
    doubleClick(list(exchange, "dw_cx_qd"), 1, "djhm");
    ::test::doubleClickBelowRows(list(exchange, "dw_cx_qd"));
    // Still one sale and two repairs: the exchange query opens no view, neither on a row nor below
    // the rows.
    EXPECT_EQ(viewsOpened().size(), 3);

    // The transfer query opens the transfer of a row; below the rows nothing.
    rt::Window& transfer = open(QStringLiteral("w_cx_ckdb"));
    fill(transfer, {{"em_1", ""}, {"em_2", ""}});
    click(transfer, "cb_1");
    // With no rows the press below them would prove nothing, and there would be no row 1 to press
    // afterwards.
    ASSERT_GT(rows(transfer, "dw_cx_qd").rowCount(), 0);
    ::test::doubleClickBelowRows(list(transfer, "dw_cx_qd"));
    EXPECT_EQ(viewsOpened().size(), 3);
    doubleClick(list(transfer, "dw_cx_qd"), 1, "djhm");
    ASSERT_EQ(viewsOpened().size(), 4);
    // The expected number is read from the pressed row itself, so the check does not depend on
    // which transfer is listed first.
    EXPECT_EQ(viewsOpened().last(), QStringLiteral("w_ckdb_pl ") + rows(transfer, "dw_cx_qd").item(1, u"djhm").toString());
}

// Covers the print of an empty list, of a re-sorted one and of the income query, whose preview
// window and number column differ from the defaults of print().
TEST_F(ConsoleWindow, PrintShowsTheRowsAsTheListHoldsThemUnderTheTitle)
{
    rt::Window& sales = open(QStringLiteral("w_cx_xs"));
    // Printed before any search: the preview still opens, with its title and print definition but
    // no rows.
    print(sales, [](const common::PreviewWindow& preview, const QString& numbers) {
        EXPECT_EQ(preview.record().s_dataname, QStringLiteral("d_cx_xs_print"));
        EXPECT_EQ(numbers, QString());
        EXPECT_EQ(title(preview), QStringLiteral("甲公司[销售查询打印]"));
    });
    fill(sales, {{"em_1", ""}, {"em_2", ""}});
    click(sales, "cb_1");
    // The sort is made in the list after the search. The print has to follow it, with TH1 last,
    // and not read the rows again in the order of the database.
    rows(sales, "dw_cx_qd").setSort(QStringLiteral("djhm d"));
    rows(sales, "dw_cx_qd").sort();
    print(sales, [](const common::PreviewWindow&, const QString& numbers) {
        EXPECT_EQ(numbers, QStringLiteral("XS3,XS2,XS1,XS1,XS1,TH1"));
    });

    rt::Window& count = open(QStringLiteral("w_cx_cktz"));
    print(count, [](const common::PreviewWindow& preview, const QString& numbers) {
        EXPECT_EQ(numbers, QString());
        EXPECT_EQ(title(preview), QStringLiteral("甲公司[仓库盘点查询打印]"));
    });

    rt::Window& income = open(QStringLiteral("w_cx_sk_qtfy"));
    // No dates are filled in here: QS1 and QS2 lie within the dates the console opens on.
    click(income, "cb_1");
    // The sum is compared as text, so the two decimals count as well: 27.5 would fail.
    EXPECT_EQ(rows(income, "dw_cx_qd").evaluate(QStringLiteral("sum(skje for all)"), 1).toString(), QStringLiteral("27.50"));
    print(income, [](const common::PreviewWindow& preview, const QString& numbers) {
        EXPECT_EQ(numbers, QStringLiteral("QS1,QS2"));
        EXPECT_EQ(title(preview), QStringLiteral("甲公司[其它收入查询打印]"));
        // The headings are read from the preview, as they will print: an income print has to speak
        // of receipts (收款), in the amount and in the account.
        EXPECT_EQ(preview.dw_pre->instance()->describe(QStringLiteral("skje_t.text")), QStringLiteral("收款金额"));
        EXPECT_EQ(preview.dw_pre->instance()->describe(QStringLiteral("zh_t.text")), QStringLiteral("收款帐户"));
        EXPECT_EQ(preview.dw_pre->instance()->describe(QStringLiteral("kmdm_t.text")), QStringLiteral("费用科目"));
    }, "w_preview", "xjdjhm");
}

// A picker hands back a code and the box takes the matching name. The steps share one window and
// build on one another, so the order of the answers matters.
TEST_F(ConsoleWindow, PickersFillTheirBoxesAndCancelChangesNothing)
{
    rt::Window& w = open(QStringLiteral("w_cx_xs"));
    // The answer is set before the button is pressed, since the picker opens and returns within
    // the click.
    answerPicker("w_sel_khxx", "k1");
    click(w, "cb_4");
    EXPECT_EQ(text(w, "ddlb_name"), QStringLiteral("一号店"));
    fill(w, {{"em_1", ""}, {"em_2", ""}});
    click(w, "cb_1");
    // The partner put in by the picker counts in the search as if chosen by hand. It is matched as
    // a whole name, though 一号店东 starts with the same characters.
    EXPECT_EQ(found(w), QStringLiteral("TH1,XS1,XS1,XS1"));
    // A partner created after the opening is no entry of the list.
    exec(QStringLiteral("INSERT INTO yhda (orderno, unit, khxz) VALUES ('k9', '新店', '客户')"));
    // The code k9 is now in the table, but its name is missing from the entries read at the
    // opening, so the box keeps the earlier choice instead of going blank.
    answerPicker("w_sel_khxx", "k9");
    click(w, "cb_4");
    EXPECT_EQ(text(w, "ddlb_name"), QStringLiteral("一号店"));
    answerPicker("w_sel_khxx", "m1");
    click(w, "cb_10");
    EXPECT_EQ(text(w, "sle_5"), QStringLiteral("甲厂"));
    // Cancelled while the box holds a name, so that a box cleared or overwritten would show.
    answerPicker("w_sel_khxx", "-1");
    click(w, "cb_10");
    EXPECT_EQ(text(w, "sle_5"), QStringLiteral("甲厂"));
    // Four openings so far, the cancelled one included: cb_4 asks for customers (kh), cb_10 for
    // suppliers (gys).
    EXPECT_EQ(pickerArguments, QStringList({QStringLiteral("kh"), QStringLiteral("kh"), QStringLiteral("gys"),
                                            QStringLiteral("gys")}));
    answerPicker("w_sel_cpxx_1", "P002");
    click(w, "cb_8");
    // The product code P002 becomes the model XB in the box beside cb_8; the name box, sle_1, must
    // stay empty.
    EXPECT_EQ(text(w, "sle_3"), QStringLiteral("XB"));
    EXPECT_EQ(text(w, "sle_1"), QString());
    answerPicker("w_sel_cpxx_1", "-1");
    click(w, "cb_5");
    EXPECT_EQ(text(w, "sle_1"), QString());

    rt::Window& receipts = open(QStringLiteral("w_cx_sk"));
    answerPicker("w_sel_khxx", "k2");
    click(receipts, "cb_4");
    // The apostrophe has to survive the search as well: unless it is quoted, it would end the SQL
    // text early and SK1 would not be found.
    EXPECT_EQ(text(receipts, "ddlb_1"), QStringLiteral("O'Neil"));
    click(receipts, "cb_1");
    EXPECT_EQ(found(receipts, "xjdjhm"), QStringLiteral("SK1"));
    // Opened without a kind: the argument is what the caller left in the message.
    EXPECT_EQ(pickerArguments.last(), QStringLiteral("-1"));

    // The payment query picks among the suppliers.
    rt::Window& payments = open(QStringLiteral("w_cx_fk"));
    answerPicker("w_sel_khxx", "m1");
    click(payments, "cb_4");
    EXPECT_EQ(text(payments, "ddlb_1"), QStringLiteral("甲厂"));
    EXPECT_EQ(pickerArguments.last(), QStringLiteral("gys"));
}

// Unlike the sales query, this button looks nothing up: the code goes into the box as the picker
// returned it.
TEST_F(ConsoleWindow, TheStockCountsProductButtonWritesThePickedCodeItself)
{
    struct Pick {
        const char* answer;
        const char* box;
    };
    rt::Window& count = open(QStringLiteral("w_cx_cktz"));
    // A code no product has is written as it came; a cancelled picker changes nothing.
    for (const Pick& pick : {Pick{"P002", "P002"}, Pick{"NOSUCH", "NOSUCH"}, Pick{"-1", "NOSUCH"}}) {
        SCOPED_TRACE(pick.answer);
        answerPicker("w_sel_cpxx_1", pick.answer);
        click(count, "cb_4");
        EXPECT_EQ(text(count, "sle_2"), QString::fromLatin1(pick.box));
    }
}

// Drives the tree by its signals, to check what a choice writes into sle_4 and what the search
// then finds by it.
TEST_F(ConsoleWindow, TheCategoryTreeFindsAMinorCategoryByItsJoinedName)
{
    rt::Window& w = open(QStringLiteral("w_cx_wxd"));
    auto* tree = w.control<QTreeWidget>(QStringLiteral("tv_1"));
    ASSERT_EQ(tree->topLevelItemCount(), 1);
    QTreeWidgetItem* root = tree->topLevelItem(0);
    EXPECT_EQ(root->text(0), QStringLiteral("双击选择"));
    ASSERT_EQ(root->childCount(), 3);
    QTreeWidgetItem* phones = root->child(0);
    // Opened, closed and opened again: if each expansion added the children anew, the count below
    // would be four and not two.
    tree->expandItem(phones);
    tree->collapseItem(phones);
    tree->expandItem(phones);
    ASSERT_EQ(phones->childCount(), 2);
    EXPECT_EQ(phones->child(0)->text(0), QStringLiteral("翻盖"));

    click(w, "cb_9");
    EXPECT_TRUE(tree->isVisible());
    // The signal is emitted directly, which tests the handler alone; the next test makes real
    // presses with the mouse.
    emit tree->itemDoubleClicked(phones->child(0), 0);
    EXPECT_FALSE(tree->isVisible());
    // The major and the minor name are joined without a separator: 手机 and 翻盖 give 手机翻盖.
    EXPECT_EQ(text(w, "sle_4"), QStringLiteral("手机翻盖"));
    fill(w, {{"em_1", ""}, {"em_2", ""}});
    click(w, "cb_1");
    // Found by its serial, to tell which of the repair lines matched the minor category.
    EXPECT_EQ(found(w, "sjch"), QStringLiteral("3560001"));

    click(w, "cb_9");
    emit tree->itemDoubleClicked(phones, 0);
    EXPECT_EQ(text(w, "sle_4"), QStringLiteral("手机"));
    click(w, "cb_1");
    // The major category alone takes in all its minor ones, so more lines are found than the
    // single one above.
    EXPECT_EQ(found(w), QStringLiteral("WX1,WX1,WX2"));

    click(w, "cb_9");
    // The root stands for no category: choosing it empties the box.
    emit tree->itemDoubleClicked(root, 0);
    EXPECT_EQ(text(w, "sle_4"), QString());
    fill(w, {{"sle_4", "手机"}});
    // The first press shows the tree and the second hides it without a choice. The next test shows
    // that showing leaves the box alone, so it is the second press that empties it.
    click(w, "cb_9");
    click(w, "cb_9");
    EXPECT_EQ(text(w, "sle_4"), QString());
}

// Real double-clicks on the shown tree: on a minor category, a major one, the root and the
// tree's empty part below its items. Each hides the tree; the box takes the joined names, the
// major category's name or nothing.
TEST_F(ConsoleWindow, ADoubleClickAnywhereInTheCategoryTreeChoosesAndHidesIt)
{
    rt::Window& w = open(QStringLiteral("w_cx_wxd"));
    auto* tree = w.control<QTreeWidget>(QStringLiteral("tv_1"));
    QTreeWidgetItem* root = tree->topLevelItem(0);
    ASSERT_NE(root, nullptr);
    QTreeWidgetItem* phones = root->child(0);
    // The minor categories have to be there and open before the cases take pointers to them and
    // before their places can be pressed.
    tree->expandItem(phones);
    ASSERT_EQ(phones->childCount(), 2);
    struct Case {
        const char* what;
        QTreeWidgetItem* item;      // null: the empty part of the tree
        QString box;
    };
    // The items are held as pointers over all cases, so the tree must keep them while it is hidden
    // and shown again.
    const Case cases[] = {
        {"a minor category", phones->child(0), QStringLiteral("手机翻盖")},
        {"a major category", phones, QStringLiteral("手机")},
        {"the root", root, QString()},
        {"the empty part", nullptr, QString()},
        {"the empty part again, after a choice", nullptr, QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Filled anew for each case: where an empty box is expected, it must have been emptied by
        // this choice and not by the one before.
        fill(w, {{"sle_4", "配件"}});
        click(w, "cb_9");
        ASSERT_TRUE(tree->isVisible());
        EXPECT_EQ(text(w, "sle_4"), QStringLiteral("配件")) << "showing the tree leaves the box";
        QPoint at;
        if (c.item) {
            // visualItemRect() gives the place in the viewport at the present scroll position, so
            // the item is brought into view first.
            tree->scrollToItem(c.item);
            at = tree->visualItemRect(c.item).center();
        } else {
            // Three pixels above the lower edge. The assertion makes sure that no item reaches
            // down there, or the case would press an item instead of the empty part.
            at = QPoint(tree->viewport()->width() / 2, tree->viewport()->height() - 3);
            ASSERT_EQ(tree->itemAt(at), nullptr);
        }
        // A double-click as the system delivers it: press, release, double-click, release.
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(tree->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseRelease(tree->viewport(), Qt::LeftButton, {}, at);
        EXPECT_FALSE(tree->isVisible());
        EXPECT_EQ(text(w, "sle_4"), c.box);
    }
}

// The price-adjustment query's category button sits over the right end of its field and takes
// a mouse click there; the transfer query's stands beside its field.
TEST_F(ConsoleWindow, ThePriceAdjustmentsCategoryButtonSitsOverItsFieldsRightEnd)
{
    for (const char* console : {"w_cx_jhtj", "w_cx_ckdb"}) {
        SCOPED_TRACE(console);
        // Tells the two layouts apart: the button over the field in the price adjustment, beside
        // it in the transfer query.
        const bool over = std::string_view(console) == "w_cx_jhtj";
        rt::Window& w = open(QString::fromLatin1(console));
        QWidget* field = w.control<QWidget>(QStringLiteral("sle_4"));
        QWidget* button = w.control<QWidget>(QStringLiteral("cb_9"));
        const QRect fieldRect = field->geometry();
        const QRect buttonRect = button->geometry();
        // The two rectangles can be compared because both controls lie in the same parent and
        // geometry() is given in its coordinates.
        EXPECT_EQ(fieldRect.intersects(buttonRect), over);
        if (over)
            EXPECT_NEAR(buttonRect.right(), fieldRect.right(), 1);
        else
            EXPECT_GT(buttonRect.left(), fieldRect.right());
        QWidget* panel = field->parentWidget();
        const QPoint inButton = buttonRect.center();
        // childAt() returns the topmost widget, so this proves that the button is stacked above
        // the field. The simulated click below goes straight to the button and would pass even if
        // the field covered it.
        EXPECT_EQ(panel->childAt(inButton), button);
        auto* tree = w.control<QTreeWidget>(QStringLiteral("tv_1"));
        QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
        EXPECT_TRUE(tree->isVisible());
        rt::close(&w);
    }
}

// Uses the real subject window instead of an answered picker, and follows the picked name into a
// search.
TEST_F(ConsoleWindow, ASubjectPickedForTheMoneyFlowLandsInItsSubjectBox)
{
    masterdata::registerSubjectWindows(rt::windowClasses());
    // The name has to be in the table before the picker opens, for it to be there to choose.
    exec(QStringLiteral("INSERT INTO fykm (kmdm, dm, kmmc) VALUES ('02001', '02', '利息')"));
    rt::Window& w = open(QStringLiteral("w_cx_xjwl"));
    click(w, "cb_7");
    rt::Window* subjects = rt::findWindow(QStringLiteral("w_sel_fykm"));
    // The picker is still open after the click on cb_7 has returned, so it is looked up by its
    // class and pressed like any other window.
    ASSERT_NE(subjects, nullptr);
    ASSERT_GE(rows(*subjects).rowCount(), 1);
    doubleClick(list(*subjects), 1, "kmmc");
    EXPECT_EQ(rt::findWindow(QStringLiteral("w_sel_fykm")), nullptr);
    EXPECT_EQ(text(w, "sle_2"), QStringLiteral("利息"));
    fill(w, {{"em_1", ""}, {"em_2", ""}});
    click(w, "cb_1");
    // The blank dates alone would let in receipts and payments as well; the subject name narrows
    // the result to these two rows.
    EXPECT_EQ(found(w, "xjdjhm"), QStringLiteral("QS1,QS2"));
}

// The price-adjustment query's conditions stand in three rows, in reading order: the dates and
// the product name; the model, the handler and the note; the supplier, the serial and the
// category; each picker right of its input. Tab walks them so.
TEST_F(ConsoleWindow, ThePriceAdjustmentConditionsStandAndTabInReadingOrder)
{
    rt::Window& w = open(QStringLiteral("w_cx_jhtj"));
    QWidget* frame = w.widget()->window();
    frame->show();
    QApplication::setActiveWindow(frame);
    // Tab moves the focus as it does for the operator only in an active window, and activation may
    // take a moment to arrive.
    ASSERT_TRUE(QTest::qWaitForWindowActive(frame));
    // Places are relative to the parent, so the comparisons below hold as long as the conditions
    // share one parent.
    const auto at = [&](const char* name) { return w.control<QWidget>(QString::fromLatin1(name))->geometry(); };
    const std::vector<std::vector<const char*>> rowsShown = {
        {"em_1", "em_2", "sle_1"}, {"sle_3", "ddlb_2", "sle_7"}, {"ddlb_name", "sle_6", "sle_4"}};
    for (std::size_t row = 0; row < rowsShown.size(); ++row)
        for (std::size_t column = 0; column < rowsShown[row].size(); ++column) {
            SCOPED_TRACE(rowsShown[row][column]);
            const QRect input = at(rowsShown[row][column]);
            // Controls of one row may differ by a few pixels in height and place, so tops less
            // than 8 pixels apart count as one row.
            EXPECT_LT(std::abs(input.top() - at(rowsShown[row][0]).top()), 8);
            if (column > 0) {
                EXPECT_GT(input.left(), at(rowsShown[row][column - 1]).right());
            }
            if (row > 0) {
                // Each row starts at or below the lower edge of the first control of the row
                // above.
                EXPECT_GE(input.top(), at(rowsShown[row - 1][0]).bottom());
            }
        }
    for (const auto& [picker, input] : {std::pair{"cb_5", "sle_1"}, {"cb_8", "sle_3"}, {"cb_4", "ddlb_name"}}) {
        SCOPED_TRACE(picker);
        EXPECT_GE(at(picker).left(), at(input).right());
        // The centres are compared and not the tops, since a button need not be as high as its
        // input.
        EXPECT_LT(std::abs(at(picker).center().y() - at(input).center().y()), 8);
    }
    // The pickers are tab stops too, each directly behind the input it fills.
    const QStringList names{"em_1", "em_2", "sle_1", "cb_5", "sle_3", "cb_8", "ddlb_2", "sle_7", "ddlb_name",
                            "cb_4", "sle_6", "sle_4", "cb_9"};
    // The focus may sit in an inner widget, such as the edit part of a drop-down, so a control
    // counts as focused when it contains the focus. "?" stands for a focus outside the listed
    // controls.
    const auto focused = [&] {
        QWidget* focus = QApplication::focusWidget();
        for (const QString& name : names)
            if (QWidget* control = w.control(name); control && focus && (control == focus || control->isAncestorOf(focus)))
                return name;
        return QStringLiteral("?");
    };
    w.control(QStringLiteral("em_1"))->setFocus();
    QStringList walked{focused()};
    // The start is already noted, so 13 names take 12 presses. Each press goes to the widget that
    // has the focus by then.
    for (int step = 1; step < names.size(); ++step) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        walked << focused();
    }
    EXPECT_EQ(walked, names);
}

// Searches by keys and mouse alone, without fill(), so that the date edit has to take its digits
// as typed.
TEST_F(ConsoleWindow, TypedKeysAndAClickSearch)
{
    rt::Window& w = open(QStringLiteral("w_cx_xs"));
    w.widget()->window()->show();
    auto* start = w.control<rt::widgets::EditMask>(QStringLiteral("em_1"));
    start->setFocus();
    // With the old date selected, the first digit replaces it instead of being added to it.
    start->selectAll();
    // Eight digits without separators; the edit shows them as 2024-01-01.
    QTest::keyClicks(start, QStringLiteral("20240101"));
    QTest::keyClick(start, Qt::Key_Tab);
    EXPECT_EQ(text(w, "em_1"), QStringLiteral("2024-01-01"));
    QTest::keyClicks(w.control<QLineEdit>(QStringLiteral("sle_6")), QStringLiteral("0011"));
    QTest::mouseClick(w.control<QWidget>(QStringLiteral("cb_1")), Qt::LeftButton);
    // Of the three lines of XS1 only one matches the typed serial, together with the return TH1.
    EXPECT_EQ(found(w), QStringLiteral("TH1,XS1"));
}

// The widgets of a window that take a paint, by name (or class), while it lives.
class PaintsTaken : public QObject {
public:
    // Watches the widgets that exist at this moment; the window itself and widgets made later are
    // not covered. It must therefore be created after the window has been built and has settled.
    explicit PaintsTaken(QWidget& window)
    {
        for (QWidget* widget : window.findChildren<QWidget*>())
            widget->installEventFilter(this);
    }
    QStringList names;
    // Holds one entry per paint, repeats included, while `names` lists each widget once for the
    // failure message. The pointers may be followed only while the widgets live.
    QList<const QObject*> painted;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            painted << watched;
            QObject* named = watched;
            // Inner widgets often have no name, so the nearest named ancestor stands for them. The
            // names above it follow, each behind a "<", to tell where in the window the paint
            // fell.
            while (named && named->objectName().isEmpty())
                named = named->parent();
            QString name = QString::fromLatin1(watched->metaObject()->className()) + u'@'
                + (named ? named->objectName() : QString());
            for (QObject* up = named ? named->parent() : nullptr; up; up = up->parent())
                if (!up->objectName().isEmpty())
                    name += u'<' + up->objectName();
            if (!names.contains(name))
                names << name;
        }
        // The event is passed on, so the widgets paint as usual while they are watched.
        return false;
    }
};

// The operator searches the cash journal, searches again with nothing changed: nothing of the
// window but the button pressed is painted again, the rows stand; another start date typed
// shows the rows of the new dates and their totals.
TEST_F(ConsoleWindow, ASearchRepeatedPaintsNothingAndAnotherDateShowsItsRows)
{
    rt::Window& w = open(QStringLiteral("w_cx_xjwl"));
    QWidget& window = *w.widget()->window();
    window.show();
    auto* start = w.control<rt::widgets::EditMask>(QStringLiteral("em_1"));
    const auto typeStart = [&](const char* digits) {
        start->setFocus();
        start->selectAll();
        QTest::keyClicks(start, QString::fromLatin1(digits));
    };
    auto* search = w.control<QWidget>(QStringLiteral("cb_1"));
    rt::list::ListControl& rows = list(w, "dw_cx_qd");
    QAbstractScrollArea* grid = rows.findChild<QAbstractScrollArea*>();
    ASSERT_NE(grid, nullptr);
    // Reads the numbers from the model behind the visible grid and not from the store, so that the
    // two can be compared. They are sorted as found() sorts its own.
    const auto shownNumbers = [&] {
        QStringList numbers;
        const QAbstractItemModel& model = *rows.findChild<QAbstractItemView*>()->model();
        const int column = rows.viewLayout()->cellIndex(u"xjdjhm");
        for (int row = 0; row < model.rowCount(); ++row)
            numbers << model.index(row, column).data().toString();
        numbers.sort();
        return numbers.join(u',');
    };

    typeStart("20240201");
    QTest::mouseClick(search, Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_EQ(found(w, "xjdjhm"), QStringLiteral("FK1,QF1,QF2,QS1,QS2,SK1,SK2"));
    EXPECT_EQ(shownNumbers(), found(w, "xjdjhm"));
    // The identity of the first row, not its contents: if it is the same after the next search,
    // the row was kept and not replaced by an equal one.
    const quint64 firstRow = rows.store()->rowId(1);
    // What the first search laid out is painted before the second is looked at.
    for (int turn = 0; turn < 3; ++turn)
        QApplication::processEvents();

    PaintsTaken paints(window);
    QTest::mouseClick(search, Qt::LeftButton);
    QApplication::processEvents();
    // The button pressed and released shows so, over what stands under it.
    const QRect pressed(search->mapToGlobal(QPoint()), search->size());
    // Drops each paint of a widget whose rectangle touches the button: the button itself and the
    // containers it lies in. The grid lies apart from it, so its paints stay in the count.
    paints.painted.removeIf([&](const QObject* painted) {
        // The cast holds because the filter was installed on widgets only.
        const auto* widget = static_cast<const QWidget*>(painted);
        return QRect(widget->mapToGlobal(QPoint()), widget->size()).intersects(pressed);
    });
    EXPECT_EQ(paints.painted.size(), 0) << paints.names.join(u' ').toStdString();
    EXPECT_EQ(rows.store()->rowId(1), firstRow);
    EXPECT_EQ(shownNumbers(), QStringLiteral("FK1,QF1,QF2,QS1,QS2,SK1,SK2"));

    // The current row goes back to the first, as after any search.
    ASSERT_EQ(rows.setRow(3), 1);
    QTest::mouseClick(search, Qt::LeftButton);
    QApplication::processEvents();
    // The store counts rows from 1 and the view from 0, so both lines name the first row.
    EXPECT_EQ(rows.store()->getRow(), 1);
    EXPECT_EQ(rows.findChild<QAbstractItemView*>()->currentIndex().row(), 0);
    EXPECT_EQ(rows.store()->rowId(1), firstRow);

    // A row another copy of the program changed meanwhile shows at the next search.
    exec(QStringLiteral("UPDATE xjdj SET zy = '改过的摘要' WHERE xjdjhm = 'QS2'"));
    QTest::mouseClick(search, Qt::LeftButton);
    QApplication::processEvents();
    const QAbstractItemModel& model = *rows.findChild<QAbstractItemView*>()->model();
    QStringList summaries;
    for (int row = 0; row < model.rowCount(); ++row)
        summaries << model.index(row, rows.viewLayout()->cellIndex(u"zy")).data().toString();
    // The same rows are found, yet one text has changed: a search may keep the rows it shows only
    // after comparing their contents, not just their numbers.
    EXPECT_TRUE(summaries.contains(QStringLiteral("改过的摘要"))) << summaries.join(u',').toStdString();
    EXPECT_EQ(shownNumbers(), QStringLiteral("FK1,QF1,QF2,QS1,QS2,SK1,SK2"));

    typeStart("20240225");
    // The filter is still at work, so what it took from the earlier searches is thrown away first.
    paints.names.clear();
    paints.painted.clear();
    QTest::mouseClick(search, Qt::LeftButton);
    QApplication::processEvents();
    // The later start date drops QF2 and SK2.
    EXPECT_EQ(found(w, "xjdjhm"), QStringLiteral("FK1,QF1,QS1,QS2,SK1"));
    EXPECT_EQ(shownNumbers(), found(w, "xjdjhm"));
    // The counterpart of the check for no paints: it shows that the filter does see the grid when
    // it paints, so the zero above means something.
    EXPECT_TRUE(paints.painted.contains(grid->viewport())) << paints.names.join(u' ').toStdString();
    rt::close(&w);
}

// A date that moves on once it is typed full gives the cursor to the next tab stop; one that
// stays keeps it, so that the operator can correct it before going on. The money flow's dates
// both stay; the small consoles' both move on; the others' start date moves on, the end stays.
TEST_F(ConsoleWindow, TheStartDateMovesOnWhenFullAndTheEndDateStays)
{
    struct Case {
        const char* console;
        const char* afterStart;   // where the cursor stands once the start date is full
        const char* afterEnd;     // and once the end date is
    };
    const Case cases[] = {
        {"w_cx_xs", "em_2", "em_2"},         {"w_cx_xshj", "em_2", "em_2"},     {"w_cx_wxd", "em_2", "em_2"},
        {"w_cx_ckdb", "em_2", "em_2"},       {"w_cx_jhtj", "em_2", "em_2"},     {"w_cx_cktz", "em_2", "sle_2"},
        {"w_cx_sk", "em_2", "ddlb_1"},       {"w_cx_fk_qtfy", "em_2", "sle_1"}, {"w_cx_sk_qtfy", "em_2", "sle_1"},
        {"w_cx_xjwl", "em_1", "em_2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.console);
        rt::Window& w = open(QString::fromLatin1(c.console));
        w.widget()->window()->show();
        QApplication::setActiveWindow(w.widget()->window());
        // Both dates of a console are typed in turn, each after the focus has been put on it, so
        // the second case does not depend on where the first left the cursor.
        for (const auto& [date, after] : {std::pair{"em_1", c.afterStart}, std::pair{"em_2", c.afterEnd}}) {
            auto* box = w.control<rt::widgets::EditMask>(QString::fromLatin1(date));
            box->setFocus();
            box->selectAll();
            // No Tab is sent: if the cursor moves, it is because the eighth digit filled the date.
            QTest::keyClicks(box, QStringLiteral("20240101"));
            EXPECT_EQ(box->text(), QStringLiteral("2024-01-01"));
            QWidget* focus = QApplication::focusWidget();
            QWidget* expected = w.control(QString::fromLatin1(after));
            // The expected control may hold the focus in an inner widget, as the drop-down ddlb_1
            // can, so containing it is enough.
            EXPECT_TRUE(focus && (focus == expected || expected->isAncestorOf(focus)))
                << date << " left the cursor in " << (focus ? focus->objectName().toStdString() : "nothing");
        }
        rt::close(&w);
    }
}

// Every console draws its found rows, its dates and its search button (the repair console also
// its category tree); with CONSOLES_SCREENSHOT_DIR set, the pictures are kept for a look by eye.
TEST_F(ConsoleWindow, EveryConsoleRendersAfterASearch)
{
    // Shows the window, scrolls its list half way to the right, takes the picture and checks it.
    // The caller must have searched first, as an empty list fails.
    const auto picture = [](rt::Window& w, const char* name) {
        w.widget()->window()->show();
        QApplication::processEvents();
        // Scrolled to the quantity and amount, so that the totals show beside the serials.
        if (auto* grid = list(w, "dw_cx_qd").findChild<QAbstractScrollArea*>())
            grid->horizontalScrollBar()->setValue(grid->horizontalScrollBar()->maximum() / 2);
        // Lets the scrolled list settle before the picture is taken.
        QApplication::processEvents();
        const QImage image = w.widget()->window()->grab().toImage();
        // The search found rows, and the list, the dates and the search button are drawn.
        EXPECT_GT(list(w, "dw_cx_qd").store()->rowCount(), 0) << name;
        ::test::expectDrawn(image, *w.widget()->window(), {"dw_cx_qd", "cb_1", "em_1", "em_2"});
        // Empty when the variable is not set, and then nothing is written. A folder that cannot be
        // created is passed over too, so the test does not fail for want of a picture.
        const QString folder = qEnvironmentVariable("CONSOLES_SCREENSHOT_DIR");
        if (!folder.isEmpty() && QDir().mkpath(folder))
            image.save(folder + QStringLiteral("/%1.png").arg(QString::fromLatin1(name)));
    };
    rt::Window& sales = open(QStringLiteral("w_cx_xs"));
    fill(sales, {{"em_1", ""}, {"em_2", ""}});
    click(sales, "cb_1");
    picture(sales, "w_cx_xs");
    rt::close(&sales);
    rt::Window& repair = open(QStringLiteral("w_cx_wxd"));
    fill(repair, {{"em_1", ""}, {"em_2", ""}});
    click(repair, "cb_1");
    // The tree is opened after the search, so that the picture holds the rows and the tree
    // together.
    click(repair, "cb_9");
    auto* tree = repair.control<QTreeWidget>(QStringLiteral("tv_1"));
    tree->expandItem(tree->topLevelItem(0)->child(0));
    picture(repair, "w_cx_wxd");
    ::test::expectDrawn(repair.widget()->window()->grab().toImage(), *repair.widget()->window(), {"tv_1"});
    rt::close(&repair);
    // The remaining consoles need nothing beyond a search over all dates, so they share one loop.
    for (const char* console : {"w_cx_xshj", "w_cx_ckdb", "w_cx_jhtj", "w_cx_cktz", "w_cx_sk", "w_cx_fk", "w_cx_fk_qtfy",
                                "w_cx_sk_qtfy", "w_cx_xjwl"}) {
        rt::Window& w = open(QString::fromLatin1(console));
        fill(w, {{"em_1", ""}, {"em_2", ""}});
        click(w, "cb_1");
        picture(w, console);
        rt::close(&w);
    }
}

// The consoles with a given order of tab stops: Tab walks it from 开始日期 round to
// the list, controls of equal tab value in reading order.
TEST_F(ConsoleWindow, TabWalksTheConsolesInTheirGivenOrder)
{
    const std::vector<std::pair<const char*, QStringList>> walks = {
        {"w_cx_cktz", {"em_1", "em_2", "sle_2", "cb_4", "sle_1", "ddlb_2", "cb_1", "cb_3", "cb_6", "cb_5", "cb_2", "dw_cx_qd"}},
        {"w_cx_fk_qtfy", {"em_1", "em_2", "sle_1", "ddlb_2", "cb_1", "cb_3", "cb_6", "cb_5", "cb_2", "dw_cx_qd"}},
        {"w_cx_sk_qtfy", {"em_1", "em_2", "sle_1", "ddlb_2", "cb_1", "cb_3", "cb_6", "cb_5", "cb_2", "dw_cx_qd"}},
        {"w_cx_xjwl", {"em_1", "em_2", "ddlb_1", "sle_2", "sle_3", "cb_4", "ddlb_2", "cb_7", "ddlb_3", "cb_1", "ddlb_5",
                       "cb_3", "cb_6", "cb_5", "cb_2", "dw_cx_qd"}},
        {"w_cx_fk", {"em_1", "em_2", "ddlb_1", "cb_4", "sle_1", "ddlb_2", "ddlb_3", "cb_1", "cb_3", "cb_6", "cb_5", "cb_2",
                     "dw_cx_qd"}},
    };
    for (const auto& [name, order] : walks) {
        SCOPED_TRACE(name);
        rt::Window& w = open(QString::fromLatin1(name));
        QWidget* frame = w.widget()->window();
        frame->show();
        QApplication::setActiveWindow(frame);
        ASSERT_TRUE(QTest::qWaitForWindowActive(frame));
        // A stop outside the given order is told by its own object name, so a failure shows where
        // the walk went astray; "?" means that nothing had the focus.
        const auto focused = [&] {
            QWidget* focus = QApplication::focusWidget();
            for (const QString& control : order)
                if (QWidget* c = w.control(control); c && focus && (c == focus || c->isAncestorOf(focus)))
                    return control;
            return focus ? focus->objectName() : QStringLiteral("?");
        };
        w.control(QStringLiteral("em_1"))->setFocus();
        QStringList walked{focused()};
        // One press fewer than there are stops: the walk ends on the list, and the step from there
        // back to the first date is not made.
        for (int step = 1; step < order.size(); ++step) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            walked << focused();
        }
        EXPECT_EQ(walked, order);
        rt::close(&w);
    }
}

} // namespace
} // namespace queries::test
