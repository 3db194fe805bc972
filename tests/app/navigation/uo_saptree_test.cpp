// The navigation tree in a frame of its own: page switching from the captions, the looks of
// the rows, the exit row and the outline of deeper rows.
#include "app/navigation/uo_saptree.h"
#include "app/pages/register_page_windows.h"

#include "list/store/list_store.h"
#include "ui/control_builder.h"
#include "ui/frame_window.h"
#include "ui/open_windows.h"
#include "ui/testing/ui_test_scope.h"
#include "ui/window_classes.h"
#include "ui/window_functions.h"

#include <QApplication>
#include <QMdiArea>
#include <QMouseEvent>

#include <gtest/gtest.h>

inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

inline void PrintTo(const QStringList& texts, std::ostream* out)
{
    *out << texts.join(u", ").toStdString();
}

namespace app {
namespace {

// A frame with the tree at its left edge that opens the sales page as the program's frame does.
class TreeFrame : public rt::FrameWindow {
public:
    TreeFrame()
    {
        setSize(4000, 2600);
        setSheetAreaFillsClient(false);
        rt::ControlBuilder build(*this);
        tree = build.add(new uo_saptree(QStringLiteral("dw_3"), {14, 556, 864, 1328}));
        tree->setVScrollBar(false);
    }

    uo_saptree* tree;
    int closeQueries = 0;
    bool keepOpen = true;

protected:
    long open() override
    {
        mdiArea()->setGeometry(QRect(220, 0, 600, 600));
        rt::openSheet(QStringLiteral("w_display_xs"), *this, rt::SheetArrangement::Layered);
        tree->markCurrentRow(uo_saptree::kCurrentRowOfSalesPage);
        return 0;
    }
    long closequery() override
    {
        ++closeQueries;
        return keepOpen ? 1 : 0;
    }
};

void send(QWidget* widget, QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons buttons)
{
    QMouseEvent event(type, at, widget->mapToGlobal(at), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

class NavigationTree : public ::testing::Test {
protected:
    void SetUp() override
    {
        registerPageWindows(rt::windowClasses());
        rt::windowClasses().add<TreeFrame>(QStringLiteral("w_tree_frame"));
        ASSERT_EQ(rt::open(QStringLiteral("w_tree_frame")), 1);
        frame = rt::findWindow<TreeFrame>(QStringLiteral("w_tree_frame"));
        ASSERT_NE(frame, nullptr);
        tree = frame->tree;
        ASSERT_EQ(tree->store()->rowCount(), 9);
    }
    void TearDown() override { rt::openWindows().closeAll(rt::OpenWindows::CloseMode::Force); }

    // The widget on top at the centre of an object of a row, or near its top left corner, and
    // that point in the widget's pixels. The caption lies over the row's background and under
    // the icon.
    std::pair<QWidget*, QPoint> under(int row, QStringView object, bool corner = false) const
    {
        const QRect rect = tree->objectRect(row, object);
        const QPoint centre = corner ? rect.topLeft() + QPoint(3, 3) : rect.center();
        QWidget* widget = tree->childAt(centre);
        EXPECT_NE(widget, nullptr);
        return {widget, widget ? widget->mapFrom(tree, centre) : QPoint()};
    }
    void clickOn(int row, QStringView object, bool corner = false)
    {
        auto [widget, at] = under(row, object, corner);
        send(widget, QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
        send(widget, QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
    }
    void pointTo(int row, QStringView object)
    {
        auto [widget, at] = under(row, object);
        send(widget, QEvent::MouseMove, at, Qt::NoButton, Qt::NoButton);
    }
    QStringList sheets() const
    {
        QStringList names;
        for (rt::Window* sheet : frame->sheets())
            names << sheet->className();
        return names;
    }
    // The look of every row: "n" normal, "p" pointer, "c" current.
    QString looks() const
    {
        QString result;
        for (int row = 1; row <= tree->store()->rowCount(); ++row) {
            const rt::Value move = tree->store()->item(row, u"move");
            result += move.isNull() ? u'n' : move.toString() == u"1" ? u'c' : u'p';
        }
        return result;
    }
    QString openStates() const
    {
        QString result;
        for (int row = 1; row <= tree->store()->rowCount(); ++row)
            result += QString::number(tree->store()->item(row, u"open").toInteger());
        return result;
    }

    rt::testing::UiTestScope ui;
    TreeFrame* frame = nullptr;
    uo_saptree* tree = nullptr;
};

TEST_F(NavigationTree, AfterStartOnlyTheSalesRowIsCurrent)
{
    EXPECT_EQ(sheets(), QStringList{QStringLiteral("w_display_xs")});
    EXPECT_EQ(looks(), QStringLiteral("nnncnnnnn"));
    EXPECT_EQ(openStates(), QStringLiteral("111111111"));
}

TEST_F(NavigationTree, ACaptionOpensItsPageAsTheOnlySheet)
{
    clickOn(2, u"name");
    EXPECT_EQ(sheets(), QStringList{QStringLiteral("w_display_c")});
    EXPECT_EQ(frame->activeSheet()->className(), QStringLiteral("w_display_c"));
    EXPECT_EQ(looks(), QStringLiteral("ncnnnnnnn"));

    // The current row again: its page closes and opens anew.
    rt::Window* before = frame->activeSheet();
    clickOn(2, u"name");
    EXPECT_EQ(sheets(), QStringList{QStringLiteral("w_display_c")});
    EXPECT_NE(frame->activeSheet(), before);
    EXPECT_EQ(looks(), QStringLiteral("ncnnnnnnn"));

    clickOn(8, u"name");
    EXPECT_EQ(sheets(), QStringList{QStringLiteral("w_display_xz")});
    EXPECT_EQ(looks(), QStringLiteral("nnnnnnncn"));
}

TEST_F(NavigationTree, AClickBesideTheCaptionOnlyTurnsTheOutline)
{
    clickOn(3, u"pict");
    EXPECT_EQ(openStates(), QStringLiteral("110111111"));
    clickOn(3, u"compute_1", true);
    EXPECT_EQ(openStates(), QStringLiteral("111111111"));
    EXPECT_EQ(sheets(), QStringList{QStringLiteral("w_display_xs")});
    EXPECT_EQ(looks(), QStringLiteral("nnncnnnnn"));
    for (int row = 1; row <= 9; ++row)
        EXPECT_EQ(tree->detailHeight(row), 36) << row;
}

TEST_F(NavigationTree, TheExitRowAsksTheFramesCloseQuery)
{
    clickOn(9, u"name");
    EXPECT_EQ(frame->closeQueries, 1);
    EXPECT_TRUE(frame->isOpen());
    EXPECT_EQ(sheets(), QStringList{QStringLiteral("w_display_xs")});
    EXPECT_EQ(looks(), QStringLiteral("nnncnnnnn"));

    frame->keepOpen = false;
    clickOn(9, u"name");
    EXPECT_EQ(frame->closeQueries, 2);
    EXPECT_EQ(rt::findWindow(QStringLiteral("w_tree_frame")), nullptr);
}

TEST_F(NavigationTree, ARowWithoutAPageIsAHeading)
{
    EXPECT_EQ(tree->store()->setItem(1, u"windowname", rt::Value(QStringLiteral("   "))), 1);
    clickOn(1, u"name");
    EXPECT_EQ(sheets(), QStringList{QStringLiteral("w_display_xs")});
    EXPECT_EQ(openStates(), QStringLiteral("011111111"));
}

TEST_F(NavigationTree, APressBelowTheLastRowDoesNothing)
{
    const QPoint below(100, tree->objectRect(9, u"pict").bottom() + 10);
    QWidget* widget = tree->childAt(below);
    ASSERT_NE(widget, nullptr);
    const QPoint at = widget->mapFrom(tree, below);
    send(widget, QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
    send(widget, QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(openStates(), QStringLiteral("111111111"));
    EXPECT_EQ(sheets(), QStringList{QStringLiteral("w_display_xs")});
}

TEST_F(NavigationTree, ThePointerLookFollowsTheCaptionsAndSparesTheCurrentRow)
{
    pointTo(2, u"name");
    EXPECT_EQ(looks(), QStringLiteral("npncnnnnn"));
    // From caption to caption without a move over the rest of a row: both show it.
    pointTo(3, u"name");
    EXPECT_EQ(looks(), QStringLiteral("nppcnnnnn"));
    pointTo(4, u"name");
    EXPECT_EQ(looks(), QStringLiteral("nppcnnnnn"));
    pointTo(6, u"pict");
    EXPECT_EQ(looks(), QStringLiteral("nnncnnnnn"));
}

// The rows the program carries are all at level 1; deeper rows are handled by the same outline.
class TreeOutline : public NavigationTree {
protected:
    void SetUp() override
    {
        NavigationTree::SetUp();
        // 基础信息 with two children, the second with one of its own; then 采购管理 onwards at level 1.
        rt::list::ListStore& rows = *tree->store();
        EXPECT_EQ(rows.setItem(1, u"children", rt::Value(1)), 1);
        EXPECT_EQ(rows.setItem(2, u"level", rt::Value(2)), 1);
        EXPECT_EQ(rows.setItem(3, u"level", rt::Value(3)), 1);
        EXPECT_EQ(rows.setItem(4, u"level", rt::Value(2)), 1);
    }
};

TEST_F(TreeOutline, CollapsingHidesTheSubtreeAndExpandingShowsTheChildren)
{
    tree->wf_collapse_rows(1);
    EXPECT_EQ(openStates(), QStringLiteral("000011111"));
    for (int row : {2, 3, 4})
        EXPECT_EQ(tree->detailHeight(row), 0) << row;
    EXPECT_EQ(tree->detailHeight(5), 36);

    tree->wf_expand_row(1);
    EXPECT_EQ(openStates(), QStringLiteral("100011111"));
    EXPECT_EQ(tree->detailHeight(2), 25);
    EXPECT_EQ(tree->detailHeight(3), 0) << "a grandchild stays hidden";
    EXPECT_EQ(tree->detailHeight(4), 25);
}

TEST_F(TreeOutline, RowsWithoutChildrenOnlyChangeTheirOwnState)
{
    tree->wf_collapse_rows(5);  // the next row has the same level
    tree->wf_collapse_rows(9);  // the last row
    EXPECT_EQ(openStates(), QStringLiteral("111101110"));
    tree->wf_expand_row(9);
    EXPECT_EQ(openStates(), QStringLiteral("111101111"));
    for (int row = 1; row <= 9; ++row)
        EXPECT_EQ(tree->detailHeight(row), 36) << row;
}

TEST_F(TreeOutline, ACaptionOfADeeperRowOpensItsPageAndMakesItTheCurrentRow)
{
    clickOn(2, u"name");
    EXPECT_EQ(sheets(), QStringList{QStringLiteral("w_display_c")});
    EXPECT_EQ(tree->getRow(), 2);
    EXPECT_EQ(looks(), QStringLiteral("ncnnnnnnn"));
    EXPECT_EQ(openStates(), QStringLiteral("100111111"));
    EXPECT_EQ(tree->detailHeight(3), 0);
}

// The bar of the deeper row clicked last is drawn orange, the bars of the other deeper rows cream.
TEST_F(TreeOutline, TheBarOfTheDeeperRowClickedIsOrange)
{
    const QColor orange(255, 207, 49);
    const QColor cream(245, 243, 230);
    for (const int clicked : {4, 2}) {
        clickOn(clicked, u"name");
        ASSERT_EQ(tree->getRow(), clicked);
        const QImage picture = tree->grab().toImage();
        for (const int row : {2, 4}) {
            const QRect bar = tree->objectRect(row, u"t_1");
            ASSERT_FALSE(bar.isEmpty()) << row;
            EXPECT_EQ(picture.pixelColor(bar.left() + 4, bar.center().y()), row == clicked ? orange : cream)
                << "row " << row << " after a click on row " << clicked;
        }
    }
}

TEST_F(TreeOutline, ADeeperRowIsIndentedAndHighlightedInsteadOfItsBackground)
{
    const QRect top = tree->objectRect(1, u"name");
    const QRect child = tree->objectRect(2, u"name");
    EXPECT_EQ(child.x() - top.x(), 20);
    EXPECT_EQ(tree->objectRect(2, u"pict").x() - tree->objectRect(1, u"pict").x(), 25);
    EXPECT_FALSE(tree->objectRect(2, u"t_1").isEmpty());
    EXPECT_TRUE(tree->objectRect(2, u"compute_1").isEmpty());
    EXPECT_TRUE(tree->objectRect(1, u"t_1").isEmpty());
}

} // namespace
} // namespace app

namespace app {
namespace {

// The tree beside the sales page, rendered; with NAVIGATION_SCREENSHOT_DIR set the picture is
// kept there for a look by eye.
TEST_F(NavigationTree, TheTreeAndThePageRender)
{
    frame->mdiArea()->setGeometry(QRect(220, 0, 900, 620));
    EXPECT_EQ(tree->store()->setItem(6, u"move", rt::Value(QStringLiteral(""))), 1);
    const QImage shown = frame->widget()->grab().toImage();
    EXPECT_FALSE(shown.isNull());
    const QString folder = qEnvironmentVariable("NAVIGATION_SCREENSHOT_DIR");
    if (!folder.isEmpty())
        shown.save(folder + QStringLiteral("/navigation.png"));
}

} // namespace
} // namespace app
