#include "page_fixture.h"

#include "app/pages/register_page_windows.h"
#include "schema_files.h"

#include "common/globals/app_globals.h"

#include "db/schema_installer.h"
#include "db/sqlca.h"
#include "ui/open_windows.h"
#include "ui/window_classes.h"
#include "ui/window_functions.h"

#include <QApplication>
#include <QMouseEvent>

namespace app::test {

namespace {

class WorkWindow : public rt::Window {
public:
    WorkWindow() : Window(rt::WindowKind::Popup) { setSize(800, 600); }
};

class PageFrame : public rt::FrameWindow {
public:
    PageFrame() { setSize(4000, 2800); }
};

// sendEvent delivers directly and returns after the widget has handled the event, so a test can
// check the result on the next line. The widget must not be null.
void send(QWidget* widget, QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons buttons)
{
    QMouseEvent event(type, at, widget->mapToGlobal(at), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

} // namespace

void press(QWidget* widget, QPoint at)
{
    send(widget, QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
}

void release(QWidget* widget, QPoint at)
{
    // The buttons argument is the state after the event: the left button is already up, hence
    // NoButton.
    send(widget, QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
}

void click(QWidget* widget, QPoint at)
{
    press(widget, at);
    release(widget, at);
}

void doubleClick(QWidget* widget, QPoint at)
{
    // Qt reports a double click as press, release, double click, release; the first pair comes
    // from click.
    click(widget, at);
    send(widget, QEvent::MouseButtonDblClick, at, Qt::LeftButton, Qt::LeftButton);
    release(widget, at);
}

void moveOver(QWidget* widget, QPoint at, Qt::MouseButtons buttons)
{
    send(widget, QEvent::MouseMove, at, Qt::NoButton, buttons);
}

void PageFixture::SetUp()
{
    common::globals() = {};
    // Must follow the reset above, which would clear it.
    common::globals().uname = QStringLiteral("店员");
    ui.dialogs.acknowledgeOkMessages();
    rt::WindowClasses& classes = rt::windowClasses();
    registerPageWindows(classes);
    for (const QString& window : pageTargetWindows())
        classes.add<WorkWindow>(window);
    classes.add<PageFrame>(QStringLiteral("w_page_frame"));
    ASSERT_TRUE(rt::sqlca().connect(folder.filePath(QStringLiteral("rozovu.db")),
                                    rt::Transaction::OpenMode::CreateIfMissing).ok());
    ASSERT_TRUE(rt::installSchema(rt::sqlca(), schema::files()).ok());
    ASSERT_EQ(rt::open(QStringLiteral("w_page_frame")), 1);
    frame = rt::findWindow<rt::FrameWindow>(QStringLiteral("w_page_frame"));
    ASSERT_NE(frame, nullptr);
}

void PageFixture::TearDown()
{
    // Windows go first, while the connection they may use is still there.
    rt::openWindows().closeAll(rt::OpenWindows::CloseMode::Force);
    rt::sqlca().disconnect();
    common::globals() = {};
}

void PageFixture::grant(const QString& right)
{
    // A failure here leaves only grant; the calling test runs on.
    ASSERT_TRUE(rt::sqlca()
                    .execute(u"INSERT INTO qxb (dm, cdqx) VALUES (:dm, :cdqx)",
                             {{QStringLiteral("dm"), common::globals().uname}, {QStringLiteral("cdqx"), right}})
                    .ok());
}

NavigationPage* PageFixture::openPage(const QString& className)
{
    EXPECT_EQ(rt::openSheet(className, *frame), 1);
    return rt::findWindow<NavigationPage>(className);
}

bool PageFixture::isOpen(const QString& window) const
{
    return rt::findWindow(window) != nullptr;
}

// Counts window names, not instances: two windows of one class still add 1.
int PageFixture::openedCount() const
{
    int count = 0;
    for (const QString& window : pageTargetWindows())
        count += isOpen(window) ? 1 : 0;
    return count;
}

} // namespace app::test
