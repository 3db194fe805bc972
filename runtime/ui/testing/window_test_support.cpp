/*
 * Drives the Qt event loop for window tests: it drains queued events, force-closes windows, sends
 * keys to the focus widget and switches the active window.
 */
#include "window_test_support.h"

#include "ui/open_windows.h"

#include <QApplication>
#include <QEvent>
#include <QLineEdit>
#include <QTest>
#include <QWidget>

namespace rt::testing {

void processEvents()
{
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    // Without a running event loop, processEvents() leaves deferred deletions waiting, so they are
    // sent by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void closeAllWindows()
{
    openWindows().closeAll(OpenWindows::CloseMode::Force);
    processEvents();
}

void typeKey(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    QTest::keyPress(QApplication::focusWidget(), key, modifiers);
    QTest::keyRelease(QApplication::focusWidget(), key, modifiers);
}

bool anotherWindowActiveMeanwhile(QWidget& window, bool hidden, const std::function<void()>& meanwhile,
                                  bool openedOver)
{
    // Declared before its line edit, so the edit is destroyed first and is not deleted a second
    // time by its parent.
    QWidget other(openedOver ? &window : nullptr, Qt::Window);
    // A control of its own takes the focus there.
    QLineEdit typed(&other);
    typed.setFocus();
    other.show();
    if (hidden)
        window.hide();
    QApplication::setActiveWindow(&other);
    // The window system activates a window some time after it is asked, so `meanwhile` has to wait
    // for it.
    if (!QTest::qWaitForWindowActive(&other))
        return false;
    if (meanwhile)
        meanwhile();
    window.show();
    QApplication::setActiveWindow(&window);
    return QTest::qWaitForWindowActive(&window);
}

} // namespace rt::testing
