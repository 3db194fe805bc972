/*
 * Opens the modal w_sort over a caller's list, moves fields between the available ones (dw_1) and
 * the sort fields (dw_2), and checks the sort the list ends up with. SortDialog loads the
 * definitions, registers the windows and opens the caller. inDialog then runs a test's steps
 * inside the dialog, and they close it with cb_1, which applies the fields to the list, or cb_2,
 * which leaves the list as it was. The moves are made either by calls on fields() or by mouse
 * events placed with objectRect.
 */
#include "common/dialogs/sort/register_sort_windows.h"
#include "common/dialogs/sort/sort_field_lists.h"
#include "common/dialogs/sort/w_sort.h"

#include "list/def/definition_library.h"
#include "list/instance/list_instance.h"
#include "list/store/list_store.h"
#include "list/views/grid_view.h"
#include "list/views/list_control.h"
#include "ui/control_builder.h"
#include "ui/testing/ui_test_scope.h"
#include "ui/window_classes.h"
#include "ui/window_functions.h"
#include "widgets/static_text.h"

#include <QApplication>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

#include <any>
#include <cstdlib>
#include <functional>

namespace {

// The window class is created by name with no arguments, so the caller window finds its
// definitions through this pointer. It has to be set before w_sort_caller is opened, and it points
// into the running fixture.
rt::list::DefinitionLibrary* g_library = nullptr;

// Stands in for a window that owns a list to be sorted. Its list gets d_sort_caller from the
// library during construction, so the list is ready once the window is open.
class w_sort_caller : public rt::Window {
public:
    w_sort_caller() : Window(rt::WindowKind::Popup)
    {
        setSize(1400, 900);
        rt::ControlBuilder build(*this);
        dw_cx_qd = build.add(new rt::list::ListControl(QStringLiteral("dw_cx_qd"), {20, 20, 1300, 800}), 10);
        EXPECT_EQ(dw_cx_qd->setDataObject(*g_library, QStringLiteral("d_sort_caller")), 1);
    }
    rt::list::ListControl* dw_cx_qd;
};

class SortDialog : public ::testing::Test {
protected:
    // The order is fixed: the definitions folder and g_library come first because opening the
    // caller already reads them, and both window classes must be registered before they are opened
    // by name.
    SortDialog()
    {
        library.addFolder(QStringLiteral(SOURCE_ROOT "/tests/common/dialogs/sort/data"));
        g_library = &library;
        common::registerSortWindows(rt::windowClasses());
        rt::windowClasses().add<w_sort_caller>(QStringLiteral("w_sort_caller"));
        EXPECT_EQ(rt::open(QStringLiteral("w_sort_caller")), 1);
        caller = rt::findWindow<w_sort_caller>(QStringLiteral("w_sort_caller"));
        list = caller->dw_cx_qd;
    }

    // Opens w_sort over the list and lets `act` work in it before it has to be closed.
    void inDialog(const std::function<void(common::w_sort&)>& act)
    {
        // The handler is set before the dialog is opened, since the opening call runs it before
        // returning. That is why tests can read the list's sort right after inDialog. A window of
        // another type would make the reference cast throw.
        ui.modal.whenOpened(QStringLiteral("w_sort"), [&](rt::Window& window) {
            act(dynamic_cast<common::w_sort&>(window));
        });
        // The list travels as a std::any holding a ListControl pointer. A std::any gives its value
        // back only for that exact type, so the type of the list member matters here.
        rt::openWithParm(QStringLiteral("w_sort"), std::any(list));
    }
    // The asc column holds the direction with its leading blank, so "je" and " A" join to "je A",
    // the form used in sort criteria.
    static QStringList fields(rt::list::ListControl* fields)
    {
        QStringList shown;
        for (int row = 1; row <= fields->store()->rowCount(); ++row)
            shown << fields->store()->item(row, u"fieldname").toString()
                    + fields->store()->item(row, u"asc").toString();
        return shown;
    }
    static QStringList names(rt::list::ListControl* fields)
    {
        QStringList shown;
        for (int row = 1; row <= fields->store()->rowCount(); ++row)
            shown << fields->store()->item(row, u"fieldname").toString();
        return shown;
    }
    // Reads the caller's rows in their present order, which shows whether a sort was really
    // carried out and not just stored.
    QStringList documents() const
    {
        QStringList shown;
        for (int row = 1; row <= list->store()->rowCount(); ++row)
            shown << list->store()->item(row, u"djhm").toString();
        return shown;
    }
    // setSort takes the criteria and sort puts the rows in that order. The assertions leave this
    // helper only, so a failure here does not stop the calling test.
    void sortCaller(const QString& criteria)
    {
        ASSERT_EQ(list->store()->setSort(criteria), 1);
        ASSERT_EQ(list->store()->sort(), 1);
    }

    // Declared first and so destroyed last: the definitions outlive the other members of the
    // fixture.
    rt::list::DefinitionLibrary library;
    rt::testing::UiTestScope ui;
    w_sort_caller* caller = nullptr;
    rt::list::ListControl* list = nullptr;
};

// Opened without a parameter, the dialog has no list to work on. The answer is queued beforehand
// because the message appears during the open call, and by its return the window is gone again.
TEST_F(SortDialog, WithoutAListItSaysHowItIsUsedAndCloses)
{
    ui.dialogs.answer(1);
    EXPECT_EQ(rt::open(QStringLiteral("w_sort")), 1);
    ASSERT_EQ(ui.dialogs.messages().size(), 1u);
    EXPECT_EQ(ui.dialogs.messages()[0].title, QStringLiteral("使用方法错误!"));
    EXPECT_EQ(ui.dialogs.messages()[0].text, QStringLiteral("请传递数据窗口名称!"));
    EXPECT_EQ(rt::findWindow(QStringLiteral("w_sort")), nullptr);
}

TEST_F(SortDialog, OpensWithTheListsSortInItsOrderAndTheOtherOfferedColumnsInColumnOrder)
{
    // The two columns of the sort fill dw_2 in the order of the criteria, and they are therefore
    // missing from the available fields.
    sortCaller(QStringLiteral("je A, djhm D"));
    inDialog([&](common::w_sort& dialog) {
        EXPECT_EQ(fields(dialog.dw_2), QStringList({"je A", "djhm D"}));
        // Hidden and "noseek" columns are not offered; a visibility expression is.
        EXPECT_EQ(names(dialog.dw_1), QStringList({"rq", "spdm", "dm", "wb1"}));
        // dw_1 is itself sorted by no, and a field moved back has to take its place in column
        // order, as later tests check.
        EXPECT_EQ(dialog.dw_1->store()->sortText(), QStringLiteral("no A"));
        // The rows hold names and show headings.
        EXPECT_EQ(dialog.dw_1->instance()->describe(QStringLiteral("fieldname.values")).section(u'/', 0, 0),
                  QStringLiteral("单据号码\tdjhm"));
        dialog.triggerEvent("cb_1", "clicked");
    });
    // OK without changes keeps the sort as it was.
    EXPECT_EQ(list->store()->sortText(), QStringLiteral("je A,djhm D"));
    // The rows are compared as well as the text, so that a sort text kept over reordered rows
    // would not pass.
    EXPECT_EQ(documents(), QStringList({"XS001", "XS002", "XS004", "XS003"}));
}

// The ticks of the sort fields stand under "升序:" (st_3): their column begins where it does.
TEST_F(SortDialog, TheDirectionTicksStandUnderTheirHeading)
{
    sortCaller(QStringLiteral("je A"));
    inDialog([&](common::w_sort& dialog) {
        QWidget* shown = dialog.widget()->window();
        shown->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(shown));
        const QRect tick = dialog.dw_2->objectRect(1, u"asc");
        ASSERT_FALSE(tick.isEmpty());
        QWidget* area = dialog.st_3->parentWidget();
        // The tick's rectangle is in the list's coordinates and the heading's in those of its
        // parent. Mapping the tick to that parent makes the two comparable; the parent has to be
        // an ancestor of dw_2 for this.
        const QRect tickPlaced(dialog.dw_2->mapTo(area, tick.topLeft()), tick.size());
        const QRect heading = dialog.st_3->geometry();
        EXPECT_EQ(tickPlaced.left(), heading.left());
        EXPECT_TRUE(heading.left() <= tickPlaced.center().x() && tickPlaced.center().x() <= heading.right());
        dialog.triggerEvent("cb_2", "clicked");
    });
}

// "dm" is the tail of "spdm", so a plain text search for "dm D" in the criteria "spdm D" would
// succeed and wrongly take dm as sorted on. Names have to be compared whole.
TEST_F(SortDialog, ANameThatOnlyEndsASortColumnsNameStaysAvailable)
{
    sortCaller(QStringLiteral("spdm D"));
    inDialog([&](common::w_sort& dialog) {
        EXPECT_EQ(fields(dialog.dw_2), QStringList({"spdm D"}));
        EXPECT_TRUE(names(dialog.dw_1).contains(QStringLiteral("dm")));
        dialog.triggerEvent("cb_2", "clicked");
    });
}

// cbdj is not a column the dialog offers, so it appears in neither the sort fields nor the result.
// OK with nothing changed thus turns "cbdj A,rq A" into "rq A".
TEST_F(SortDialog, AHiddenSortColumnIsLeftOutOfTheNewSort)
{
    sortCaller(QStringLiteral("cbdj A,rq A"));
    inDialog([&](common::w_sort& dialog) {
        EXPECT_EQ(fields(dialog.dw_2), QStringList({"rq A"}));
        dialog.triggerEvent("cb_1", "clicked");
    });
    EXPECT_EQ(list->store()->sortText(), QStringLiteral("rq A"));
}

TEST_F(SortDialog, OkWithNoFieldsClearsTheSortAndCancelLeavesTheListAlone)
{
    sortCaller(QStringLiteral("je D"));
    inDialog([&](common::w_sort& dialog) {
        // The double-click sends je back and leaves no sort fields. Cancel must still keep "je D",
        // which shows that moves inside the dialog do not touch the list by themselves.
        dialog.fields().doubleClicked(*dialog.dw_2, 1);
        dialog.triggerEvent("cb_2", "clicked");
    });
    EXPECT_EQ(list->store()->sortText(), QStringLiteral("je D"));
    inDialog([&](common::w_sort& dialog) {
        dialog.fields().doubleClicked(*dialog.dw_2, 1);
        // je returns to third place, between rq and spdm, and is not appended at the end.
        EXPECT_EQ(names(dialog.dw_1), QStringList({"djhm", "rq", "je", "spdm", "dm", "wb1"}));
        dialog.triggerEvent("cb_1", "clicked");
    });
    EXPECT_EQ(list->store()->sortText(), QString());
}

TEST_F(SortDialog, OkKeepsTheCurrentRowColumnAndHorizontalPosition)
{
    QWidget* shown = caller->widget()->window();
    shown->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(shown));
    // The current row must follow its document and not its number: XS004 is row 3 now and row 4
    // once the list is sorted by djhm.
    ASSERT_EQ(list->setRow(3), 1);             // XS004
    ASSERT_EQ(list->setColumn(u"spdm"), 1);
    QScrollBar* sideways = list->gridView()->horizontalScrollBar();
    // Without room to scroll the position would be 0 before and after, and the check below would
    // prove nothing. Half way is used so that a jump to either end shows.
    ASSERT_GT(sideways->maximum(), 0);
    sideways->setValue(sideways->maximum() / 2);
    const int position = sideways->value();
    inDialog([&](common::w_sort& dialog) {
        dialog.fields().doubleClicked(*dialog.dw_1, 1);     // djhm
        dialog.triggerEvent("cb_1", "clicked");
    });
    EXPECT_EQ(list->store()->sortText(), QStringLiteral("djhm A"));
    EXPECT_EQ(list->getRow(), 4);
    EXPECT_EQ(list->store()->item(list->getRow(), u"djhm").toString(), QStringLiteral("XS004"));
    EXPECT_EQ(list->getColumnName(), QStringLiteral("spdm"));
    EXPECT_EQ(sideways->value(), position);
}

// Compares colours with a tolerance of 12 for each of red, green and blue, as drawn pixels may
// differ a little from the palette. 120 and 132 count as near, 120 and 133 do not; alpha is
// ignored.
bool near(const QColor& a, const QColor& b)
{
    return std::abs(a.red() - b.red()) <= 12 && std::abs(a.green() - b.green()) <= 12
        && std::abs(a.blue() - b.blue()) <= 12;
}

// Part of the field lists: moves by double-click and by drag and drop.
class FieldLists : public SortDialog {
protected:
    // With the sort fields djhm, rq, je (K1, K2, K3) and the rest available.
    void withThreeKeys(const std::function<void(common::w_sort&)>& act)
    {
        // Leaves spdm, dm and wb1 as the available fields. The dialog is closed here with Cancel,
        // so act must not close it and the caller's sort stays as set.
        sortCaller(QStringLiteral("djhm A,rq A,je A"));
        inDialog([&](common::w_sort& dialog) {
            act(dialog);
            dialog.triggerEvent("cb_2", "clicked");
        });
    }
};

struct ReorderCase {
    const char* name;
    int dragged;
    int droppedOn;          // 0: below the last row
    // The names expected in dw_2 after the drop, starting from djhm, rq, je.
    QStringList keys;
};

class Reorders : public FieldLists, public ::testing::WithParamInterface<ReorderCase> {};

TEST_P(Reorders, PutTheDraggedKeyBeforeTheOneDroppedOn)
{
    withThreeKeys([&](common::w_sort& dialog) {
        // Rows count from 1. The drop names the list dropped on, then the list the field comes
        // from, then the row under the pointer; the press before it decides which field is
        // carried.
        dialog.fields().pressed(*dialog.dw_2, GetParam().dragged);
        dialog.fields().dropped(*dialog.dw_2, dialog.dw_2, GetParam().droppedOn);
        EXPECT_EQ(names(dialog.dw_2), GetParam().keys);
        EXPECT_FALSE(dialog.fields().isDragging(*dialog.dw_2));
    });
}

// The target row is meant as it stood before the drag. Dropping djhm (1) onto je (3) takes djhm
// out and puts it before je, giving rq, djhm, je; row 0 puts the field at the end. The names
// become part of the test names, so they keep to letters and digits.
INSTANTIATE_TEST_SUITE_P(Drops, Reorders,
                         ::testing::Values(ReorderCase{"FirstOntoLast", 1, 3, {"rq", "djhm", "je"}},
                                           ReorderCase{"LastOntoFirst", 3, 1, {"je", "djhm", "rq"}},
                                           ReorderCase{"MiddleBelowTheRows", 2, 0, {"djhm", "je", "rq"}},
                                           ReorderCase{"OntoItself", 2, 2, {"djhm", "rq", "je"}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FieldLists, DoubleClicksAppendInTheirOrderAndFieldsComeBackInColumnOrder)
{
    inDialog([&](common::w_sort& dialog) {
        dialog.fields().doubleClicked(*dialog.dw_1, 3);     // je
        dialog.fields().doubleClicked(*dialog.dw_1, 1);     // djhm
        EXPECT_EQ(names(dialog.dw_2), QStringList({"je", "djhm"}));
        // Sends djhm back first, which leaves je as row 1 of the sort fields for the press that
        // follows.
        dialog.fields().doubleClicked(*dialog.dw_2, 2);
        dialog.fields().pressed(*dialog.dw_2, 1);
        // Row 4 of the available fields is dm at this point, yet je ends up third: the row dropped
        // on counts for nothing in this list, column order decides.
        dialog.fields().dropped(*dialog.dw_1, dialog.dw_2, 4);
        EXPECT_EQ(names(dialog.dw_1), QStringList({"djhm", "rq", "je", "spdm", "dm", "wb1"}));
        EXPECT_TRUE(names(dialog.dw_2).isEmpty());
        dialog.triggerEvent("cb_2", "clicked");
    });
}

TEST_F(FieldLists, AFieldKeepsItsDirectionThroughTheMoves)
{
    withThreeKeys([&](common::w_sort& dialog) {
        // The direction is written with its leading blank, the way the column holds it.
        EXPECT_EQ(dialog.dw_2->store()->setItem(2, u"asc", rt::Value(QStringLiteral(" D"))), 1);
        dialog.fields().doubleClicked(*dialog.dw_2, 2);
        // Back among the available fields rq stands first (column 2), spdm second.
        dialog.fields().pressed(*dialog.dw_1, 2);
        // spdm goes before djhm, as it is dropped on row 1. It has had no direction set, so it
        // arrives ascending.
        dialog.fields().dropped(*dialog.dw_2, dialog.dw_1, 1);
        // rq, now row 1 of the available fields, is appended last and still carries the D it was
        // given before it left.
        dialog.fields().doubleClicked(*dialog.dw_1, 1);
        EXPECT_EQ(fields(dialog.dw_2), QStringList({"spdm A", "djhm A", "je A", "rq D"}));
    });
}

TEST_F(FieldLists, TheAvailableFieldsAreNeverReordered)
{
    inDialog([&](common::w_sort& dialog) {
        const QStringList before = names(dialog.dw_1);
        // Row 4 is spdm. The drag does start, so it is the drop on the same list that changes
        // nothing, and it still has to end the drag.
        dialog.fields().pressed(*dialog.dw_1, 4);
        EXPECT_TRUE(dialog.fields().isDragging(*dialog.dw_1));
        dialog.fields().dropped(*dialog.dw_1, dialog.dw_1, 1);
        EXPECT_EQ(names(dialog.dw_1), before);
        EXPECT_FALSE(dialog.fields().isDragging(*dialog.dw_1));
        dialog.triggerEvent("cb_2", "clicked");
    });
}

TEST_F(FieldLists, TheOperatorDoubleClicksAFieldOver)
{
    inDialog([&](common::w_sort& dialog) {
        QWidget* rows = dialog.dw_1->gridView()->viewport();
        const QRect je = dialog.dw_1->objectRect(3, u"fieldname");
        ASSERT_FALSE(je.isEmpty());
        // The event goes to the viewport, the widget that takes the mouse in a scrolling view, so
        // the cell's centre is mapped from the list's coordinates to the viewport's.
        QTest::mouseDClick(rows, Qt::LeftButton, {}, rows->mapFrom(dialog.dw_1, je.center()));
        QApplication::processEvents();   // the double-click is told once it is delivered
        EXPECT_EQ(names(dialog.dw_2), QStringList({"je"}));
        EXPECT_EQ(names(dialog.dw_1), QStringList({"djhm", "rq", "spdm", "dm", "wb1"}));
        dialog.triggerEvent("cb_2", "clicked");
    });
}

TEST_F(FieldLists, PressesOnTheDirectionNeitherMoveNorCarryTheField)
{
    withThreeKeys([&](common::w_sort& dialog) {
        QWidget* rows = dialog.dw_2->gridView()->viewport();
        // The direction cell lies in the same row as the field name, so this shows that the column
        // pressed matters and not just the row. Neither the press nor the double-click may select
        // or move rq.
        const QRect asc = dialog.dw_2->objectRect(2, u"asc");
        ASSERT_FALSE(asc.isEmpty());
        const QPoint at = rows->mapFrom(dialog.dw_2, asc.center());
        QTest::mousePress(rows, Qt::LeftButton, {}, at);
        EXPECT_FALSE(dialog.fields().isDragging(*dialog.dw_2));
        EXPECT_FALSE(dialog.dw_2->store()->isSelected(2));
        QTest::mouseRelease(rows, Qt::LeftButton, {}, at);
        QTest::mouseDClick(rows, Qt::LeftButton, {}, at);
        QApplication::processEvents();   // the double-click is told once it is delivered
        EXPECT_EQ(names(dialog.dw_2), QStringList({"djhm", "rq", "je"}));
    });
}

// The field pressed on is highlighted, in the store and on screen, until the button is let go:
// over its own list, over the other list (the field moves) or outside both.
TEST_F(FieldLists, TheFieldPressedOnIsHighlightedUntilTheButtonIsLetGo)
{
    enum class LetGo { OverItsOwnList, OverTheOtherList, OutsideTheLists };
    const struct {
        const char* name;
        bool fromSortFields;
        LetGo where;
        // The names expected in dw_2 after the release.
        QStringList keys;
    } cases[] = {{"available, over its own list", false, LetGo::OverItsOwnList, {"je"}},
                 {"available, onto the sort fields", false, LetGo::OverTheOtherList, {"je", "rq"}},
                 {"sort field, back to the available", true, LetGo::OverTheOtherList, {}},
                 {"available, outside the lists", false, LetGo::OutsideTheLists, {"je"}}};
    for (const auto& test : cases) {
        // Resets the sort for each case. The dialog is then opened anew and cancelled, so a move
        // made in one case does not reach the next.
        sortCaller(QStringLiteral("je A"));
        inDialog([&](common::w_sort& dialog) {
            QWidget* shown = dialog.widget()->window();
            shown->show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(shown));
            rt::list::ListControl* from = test.fromSortFields ? dialog.dw_2 : dialog.dw_1;
            rt::list::ListControl* to = test.fromSortFields ? dialog.dw_1 : dialog.dw_2;
            const int row = test.fromSortFields ? 1 : 2;      // je; rq among djhm, rq, spdm, …
            QWidget* rows = from->gridView()->viewport();
            const QRect field = from->objectRect(row, u"fieldname");
            ASSERT_FALSE(field.isEmpty()) << test.name;
            QTest::mousePress(rows, Qt::LeftButton, {}, rows->mapFrom(from, field.center()));

            // Checks the whole list, so a highlight left on a second row fails too.
            for (int each = 1; each <= from->store()->rowCount(); ++each)
                EXPECT_EQ(from->store()->isSelected(each), each == row) << test.name << ", row " << each;
            const QImage picture = from->grab().toImage();
            const QColor highlight = QApplication::palette().color(QPalette::Highlight);
            // Taken three pixels in from the cell's right edge at mid height. The rectangle and
            // the picture both use the list's own coordinates.
            const QColor pressed = picture.pixelColor(field.right() - 3, field.center().y());
            EXPECT_TRUE(near(pressed, highlight)) << test.name << ": " << pressed.name().toStdString();
            // With je as the lone sort field there is no second row to compare with, as in the
            // third case.
            if (from->store()->rowCount() > 1) {
                const QRect other = from->objectRect(row == 1 ? 2 : 1, u"fieldname");
                EXPECT_FALSE(near(picture.pixelColor(other.right() - 3, other.center().y()), highlight)) << test.name;
            }

            switch (test.where) {
            case LetGo::OverItsOwnList:
                QTest::mouseRelease(rows, Qt::LeftButton, {}, rows->mapFrom(from, field.center()));
                break;
            case LetGo::OverTheOtherList: {
                QWidget* target = to->gridView()->viewport();
                // Four pixels above the bottom edge lies below the single sort field, so rq is
                // appended after je. This release goes to the other list's viewport directly.
                QTest::mouseRelease(target, Qt::LeftButton, {}, QPoint(target->width() / 2, target->height() - 4));
                break;
            }
            case LetGo::OutsideTheLists: {
                // Over the hint above the lists.
                const QWidget* hint = dialog.clientArea()->findChild<QWidget*>(QStringLiteral("st_4"));
                ASSERT_NE(hint, nullptr);
                // Sent to the viewport that got the press, with a position outside it: Qt delivers
                // the release to the widget that holds the mouse, wherever the pointer is.
                QTest::mouseRelease(rows, Qt::LeftButton, {}, rows->mapFromGlobal(hint->mapToGlobal(hint->rect().center())));
                break;
            }
            }
            for (rt::list::ListControl* fields : {dialog.dw_1, dialog.dw_2})
                for (int each = 1; each <= fields->store()->rowCount(); ++each)
                    EXPECT_FALSE(fields->store()->isSelected(each)) << test.name << ", row " << each;
            const QImage after = from->grab().toImage();
            // The row may be gone by now: je moved back leaves dw_2 empty. When rq moves out, spdm
            // takes its place in row 2 and must not be highlighted either.
            if (from->store()->rowCount() >= row) {
                EXPECT_FALSE(near(after.pixelColor(field.right() - 3, field.center().y()), highlight)) << test.name;
            }
            EXPECT_EQ(names(dialog.dw_2), test.keys) << test.name;
            dialog.triggerEvent("cb_2", "clicked");
        });
    }
}

// A move with no button held means the button has already been let go, so the drag must end
// without a release being reported. A move with the left button held leaves it running.
TEST_F(FieldLists, MovingTheMouseWithoutTheLeftButtonEndsTheDrag)
{
    inDialog([&](common::w_sort& dialog) {
        dialog.fields().pressed(*dialog.dw_1, 1);
        dialog.fields().mouseMoved(Qt::LeftButton);
        EXPECT_TRUE(dialog.fields().isDragging(*dialog.dw_1));
        dialog.fields().mouseMoved(Qt::NoButton);
        EXPECT_FALSE(dialog.fields().isDragging(*dialog.dw_1));
        dialog.triggerEvent("cb_2", "clicked");
    });
}

// The pointer moved over the dialog's background: with the left button held the pressed field
// stays highlighted and carried; with no button the highlight goes and the drag ends.
TEST_F(FieldLists, APointerMovedOverTheDialogWithoutTheLeftButtonTakesTheHighlightOff)
{
    inDialog([&](common::w_sort& dialog) {
        QWidget* shown = dialog.widget()->window();
        shown->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(shown));
        QWidget* rows = dialog.dw_1->gridView()->viewport();
        const QRect field = dialog.dw_1->objectRect(1, u"fieldname");
        QTest::mousePress(rows, Qt::LeftButton, {}, rows->mapFrom(dialog.dw_1, field.center()));
        ASSERT_TRUE(dialog.dw_1->store()->isSelected(1));

        QWidget* background = dialog.clientArea();
        const QPoint corner(background->width() - 4, background->height() - 4);
        // A move event has no button of its own, so the held buttons are passed separately as its
        // state. sendEvent delivers at once, and the checks can follow directly.
        const auto moveOverBackground = [&](Qt::MouseButtons held) {
            QMouseEvent move(QEvent::MouseMove, QPointF(corner), QPointF(background->mapToGlobal(corner)),
                             Qt::NoButton, held, Qt::NoModifier);
            QApplication::sendEvent(background, &move);
        };
        moveOverBackground(Qt::LeftButton);
        EXPECT_TRUE(dialog.dw_1->store()->isSelected(1));
        EXPECT_TRUE(dialog.fields().isDragging(*dialog.dw_1));
        moveOverBackground(Qt::NoButton);
        EXPECT_FALSE(dialog.dw_1->store()->isSelected(1));
        EXPECT_FALSE(dialog.fields().isDragging(*dialog.dw_1));
        // The store has already dropped the selection; the grabbed picture shows that the row was
        // repainted without it.
        const QColor drawn = dialog.dw_1->grab().toImage().pixelColor(field.right() - 3, field.center().y());
        EXPECT_FALSE(near(drawn, QApplication::palette().color(QPalette::Highlight))) << drawn.name().toStdString();
        // The button pressed above is let go here, after the drag has already ended.
        QTest::mouseRelease(rows, Qt::LeftButton, {}, rows->mapFrom(dialog.dw_1, field.center()));
        dialog.triggerEvent("cb_2", "clicked");
    });
}

TEST_F(FieldLists, TheOperatorDragsAFieldOntoTheSortFieldsWithTheMouse)
{
    sortCaller(QStringLiteral("je A"));
    inDialog([&](common::w_sort& dialog) {
        QWidget* from = dialog.dw_1->gridView()->viewport();
        QWidget* to = dialog.dw_2->gridView()->viewport();
        const QRect spdm = dialog.dw_1->objectRect(3, u"fieldname");       // rq, spdm, dm, …
        const QRect je = dialog.dw_2->objectRect(1, u"fieldname");
        ASSERT_FALSE(spdm.isEmpty());
        ASSERT_FALSE(je.isEmpty());
        QTest::mousePress(from, Qt::LeftButton, {}, from->mapFrom(dialog.dw_1, spdm.center()));
        // spdm is row 3 of the available fields, as je is already a sort field and missing from
        // them.
        EXPECT_EQ(dialog.fields().selectedRow(), 3);
        QTest::mouseRelease(to, Qt::LeftButton, {}, to->mapFrom(dialog.dw_2, je.center()));
        EXPECT_EQ(names(dialog.dw_2), QStringList({"spdm", "je"}));
        EXPECT_EQ(names(dialog.dw_1), QStringList({"djhm", "rq", "dm", "wb1"}));
        dialog.triggerEvent("cb_1", "clicked");
    });
    // The drop on je puts spdm first, and OK writes the fields in that order. A field moved over
    // without a direction set counts as ascending.
    EXPECT_EQ(list->store()->sortText(), QStringLiteral("spdm A,je A"));
}

} // namespace
