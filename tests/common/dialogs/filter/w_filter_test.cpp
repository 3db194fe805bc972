/*
 * Runs w_filter over a small goods list and checks the rows it leaves visible, the filter text set
 * in the list and the label handed back. withDialog passes the list in, runs the test's action
 * while the dialog is open and returns the label from stringParm; the action must close the dialog
 * by a button or the close box. Within the dialog a chosen column decides which values and
 * comparisons the row offers, so rows are filled from left to right. The list outlives each
 * dialog, and its filter carries over to the next opening in the same test.
 */
#include "common/dialogs/filter/register_filter_windows.h"
#include "common/dialogs/filter/w_filter.h"

#include "list/def/definition_library.h"
#include "list/instance/list_instance.h"
#include "list/store/list_store.h"
#include "list/views/list_control.h"
#include "widgets/command_button.h"
#include "ui/control_builder.h"
#include "ui/message.h"
#include "ui/open_windows.h"
#include "ui/testing/ui_test_scope.h"
#include "ui/window_classes.h"
#include "ui/window_functions.h"

#include <QApplication>
#include <QCoreApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include "list/views/grid_view.h"
#include "tests/runtime/list/views/typing.h"

#include <gtest/gtest.h>

#include <functional>

namespace common::test {
namespace {

// Built at the first call and never deleted, so the definitions last as long as any list made from
// them.
rt::list::DefinitionLibrary& testLists()
{
    static rt::list::DefinitionLibrary* library = [] {
        auto* created = new rt::list::DefinitionLibrary;
        created->addFolder(QStringLiteral(SOURCE_ROOT "/tests/common/dialogs/filter/data"));
        return created;
    }();
    return *library;
}

// A list window of the tests: the goods list dw_1, its rows held in its definition.
class w_filter_goods : public rt::Window {
public:
    w_filter_goods() : Window(rt::WindowKind::Main)
    {
        setSize(2000, 1200);
        rt::ControlBuilder build(*this);
        dw_1 = build.add(new rt::list::ListControl(QStringLiteral("dw_1"), {20, 20, 1900, 1100}), 10);
        // EXPECT and not ASSERT, because ASSERT returns from the function and cannot be used in a
        // constructor.
        EXPECT_EQ(dw_1->setDataObject(testLists(), QStringLiteral("d_filter_goods")), 1) << dw_1->lastError().toStdString();
    }

    rt::list::ListControl* dw_1;
};

// Each test starts with a newly opened goods window, whose five goods P1 to P5 are all visible.
class FilterDialog : public ::testing::Test {
protected:
    FilterDialog()
    {
        // Windows are opened by name, so both classes have to be registered before the first
        // opening.
        registerFilterWindows(rt::windowClasses());
        rt::windowClasses().add<w_filter_goods>(QStringLiteral("w_filter_goods"));
        EXPECT_EQ(rt::open(QStringLiteral("w_filter_goods")), 1);
        list = rt::findWindow<w_filter_goods>(QStringLiteral("w_filter_goods"))->dw_1;
    }
    // Leaves no window open for the next test, which opens its own under the same name.
    ~FilterDialog() override { rt::openWindows().closeAll(rt::OpenWindows::CloseMode::Force); }

    // Opens w_filter over the list and runs `act` while it is open; the text it hands back.
    QString withDialog(const std::function<void(w_filter&)>& act)
    {
        ui.modal.whenOpened(QStringLiteral("w_filter"), [act](rt::Window& dialog) { act(static_cast<w_filter&>(dialog)); });
        // A text the dialog is not expected to hand back. A cancel has to replace it with an empty
        // text; if nothing were written, "untouched" would come back and fail the test.
        rt::message().stringParm = QStringLiteral("untouched");
        // The opening returns only after the dialog has closed, so the label can be read right
        // after it.
        EXPECT_EQ(rt::openWithParm(QStringLiteral("w_filter"), std::any(list)), 1);
        return rt::message().stringParm;
    }
    // Types into a cell of the dialog's grid as the operator does, and lets what follows run.
    static void type(w_filter& dialog, int row, const char* column, const QString& text)
    {
        rt::list::ListControl& grid = *dialog.dw_filter;
        const QString name = QString::fromLatin1(column);
        // Into an open editable drop-down the operator types into its line.
        QComboBox* box = nullptr;
        // The editor of a cell exists only once the cursor is in it, so row and column are set
        // before the widget is looked up.
        if (grid.setRow(row) == 1 && grid.setColumn(name) == 1)
            box = qobject_cast<QComboBox*>(grid.gridView()->indexWidget(grid.gridView()->currentIndex()));
        if (box && box->isEditable()) {
            box->lineEdit()->setText(text);
            EXPECT_EQ(grid.acceptText(), 1) << column << " " << text.toStdString();
        } else {
            // Cells without an editable drop-down take the text straight through the grid.
            EXPECT_EQ(grid.setText(row, name, text), 1) << column << " " << text.toStdString();
        }
        // What follows a change, such as filling the value list for a new column, may run as a
        // later event; without this the next step could see the row half done.
        QCoreApplication::processEvents();
    }
    // The column comes first, as it decides the values and comparisons on offer, and the logic
    // last, as setting it in the last row adds the next row. Without a logic argument that cell is
    // not touched.
    static void fillRow(w_filter& dialog, int row, const char* column, const char* comparison, const QString& value,
                        const char* logic = nullptr)
    {
        type(dialog, row, "filter_colname", QString::fromUtf8(column));
        type(dialog, row, "filter_eq", QString::fromUtf8(comparison));
        type(dialog, row, "filter_coldata", value);
        if (logic)
            type(dialog, row, "filter_logic", QString::fromUtf8(logic));
    }
    static QString item(w_filter& dialog, int row, const char* column)
    {
        return dialog.dw_filter->store()->item(row, QString::fromLatin1(column)).toString();
    }
    // Reads the value list as shown text=value filtered on. The two differ for a coded column, as
    // in 门店=02, and are equal elsewhere.
    static QString values(w_filter& dialog)
    {
        QStringList shown;
        const rt::list::ListStore& rows = *dialog.dw_filter->getChild(QStringLiteral("filter_coldata"))->store();
        for (int row = 1; row <= rows.rowCount(); ++row)
            shown << rows.item(row, u"col_data").toString() + u'=' + rows.item(row, u"col_filterdata").toString();
        return shown.join(u',');
    }
    // The codes of the goods that pass the filter, in list order.
    QString codes() const
    {
        QStringList shown;
        for (int row = 1; row <= list->store()->rowCount(); ++row)
            shown << list->store()->item(row, u"spdm").toString();
        return shown.join(u',');
    }

    rt::testing::UiTestScope ui;
    rt::list::ListControl* list = nullptr;
};

TEST_F(FilterDialog, ListsTheHeadedColumnsByTagOrText)
{
    withDialog([](w_filter& dialog) {
        QStringList labels;
        const rt::list::ListStore& columns = *dialog.dw_filter->getChild(QStringLiteral("filter_colname"))->store();
        for (int row = 1; row <= columns.rowCount(); ++row)
            labels << columns.item(row, u"col_label").toString() + u'=' + columns.item(row, u"col_name").toString();
        // Spells out the headings offered and the columns behind them, in order; a row stores the
        // column name while the operator picks the heading.
        EXPECT_EQ(labels.join(u','), "代码=spdm,商品名称=spmc,金额=je,日期=rq,仓库=ck,单价=dj,隐藏=yc,单位=dw");
        EXPECT_EQ(dialog.dw_filter->store()->rowCount(), 1);
        dialog.triggerEvent(QStringLiteral("cb_cancel"), QStringLiteral("clicked"));
    });
}

TEST_F(FilterDialog, AChosenColumnOffersItsValuesAndItsComparisons)
{
    withDialog([](w_filter& dialog) {
        type(dialog, 1, "filter_colname", QStringLiteral("仓库"));
        EXPECT_EQ(values(dialog), "主仓库=01,门店=02");
        EXPECT_EQ(item(dialog, 1, "filter_collabel"), "仓库");
        // The entries are counted by their slashes: 6 for 仓库 and 9 for 商品名称 below, which adds the
        // comparisons that look for part of a text.
        EXPECT_EQ(dialog.dw_filter->instance()->describe(QStringLiteral("filter_eq.values")).count(u'/'), 6);
        type(dialog, 1, "filter_colname", QStringLiteral("单位"));
        EXPECT_EQ(values(dialog), "台=01,部=02");
        type(dialog, 1, "filter_colname", QStringLiteral("日期"));
        // Each date is offered once: five goods give four dates, as P1 and P2 share 2021-03-15.
        EXPECT_EQ(values(dialog), "2021-03-15=2021-03-15,2021-03-16=2021-03-16,2021-03-17=2021-03-17,2021-03-18=2021-03-18");
        type(dialog, 1, "filter_colname", QStringLiteral("单价"));
        // Prices are offered in their display format, 5.00 and not 5.
        EXPECT_EQ(values(dialog), "5.00=5.00,5.50=5.50,7.00=7.00,8.00=8.00,9.00=9.00");
        type(dialog, 1, "filter_colname", QStringLiteral("商品名称"));
        EXPECT_EQ(dialog.dw_filter->instance()->describe(QStringLiteral("filter_eq.values")).count(u'/'), 9);
        // 门店 was an entry of the warehouse list chosen earlier, with code 02. Under the goods name
        // it is plain text, so a code left over from that list would show here.
        type(dialog, 1, "filter_coldata", QStringLiteral("门店"));
        EXPECT_EQ(item(dialog, 1, "filter_colfilterdata"), "门店") << "a value not in the list is filtered on as typed";
        dialog.triggerEvent(QStringLiteral("cb_cancel"), QStringLiteral("clicked"));
    });
}

// The value cell takes at most 50 bytes, as its column holds: keys beyond them are not taken,
// in Latin letters and in Chinese characters (two bytes each) alike; the row holds the text kept.
TEST_F(FilterDialog, TheValueCellTakesAtMostFiftyBytesTyped)
{
    withDialog([](w_filter& dialog) {
        type(dialog, 1, "filter_colname", QStringLiteral("商品名称"));
        rt::list::ListControl& grid = *dialog.dw_filter;
        struct Case {
            QString typed;
            QString kept;
        };
        // Sixty letters are cut to 50. Thirty Chinese characters make 60 bytes and are cut to 25,
        // which is 50 bytes. The short text comes last and is kept whole, which shows that the
        // limit does not stay used up.
        const Case cases[] = {
            {QString(60, u'a'), QString(50, u'a')},
            {QString(30, QChar(0x95e8)), QString(25, QChar(0x95e8))},
            {QStringLiteral("abc"), QStringLiteral("abc")},
        };
        for (const Case& c : cases) {
            ASSERT_EQ(grid.setRow(1), 1);
            ASSERT_EQ(grid.setColumn(QStringLiteral("filter_coldata")), 1);
            auto* box = qobject_cast<QComboBox*>(grid.gridView()->indexWidget(grid.gridView()->currentIndex()));
            ASSERT_NE(box, nullptr);
            ASSERT_TRUE(box->isEditable());
            // The cell is still full from the turn before and would take no further key, so it is
            // emptied first.
            box->lineEdit()->selectAll();
            QTest::keyClick(box->lineEdit(), Qt::Key_Delete);
            rt::list::test::typeText(box->lineEdit(), c.typed);
            // Checked in the editor before the text is accepted: keys over the limit are refused
            // while typing, not cut off afterwards.
            EXPECT_EQ(box->lineEdit()->text(), c.kept);
            EXPECT_EQ(grid.acceptText(), 1);
            QCoreApplication::processEvents();
            EXPECT_EQ(item(dialog, 1, "filter_coldata"), c.kept);
            EXPECT_EQ(item(dialog, 1, "filter_colfilterdata"), c.kept);
        }
        dialog.triggerEvent(QStringLiteral("cb_cancel"), QStringLiteral("clicked"));
    });
}

TEST_F(FilterDialog, OkFiltersTheListAndHandsBackTheReadableFilter)
{
    const QString label = withDialog([](w_filter& dialog) {
        // The logic 且 goes into what is then the last row, and that is what creates the second row
        // filled below.
        fillRow(dialog, 1, "商品名称", "包含", QStringLiteral("abc"), "且");
        ASSERT_EQ(dialog.dw_filter->store()->rowCount(), 2) << "the logic of the last row adds a row";
        fillRow(dialog, 2, "金额", "大于", QStringLiteral("100"));
        dialog.triggerEvent(QStringLiteral("cb_ok"), QStringLiteral("clicked"));
    });
    EXPECT_EQ(label, "商品名称 包含 abc 且 金额 大于 100");
    // abc alone leaves P1 and P2, and an amount over 100 leaves P1, P3 and P5; only P1 meets both.
    EXPECT_EQ(codes(), "P1");
    EXPECT_EQ(list->store()->filterText(), "(spmc Like '%abc%') And (je    > 100)");
    // The list must be left painting itself again once the dialog is done with it.
    EXPECT_TRUE(list->updatesEnabled());
}

// A value typed key by key into the value cell, and 确定 clicked at once, no event between:
// the button takes the text and what the cell's edit completes in the row (the value filtered
// on) before it builds the filter.
// One row of the dialog and the goods codes the list shows after 确定.
struct MatchCase {
    const char* column;
    const char* comparison;
    const char* value;
    const char* codes;
};

TEST_F(FilterDialog, OkTakesTheValueStillBeingTyped)
{
    const MatchCase cases[] = {{"商品名称", "包含", "abc", "P1,P2"}, {"仓库", "等于", "门店", "P2,P4,P5"}, {"金额", "大于", "150", "P3,P5"}};
    for (const MatchCase& c : cases) {
        SCOPED_TRACE(c.column);
        // As the list windows open the dialog: on the list unfiltered.
        ASSERT_EQ(list->store()->setFilter(QString()), 1);
        // setFilter only takes the text; filter() applies it to the rows.
        list->store()->filter();
        const QString label = withDialog([&c](w_filter& dialog) {
            QWidget* shown = dialog.widget()->window();
            shown->show();
            QApplication::setActiveWindow(shown);
            ASSERT_TRUE(QTest::qWaitForWindowActive(shown));
            type(dialog, 1, "filter_colname", QString::fromUtf8(c.column));
            type(dialog, 1, "filter_eq", QString::fromUtf8(c.comparison));
            rt::list::ListControl& grid = *dialog.dw_filter;
            // The grid gets the focus before the move to the value cell, so that the cell's editor
            // becomes the focus widget and receives the keys.
            grid.setFocus();
            ASSERT_EQ(grid.setColumn(QStringLiteral("filter_coldata")), 1);
            QWidget* editor = QApplication::focusWidget();
            ASSERT_NE(editor, nullptr);
            rt::list::test::typeText(editor, QString::fromUtf8(c.value));
            QTest::mouseClick(dialog.cb_ok, Qt::LeftButton);
        });
        // The label has the value as shown, 门店, although the goods are filtered by its code.
        EXPECT_EQ(label, QString::fromUtf8(c.column) + u' ' + QString::fromUtf8(c.comparison) + u' ' + QString::fromUtf8(c.value));
        EXPECT_EQ(codes(), QString::fromUtf8(c.codes)) << list->store()->filterText().toStdString();
    }
}

// A row whose column is chosen and whose value was never typed leaves the list unfiltered and
// hands back no label, whatever the column's type.
TEST_F(FilterDialog, ARowWithoutAValueLeavesTheListUnfiltered)
{
    // A text and a number column, because a number is tested before the filter is built: a value
    // never typed must not be reported as a wrong number.
    for (const char* column : {"商品名称", "金额"}) {
        SCOPED_TRACE(column);
        ASSERT_EQ(list->store()->setFilter(QString()), 1);
        list->store()->filter();
        const QString label = withDialog([column](w_filter& dialog) {
            type(dialog, 1, "filter_colname", QString::fromUtf8(column));
            QTest::mouseClick(dialog.cb_ok, Qt::LeftButton);
        });
        EXPECT_EQ(label, "");
        EXPECT_EQ(list->store()->filterText(), "");
        EXPECT_EQ(codes(), "P1,P2,P3,P4,P5");
    }
    // No message for either column: a missing value is no error here.
    EXPECT_EQ(ui.dialogs.messageTexts(), QStringList());
}

TEST_F(FilterDialog, ValuesAreMatchedAsTyped)
{
    // 0% finds only the name that really holds those two characters, since the % is escaped.
    // Amounts are compared as numbers, and P1 drops out between 100 and 150. The codes of 仓库 and
    // 单位 stand behind the names typed.
    const MatchCase cases[] = {
        {"商品名称", "包含", "0%", "P3"},
        {"商品名称", "等于", "O'Neil", "P4"},
        {"商品名称", "右匹配", "off", "P3,P5"},
        {"仓库", "等于", "门店", "P2,P4,P5"},
        {"日期", "等于", "2021-03-15", "P1,P2"},
        {"单价", "小于", "5.50", "P1"},
        {"单位", "不等于", "部", "P1,P4"},
        {"金额", "大于", "100", "P1,P3,P5"},
        {"金额", "大于", "150", "P3,P5"},
    };
    for (const MatchCase& c : cases) {
        // Nothing is reset between the cases. The dialog opens with the row of the case before,
        // fillRow overwrites it, and the new filter replaces the old one: P4 appears in the second
        // case although the first had left only P3.
        withDialog([&c](w_filter& dialog) {
            fillRow(dialog, 1, c.column, c.comparison, QString::fromUtf8(c.value));
            dialog.triggerEvent(QStringLiteral("cb_ok"), QStringLiteral("clicked"));
        });
        EXPECT_EQ(codes(), QString::fromUtf8(c.codes)) << c.column << " " << c.comparison << " " << c.value;
    }
}

TEST_F(FilterDialog, ReopeningRestoresTheRowsAndCancelKeepsTheFilter)
{
    withDialog([](w_filter& dialog) {
        // The logic is typed as the operator sees it, 或, and is stored as the joining text found
        // again at the reopening.
        fillRow(dialog, 1, "仓库", "等于", QStringLiteral("门店"), "或");
        fillRow(dialog, 2, "商品名称", "左匹配", QStringLiteral("50%"));
        dialog.triggerEvent(QStringLiteral("cb_ok"), QStringLiteral("clicked"));
    });
    ASSERT_EQ(codes(), "P2,P3,P4,P5");
    const QString filter = list->store()->filterText();
    const QString label = withDialog([](w_filter& dialog) {
        ASSERT_EQ(dialog.dw_filter->store()->rowCount(), 2);
        // The filter text holds only the column ck and the code 02. The reopened row shows 门店
        // again because the code is looked up in the column's value list.
        EXPECT_EQ(item(dialog, 1, "filter_colname"), "ck");
        EXPECT_EQ(item(dialog, 1, "filter_eq"), "等于");
        EXPECT_EQ(item(dialog, 1, "filter_coldata"), "门店");
        EXPECT_EQ(item(dialog, 1, "filter_colfilterdata"), "02");
        EXPECT_EQ(item(dialog, 1, "filter_logic"), "  Or ");
        EXPECT_EQ(item(dialog, 2, "filter_colname"), "spmc");
        EXPECT_EQ(item(dialog, 2, "filter_eq"), "左匹配");
        EXPECT_EQ(item(dialog, 2, "filter_coldata"), "50%");
        EXPECT_EQ(item(dialog, 2, "filter_collabel"), "商品名称");
        // Restoring rows must not cost the list of columns any of its eight entries.
        EXPECT_EQ(dialog.dw_filter->getChild(QStringLiteral("filter_colname"))->store()->rowCount(), 8);
        dialog.triggerEvent(QStringLiteral("cb_cancel"), QStringLiteral("clicked"));
    });
    // The cancel hands back an empty label, not the label of the filter still in force, so a
    // caller cannot take it for "no filter".
    EXPECT_EQ(label, "");
    EXPECT_EQ(list->store()->filterText(), filter);
    EXPECT_EQ(codes(), "P2,P3,P4,P5");
}

TEST_F(FilterDialog, TheCloseBoxActsAsCancel)
{
    // Written with the exact spacing the dialog itself uses, as a filter of another form is not
    // read back into rows.
    ASSERT_EQ(list->store()->setFilter(QStringLiteral("(je    > 100)")), 1);
    list->store()->filter();
    const QString label = withDialog([](w_filter& dialog) {
        // Changes the restored row, so that a close box acting as OK would set a different filter.
        type(dialog, 1, "filter_coldata", QStringLiteral("5"));
        EXPECT_EQ(rt::close(&dialog), 1);
    });
    EXPECT_EQ(label, "");
    EXPECT_EQ(list->store()->filterText(), "(je    > 100)");
    EXPECT_EQ(codes(), "P1,P3,P5");
    EXPECT_TRUE(list->updatesEnabled());
}

TEST_F(FilterDialog, AddRefusesAnIncompleteRowAndDeleteMayEmptyTheGrid)
{
    ui.dialogs.acknowledgeOkMessages();
    withDialog([](w_filter& dialog) {
        type(dialog, 1, "filter_colname", QStringLiteral("金额"));
        // The row has its column but no value and no logic yet, so it is refused and no second row
        // is added.
        dialog.triggerEvent(QStringLiteral("cb_add"), QStringLiteral("clicked"));
        EXPECT_EQ(dialog.dw_filter->store()->rowCount(), 1);
        dialog.triggerEvent(QStringLiteral("cb_del"), QStringLiteral("clicked"));
        EXPECT_EQ(dialog.dw_filter->store()->rowCount(), 0);
        dialog.triggerEvent(QStringLiteral("cb_add"), QStringLiteral("clicked"));
        EXPECT_EQ(dialog.dw_filter->store()->rowCount(), 1) << "an empty grid takes a row without a test";
        // The only row left is empty and takes no part, so OK sets no filter and all five goods
        // stay.
        dialog.triggerEvent(QStringLiteral("cb_ok"), QStringLiteral("clicked"));
    });
    // One message for the two presses of 增加: the first was refused, the second found no row to
    // test.
    ASSERT_EQ(ui.dialogs.messages().size(), 1u);
    EXPECT_EQ(ui.dialogs.messages()[0].title, "系统提示");
    EXPECT_EQ(ui.dialogs.messages()[0].text, "请完全输入当前查询条件的值");
    EXPECT_EQ(codes(), "P1,P2,P3,P4,P5");
}

// The one empty row the dialog opens with is its current row: 删除 can be pressed, and 增加
// pressed at once tests that row first.
TEST_F(FilterDialog, TheRowItOpensWithIsCurrentSoAddTestsItAtOnce)
{
    ui.dialogs.acknowledgeOkMessages();
    withDialog([](w_filter& dialog) {
        EXPECT_EQ(dialog.dw_filter->getRow(), 1);
        EXPECT_TRUE(dialog.cb_del->isEnabled());
        QTest::mouseClick(dialog.cb_add, Qt::LeftButton);
        // Still one row: the test of the current row refused the press, where an unnoticed row
        // would have let a second one in.
        EXPECT_EQ(dialog.dw_filter->store()->rowCount(), 1);
        dialog.triggerEvent(QStringLiteral("cb_cancel"), QStringLiteral("clicked"));
    });
    ASSERT_EQ(ui.dialogs.messages().size(), 1u);
    EXPECT_EQ(ui.dialogs.messages()[0].text, "请完全输入当前查询条件的值");
}

// 增加 clicked on a row without its logic: the refusal is told, and then the cursor is in
// the grid, not on the button, to complete the row.
TEST_F(FilterDialog, AnIncompleteRowIsToldAndThenTheGridHasTheCursor)
{
    ui.dialogs.acknowledgeOkMessages();
    withDialog([](w_filter& dialog) {
        QWidget* shown = dialog.widget()->window();
        shown->show();
        QApplication::setActiveWindow(shown);
        type(dialog, 1, "filter_colname", QStringLiteral("金额"));
        // The button is given the focus first, so that finding it in the grid afterwards proves it
        // was moved there.
        dialog.cb_add->setFocus();
        QTest::mouseClick(dialog.cb_add, Qt::LeftButton);
        const QWidget* focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr);
        // An open cell editor inside the grid counts as well as the grid itself.
        EXPECT_TRUE(focus == dialog.dw_filter || dialog.dw_filter->isAncestorOf(focus)) << focus->objectName().toStdString();
        EXPECT_EQ(dialog.dw_filter->store()->rowCount(), 1);
        dialog.triggerEvent(QStringLiteral("cb_cancel"), QStringLiteral("clicked"));
    });
    EXPECT_EQ(ui.dialogs.messageTexts(), QStringList{QStringLiteral("请完全输入当前查询条件的值")});
}

TEST_F(FilterDialog, ANumberColumnWithATextValueIsRefusedAndTheDialogStays)
{
    ui.dialogs.acknowledgeOkMessages();
    withDialog([](w_filter& dialog) {
        // This text would read as valid filter syntax if it were put in unquoted; the column's
        // number test has to stop it before a filter is built.
        fillRow(dialog, 1, "金额", "大于", QStringLiteral("1) Or (1 = 1"));
        dialog.triggerEvent(QStringLiteral("cb_ok"), QStringLiteral("clicked"));
        // The dialog stays open with the row, so the value can be corrected; the cancel below then
        // leaves the list unfiltered.
        EXPECT_TRUE(dialog.isOpen());
        dialog.triggerEvent(QStringLiteral("cb_cancel"), QStringLiteral("clicked"));
    });
    EXPECT_EQ(ui.dialogs.messageTexts(), QStringList{"请输入查询条件值"});
    EXPECT_EQ(codes(), "P1,P2,P3,P4,P5");
}

// A text typed key by key into the column or the logic cell that none of its entries starts
// is refused in the cell's own words, and the cell keeps its value.
TEST_F(FilterDialog, ATextNoEntryStartsIsToldInTheCellsOwnWords)
{
    ui.dialogs.acknowledgeOkMessages();
    const struct {
        const char* column;
        const char* typed;
        const char* told;
    } cases[] = {{"filter_colname", "zz", "请选择查询条件的列名"}, {"filter_logic", "x", "请选择查询条件逻辑关系"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.column);
        // Messages add up over both cases, so only those after this count belong to the present
        // one.
        const qsizetype before = ui.dialogs.messageTexts().size();
        withDialog([&](w_filter& dialog) {
            rt::list::ListControl& grid = *dialog.dw_filter;
            QWidget* shown = dialog.widget()->window();
            shown->show();
            QApplication::setActiveWindow(shown);
            ASSERT_TRUE(QTest::qWaitForWindowActive(shown));
            grid.setFocus();
            ASSERT_EQ(grid.setRow(1), 1);
            ASSERT_EQ(grid.setColumn(QString::fromLatin1(c.column)), 1);
            QWidget* editor = QApplication::focusWidget();
            ASSERT_NE(editor, nullptr);
            rt::list::test::typeText(editor, QString::fromLatin1(c.typed));
            // Leaving the cell is what tests the typed text against the entries.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCoreApplication::processEvents();
            // The cell was empty before, so keeping its value means it is still null and the
            // refused text was not stored.
            EXPECT_TRUE(grid.store()->item(1, QString::fromLatin1(c.column)).isNull());
            dialog.triggerEvent(QStringLiteral("cb_cancel"), QStringLiteral("clicked"));
        });
        EXPECT_EQ(ui.dialogs.messageTexts().mid(before), QStringList{QString::fromUtf8(c.told)});
    }
}

} // namespace
} // namespace common::test
