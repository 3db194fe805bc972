/*
 * Drives w_lcondition as an operator does and judges it mainly by the document numbers its list
 * shows afterwards. The fixture retrieves the list first; withDialog then opens the dialog over it
 * and runs an action, which fills rows and ends by closing the dialog: cb_1 confirms, cb_2
 * cancels, cb_3 brings back all rows. Where a test must tell a list left alone from one read
 * again, it deletes a sale from the table beforehand, so that the sale stays visible only while
 * nothing is retrieved. Tests that send real keys or clicks first show and activate the dialog's
 * window.
 */
#include "condition_dialog_fixture.h"
#include "tests/runtime/list/views/cell_typing.h"

#include "db/sqlca.h"
#include "list/instance/list_instance.h"
#include "list/store/list_store.h"
#include "ui/message.h"
#include "ui/window_functions.h"

#include <QApplication>
#include <QTest>

#include <QCoreApplication>

namespace common::test {
namespace {

// Reads the drop-down list of the field column as heading=field pairs in list order. Rows of a
// store count from 1.
QString fieldList(w_lcondition& dialog)
{
    QStringList fields;
    const rt::list::ListStore& rows = *dialog.dw_1->getChild(QStringLiteral("s_field"))->store();
    for (int row = 1; row <= rows.rowCount(); ++row)
        fields << rows.item(row, u"field_chinese").toString() + u'=' + rows.item(row, u"field_english").toString();
    return fields.join(u',');
}

// A click on the "X" of `row`, where it shows.
void clickCross(rt::list::ListControl& grid, int row)
{
    // The place of the cross is given in the grid's coordinates, and several widgets may bear the
    // name rowclear. Each is therefore mapped into the grid, and the one that holds the centre of
    // the wanted cross is clicked.
    const QRect cross = grid.objectRect(row, u"rowclear");
    ASSERT_FALSE(cross.isEmpty());
    QWidget* under = nullptr;
    for (QWidget* shown : grid.presenterWidget()->findChildren<QWidget*>(QStringLiteral("rowclear"))) {
        if (QRect(shown->mapTo(&grid, QPoint(0, 0)), shown->size()).contains(cross.center()))
            under = shown;
    }
    ASSERT_NE(under, nullptr);
    // The click point is mapped back, because QTest takes it in the coordinates of the widget
    // clicked.
    QTest::mouseClick(under, Qt::LeftButton, {}, under->mapFrom(&grid, cross.center()));
}

// Reads the drop-down list of the value column as shown text=code pairs. One list serves all rows,
// so the result belongs to the row last worked in and changes when the cursor moves to another.
QString valueList(w_lcondition& dialog)
{
    QStringList values;
    const rt::list::ListStore& rows = *dialog.dw_1->getChild(QStringLiteral("s_value"))->store();
    for (int row = 1; row <= rows.rowCount(); ++row)
        values << rows.item(row, u"name").toString() + u'=' + rows.item(row, u"id").toString();
    return values.join(u',');
}

TEST_F(ConditionDialog, OffersTheShownColumnsUnderTheirHeadingsInSixEmptyRows)
{
    withDialog([](w_lcondition& dialog) {
        // The field behind a heading is a type letter and the column name: cspdm is text, nje a
        // number, trq and djhrq are dates. The letter is what later decides how a typed value is
        // read.
        EXPECT_EQ(fieldList(dialog), "单据号码=cdjhm,商品代码=cspdm,金额=nje,日期=trq,仓库=cckdm,方式=cfs,交货日期=djhrq,备注=cbz");
        EXPECT_EQ(dialog.dw_1->store()->rowCount(), 6);
        press(dialog, "cb_2");
    });
}

TEST_F(ConditionDialog, AFieldOffersItsDropDownOrCodeTableValuesAndDefaultsTheRelation)
{
    withDialog([](w_lcondition& dialog) {
        rt::list::ListInstance& grid = *dialog.dw_1->instance();
        // The empty texts are left out by fillRow, so the "and" found in the relation below can
        // only come from choosing the field.
        fillRow(dialog, 1, {}, QStringLiteral("仓库"), {}, {});
        EXPECT_EQ(valueList(dialog), "主仓库=01,门店=02");
        EXPECT_EQ(grid.describe(QStringLiteral("s_value.dddw.allowedit")).toLower(), "no");
        EXPECT_EQ(dialog.dw_1->store()->item(1, u"s_relation").toString(), "and");
        fillRow(dialog, 2, {}, QStringLiteral("方式"), {}, {});
        EXPECT_EQ(valueList(dialog), "现金=01,支票=02");
        fillRow(dialog, 3, QStringLiteral("或者"), QStringLiteral("金额"), {}, {});
        EXPECT_EQ(valueList(dialog), "");
        // A field with no values to offer must let its value be typed, so the cell's allowedit
        // changes with the field chosen: no for 仓库, yes for 金额.
        EXPECT_EQ(grid.describe(QStringLiteral("s_value.dddw.allowedit")).toLower(), "yes");
        EXPECT_EQ(dialog.dw_1->store()->item(3, u"s_relation").toString(), "or") << "a chosen relation stays";
        // Coming into a row's value cell gives it the comparison "=", and offers the row's values.
        rt::list::ListControl& cells = *dialog.dw_1;
        // The column is set before the row, so that the move to row 2 arrives directly in its
        // value cell, which is the event under test.
        ASSERT_EQ(cells.setColumn(QStringLiteral("s_value")), 1);
        ASSERT_EQ(cells.setRow(2), 1);
        EXPECT_EQ(cells.store()->item(2, u"s_compare").toString(), "=");
        EXPECT_EQ(valueList(dialog), "现金=01,支票=02");
        // Row 1 has its field but its value cell was never entered, so no comparison was put in.
        EXPECT_TRUE(cells.store()->item(1, u"s_compare").isNull());
        press(dialog, "cb_2");
    });
}

TEST_F(ConditionDialog, ConfirmRetrievesWithinTheListsOwnConditionAndKeepsItsSelect)
{
    // Kept to show that the condition goes into the one retrieval only. If it stayed in the list's
    // select, the next confirm would narrow a result already narrowed.
    const QString own = list->instance()->sqlSelect();
    withDialog([](w_lcondition& dialog) {
        // The three rows read as: code contains A1 and amount over 100, or date from 2014-4-1 on.
        // XS1 is the only sale over 100 and is dated in March, so it comes in by the first two
        // rows; XS3 comes in by the date.
        fillRow(dialog, 1, {}, QStringLiteral("商品代码"), QStringLiteral("包含"), QStringLiteral("A1"));
        fillRow(dialog, 2, QStringLiteral("并且"), QStringLiteral("金额"), QStringLiteral(">"), QStringLiteral("100"));
        fillRow(dialog, 3, QStringLiteral("或者"), QStringLiteral("日期"), QStringLiteral(">="), QStringLiteral("2014-4-1"));
        press(dialog, "cb_1");
    });
    // XS4 is dated after April but is no sale: the "or" stays inside the list's own condition.
    EXPECT_EQ(numbers(), "XS1,XS3");
    EXPECT_EQ(list->instance()->sqlSelect(), own);
    EXPECT_EQ(list->instance()->transaction(), &rt::sqlca());
    // Neither a message window nor a message box may appear when the retrieval succeeds.
    EXPECT_EQ(rt::findWindow(QStringLiteral("w_message")), nullptr);
    EXPECT_TRUE(ui.dialogs.messages().empty());
}

TEST_F(ConditionDialog, TypedValuesAreMatchedAsTyped)
{
    struct Case {
        const char* field;
        const char* compare;
        const char* value;
        const char* rows;
    };
    // 包含 puts a % on both sides of the value, so 5% is searched as %5%%, while = compares the text
    // as it stands. The quote in O'Neil must reach the database as part of the value. 门店 is the
    // shown text of the warehouse whose code is 02.
    const Case cases[] = {
        {"商品代码", "=", "O'Neil", "XS5"},
        {"商品代码", "包含", "5%", "XS6,XS7"},     // a typed % stands for any text
        {"商品代码", "包含", "A1_", "XS1,XS2"},     // and _ for any one character
        {"商品代码", "包含", "'", "XS5"},
        {"仓库", "=", "门店", "XS2,XS5,XS6,XS7"},
        {"交货日期", "=", "2014-3-5", "XS1,XS2"},
    };
    // The cases run on one list without a reset between them. Each confirm starts again from the
    // list's own select; if it narrowed the rows shown, the second case would find nothing among
    // the single XS5 left by the first.
    for (const Case& c : cases) {
        withDialog([&c](w_lcondition& dialog) {
            fillRow(dialog, 1, {}, QString::fromUtf8(c.field), QString::fromUtf8(c.compare), QString::fromUtf8(c.value));
            press(dialog, "cb_1");
        });
        EXPECT_EQ(numbers(), QString::fromUtf8(c.rows)) << c.field << " " << c.compare << " " << c.value;
    }
}

TEST_F(ConditionDialog, ABadDateKeepsTheDialogOpenAndCancelThenLeavesTheList)
{
    exec(QStringLiteral("DELETE FROM xs WHERE djhm = 'XS7'"));   // seen only if the list is read again
    // Set before the dialog opens, since the warning comes while the button press is still running
    // and has to be answered there.
    ui.dialogs.acknowledgeOkMessages();
    withDialog([](w_lcondition& dialog) {
        fillRow(dialog, 1, {}, QStringLiteral("商品代码"), QStringLiteral("="), QStringLiteral("A1x"));
        // The first row is complete and valid; the month 13 in the second must hold back the whole
        // condition, not just its own term.
        fillRow(dialog, 2, QStringLiteral("并且"), QStringLiteral("日期"), QStringLiteral("="), QStringLiteral("2014-13-1"));
        press(dialog, "cb_1");
        // The refusal leaves the dialog open, and cb_2 is what closes it.
        EXPECT_TRUE(dialog.isOpen());
        press(dialog, "cb_2");
    });
    ASSERT_EQ(ui.dialogs.messages().size(), 1u);
    EXPECT_EQ(ui.dialogs.messages()[0].title, "警告");
    EXPECT_EQ(ui.dialogs.messages()[0].text, "日期格式不对！");
    EXPECT_EQ(ui.dialogs.messages()[0].icon, rt::MessageIcon::StopSign);
    // XS7 is gone from the table but still in the list, so neither the refused confirm nor the
    // cancel retrieved.
    EXPECT_EQ(numbers(), "XS1,XS2,XS3,XS5,XS6,XS7");
}

// A date typed into the value cell and 确认 clicked: a date that is none is told, and the
// dialog stays with the cursor in that cell of that row; the date typed again is taken.
TEST_F(ConditionDialog, ATypedBadDateIsToldAndTheCursorStaysInTheCell)
{
    ui.dialogs.acknowledgeOkMessages();
    withDialog([this](w_lcondition& dialog) {
        // Keys and mouse clicks move the focus only in a shown, active window, and the accepting
        // of the typed cell hangs on that focus.
        QWidget* shown = dialog.widget()->window();
        shown->show();
        QApplication::setActiveWindow(shown);
        fillRow(dialog, 1, {}, QStringLiteral("商品代码"), QStringLiteral("="), QStringLiteral("A1x"));
        fillRow(dialog, 2, QStringLiteral("并且"), QStringLiteral("日期"), QStringLiteral("="), {});
        rt::list::ListControl& grid = *dialog.dw_1;
        // Both dates are typed in one opening of the dialog: the first has month 13 and is
        // refused, the second replaces it in the same cell and closes the dialog.
        for (const char* typed : {"2014-13-1", "2014-3-1"}) {
            rt::list::test::typeIntoCell(grid, 2, u"s_value", QString::fromLatin1(typed));
            QTest::mouseClick(dialog.control<QWidget>(QStringLiteral("cb_1")), Qt::LeftButton);
            // The cursor is looked at only while the dialog is open, which is after the first
            // click; the second has closed it.
            if (dialog.isOpen()) {
                EXPECT_EQ(grid.getRow(), 2) << typed;
                EXPECT_EQ(grid.getColumnName(), QStringLiteral("s_value")) << typed;
            }
        }
        EXPECT_FALSE(dialog.isOpen());
        // One message in all: the bad date is told once, not once for leaving the cell and again
        // for confirming, and the good date brings none.
        EXPECT_EQ(ui.dialogs.messageTexts(), QStringList{"日期格式不对！"});
    });
    EXPECT_EQ(numbers(), "XS1");
}

// A pattern typed key by key into the value cell of 包含, taken by a click on 确认 without
// leaving the cell: its own % and _ match as wildcards inside the % put around it.
TEST_F(ConditionDialog, ATypedContainsPatternKeepsItsWildcards)
{
    struct Case {
        const char* typed;
        const char* rows;
    };
    // Typed 5_A becomes %5_A%, which asks for one character between 5 and A; x%A becomes %x%A%,
    // with any text between. 1y holds no wildcard and has to occur as it is. All three are typed
    // by key, so the cell's editor must let % and _ through.
    for (const Case& c : {Case{"5_A", "XS6,XS7"}, Case{"x%A", "XS6,XS7"}, Case{"1y", "XS2"}}) {
        withDialog([&c](w_lcondition& dialog) {
            QWidget* shown = dialog.widget()->window();
            shown->show();
            QApplication::setActiveWindow(shown);
            fillRow(dialog, 1, {}, QStringLiteral("商品代码"), QStringLiteral("包含"), {});
            rt::list::test::typeIntoCell(*dialog.dw_1, 1, u"s_value", QString::fromLatin1(c.typed));
            QTest::mouseClick(dialog.control<QWidget>(QStringLiteral("cb_1")), Qt::LeftButton);
            EXPECT_FALSE(dialog.isOpen()) << c.typed;
        });
        EXPECT_EQ(numbers(), QString::fromLatin1(c.rows)) << c.typed;
    }
}

TEST_F(ConditionDialog, TheCloseBoxAfterABadDateLeavesTheListToo)
{
    // The deleted sale is again the witness: it stays in the list only if closing retrieves
    // nothing.
    exec(QStringLiteral("DELETE FROM xs WHERE djhm = 'XS7'"));
    ui.dialogs.acknowledgeOkMessages();
    withDialog([](w_lcondition& dialog) {
        // 2014-2-30 has a valid form but is no day of the calendar, and is refused like a month
        // 13.
        fillRow(dialog, 1, {}, QStringLiteral("交货日期"), QStringLiteral("="), QStringLiteral("2014-2-30"));
        press(dialog, "cb_1");
        // The refused value is still in its row. Closing must not test it again or be held up by
        // it, so the close returns 1.
        EXPECT_EQ(rt::close(&dialog), 1);
    });
    EXPECT_EQ(ui.dialogs.messageTexts(), QStringList{"日期格式不对！"});
    EXPECT_EQ(numbers(), "XS1,XS2,XS3,XS5,XS6,XS7");
}

TEST_F(ConditionDialog, ConfirmWithoutAConditionAndCancelReadNothing)
{
    // Both dialogs below are judged by one check at the end: if either of them retrieved, XS7
    // would be missing.
    exec(QStringLiteral("DELETE FROM xs WHERE djhm = 'XS7'"));
    withDialog([](w_lcondition& dialog) {
        fillRow(dialog, 2, {}, QStringLiteral("商品代码"), {}, QStringLiteral("A1x"));   // no comparison
        press(dialog, "cb_1");
    });
    // Here the row is complete and would narrow the list to A1x; only the cancel keeps it from
    // being used.
    withDialog([](w_lcondition& dialog) {
        fillRow(dialog, 1, {}, QStringLiteral("商品代码"), QStringLiteral("="), QStringLiteral("A1x"));
        press(dialog, "cb_2");
    });
    EXPECT_EQ(numbers(), "XS1,XS2,XS3,XS5,XS6,XS7");
}

TEST_F(ConditionDialog, AllBringsBackTheWholeResultOfTheListsOwnSelect)
{
    // The list is narrowed to one row first, so that the return of all six is visible afterwards.
    withDialog([](w_lcondition& dialog) {
        fillRow(dialog, 1, {}, QStringLiteral("金额"), QStringLiteral(">"), QStringLiteral("100"));
        press(dialog, "cb_1");
    });
    ASSERT_EQ(numbers(), "XS1");
    withDialog([](w_lcondition& dialog) {
        // The same row is filled in again to show that cb_3 disregards what the grid holds; used
        // as a condition it would leave XS1 alone.
        fillRow(dialog, 1, {}, QStringLiteral("金额"), QStringLiteral(">"), QStringLiteral("100"));
        press(dialog, "cb_3");
    });
    EXPECT_EQ(numbers(), "XS1,XS2,XS3,XS5,XS6,XS7");
}

TEST_F(ConditionDialog, AStatementTheDatabaseRefusesIsReportedAndTheListKeepsItsRows)
{
    // The list was retrieved when the fixture was built, so it has its rows already; from here on
    // its select names a column the table no longer has, and the next retrieval fails.
    exec(QStringLiteral("ALTER TABLE xs RENAME COLUMN fs TO fs_old"));
    ui.dialogs.acknowledgeOkMessages();
    withDialog([](w_lcondition& dialog) {
        fillRow(dialog, 1, {}, QStringLiteral("金额"), QStringLiteral(">"), QStringLiteral("100"));
        press(dialog, "cb_1");
    });
    ASSERT_EQ(ui.dialogs.messages().size(), 1u);
    EXPECT_EQ(ui.dialogs.messages()[0].title, "警告");
    // Only the column name is looked for in the message, since the rest of the wording is the
    // database's own.
    EXPECT_TRUE(ui.dialogs.messages()[0].text.contains("fs")) << ui.dialogs.messages()[0].text.toStdString();
    // A failed retrieval must not cost the operator the rows shown before it.
    EXPECT_EQ(numbers(), "XS1,XS2,XS3,XS5,XS6,XS7");
}

TEST_F(ConditionDialog, TheRowsXEmptiesThatRowAndClearEmptiesThemAll)
{
    withDialog([](w_lcondition& dialog) {
        fillRow(dialog, 1, {}, QStringLiteral("金额"), QStringLiteral(">"), QStringLiteral("100"));
        fillRow(dialog, 2, QStringLiteral("并且"), QStringLiteral("商品代码"), QStringLiteral("="), QStringLiteral("B2"));
        clickCross(*dialog.dw_1, 2);
        // The vector counts from 0 and the grid from 1: rows[0] is grid row 1, and rows[1] is the
        // row whose cross was clicked.
        const std::vector<ConditionRow> rows = dialog.grid().rows();
        EXPECT_EQ(rows[0].field, "nje");
        EXPECT_TRUE(rows[1].relation.isEmpty() && rows[1].field.isEmpty() && rows[1].compare.isEmpty()
                    && rows[1].value.isEmpty());
        dialog.grid().clearRows();
        for (const ConditionRow& row : dialog.grid().rows())
            EXPECT_TRUE(row.field.isEmpty() && row.compare.isEmpty() && row.value.isEmpty());
        // With all rows cleared the confirm has no condition, so the list keeps all its sales.
        press(dialog, "cb_1");
    });
    EXPECT_EQ(numbers(), "XS1,XS2,XS3,XS5,XS6,XS7");
}

// "X" clicked while a value is being typed into its row: the value goes with the rest, and
// the Tab that leaves the cell then stores nothing.
TEST_F(ConditionDialog, TheRowsXTakesTheValueBeingTypedToo)
{
    withDialog([](w_lcondition& dialog) {
        QWidget* shown = dialog.widget()->window();
        shown->show();
        QApplication::setActiveWindow(shown);
        fillRow(dialog, 1, {}, QStringLiteral("商品代码"), QStringLiteral("="), {});
        rt::list::ListControl& grid = *dialog.dw_1;
        // The text is only in the cell's editor at this point and has not been accepted into the
        // row, so clearing the stored row alone would leave it behind.
        rt::list::test::typeIntoCell(grid, 1, u"s_value", QStringLiteral("abc"));
        clickCross(grid, 1);
        EXPECT_EQ(grid.getText(), QString());
        // Leaving a cell accepts the text of its editor. If abc were still there, the Tab would
        // write it back into the row just emptied.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        const ConditionRow row = dialog.grid().rows()[0];
        EXPECT_TRUE(row.field.isEmpty() && row.compare.isEmpty() && row.value.isEmpty())
            << (row.field + u'|' + row.compare + u'|' + row.value).toStdString();
        press(dialog, "cb_2");
    });
}

// The four cells of a row stand on white, drop-downs that take no typing too: no button face.
TEST_F(ConditionDialog, TheCellsStandOnWhite)
{
    withDialog([](w_lcondition& dialog) {
        QWidget* shown = dialog.widget()->window();
        shown->show();
        // Lets the window lay out and paint itself before its picture is taken.
        QApplication::processEvents();
        rt::list::ListControl& grid = *dialog.dw_1;
        const QImage picture = grid.grab().toImage();
        for (const char16_t* cell : {u"s_relation", u"s_field", u"s_compare", u"s_value"}) {
            // Row 2 is used because the cursor stands in row 1 at opening, where an open editor
            // would be seen instead of the plain cell. The rectangle and the picture share the
            // grid's top left corner, so its coordinates serve for both.
            const QRect place = grid.objectRect(2, cell);
            ASSERT_FALSE(place.isEmpty());
            // Where no text stands in the empty cell, halfway down.
            const QColor seen = picture.pixelColor(place.left() + place.width() / 4, place.center().y());
            EXPECT_EQ(seen.name().toStdString(), "#ffffff") << QString::fromUtf16(cell).toStdString();
        }
        press(dialog, "cb_2");
    });
}

TEST_F(ConditionDialog, OpenedWithoutAListItHasNoRows)
{
    // The list is handed over in powerObjectParm, so the parameter is emptied and the dialog
    // opened directly by name: withDialog would pass the fixture's list.
    rt::message().powerObjectParm.reset();
    // The action is registered before the opening, because the dialog is modal and the call that
    // opens it returns only after it has closed.
    ui.modal.whenOpened(QStringLiteral("w_lcondition"), [](rt::Window& dialog) {
        auto& condition = static_cast<w_lcondition&>(dialog);
        EXPECT_EQ(condition.list(), nullptr);
        EXPECT_EQ(condition.dw_1->store()->rowCount(), 0);
        // Even the button that retrieves everything must close the dialog when there is no list to
        // retrieve.
        press(dialog, "cb_3");
    });
    EXPECT_EQ(rt::open(QStringLiteral("w_lcondition")), 1);
}

} // namespace
} // namespace common::test

namespace common::test {
namespace {

// At opening the cursor stands in the first row's field (its relation is hidden): Tab pressed
// there goes on to that row's comparison, not past the grid to 确认.
TEST_F(ConditionDialog, OpensWithTheCursorInTheFirstRowsFieldAndTabStaysInTheRow)
{
    withDialog([](w_lcondition& dialog) {
        QWidget* shown = dialog.widget()->window();
        shown->show();
        QApplication::setActiveWindow(shown);
        rt::list::ListControl& grid = *dialog.dw_1;
        EXPECT_EQ(grid.getRow(), 1);
        EXPECT_EQ(grid.getColumnName(), QStringLiteral("s_field"));
        // The key goes to whichever widget has the focus, so the test also fails if the dialog
        // opens with the focus outside the grid.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(grid.getRow(), 1);
        EXPECT_EQ(grid.getColumnName(), QStringLiteral("s_compare"));
        // The focus may rest on the grid itself or on an editor inside it; both count as still
        // being in the row.
        EXPECT_TRUE(grid.isAncestorOf(QApplication::focusWidget()) || QApplication::focusWidget() == &grid)
            << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString() : "none");
        press(dialog, "cb_2");
    });
}

} // namespace
} // namespace common::test
