/*
 * Runs a test's prepared actions on windows as they open. The opened signal brings each new window
 * to opened(), which takes the first action queued for its class name. A response window that is
 * no sheet gets it from a zero timer, because its opener is about to block in the modal loop;
 * another window gets it at once.
 */
#include "modal_window_driver.h"

#include "ui/open_windows.h"
#include "ui/window.h"

#include <QPointer>
#include <algorithm>
#include <QTimer>

#include <gtest/gtest.h>

namespace rt::testing {

namespace {

void closeLeftOpen(Window* window, const char* why)
{
    if (!window || !window->isOpen())
        return;
    ADD_FAILURE() << "response window " << window->className().toStdString() << ' ' << why
                  << "; it was closed to let the test go on";
    openWindows().close(window, OpenWindows::CloseMode::Force);
}

} // namespace

ModalWindowDriver::ModalWindowDriver()
{
    // The context object is the window list, not the driver, so the connection does not end with
    // the driver by itself: the destructor has to cut it before the captured pointer goes stale.
    m_connection = QObject::connect(&openWindows(), &OpenWindows::opened, &openWindows(),
                                    [this](Window* window) { opened(window); });
}

ModalWindowDriver::~ModalWindowDriver()
{
    QObject::disconnect(m_connection);
    for (const Expected& expected : m_actions)
        ADD_FAILURE() << "window " << expected.className.toStdString() << " was expected to open but did not";
}

void ModalWindowDriver::whenOpened(const QString& className, Action action)
{
    m_actions.push_back({className, std::move(action)});
}

void ModalWindowDriver::opened(Window* window)
{
    const bool modal = window->kind() == WindowKind::Response && !window->isSheet();
    // The earliest match wins, so two actions for one class run in the order they were queued.
    auto found = std::find_if(m_actions.begin(), m_actions.end(), [window](const Expected& expected) {
        return expected.className.compare(window->className(), Qt::CaseInsensitive) == 0;
    });
    // Null once the window is deleted, be it before the timer fires or by the action itself.
    QPointer<Window> guard(window);
    if (found == m_actions.end()) {
        if (modal)
            QTimer::singleShot(0, window, [guard] { closeLeftOpen(guard, "opened with no test action waiting"); });
        return;
    }
    // Taken out before it runs, since the action may open another window and come back into this
    // method.
    Action action = std::move(found->action);
    m_actions.erase(found);
    if (!modal) {
        action(*window);
        return;
    }
    // Runs once the opener is waiting in the window's modal loop.
    QTimer::singleShot(0, window, [guard, action = std::move(action)] {
        if (!guard)
            return;
        action(*guard);
        closeLeftOpen(guard, "was still open after its test action");
    });
}

} // namespace rt::testing
