/*
 * Checks how a frame window and its sheets behave together: opening, filling the sheet area,
 * resizing, closing, the window list, and the windows that belong to the frame without being
 * sheets. Most tests start from the fixture, which opens a w_frame, and add pages to it with
 * openPage. Posted Qt events are processed after steps whose layout or menu changes are checked
 * next. The last tests go down to the QWindow handles, where the tie between a popup and its frame
 * is visible.
 */
#include "window_test.h"

#include "ui/units.h"
#include "ui/window_classes.h"

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QWindow>

namespace ui_test {
namespace {

// Opens the frame before the test body runs. Once a close has succeeded, the tests ask for the
// window by class name and no longer use its pointer.
class FrameWindow : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        frame = openAndFind<w_frame>(QStringLiteral("w_frame"));
        // A fatal failure in SetUp makes gtest skip the test body, so the tests can use frame
        // without checking it.
        ASSERT_NE(frame, nullptr);
    }
    w_page* openPage(const QString& className)
    {
        // The ASSERT macros return no value and cannot stand in a function that returns a pointer,
        // so a failed open is noted here and the caller gets what findWindow returns.
        EXPECT_EQ(rt::openSheet(className, *frame), 1);
        rt::testing::processEvents();
        return rt::findWindow<w_page>(className);
    }
    w_frame* frame = nullptr;
};

TEST_F(FrameWindow, OpensASheetByClassNameFillingTheSheetArea)
{
    w_page* page = openPage(QStringLiteral("w_page"));
    ASSERT_NE(page, nullptr);

    EXPECT_TRUE(page->isSheet());
    EXPECT_EQ(page->frame(), frame);
    EXPECT_EQ(frame->activeSheet(), page);
    EXPECT_EQ(frame->sheets(), QList<rt::Window*>({page}));
    EXPECT_EQ(page->windowState(), rt::WindowState::Maximized);
    EXPECT_EQ(frame->mdiArea(), frame->control<QMdiArea>(QStringLiteral("mdi_1")));
    EXPECT_EQ(frame->mdiArea()->size(), frame->clientArea()->size());
    // The frame does not find the controls of its sheets as its own.
    EXPECT_EQ(frame->control(QStringLiteral("rt_client_area")), frame->clientArea());
}

TEST(FrameWindowStartUp, ASheetOpenedInTheFramesOpenEventFillsTheSheetAreaOnceShown)
{
    // This test does not use the fixture, so it registers the windows itself, and closes them
    // itself at the end.
    registerTestWindows();
    class w_start : public rt::FrameWindow {
    protected:
        // Runs before the frame is shown, when the sheet area does not have its final size yet.
        // The sheet has to be fitted again afterwards.
        long open() override { return rt::openSheet(QStringLiteral("w_page"), *this); }
    };
    rt::windowClasses().add<w_start>(QStringLiteral("w_start"));

    rt::open(QStringLiteral("w_start"));
    rt::testing::processEvents();
    auto* frame = rt::findWindow<rt::FrameWindow>(QStringLiteral("w_start"));
    rt::Window* page = rt::findWindow(QStringLiteral("w_page"));

    ASSERT_NE(page, nullptr);
    EXPECT_EQ(frame->activeSheet(), page);
    // Two empty sizes would compare equal too, so the area must first be shown to have a width.
    EXPECT_GT(frame->mdiArea()->width(), 0);
    // The parent of the page's widget is the MDI sub-window around it, and that is what has to
    // fill the viewport.
    EXPECT_EQ(page->widget()->parentWidget()->size(), frame->mdiArea()->viewport()->size());
    rt::testing::closeAllWindows();
}

TEST_F(FrameWindow, TheActiveSheetIsMaximisedAgainOnEveryResize)
{
    w_page* page = openPage(QStringLiteral("w_page"));
    // The sheet is first taken out of the maximised state, and the state is checked, so that
    // finding it maximised later can only come from the resize.
    page->setWindowState(rt::WindowState::Normal);
    rt::testing::processEvents();
    ASSERT_EQ(page->windowState(), rt::WindowState::Normal);

    frame->setSize(5000, 2000);
    rt::testing::processEvents();

    EXPECT_EQ(page->windowState(), rt::WindowState::Maximized);
    EXPECT_EQ(frame->mdiArea()->size(), frame->clientArea()->size());
}

TEST_F(FrameWindow, ANavigationStepClosesTheActiveSheetAndOpensTheNext)
{
    openPage(QStringLiteral("w_page"));

    EXPECT_EQ(rt::close(frame->activeSheet()), 1);
    w_page* next = openPage(QStringLiteral("w_page2"));

    EXPECT_EQ(frame->activeSheet(), next);
    EXPECT_EQ(frame->sheets().size(), 1);
    // The next sheet does not bring the closed one back: the count above is 1 and the old class
    // name no longer finds a window.
    EXPECT_FALSE(rt::isValid(QStringLiteral("w_page")));
}

TEST_F(FrameWindow, TheWindowListNamesTheSheetsAndMarksTheActiveOne)
{
    QMenu menu;
    // The menu has an entry of its own before the list is attached, which shows that the list is
    // added below it.
    menu.addAction(QStringLiteral("退出"));
    frame->attachWindowList(&menu);
    openPage(QStringLiteral("w_page"));
    w_page* second = openPage(QStringLiteral("w_page2"));

    QStringList listed;
    QString checked;
    for (QAction* action : menu.actions()) {
        listed << action->text();
        if (action->isChecked())
            checked = action->text();
    }
    // The empty text is the separator between the menu's own entry and the sheets. The sheets are
    // numbered from 1 in the order they were opened.
    EXPECT_EQ(listed, QStringList({QStringLiteral("退出"), QString(), QStringLiteral("&1 销售管理"),
                                   QStringLiteral("&2 采购管理")}));
    EXPECT_EQ(checked, QStringLiteral("&2 采购管理"));

    // Index 2 is the first sheet, after 退出 at 0 and the separator at 1. Triggering it moves the
    // activation away from the second sheet.
    menu.actions().at(2)->trigger();
    EXPECT_NE(frame->activeSheet(), second);
    EXPECT_EQ(frame->activeSheet()->className(), QStringLiteral("w_page"));

    rt::close(second);
    rt::testing::processEvents();
    // 退出, the separator and the one sheet still open.
    EXPECT_EQ(menu.actions().size(), 3);
}

TEST_F(FrameWindow, ClosingTheFrameClosesItsSheetsUnlessOneRefuses)
{
    w_page* page = openPage(QStringLiteral("w_page"));
    // Makes the page refuse to close. One refusal must stop the whole close, so frame and page are
    // both still there afterwards.
    page->keepOpen = 1;

    EXPECT_EQ(rt::close(frame), 0);
    EXPECT_TRUE(rt::isValid(QStringLiteral("w_frame")));
    EXPECT_TRUE(rt::isValid(QStringLiteral("w_page")));

    page->keepOpen = 0;
    EXPECT_EQ(rt::close(frame), 1);
    EXPECT_FALSE(rt::isValid(QStringLiteral("w_page")));
    EXPECT_FALSE(rt::isValid(QStringLiteral("w_frame")));
}

TEST_F(FrameWindow, ASheetsCloseBoxRunsItsCloseQuery)
{
    w_page* page = openPage(QStringLiteral("w_page"));
    page->keepOpen = 1;

    page->widget()->parentWidget()->close(); // the sub-window's close box

    EXPECT_TRUE(rt::isValid(QStringLiteral("w_page")));
    // The refused close left the page alive, so its pointer is still good for the second attempt.
    page->keepOpen = 0;
    page->widget()->parentWidget()->close();
    EXPECT_FALSE(rt::isValid(QStringLiteral("w_page")));
}

TEST_F(FrameWindow, WindowsOpenedWhileTheFrameStandsBelongToIt)
{
    auto* popup = openAndFind<w_other>(QStringLiteral("w_other"));
    // The popup was opened without naming an owner; the standing frame became it.
    EXPECT_EQ(popup->owner(), frame);
    rt::close(frame);
    EXPECT_FALSE(rt::isValid(QStringLiteral("w_other")));
}

// The window system keeps a dialog window above the window it is transient for and minimises
// it with it; a plain top-level window it lets fall behind the frame when the frame is clicked.
TEST_F(FrameWindow, APopupOfTheFrameIsAModelessDialogWindowOfIt)
{
    auto* popup = openAndFind<w_other>(QStringLiteral("w_other"));
    ASSERT_NE(popup, nullptr);
    const QWindow* shown = popup->widget()->windowHandle();
    // A widget has no window handle until its native window exists, and the checks below read
    // through it.
    ASSERT_NE(shown, nullptr);

    EXPECT_EQ(shown->transientParent(), frame->widget()->windowHandle());
    EXPECT_EQ(shown->type(), Qt::Dialog);
    EXPECT_EQ(shown->modality(), Qt::NonModal);
    EXPECT_TRUE(shown->flags() & Qt::WindowMinimizeButtonHint);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

// Notes the order in which windows are shown.
class ShowOrder : public QObject {
public:
    QStringList shown;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show)
            shown << watched->objectName();
        // Returning false lets the event go on to the widget, so watching does not change how it
        // is shown.
        return false;
    }
};

// A frame that opens a window in its own open event, before the frame itself is shown, as the
// company window is asked for over a frame that has no company name yet.
class w_frame_asking : public w_frame {
public:
    ShowOrder order;

protected:
    long open() override
    {
        widget()->setObjectName(QStringLiteral("frame"));
        widget()->installEventFilter(&order);
        rt::open(QStringLiteral("w_other"));
        QWidget* asked = rt::findWindow(QStringLiteral("w_other"))->widget();
        asked->setObjectName(QStringLiteral("asked"));
        // The filter is installed only after rt::open has returned, so a show during that call is
        // not noted. The entry "asked" in the list therefore stands for a later show, the one that
        // must follow the frame's.
        asked->installEventFilter(&order);
        return 0;
    }
};

using OpeningFrame = WindowTest;

// The window system binds a window to its owner as it maps it; mapped before its owner it would
// be bound to none and fall behind the frame.
TEST_F(OpeningFrame, AWindowItOpensBeforeItIsShownIsShownAgainOverIt)
{
    rt::windowClasses().add<w_frame_asking>(QStringLiteral("w_frame_asking"));
    auto* frame = openAndFind<w_frame_asking>(QStringLiteral("w_frame_asking"));
    ASSERT_NE(frame, nullptr);
    rt::Window* asked = rt::findWindow(QStringLiteral("w_other"));
    ASSERT_NE(asked, nullptr);

    // Exact equality also rules out a second show of either window after the filters were
    // installed.
    EXPECT_EQ(frame->order.shown, QStringList({QStringLiteral("frame"), QStringLiteral("asked")}));
    EXPECT_TRUE(asked->isVisible());
    EXPECT_EQ(asked->widget()->windowHandle()->transientParent(), frame->widget()->windowHandle());
}

} // namespace
} // namespace ui_test
