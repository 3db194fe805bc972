#include "sales_lists.h"

#include "../def/qt_printers.h"
#include "typing.h"

#include "list/instance/list_instance.h"
#include "list/store/list_store.h"
#include "list/views/drop_down_child_box.h"
#include "list/views/grid_view.h"
#include "list/views/view_layout.h"
#include "ui/message_box.h"
#include "ui/units.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QPointer>
#include <QScrollBar>
#include <QTest>

#include <optional>
#include <utility>

#include <gtest/gtest.h>

namespace rt::list::test {
namespace {

class GridEditing : public SalesLists {
protected:
    QString item(int row, const char* column) const
    {
        const rt::Value value = lines->store()->item(row, QString::fromUtf8(column));
        return value.isNull() ? QStringLiteral("NULL") : value.toString();
    }
    // Clicks (or double-clicks) the middle of an object as the operator does.
    void press(int row, const char* object, bool twice = false)
    {
        const int cell = lines->viewLayout()->cellIndex(QString::fromUtf8(object));
        if (row > 0 && cell >= 0)
            lines->gridView()->scrollTo(lines->gridView()->model()->index(row - 1, cell));
        const QRect place = lines->objectRect(row, QString::fromUtf8(object));
        ASSERT_FALSE(place.isEmpty()) << object;
        pressAt(place.center(), twice);
    }
    // A double click is a click and then the second press, which goes to whatever the first
    // one put there (the cell's editor).
    void pressAt(QPoint inList, bool twice = false)
    {
        QWidget* target = lines->childAt(inList);
        ASSERT_NE(target, nullptr);
        QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(lines, inList));
        if (!twice)
            return;
        target = lines->childAt(inList);
        ASSERT_NE(target, nullptr);
        QTest::mouseDClick(target, Qt::LeftButton, {}, target->mapFrom(lines, inList));
        QApplication::processEvents();
    }
    void typeKey(Qt::Key key)
    {
        QWidget* focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr);
        QTest::keyClick(focus, key);
    }
};

struct ItemChangedCase {
    const char* name;
    long answer;
    int result;
    const char* sl;             // the quantity of line 2 afterwards
    bool pending;               // the typed text still waits in the cell
    bool message;               // the validation message of the refusal
};

class ItemChanged : public GridEditing, public ::testing::WithParamInterface<ItemChangedCase> {};

TEST_P(ItemChanged, TheAnswerDecidesValueAndFocus)
{
    ui.dialogs.acknowledgeOkMessages();
    QString heldDuringTheEvent;
    window->on(QStringLiteral("dw_2"), QStringLiteral("itemchanged"), [&]() -> long {
        const ListEventArgs& args = lines->eventArgs();
        events << QStringLiteral("itemchanged row=%1 object=%2 data=%3").arg(args.row).arg(args.objectName, args.data);
        heldDuringTheEvent = item(args.row, "sl");
        return GetParam().answer;
    });

    EXPECT_EQ(lines->setText(2, u"sl", QStringLiteral("3")), GetParam().result);

    EXPECT_EQ(events, QStringList{QStringLiteral("itemchanged row=2 object=sl data=3")});
    EXPECT_EQ(heldDuringTheEvent, QStringLiteral("2.000"));
    EXPECT_EQ(item(2, "sl"), QString::fromUtf8(GetParam().sl));
    EXPECT_EQ(lines->hasPendingEdit(), GetParam().pending);
    EXPECT_EQ(ui.dialogs.messages().size(), GetParam().message ? 1u : 0u);
    // The focus: kept in the cell while the refused text waits, free to move otherwise.
    EXPECT_EQ(lines->setColumn(u"zkdj"), GetParam().pending ? -1 : 1);
    EXPECT_EQ(lines->getColumnName(), GetParam().pending ? QStringLiteral("sl") : QStringLiteral("zkdj"));
}

INSTANTIATE_TEST_SUITE_P(ReturnCodes, ItemChanged,
                         ::testing::Values(ItemChangedCase{"Accept", 0, 1, "3.000", false, false},
                                           ItemChangedCase{"RefuseKeepFocus", 1, -1, "2.000", true, true},
                                           ItemChangedCase{"RefuseLetGo", 2, -1, "2.000", false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

struct ItemErrorCase {
    const char* name;
    std::optional<long> answer;     // none: no handler
    int result;
    const char* sl;
    bool pending;
    bool message;
};

class ItemError : public GridEditing, public ::testing::WithParamInterface<ItemErrorCase> {};

TEST_P(ItemError, LettersIntoANumberGoToItemerror)
{
    ui.dialogs.acknowledgeOkMessages();
    if (GetParam().answer)
        hear(lines, QStringLiteral("itemerror"), *GetParam().answer);

    EXPECT_EQ(lines->setText(2, u"sl", QStringLiteral("abc")), GetParam().result);

    if (GetParam().answer) {
        EXPECT_EQ(events, QStringList{QStringLiteral("dw_2.itemerror row=2 object=sl data=abc")});
    }
    EXPECT_EQ(item(2, "sl"), QString::fromUtf8(GetParam().sl));
    EXPECT_EQ(lines->hasPendingEdit(), GetParam().pending);
    EXPECT_EQ(lines->getText(), GetParam().pending ? QStringLiteral("abc") : QStringLiteral("2"));
    EXPECT_EQ(ui.dialogs.messages().size(), GetParam().message ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(ReturnCodes, ItemError,
                         ::testing::Values(ItemErrorCase{"NoHandler", std::nullopt, -1, "2.000", true, true},
                                           ItemErrorCase{"Message", 0, -1, "2.000", true, true},
                                           ItemErrorCase{"Silent", 1, -1, "2.000", true, false},
                                           ItemErrorCase{"RestoreSilently", 3, -1, "2.000", false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// A value the window refuses after telling the operator why is told by the list too, after the
// window's word, unless the window's itemerror answers otherwise.
TEST_F(GridEditing, AValueTheWindowRefusedAndToldGetsTheValidationMessageAfterIt)
{
    const struct Case {
        const char* name;
        std::optional<long> itemerror;   // none: no handler
        QStringList said;
        bool pending;
    } cases[] = {
        {"no handler", std::nullopt, {QStringLiteral("数量不对"), QStringLiteral("“3”不是“数量”的有效值。")}, true},
        {"message", 0, {QStringLiteral("数量不对"), QStringLiteral("“3”不是“数量”的有效值。")}, true},
        {"silent", 1, {QStringLiteral("数量不对")}, true},
        {"restored silently", 3, {QStringLiteral("数量不对")}, false},
    };
    ui.dialogs.acknowledgeOkMessages();
    window->on(QStringLiteral("dw_2"), QStringLiteral("itemchanged"), [] {
        rt::messageBox(QStringLiteral("请注意:"), QStringLiteral("数量不对"));
        return 1L;
    });
    for (const Case& c : cases) {
        if (c.itemerror)
            window->on(QStringLiteral("dw_2"), QStringLiteral("itemerror"), [answer = *c.itemerror] { return answer; });
        const qsizetype before = ui.dialogs.messageTexts().size();
        EXPECT_EQ(lines->setText(2, u"sl", QStringLiteral("3")), -1) << c.name;
        EXPECT_EQ(ui.dialogs.messageTexts().mid(before), c.said) << c.name;
        EXPECT_EQ(item(2, "sl"), QStringLiteral("2.000")) << c.name;
        EXPECT_EQ(lines->hasPendingEdit(), c.pending) << c.name;
        if (lines->hasPendingEdit())
            EXPECT_EQ(lines->setText(QStringLiteral("2")), 1) << c.name;
        ASSERT_EQ(lines->setColumn(u"zkdj"), 1) << c.name;
    }
}

// DECIMAL(15, s) keeps 15 − s digits before the point; more are refused as no value of the
// column, fewer places than typed are rounded to the scale as ever.
TEST_F(GridEditing, AValueWithMoreDigitsThanItsColumnKeepsIsRefused)
{
    const struct {
        const char16_t* column;
        const char* typed;
        const char* kept;  // null: refused, the cell as it was
    } entries[] = {
        {u"sl", "123456789012.345", "123456789012.345"},
        {u"sl", "1234567890123.4", nullptr},
        {u"sl", "12345678901234.567", nullptr},
        {u"sl", "0.0005", "0.001"},
        {u"zkdj", "1234567890123.45", "1234567890123.45"},
        {u"zkdj", "9007199254740993", nullptr},
        {u"zkdj", "12345678901234.5", nullptr},
    };
    for (const auto& e : entries) {
        SCOPED_TRACE(e.typed);
        if (!e.kept)
            ui.dialogs.answer(1);
        const rt::Value before = lines->store()->item(1, e.column);
        const std::size_t shown = ui.dialogs.messages().size();
        EXPECT_EQ(lines->setText(1, e.column, QString::fromLatin1(e.typed)), e.kept ? 1 : -1);
        const rt::Value now = lines->store()->item(1, e.column);
        if (e.kept) {
            EXPECT_EQ(ui.dialogs.messages().size(), shown);
            EXPECT_EQ(now.toDecimal().toString(), std::string(e.kept));
        } else {
            ASSERT_GT(ui.dialogs.messages().size(), shown);
            EXPECT_TRUE(ui.dialogs.messages().back().text.startsWith(QStringLiteral("“%1”不是“").arg(QString::fromLatin1(e.typed))));
            EXPECT_EQ(now, before);
            EXPECT_EQ(lines->setText(1, e.column, before.toString()), 1);
        }
    }
}

TEST_F(GridEditing, TheValidationMessageNamesTheTextAndTheColumn)
{
    ui.dialogs.answer(1);
    EXPECT_EQ(lines->setText(1, u"zkdj", QStringLiteral("1x")), -1);
    ASSERT_EQ(ui.dialogs.messages().size(), 1u);
    EXPECT_EQ(ui.dialogs.messages().front().title, QStringLiteral("输入错误"));
    EXPECT_EQ(ui.dialogs.messages().front().text, QStringLiteral("“1x”不是“单价”的有效值。"));
    EXPECT_EQ(ui.dialogs.messages().front().icon, rt::MessageIcon::Exclamation);
}

// A click into another cell leaves a refused quantity waiting, selected, in its own cell, when
// the message box leaves the window without a focus as it closes.
TEST_F(GridEditing, ARefusedValueLeftByAClickWaitsSelectedInItsCell)
{
    activate();
    ui.dialogs.answerWith([](const rt::DialogRequest&) {
        if (QWidget* focus = QApplication::focusWidget())
            focus->clearFocus();
        return rt::DialogReply{1, {}};
    });
    const QString before = item(1, "sl");
    lines->setFocus();
    ASSERT_EQ(lines->setColumn(u"sl"), 1);
    auto* editor = qobject_cast<QAbstractSpinBox*>(QApplication::focusWidget());
    ASSERT_NE(editor, nullptr);
    editor->selectAll();
    typeText(editor, QStringLiteral("1234567890123.4"));
    press(1, "zkdj");
    const QLineEdit* typed = editor->findChild<QLineEdit*>();

    EXPECT_EQ(ui.dialogs.messageTexts(), QStringList{QStringLiteral("“1234567890123.4”不是“数量”的有效值。")});
    EXPECT_EQ(QApplication::focusWidget(), editor);
    EXPECT_EQ(lines->getColumnName(), QStringLiteral("sl"));
    EXPECT_EQ(typed->selectedText(), typed->text());
    EXPECT_EQ(lines->getText(), QStringLiteral("1234567890123.4"));
    EXPECT_EQ(item(1, "sl"), before);
}

TEST_F(GridEditing, RowfocuschangingAnsweringOneKeepsTheRow)
{
    hear(lines, QStringLiteral("rowfocuschanging"), 1);
    hear(lines, QStringLiteral("rowfocuschanged"));

    EXPECT_EQ(lines->setRow(2), -1);

    EXPECT_EQ(lines->getRow(), 1);
    EXPECT_EQ(events, QStringList{QStringLiteral("dw_2.rowfocuschanging row=1 new=2")});
}

TEST_F(GridEditing, AMoveRaisesRowfocuschangingThenRowfocuschangedThenItemfocuschanged)
{
    hear(lines, QStringLiteral("rowfocuschanging"));
    hear(lines, QStringLiteral("rowfocuschanged"));
    hear(lines, QStringLiteral("itemfocuschanged"));

    EXPECT_EQ(lines->setRow(3), 1);

    EXPECT_EQ(lines->getRow(), 3);
    EXPECT_EQ(events, QStringList({QStringLiteral("dw_2.rowfocuschanging row=1 new=3"),
                                   QStringLiteral("dw_2.rowfocuschanged row=3"),
                                   QStringLiteral("dw_2.itemfocuschanged row=3 object=ywdjmx_ckdm")}));
}

TEST_F(GridEditing, AnAcceptedEditGoesThroughTheStoreAndShows)
{
    ASSERT_EQ(lines->setText(3, u"ywdjmx_wb1", QStringLiteral("356789012345679")), 1);
    EXPECT_EQ(item(3, "ywdjmx_wb1"), QStringLiteral("356789012345679"));
    EXPECT_EQ(lines->store()->rowStatus(3), RowStatus::DataModified);
    EXPECT_EQ(lines->getRow(), 3);
    EXPECT_EQ(lines->getColumnName(), QStringLiteral("ywdjmx_wb1"));
}

TEST_F(GridEditing, TypedTextWaitsUntilTheListAcceptsIt)
{
    hear(lines, QStringLiteral("itemchanged"));
    ASSERT_EQ(lines->setColumn(u"bz"), 1);
    ASSERT_EQ(lines->setText(QStringLiteral("加急")), 1);
    EXPECT_TRUE(events.isEmpty());
    EXPECT_EQ(item(1, "bz"), QString());

    EXPECT_EQ(lines->acceptText(), 1);
    EXPECT_EQ(events, QStringList{QStringLiteral("dw_2.itemchanged row=1 object=bz data=加急")});
    EXPECT_EQ(item(1, "bz"), QStringLiteral("加急"));
    EXPECT_EQ(lines->acceptText(), 1);
    EXPECT_EQ(events.size(), 1);
}

struct PressCase {
    const char* name;
    int row;
    const char* object;         // the object pressed; empty: below the rows
    bool twice;
    const char* heard;
};

class Presses : public GridEditing, public ::testing::WithParamInterface<PressCase> {};

TEST_P(Presses, ReportTheRowAndTheObject)
{
    activate();
    hear(lines, QStringLiteral("clicked"));
    hear(lines, QStringLiteral("doubleclicked"));
    if (*GetParam().object) {
        press(GetParam().row, GetParam().object, GetParam().twice);
    } else {
        const QRect last = lines->objectRect(3, u"spdm");
        pressAt(last.center() + QPoint(0, 3 * last.height()), GetParam().twice);
    }
    ASSERT_FALSE(events.isEmpty());
    EXPECT_EQ(events.last(), QString::fromUtf8(GetParam().heard)) << events.join(u'|').toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Grid, Presses,
    ::testing::Values(PressCase{"Cell", 2, "spdm", false, "dw_2.clicked row=2 object=spdm"},
                      PressCase{"CellOfNoTab", 3, "ysje", false, "dw_2.clicked row=3 object=ysje"},
                      PressCase{"Heading", 0, "sl_t", false, "dw_2.clicked row=0 object=sl_t"},
                      PressCase{"BelowTheRows", 0, "", false, "dw_2.clicked row=0 object="},
                      PressCase{"DoubleOnACell", 3, "spxx_xh", true, "dw_2.doubleclicked row=3 object=spxx_xh"},
                      PressCase{"DoubleOnAHeading", 0, "spdm_t", true, "dw_2.doubleclicked row=0 object=spdm_t"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GridEditing, AClickMakesItsRowAndReachableColumnCurrent)
{
    activate();
    QPoint at;
    window->on(QStringLiteral("dw_2"), QStringLiteral("clicked"),
               [&] { at = QPoint(lines->eventArgs().xpos, lines->eventArgs().ypos); });
    press(2, "spdm");
    // Where it was pressed, in layout units of the list control.
    const QPoint middle = lines->objectRect(2, u"spdm").center();
    EXPECT_EQ(at, QPoint(rt::units::xFromPixels(middle.x()), rt::units::yFromPixels(middle.y())));
    EXPECT_EQ(lines->getRow(), 2);
    EXPECT_EQ(lines->getColumnName(), QStringLiteral("spdm"));
    // A column the keyboard does not reach takes the row, not the column.
    press(3, "ysje");
    EXPECT_EQ(lines->getRow(), 3);
    EXPECT_EQ(lines->getColumnName(), QStringLiteral("spdm"));
}

TEST_F(GridEditing, ClickedAnsweringOneKeepsTheFocusWhereItIs)
{
    activate();
    hear(lines, QStringLiteral("clicked"), 1);
    press(3, "spdm");
    EXPECT_EQ(lines->getRow(), 1);
    EXPECT_EQ(lines->getColumnName(), QStringLiteral("ywdjmx_ckdm"));
}

// A double-click handler may open a window whose loop reads the rows again and so takes the
// editor pressed away: it runs once the double-click has been delivered, with what was pressed.
TEST_F(GridEditing, DoubleclickedRunsOnceTheDoubleClickIsDelivered)
{
    activate();
    bool delivering = false;
    std::optional<bool> heardWhileDelivering;
    window->on(QStringLiteral("dw_2"), QStringLiteral("doubleclicked"), [&]() -> long {
        heardWhileDelivering = delivering;
        events << QStringLiteral("doubleclicked row=%1 object=%2").arg(lines->eventArgs().row).arg(lines->eventArgs().objectName);
        EXPECT_EQ(lines->instance()->retrieve({rt::Value("XS001")}), 3);
        return 0;
    });
    press(2, "spxx_xh");
    const QPoint inList = lines->objectRect(2, u"spxx_xh").center();
    QPointer<QWidget> editor = lines->childAt(inList);
    ASSERT_TRUE(editor && qobject_cast<QLineEdit*>(editor.data())) << "the cell's editor under the pointer";
    delivering = true;
    QTest::mouseDClick(editor, Qt::LeftButton, {}, editor->mapFrom(lines, inList));
    delivering = false;
    QApplication::processEvents();
    ASSERT_TRUE(heardWhileDelivering.has_value());
    EXPECT_FALSE(*heardWhileDelivering);
    EXPECT_EQ(events, QStringList{QStringLiteral("doubleclicked row=2 object=spxx_xh")});
}

// A click on a heading is the list's clicked event (the heading sort) and nothing more: the row
// and the cell being typed into stay current, nothing is selected, nothing scrolls.
TEST_F(GridEditing, AHeadingClickLeavesTheCurrentCellAndTheScrollAsTheyWere)
{
    activate();
    int rowAtDoubleClick = 0;
    window->on(QStringLiteral("dw_2"), QStringLiteral("doubleclicked"), [&]() -> long {
        rowAtDoubleClick = lines->getRow();
        return 0;
    });
    press(3, "sl");
    ASSERT_EQ(lines->getRow(), 3);
    for (const char* heading : {"sl_t", "spdm_t"}) {
        for (const bool twice : {false, true}) {
            SCOPED_TRACE(std::string(heading) + (twice ? " twice" : " once"));
            GridView* grid = lines->gridView();
            const int across = grid->horizontalScrollBar()->value();
            const int down = grid->verticalScrollBar()->value();
            press(0, heading, twice);
            EXPECT_EQ(lines->getRow(), 3);
            EXPECT_EQ(lines->getColumnName(), QStringLiteral("sl"));
            EXPECT_EQ(QApplication::focusWidget(), lines->gridView()->indexWidget(grid->model()->index(2, lines->viewLayout()->cellIndex(u"sl"))));
            EXPECT_FALSE(grid->selectionModel()->hasSelection());
            EXPECT_EQ(grid->horizontalScrollBar()->value(), across);
            EXPECT_EQ(grid->verticalScrollBar()->value(), down);
            if (twice)
                EXPECT_EQ(std::exchange(rowAtDoubleClick, 0), 3);
        }
    }
    const QString firstRow = item(1, "sl");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
    typeKey(Qt::Key_7);
    typeKey(Qt::Key_Tab);
    EXPECT_EQ(item(3, "sl"), QStringLiteral("7.000"));
    EXPECT_EQ(item(1, "sl"), firstRow);
}

// A heading whose click sorts the rows (the window's own clicked handler here) replaces every
// row of the grid and its editors: the record in hand stays the current one at the row the
// sort gives it, the cursor in its cell, wherever the focus was before the click.
TEST_F(GridEditing, RowsSortedByAHeadingClickKeepTheRecordInHand)
{
    activate();
    window->on(QStringLiteral("dw_2"), QStringLiteral("clicked"), [&]() -> long {
        if (lines->eventArgs().row == 0 && lines->store()->setSort(QStringLiteral("dj A")) == 1)
            lines->store()->sort();
        return 0;
    });
    for (const bool focusInLines : {true, false}) {
        SCOPED_TRACE(focusInLines ? "typing in the lines" : "the focus in the header");
        lines->store()->setSort(QString());
        ASSERT_EQ(lines->instance()->retrieve({rt::Value("XS001")}), 3);
        press(1, "sl");
        ASSERT_EQ(item(1, "dj"), QStringLiteral("100.00"));
        if (!focusInLines)
            header->setFocus(Qt::MouseFocusReason);
        press(0, "sl_t");
        QApplication::processEvents();
        EXPECT_EQ(item(1, "dj"), QStringLiteral("50.00"));
        EXPECT_EQ(lines->getRow(), 2);
        EXPECT_EQ(lines->getColumnName(), QStringLiteral("sl"));
        EXPECT_EQ(QApplication::focusWidget(),
                  lines->gridView()->indexWidget(lines->gridView()->model()->index(1, lines->viewLayout()->cellIndex(u"sl"))));
    }
}

TEST_F(GridEditing, TabFollowsTheTabOrderAndGoesOnToTheNextRow)
{
    activate();
    lines->setFocus();
    QStringList visited{lines->getColumnName()};
    for (int step = 0; step < 10; ++step) {
        typeKey(Qt::Key_Tab);
        visited << lines->getColumnName() + QLatin1Char('@') + QString::number(lines->getRow());
    }
    // cbdj (tab 110) never shows, so the keyboard never reaches it.
    EXPECT_EQ(visited, QStringList({"ywdjmx_ckdm", "ywdjmx_wb1@1", "spdm@1", "spxx_xh@1", "spxx_spmc@1", "spxx_dw@1",
                                    "sl@1", "zkdj@1", "qtje@1", "bz@1", "ywdjmx_ckdm@2"}));
    typeKey(Qt::Key_Backtab);
    EXPECT_EQ(lines->getColumnName() + QLatin1Char('@') + QString::number(lines->getRow()), QStringLiteral("bz@1"));
}

// The name of a list's first (or last) field in its tab order.
QString endField(const ListControl& list, bool last)
{
    const std::vector<int>& order = list.viewLayout()->tabCells();
    return list.viewLayout()->cells()[last ? order.back() : order.front()].name;
}

// Tab past a list's last field and Shift+Tab before its first go on to the window's other list,
// which Tab enters at the current row's first field and Shift+Tab at its last.
struct LeavingCase {
    const char* name;
    bool fromLines;     // from the lines (else the header form)
    Qt::Key key;        // Tab from the last row's last field, Shift+Tab from the first row's first
};

class LeavingByTab : public GridEditing, public ::testing::WithParamInterface<LeavingCase> {};

TEST_P(LeavingByTab, TheFocusGoesOnToTheOtherList)
{
    activate();
    const bool forward = GetParam().key == Qt::Key_Tab;
    ListControl* from = GetParam().fromLines ? lines : header;
    ListControl* to = GetParam().fromLines ? header : lines;
    ASSERT_EQ(lines->setRow(2), 1);
    from->setFocus(Qt::MouseFocusReason);
    ASSERT_EQ(from->setRow(forward ? from->store()->rowCount() : 1), 1);
    ASSERT_EQ(from->setColumn(endField(*from, forward)), 1);
    const int rowOfTo = to->getRow();

    typeKey(GetParam().key);

    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr);
    EXPECT_TRUE(to->isAncestorOf(focus)) << focus->objectName().toStdString();
    EXPECT_EQ(to->getRow(), rowOfTo);
    EXPECT_EQ(to->getColumnName(), endField(*to, !forward));
    EXPECT_EQ(focus->objectName(), to->getColumnName());
}

INSTANTIATE_TEST_SUITE_P(Lists, LeavingByTab,
                         ::testing::Values(LeavingCase{"TabFromTheLines", true, Qt::Key_Tab},
                                           LeavingCase{"BacktabFromTheLines", true, Qt::Key_Backtab},
                                           LeavingCase{"TabFromTheHeader", false, Qt::Key_Tab},
                                           LeavingCase{"BacktabFromTheHeader", false, Qt::Key_Backtab}),
                         [](const auto& info) { return std::string(info.param.name); });

// The text typed into the last field is taken as Tab leaves it; refused, it keeps the cursor
// there, selected, for the operator to type over.
TEST_F(GridEditing, TabLeavingTheLastFieldTakesWhatWasTypedOrStaysOnARefusal)
{
    ui.dialogs.acknowledgeOkMessages();
    activate();
    long answer = 1;
    window->on(QStringLiteral("dw_2"), QStringLiteral("itemchanged"), [&] { return answer; });
    const QString last = endField(*lines, true);
    lines->setFocus(Qt::MouseFocusReason);
    ASSERT_EQ(lines->setRow(3), 1);
    ASSERT_EQ(lines->setColumn(last), 1);
    typeText(QApplication::focusWidget(), QStringLiteral("7"));
    typeKey(Qt::Key_Tab);
    EXPECT_TRUE(lines->isAncestorOf(QApplication::focusWidget()));
    EXPECT_EQ(lines->getColumnName(), last);

    answer = 0;
    typeText(QApplication::focusWidget(), QStringLiteral("8"));
    typeKey(Qt::Key_Tab);
    EXPECT_TRUE(header->isAncestorOf(QApplication::focusWidget()));
    EXPECT_EQ(item(3, last.toLatin1().constData()), QStringLiteral("8"));
}

struct EnterCase {
    const char* name;
    std::optional<long> answer;
    int row;
};

class EnterKey : public GridEditing, public ::testing::WithParamInterface<EnterCase> {};

TEST_P(EnterKey, KeyEnterComesFirst)
{
    activate();
    if (GetParam().answer)
        hear(lines, QStringLiteral("key_enter"), *GetParam().answer);
    lines->setFocus();
    typeKey(Qt::Key_Return);
    EXPECT_EQ(lines->getRow(), GetParam().row);
    if (GetParam().answer) {
        EXPECT_EQ(events, QStringList{QStringLiteral("dw_2.key_enter row=1")});
    }
}

INSTANTIATE_TEST_SUITE_P(Grid, EnterKey,
                         ::testing::Values(EnterCase{"Handled", 1, 1}, EnterCase{"Default", 0, 2},
                                           EnterCase{"NoHandler", std::nullopt, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

struct MaskCase {
    const char* column;
    const char* typed;
    const char* stored;
    const char* shown;
};

class EditMasks : public GridEditing, public ::testing::WithParamInterface<MaskCase> {};

TEST_P(EditMasks, TypedIntoTheCellsEditorTheValueRoundTripsThroughTheStore)
{
    activate();
    hear(lines, QStringLiteral("itemchanged"));
    lines->setFocus();
    ASSERT_EQ(lines->setColumn(QString::fromUtf8(GetParam().column)), 1);
    auto* editor = qobject_cast<QAbstractSpinBox*>(QApplication::focusWidget());
    ASSERT_NE(editor, nullptr);
    editor->selectAll();
    typeText(editor, QString::fromUtf8(GetParam().typed));
    typeKey(Qt::Key_Tab);

    EXPECT_EQ(item(1, GetParam().column), QString::fromUtf8(GetParam().stored));
    const int column = lines->viewLayout()->cellIndex(QString::fromUtf8(GetParam().column));
    EXPECT_EQ(lines->gridView()->model()->index(0, column).data().toString(), QString::fromUtf8(GetParam().shown));
    ASSERT_EQ(events.size(), 1);
}

INSTANTIATE_TEST_SUITE_P(Grid, EditMasks,
                         ::testing::Values(MaskCase{"zkdj", "1234.5", "1234.50", "1,234.50"},          // ###,###.00
                                           MaskCase{"qtje", "12,345.678", "12345.68", "12,345.68"},     // the third place rounded
                                           MaskCase{"sl", "1234.567", "1234.567", "1234.567"},       // ###,###.### shown #.###
                                           MaskCase{"sl", "-2", "-2.000", "-2"},                      // a leading minus sign
                                           MaskCase{"zkdj", "-1234.5", "-1234.50", "-1,234.50"},
                                           MaskCase{"qtje", "-0.5", "-0.50", "-.50"}));

// The editor of a masked number shows the cell's value while it is edited, whatever its sign.
TEST_F(GridEditing, AMaskedCellsEditorShowsTheValueItHolds)
{
    const struct {
        const char* column;
        const char* held;
        const char* edited;
    } cases[] = {{"sl", "-2", "-2"}, {"sl", "3.5", "3.5"}, {"zkdj", "-1234.5", "-1,234.50"}, {"qtje", "-0.25", "-0.25"}};
    activate();
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.column) + " " + c.held);
        ASSERT_EQ(lines->store()->setItem(1, QString::fromUtf8(c.column), *rt::Decimal::parse(c.held)), 1);
        lines->setFocus();
        ASSERT_EQ(lines->setColumn(QString::fromUtf8(c.column)), 1);
        auto* editor = qobject_cast<QAbstractSpinBox*>(QApplication::focusWidget());
        ASSERT_NE(editor, nullptr);
        EXPECT_EQ(editor->text(), QString::fromUtf8(c.edited));
        ASSERT_EQ(lines->setColumn(QStringLiteral("spdm")), 1);
    }
}

// A click that opens a cell's editor leaves the text unselected, the caret where it fell: a
// digit typed after a click left of the quantity goes before it.
TEST_F(GridEditing, AClickThatOpensACellPutsTheCaretWhereItFell)
{
    activate();
    lines->setFocus();
    const QString before = lines->store()->item(2, u"sl").toDecimal().toString(0).c_str();
    const QRect place = lines->objectRect(2, u"sl");
    ASSERT_FALSE(place.isEmpty());
    pressAt(QPoint(place.left() + 3, place.center().y()));
    ASSERT_EQ(lines->getRow(), 2);
    ASSERT_EQ(lines->getColumnName(), QStringLiteral("sl"));
    typeText(QApplication::focusWidget(), QStringLiteral("5"));

    EXPECT_EQ(lines->getText(), QStringLiteral("5") + before);
}

// The field a rule moves the cursor to (SetColumn in itemchanged, or after a picker) shows its
// text selected: the quantity typed there next replaces the one shown, as in a field Tab
// reaches, however the edit the rule took was ended.
enum class RuleMove { AfterAChoice, AfterTab, OutsideAnEdit, ThenWritesTheField };

struct RuleMoveCase {
    const char* name;
    RuleMove move;
};

class MovedByARule : public GridEditing, public ::testing::WithParamInterface<RuleMoveCase> {};

TEST_P(MovedByARule, TheKeysTypedThereReplaceTheFieldsText)
{
    activate();
    const RuleMove move = GetParam().move;
    window->on(QStringLiteral("dw_2"), QStringLiteral("itemchanged"), [&]() -> long {
        const QString& column = lines->eventArgs().objectName;
        if (column == u"ywdjmx_ckdm" || column == u"spdm")
            EXPECT_EQ(lines->setColumn(u"sl"), 1);
        return 0;
    });
    lines->setFocus();
    ASSERT_EQ(lines->setRow(2), 1);
    const QString before = item(2, "sl");
    switch (move) {
    case RuleMove::AfterAChoice: {
        ASSERT_EQ(lines->setColumn(u"ywdjmx_ckdm"), 1);
        auto* box = qobject_cast<DropDownChildBox*>(QApplication::focusWidget());
        ASSERT_NE(box, nullptr);
        const int shop = box->findText(QStringLiteral("门店"));
        ASSERT_GE(shop, 0);
        box->setCurrentIndex(shop);
        emit box->activated(shop);
        break;
    }
    case RuleMove::AfterTab:
        ASSERT_EQ(lines->setColumn(u"spdm"), 1);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
        typeText(QApplication::focusWidget(), QStringLiteral("P1"));
        typeKey(Qt::Key_Tab);
        break;
    case RuleMove::OutsideAnEdit:
        ASSERT_EQ(lines->setColumn(u"sl"), 1);
        break;
    case RuleMove::ThenWritesTheField:
        ASSERT_EQ(lines->setColumn(u"sl"), 1);
        ASSERT_EQ(lines->store()->setItem(2, u"sl", rt::Value(qint64(7))), 1);
        break;
    }
    ASSERT_EQ(lines->getColumnName(), QStringLiteral("sl"));
    ASSERT_EQ(lines->getRow(), 2);
    typeText(QApplication::focusWidget(), QStringLiteral("3"));
    EXPECT_EQ(lines->getText(), QStringLiteral("3")) << "before: " << before.toStdString();
    typeKey(Qt::Key_Tab);

    EXPECT_EQ(item(2, "sl"), QStringLiteral("3.000"));
}

INSTANTIATE_TEST_SUITE_P(Grid, MovedByARule,
                         ::testing::Values(RuleMoveCase{"AfterAChoice", RuleMove::AfterAChoice},
                                           RuleMoveCase{"AfterTab", RuleMove::AfterTab},
                                           RuleMoveCase{"OutsideAnEdit", RuleMove::OutsideAnEdit},
                                           RuleMoveCase{"ThenWritesTheField", RuleMove::ThenWritesTheField}),
                         [](const auto& info) { return std::string(info.param.name); });

// A serial scanned into the last line, left by Tab or Shift+Tab: its itemchanged adds a line
// and puts the cursor into the new line's serial, as the sales window does for the next
// handset. The cursor stays there; the key does not take it on to the field beside it, so the
// next serial typed goes into the new line's serial.
class LineAddedByARule : public GridEditing, public ::testing::WithParamInterface<Qt::Key> {};

TEST_P(LineAddedByARule, KeepsTheCursorInTheNewLinesSerial)
{
    activate();
    window->on(QStringLiteral("dw_2"), QStringLiteral("itemchanged"), [&]() -> long {
        if (lines->eventArgs().objectName != u"ywdjmx_wb1" || lines->eventArgs().row != lines->store()->rowCount())
            return 0;
        const int added = lines->store()->insertRow(0);
        EXPECT_EQ(lines->scrollToRow(added), 1);
        EXPECT_EQ(lines->setColumn(u"ywdjmx_wb1"), 1);
        return 0;
    });
    lines->setFocus();
    const int last = lines->store()->rowCount();
    ASSERT_EQ(lines->setRow(last), 1);
    ASSERT_EQ(lines->setColumn(u"ywdjmx_wb1"), 1);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
    typeText(QApplication::focusWidget(), QStringLiteral("SN1"));
    typeKey(GetParam());

    ASSERT_EQ(lines->store()->rowCount(), last + 1);
    EXPECT_EQ(lines->getRow(), last + 1);
    EXPECT_EQ(lines->getColumnName(), QStringLiteral("ywdjmx_wb1"));
    typeText(QApplication::focusWidget(), QStringLiteral("SN2"));
    EXPECT_EQ(lines->getText(), QStringLiteral("SN2"));
    EXPECT_EQ(item(last, "ywdjmx_wb1"), QStringLiteral("SN1"));
}

INSTANTIATE_TEST_SUITE_P(Grid, LineAddedByARule, ::testing::Values(Qt::Key_Tab, Qt::Key_Backtab),
                         [](const auto& info) { return info.param == Qt::Key_Tab ? std::string("Tab") : std::string("ShiftTab"); });

// A value another window (a picker over the list) writes into the field the cursor waits in
// shows selected once the list's window has the keys again, as a picker's choice does: what is
// typed then replaces it, also where a click had left the caret in the field.
TEST_F(GridEditing, AValueAnotherWindowWritesIntoTheFieldUnderTheCursorIsReplacedByTheNextKeys)
{
    activate();
    lines->setFocus();
    press(2, "spxx_xh");
    ASSERT_EQ(lines->getRow(), 2);
    ASSERT_EQ(lines->getColumnName(), QStringLiteral("spxx_xh"));

    QWidget picker;
    picker.show();
    QApplication::setActiveWindow(&picker);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&picker));
    ASSERT_EQ(lines->store()->setItem(2, u"spxx_xh", rt::Value(QStringLiteral("A2"))), 1);
    picker.close();
    activate();
    typeText(QApplication::focusWidget(), QStringLiteral("Z"));

    EXPECT_EQ(lines->getText(), QStringLiteral("Z"));
}

// The program gives the list the focus while its cell's editor has it (a command's SetFocus
// after a box that put the cursor back selected): the cell stays as it was, its text selected
// or its caret where it stood, so the next key replaces the text or goes where the caret is.
TEST_F(GridEditing, TheFocusGivenToTheListWhileItsEditorHasItLeavesTheEditorAsItWas)
{
    activate();
    lines->setFocus();
    press(2, "spxx_xh");
    auto* edit = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_NE(edit, nullptr);
    edit->selectAll();
    lines->setFocus();
    QApplication::processEvents();
    ASSERT_EQ(QApplication::focusWidget(), edit);
    typeText(edit, QStringLiteral("Z"));
    EXPECT_EQ(lines->getText(), QStringLiteral("Z"));

    edit->setCursorPosition(0);
    lines->setFocus();
    QApplication::processEvents();
    typeText(QApplication::focusWidget(), QStringLiteral("Y"));
    EXPECT_EQ(lines->getText(), QStringLiteral("YZ"));
}

// The program gives a list the focus from another control of its window (a command's
// SetFocus after its box) while a text typed waits in its field: the field, in a grid or a
// form, shows that text selected, so the next key replaces it.
TEST_F(GridEditing, TheFocusTheProgramGivesAListFromAnotherControlSelectsItsField)
{
    activate();
    auto* other = new QLineEdit(window->widget());
    other->show();
    for (ListControl* list : {header, lines}) {
        SCOPED_TRACE(list->objectName().toStdString());
        list->setFocus();
        QApplication::processEvents();
        typeText(QApplication::focusWidget(), QStringLiteral("AB"));
        other->setFocus();
        QApplication::processEvents();
        list->setFocus();
        QApplication::processEvents();
        typeText(QApplication::focusWidget(), QStringLiteral("Z"));
        EXPECT_EQ(list->getText(), QStringLiteral("Z"));
    }
}

TEST_F(GridEditing, ADropDownChildShowsItsDisplayColumnAndStoresItsDataColumn)
{
    activate();
    hear(lines, QStringLiteral("itemchanged"));
    lines->setFocus();
    ASSERT_EQ(lines->getColumnName(), QStringLiteral("ywdjmx_ckdm"));
    auto* box = qobject_cast<DropDownChildBox*>(lines->gridView()->indexWidget(lines->gridView()->currentIndex()));
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->shownText(), QStringLiteral("主仓库"));
    const int shop = box->findText(QStringLiteral("门店"));
    ASSERT_GE(shop, 0);
    box->setCurrentIndex(shop);
    emit box->activated(shop);

    EXPECT_EQ(events, QStringList{QStringLiteral("dw_2.itemchanged row=1 object=ywdjmx_ckdm data=02")});
    EXPECT_EQ(item(1, "ywdjmx_ckdm"), QStringLiteral("02"));
    const int column = lines->viewLayout()->cellIndex(u"ywdjmx_ckdm");
    EXPECT_EQ(lines->gridView()->model()->index(0, column).data().toString(), QStringLiteral("门店"));
    // Typed by name, the display text is taken for its code too.
    EXPECT_EQ(lines->setText(2, u"ywdjmx_ckdm", QStringLiteral("门店")), 1);
    EXPECT_EQ(item(2, "ywdjmx_ckdm"), QStringLiteral("02"));
}

} // namespace
} // namespace rt::list::test
