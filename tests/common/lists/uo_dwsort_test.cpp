#include "lists_window.h"
#include "list_presses.h"
#include "tests/runtime/list/def/qt_printers.h"
#include "tests/runtime/list/views/cell_typing.h"

#include "list/instance/list_instance.h"
#include "list/store/list_store.h"
#include "list/views/grid_view.h"
#include "list/views/view_layout.h"
#include "ui/keys.h"
#include "ui/testing/window_test_support.h"
#include "ui/units.h"

#include <QApplication>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QScrollBar>
#include <QTest>

#include <ostream>
#include <string_view>

namespace {

using SortableList = ListsWindow;

QString arrowFile(common::uo_dwsort* list, const QString& column)
{
    return list->instance()->describe(QStringLiteral("p_") + column + QStringLiteral(".filename"));
}

TEST_F(SortableList, HeadingClicksSortUpThenDownWithTheArrowAtTheHeadingsRightEnd)
{
    activate();
    click(window->dw_1, 0, QStringLiteral("spdm_t"));
    EXPECT_EQ(column(window->dw_1, QStringLiteral("spdm")),
              QStringList({"A100", "B200", "C300", "D400", "E500", "F600"}));
    EXPECT_EQ(arrowFile(window->dw_1, QStringLiteral("spdm")), QStringLiteral("ORDERUP.BMP"));
    EXPECT_EQ(window->dw_1->is_sorttype(), QStringLiteral("A"));

    // 51 by 33 units, 24 from the top, ending 19 units before the heading's right edge.
    const QRect heading = window->dw_1->objectRect(0, QStringLiteral("spdm_t"));
    const QRect arrow = window->dw_1->objectRect(0, QStringLiteral("p_spdm"));
    ASSERT_FALSE(arrow.isEmpty());
    EXPECT_NEAR(heading.x() + heading.width() - (arrow.x() + arrow.width()), rt::units::xToPixels(19), 1);
    EXPECT_NEAR(arrow.y() - heading.y(), rt::units::yToPixels(24), 1);
    EXPECT_NEAR(arrow.width(), rt::units::xToPixels(51), 1);

    click(window->dw_1, 0, QStringLiteral("spdm_t"));
    EXPECT_EQ(column(window->dw_1, QStringLiteral("spdm")),
              QStringList({"F600", "E500", "D400", "C300", "B200", "A100"}));
    EXPECT_EQ(arrowFile(window->dw_1, QStringLiteral("spdm")), QStringLiteral("ORDERDW.BMP"));
    EXPECT_EQ(window->dw_1->objectRect(0, QStringLiteral("p_spdm")), arrow);

    click(window->dw_1, 0, QStringLiteral("spdm_t"));
    EXPECT_EQ(window->dw_1->store()->item(1, u"spdm").toString(), QStringLiteral("A100"));
    EXPECT_EQ(arrowFile(window->dw_1, QStringLiteral("spdm")), QStringLiteral("ORDERUP.BMP"));
}

TEST_F(SortableList, TheArrowIsDrawnOverTheHeading)
{
    activate();
    QWidget* headings = window->dw_1->gridView()->horizontalHeader()->viewport();
    const QImage before = headings->grab().toImage();
    click(window->dw_1, 0, QStringLiteral("spdm_t"));
    const QRect arrow = window->dw_1->objectRect(0, QStringLiteral("p_spdm"))
                            .translated(-headings->mapTo(window->dw_1, QPoint(0, 0)));
    const QImage after = headings->grab().toImage();
    EXPECT_NE(after.copy(arrow), before.copy(arrow));
    // Nothing else of the headings changed.
    QImage outside = after;
    QImage beforeOutside = before;
    for (QImage* image : {&outside, &beforeOutside})
        for (int y = arrow.top(); y <= arrow.bottom(); ++y)
            for (int x = arrow.left(); x <= arrow.right(); ++x)
                image->setPixel(x, y, 0);
    EXPECT_EQ(outside, beforeOutside);
}

TEST_F(SortableList, AnotherHeadingMovesTheSortAndTheArrowAndStartsAscending)
{
    activate();
    click(window->dw_1, 0, QStringLiteral("spdm_t"));
    click(window->dw_1, 0, QStringLiteral("spdm_t"));
    click(window->dw_1, 0, QStringLiteral("sl_t"));
    EXPECT_EQ(column(window->dw_1, QStringLiteral("sl")), QStringList({"1", "2", "3", "5", "7", "12"}));
    EXPECT_EQ(arrowFile(window->dw_1, QStringLiteral("spdm")), QStringLiteral("!"));
    EXPECT_EQ(arrowFile(window->dw_1, QStringLiteral("sl")), QStringLiteral("ORDERUP.BMP"));
    EXPECT_TRUE(window->dw_1->objectRect(0, QStringLiteral("p_spdm")).isEmpty());
    EXPECT_EQ(window->dw_1->is_ordercol(), QStringLiteral("sl"));
    EXPECT_EQ(window->dw_1->is_sorttype(), QStringLiteral("A"));
}

TEST_F(SortableList, AfterANewDefinitionTheRememberedHeadingOnlyTurnsTheDirection)
{
    activate();
    click(window->dw_1, 0, QStringLiteral("spdm_t"));
    ASSERT_EQ(window->dw_1->setDataObject(library, QStringLiteral("d_lists_goods")), 1);
    click(window->dw_1, 0, QStringLiteral("spdm_t"));
    EXPECT_EQ(window->dw_1->is_sorttype(), QStringLiteral("D"));
    EXPECT_EQ(window->dw_1->store()->item(1, u"spdm").toString(), QStringLiteral("F600"));
    EXPECT_EQ(arrowFile(window->dw_1, QStringLiteral("spdm")), QStringLiteral("!"));
    click(window->dw_1, 0, QStringLiteral("sl_t"));
    EXPECT_EQ(arrowFile(window->dw_1, QStringLiteral("sl")), QStringLiteral("ORDERUP.BMP"));
}

TEST_F(SortableList, ADropDownColumnSortsByItsCodesNotByTheTextsShown)
{
    activate();
    click(window->dw_1, 0, QStringLiteral("cj_t"));
    EXPECT_EQ(column(window->dw_1, QStringLiteral("cj")), QStringList({"M", "M", "N", "N", "S", "S"}));
}

TEST_F(SortableList, TheArrowComesWithoutANewLayoutSoTheGridStaysAsTheOperatorLeftIt)
{
    activate();
    rt::list::GridView* grid = window->dw_1->gridView();
    grid->horizontalHeader()->resizeSection(0, 300);
    click(window->dw_1, 0, QStringLiteral("spdm_t"));
    EXPECT_EQ(window->dw_1->gridView(), grid);
    EXPECT_EQ(grid->horizontalHeader()->sectionSize(0), 300);
    // The arrow follows the widened heading's right edge.
    const QRect heading = window->dw_1->objectRect(0, QStringLiteral("spdm_t"));
    const QRect arrow = window->dw_1->objectRect(0, QStringLiteral("p_spdm"));
    EXPECT_NEAR(heading.right() - arrow.right(), rt::units::xToPixels(19), 1);
}

TEST_F(SortableList, TheArrowScrollsSidewaysWithItsHeading)
{
    activate();
    rt::list::GridView* grid = window->dw_1->gridView();
    click(window->dw_1, 0, QStringLiteral("sl_t"));
    grid->horizontalHeader()->resizeSection(0, 1500);
    QApplication::processEvents();
    ASSERT_GT(grid->horizontalScrollBar()->maximum(), 0);
    grid->horizontalScrollBar()->setValue(grid->horizontalScrollBar()->maximum());
    QApplication::processEvents();
    const QRect heading = window->dw_1->objectRect(0, QStringLiteral("sl_t"));
    const QRect arrow = window->dw_1->objectRect(0, QStringLiteral("p_sl"));
    ASSERT_FALSE(arrow.isEmpty());
    EXPECT_NEAR(heading.right() - arrow.right(), rt::units::xToPixels(19), 1);
    const QWidget* overlay = grid->horizontalHeader()->viewport()->childAt(arrow.center()
        - grid->horizontalHeader()->viewport()->mapTo(window->dw_1, QPoint(0, 0)));
    EXPECT_EQ(overlay, nullptr) << "the pictures let the clicks through";
}

TEST_F(SortableList, OtherChangesOfTheLayoutStillShowBesideTheArrow)
{
    activate();
    click(window->dw_2, 0, QStringLiteral("sl_t"));
    ASSERT_EQ(window->dw_2->instance()->modify(QStringLiteral("sl_t.text='件数' destroy t_1")), QString());
    QApplication::processEvents();
    EXPECT_TRUE(window->dw_2->objectRect(0, QStringLiteral("t_1")).isEmpty());
    const auto* heading = window->dw_2->findChild<QLabel*>(QStringLiteral("sl_t"));
    ASSERT_NE(heading, nullptr);
    EXPECT_EQ(heading->text(), QStringLiteral("件数"));
    EXPECT_FALSE(window->dw_2->objectRect(0, QStringLiteral("p_sl")).isEmpty());
}

TEST_F(SortableList, ClicksOutsideTheHeadingsChangeNothing)
{
    activate();
    click(window->dw_1, 2, QStringLiteral("spmc"));
    click(window->dw_2, 1, QStringLiteral("sl"));
    click(window->dw_2, 0, QStringLiteral("t_2"));      // a text of the summary band
    EXPECT_EQ(column(window->dw_1, QStringLiteral("spdm")).first(), QStringLiteral("B200"));
    EXPECT_TRUE(window->dw_1->is_ordercol().isEmpty());
    EXPECT_TRUE(window->dw_2->is_ordercol().isEmpty());
    EXPECT_EQ(window->dw_1->store()->sortText(), QString());
}

TEST_F(SortableList, AHeaderTextThatHeadsNoColumnRemovesTheArrowAndLeavesTheOrder)
{
    activate();
    click(window->dw_2, 0, QStringLiteral("sl_t"));
    click(window->dw_2, 0, QStringLiteral("sl_t"));
    const QStringList sorted = column(window->dw_2, QStringLiteral("sl"));
    ASSERT_EQ(sorted, QStringList({"12", "5", "1"}));
    // Over the header band the arrow stands at its layout place, at the heading's right end.
    const QRect heading = window->dw_2->objectRect(0, QStringLiteral("sl_t"));
    const QRect arrow = window->dw_2->objectRect(0, QStringLiteral("p_sl"));
    ASSERT_FALSE(arrow.isEmpty());
    EXPECT_NEAR(heading.x() + heading.width() - (arrow.x() + arrow.width()), rt::units::xToPixels(19), 1);
    click(window->dw_2, 0, QStringLiteral("t_1"));
    EXPECT_EQ(column(window->dw_2, QStringLiteral("sl")), sorted);
    EXPECT_EQ(arrowFile(window->dw_2, QStringLiteral("sl")), QStringLiteral("!"));
    EXPECT_TRUE(window->dw_2->objectRect(0, QStringLiteral("p_sl")).isEmpty());
    EXPECT_EQ(window->dw_2->is_ordercol(), QStringLiteral("t"));
    // Back on a real heading, the sort starts ascending again.
    click(window->dw_2, 0, QStringLiteral("sl_t"));
    EXPECT_EQ(column(window->dw_2, QStringLiteral("sl")), QStringList({"1", "5", "12"}));
}

TEST_F(SortableList, TwoListsKeepTheirOwnSortAndAWindowMayAddToOrReplaceTheClick)
{
    activate();
    int heard = 0;
    window->on(QStringLiteral("dw_1"), QStringLiteral("clicked"), [&] { ++heard; });
    click(window->dw_1, 0, QStringLiteral("spdm_t"));
    click(window->dw_2, 0, QStringLiteral("spdm_t"));
    click(window->dw_2, 0, QStringLiteral("spdm_t"));
    EXPECT_EQ(heard, 1);
    EXPECT_EQ(window->dw_1->is_sorttype(), QStringLiteral("A"));
    EXPECT_EQ(window->dw_2->is_sorttype(), QStringLiteral("D"));

    window->dw_1->replaceEvent(QStringLiteral("clicked"));
    click(window->dw_1, 0, QStringLiteral("sl_t"));
    EXPECT_EQ(heard, 2);
    EXPECT_EQ(window->dw_1->is_ordercol(), QStringLiteral("spdm"));
    EXPECT_EQ(window->dw_1->store()->item(1, u"spdm").toString(), QStringLiteral("A100"));

    // Restored, the heading sorts again and the window still hears the click.
    window->dw_1->restoreEvent(QStringLiteral("clicked"));
    click(window->dw_1, 0, QStringLiteral("sl_t"));
    EXPECT_EQ(heard, 3);
    EXPECT_EQ(window->dw_1->is_ordercol(), QStringLiteral("sl"));
}

TEST_F(SortableList, EnterActsAsTabAndTheWindowsAdditionRunsAfterIt)
{
    activate();
    QString columnWhenHeard;
    window->on(QStringLiteral("dw_1"), QStringLiteral("key_enter"), [&] {
        columnWhenHeard = window->dw_1->getColumnName();
        return 1;
    });
    window->dw_1->setFocus();
    ASSERT_EQ(window->dw_1->setColumn(u"spmc"), 1);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(window->dw_1->getColumnName(), QStringLiteral("cj"));
    EXPECT_EQ(columnWhenHeard, QStringLiteral("cj"));
    EXPECT_EQ(window->dw_1->getRow(), 1);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    // Past the last field, on to the first of the next row, as Tab goes.
    EXPECT_EQ(window->dw_1->getRow(), 2);
    EXPECT_EQ(window->dw_1->getColumnName(), QStringLiteral("spdm"));
}

// The Tab that Enter stands for is let go again: nothing later takes Tab as held, such as a
// focus move when a field goes away, which would then walk the window's tab order.
TEST_F(SortableList, EnterLeavesNoKeyHeld)
{
    activate();
    window->dw_1->setFocus();
    ASSERT_EQ(window->dw_1->setColumn(u"spmc"), 1);
    rt::testing::typeKey(Qt::Key_Return);
    EXPECT_EQ(window->dw_1->getColumnName(), QStringLiteral("cj"));
    EXPECT_FALSE(rt::isKeyDown(Qt::Key_Tab));
    EXPECT_FALSE(rt::isKeyDown(Qt::Key_Return));
}

// Past the last row's last field Enter goes on, as Tab does, to the window's next control;
// the quantity typed there is taken on the way.
TEST_F(SortableList, EnterInTheLastFieldGoesOnToTheNextControl)
{
    activate();
    rt::list::ListControl& goods = *window->dw_1;
    goods.setFocus(Qt::MouseFocusReason);
    const int last = goods.store()->rowCount();
    ASSERT_EQ(goods.setRow(last), 1);
    ASSERT_EQ(goods.setColumn(u"sl"), 1);
    QWidget* cell = QApplication::focusWidget();
    ASSERT_NE(cell, nullptr);
    QTest::keyClick(cell, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(cell, QStringLiteral("9"));
    QTest::keyClick(cell, Qt::Key_Return);
    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr);
    EXPECT_TRUE(window->dw_2->isAncestorOf(focus) || focus == window->dw_2) << focus->objectName().toStdString();
    EXPECT_EQ(goods.store()->item(last, u"sl").toString(), QStringLiteral("9"));
}

struct EntryCase {
    const char* name;
    const char* column;
    const char* typed;
    const char* after;      // the cell's value once the entry is done with
    size_t messages;
};

class Entries : public ListsWindow, public ::testing::WithParamInterface<EntryCase> {};

TEST_P(Entries, ARefusedEmptyEntryGivesBackTheOldValueWithoutAMessage)
{
    ui.dialogs.acknowledgeOkMessages();
    activate();
    window->dw_1->setFocus();
    const int taken = window->dw_1->setText(1, QString::fromUtf8(GetParam().column), QString::fromUtf8(GetParam().typed));
    EXPECT_EQ(taken, std::string_view(GetParam().after) == GetParam().typed ? 1 : -1);
    EXPECT_EQ(window->dw_1->store()->item(1, QString::fromUtf8(GetParam().column)).toString(),
              QString::fromUtf8(GetParam().after));
    EXPECT_EQ(ui.dialogs.messages().size(), GetParam().messages);
}

INSTANTIATE_TEST_SUITE_P(
    Cells, Entries,
    ::testing::Values(EntryCase{"ClearedNumber", "sl", "", "5", 0},
                      EntryCase{"BlankNumber", "sl", "  ", "5", 1},
                      EntryCase{"NoNumber", "sl", "abc", "5", 1},
                      EntryCase{"ANumber", "sl", "8", "8", 0},
                      EntryCase{"ClearedText", "spmc", "", "", 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SortableList, AClearedNumberLetsTheFocusMoveOn)
{
    activate();
    window->dw_1->setFocus();
    ASSERT_EQ(window->dw_1->setColumn(u"sl"), 1);
    EXPECT_EQ(window->dw_1->setText(QString()), 1);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(window->dw_1->getRow(), 2);
    EXPECT_EQ(window->dw_1->store()->item(1, u"sl").toString(), QStringLiteral("5"));
}


// Typed and left with Tab: a number the list cannot take is told with the list's message,
// and then the cursor is still in that field, on that row, with what was typed.
TEST_F(SortableList, ARefusedNumberIsToldAndTheCursorStaysInTheField)
{
    ui.dialogs.acknowledgeOkMessages();
    activate();
    rt::list::test::typeIntoCell(*window->dw_1, 1, u"sl", QStringLiteral("abc"));
    rt::testing::typeKey(Qt::Key_Tab);
    EXPECT_EQ(ui.dialogs.messageTexts(), QStringList{QStringLiteral("“abc”不是“数量”的有效值。")});
    EXPECT_EQ(window->dw_1->getRow(), 1);
    EXPECT_EQ(window->dw_1->getColumnName(), QStringLiteral("sl"));
    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr);
    EXPECT_TRUE(window->dw_1->isAncestorOf(focus)) << focus->objectName().toStdString();
    EXPECT_EQ(window->dw_1->getText(), QStringLiteral("abc"));
    EXPECT_EQ(window->dw_1->store()->item(1, u"sl").toString(), QStringLiteral("5"));
}

// The record in hand that the sort takes out of sight is scrolled into view with it.
TEST_F(SortableList, TheRecordInHandSortedOutOfSightIsScrolledIntoView)
{
    activate();
    common::uo_dwsort* list = window->dw_1;
    rt::list::GridView* grid = list->gridView();
    list->resize(list->width(), grid->horizontalHeader()->height() + 2 * grid->rowHeight(0) + 8);
    click(list, 0, QStringLiteral("spdm_t"));
    ASSERT_EQ(list->setRow(1), 1);
    ASSERT_EQ(list->store()->item(1, u"spdm").toString(), QStringLiteral("A100"));
    grid->verticalScrollBar()->setValue(0);
    QApplication::processEvents();
    click(list, 0, QStringLiteral("sl_t"));     // A100 has the greatest quantity
    QApplication::processEvents();
    ASSERT_EQ(list->getRow(), 6);
    EXPECT_EQ(list->store()->item(6, u"spdm").toString(), QStringLiteral("A100"));
    EXPECT_GT(grid->verticalScrollBar()->value(), 0);
    EXPECT_TRUE(grid->viewport()->rect().contains(grid->visualRect(grid->model()->index(5, 0))));
}

struct HeadingOverAnEdit {
    const char* name;
    const char* column;     // typed into on the row of B200
    const char* typed;      // key by key; "\b" is Backspace
    const char* heading;
    bool twice;             // a double-click in place of the click
    const char* kept;       // the cell's value after the click
    const char* order;      // spdm top to bottom after the click
    size_t messages;
};

void PrintTo(const HeadingOverAnEdit& c, std::ostream* out)
{
    *out << c.name;
}

class HeadingClickOverAnEdit : public ListsWindow, public ::testing::WithParamInterface<HeadingOverAnEdit> {};

// The text being typed is taken before the heading sorts, as a button takes it; the row in
// hand stays current wherever the sort puts it, the cursor in its cell. A text the column
// refuses is told, and then nothing sorts: the text waits in its cell to be typed over. A
// cleared number goes back to its value without a word, and the rows sort.
TEST_P(HeadingClickOverAnEdit, TakesTheTextAndKeepsTheRowInHand)
{
    const HeadingOverAnEdit& c = GetParam();
    ui.dialogs.acknowledgeOkMessages();
    activate();
    common::uo_dwsort* list = window->dw_1;
    const QString typedInto = QString::fromLatin1(c.column);
    rt::list::test::typeIntoCell(*list, 1, typedInto, QString::fromUtf8(c.typed));
    ASSERT_EQ(list->store()->item(1, u"spdm").toString(), QStringLiteral("B200"));
    if (c.twice)
        test::doubleClickObject(*list, 0, c.heading);
    else
        click(list, 0, QString::fromLatin1(c.heading));
    QApplication::processEvents();
    EXPECT_EQ(ui.dialogs.messages().size(), c.messages);
    EXPECT_EQ(column(list, QStringLiteral("spdm")).join(u','), QString::fromLatin1(c.order));
    const int row = list->getRow();
    ASSERT_GE(row, 1);
    EXPECT_EQ(list->store()->item(row, u"spdm").toString(), QStringLiteral("B200"));
    EXPECT_EQ(list->getColumnName(), typedInto);
    EXPECT_EQ(list->store()->item(row, typedInto).toString(), QString::fromUtf8(c.kept));
    EXPECT_EQ(list->hasPendingEdit(), c.messages > 0);
    rt::list::GridView* grid = list->gridView();
    EXPECT_EQ(QApplication::focusWidget(),
              grid->indexWidget(grid->model()->index(row - 1, list->viewLayout()->cellIndex(typedInto))));
}

INSTANTIATE_TEST_SUITE_P(
    Clicks, HeadingClickOverAnEdit,
    ::testing::Values(
        HeadingOverAnEdit{"ItsOwnHeading", "spmc", "zz", "spmc_t", false, "zz", "E500,A100,D400,C300,B200,F600", 0},
        HeadingOverAnEdit{"AnotherHeading", "spmc", "zz", "spdm_t", false, "zz", "A100,B200,C300,D400,E500,F600", 0},
        HeadingOverAnEdit{"ADoubleClick", "sl", "9", "sl_t", true, "9", "C300,F600,E500,D400,B200,A100", 0},
        HeadingOverAnEdit{"ARefusedNumber", "sl", "abc", "spdm_t", false, "5", "B200,A100,C300,D400,E500,F600", 1},
        HeadingOverAnEdit{"AClearedNumber", "sl", "\b", "spdm_t", false, "5", "A100,B200,C300,D400,E500,F600", 0}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
