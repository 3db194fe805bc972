#include "open_windows.h"

#include "frame_window.h"
#include "modal_focus_return.h"
#include "window_unminimise.h"
#include "window.h"
#include "window_classes.h"
#include "window_widget.h"

#include <QApplication>
#include <QEventLoop>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <exception>
#include <optional>

namespace rt {

namespace {

// Sheets and child windows hand their own windows to the window they live in.
Window* standingWindow(Window* window)
{
    while (window && (window->isSheet() || window->kind() == WindowKind::Child))
        window = window->isSheet() ? static_cast<Window*>(window->frame()) : window->owner();
    return window;
}

} // namespace

int OpenWindows::open(const QString& className, FrameWindow* frame, SheetArrangement arrangement)
{
    if (Window* existing = find(className)) {
        bringToFront(existing);
        return 1;
    }
    std::unique_ptr<Window> created;
    try {
        created = windowClasses().create(className);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "rt::open: window \"%s\" could not be created: %s\n", className.toUtf8().constData(),
                     error.what());
        std::fflush(stderr);
        return -1;
    }
    if (!created) {
        std::fprintf(stderr, "rt::open: no window class named \"%s\"; nothing opened\n",
                     className.toUtf8().constData());
        std::fflush(stderr);
        return -1;
    }
    Window* window = created.release();
    if (frame) {
        window->m_owner = frame;
        window->m_frame = frame;
        frame->addSheet(window);
    } else {
        window->m_owner = chooseOwner(window->kind());
        window->attach();
    }
    m_open.emplace_back(window);
    window->connectControlEvents();

    // The field given the focus back when a picker or an entry dialog closes shows its text
    // selected, as after a message box.
    std::optional<ModalFocusReturn> focusBack;
    if (window->kind() == WindowKind::Response && !frame)
        focusBack.emplace(ModalFocusReturn::FieldText::Selected);
    QPointer<Window> guard(window);
    window->m_stage = Window::Stage::Opening;
    window->runWindowEvent(QStringLiteral("open"));
    if (!guard || window->m_stage != Window::Stage::Opening)
        return 1; // it closed itself in its open event
    window->m_stage = Window::Stage::Open;
    window->giveFirstFocus();
    window->showOpened(arrangement);
    showAgainOverOwner(window);
    m_activation.noteOpened(window);
    emit opened(window);
    if (guard && window->isOpen() && window->kind() == WindowKind::Response && !frame)
        waitWhileModal(window);
    return 1;
}

void OpenWindows::showAgainOverOwner(Window* owner)
{
    if (!owner->outer()->isWindow())
        return;
    // A window that the owner's open event opened was shown before its owner: the window system
    // bound it to no window then and lets it fall behind the owner. Shown again now, it stays
    // above its owner, and the last one shown keeps the activation the owner asked for too.
    for (Window* opened : ownedBy(owner)) {
        QWidget* shown = opened->outer();
        if (!opened->isOpen() || !shown->isWindow() || !shown->isVisible())
            continue;
        shown->hide();
        shown->show();
        shown->raise();
        shown->activateWindow();
        m_openingActivation.expect(owner, opened);
    }
}

void OpenWindows::noteActivated(Window* window)
{
    m_activation.noteActivated(window);
    if (Window* opened = m_openingActivation.goesOnFrom(window))
        bringToFront(opened);
}

void OpenWindows::waitWhileModal(Window* window)
{
    QEventLoop loop;
    QPointer<Window> guard(window);
    window->m_modalLoop = &loop;
    loop.exec(QEventLoop::DialogExec);
    if (guard)
        guard->m_modalLoop = nullptr;
}

int OpenWindows::close(Window* window, CloseMode mode, const std::function<void()>& beforeClose)
{
    if (!window || !window->isOpen() || window->m_closeQueryRunning)
        return -1;
    QPointer<Window> guard(window);
    if (mode == CloseMode::AskFirst && !agreesToClose(window))
        return 0;
    if (!guard || !window->isOpen())
        return 1;
    if (beforeClose)
        beforeClose();
    const ActivationHistory::HandBack back = m_activation.handBackFor(window);
    finish(window);
    handBack(back);
    return 1;
}

void OpenWindows::handBack(const ActivationHistory::HandBack& back)
{
    Window* window = back.window;
    if (!window || !window->isOpen() || !window->isVisible() || window->outer()->window()->isMinimized())
        return;
    m_activation.expectReturn(window);
    bringToFront(window);
    // Given after the sheet is brought forward, which focuses what the sheet had last; a window
    // not yet active takes it as it becomes active.
    if (QWidget* focus = ActivationHistory::focusToGiveBack(back))
        focus->setFocus(Qt::ActiveWindowFocusReason);
}

void OpenWindows::closeAll(CloseMode mode)
{
    const QList<Window*> open = windows();
    for (auto it = open.rbegin(); it != open.rend(); ++it)
        if (QPointer<Window> window = *it; window && window->isOpen())
            close(window, mode);
}

bool OpenWindows::agreesToClose(Window* window)
{
    const QList<Window*> owned = ownedBy(window);
    for (auto it = owned.rbegin(); it != owned.rend(); ++it)
        if (QPointer<Window> other = *it; other && other->isOpen() && !agreesToClose(other))
            return false;
    QPointer<Window> guard(window);
    window->m_closeQueryRunning = true;
    const long answer = window->runWindowEvent(QStringLiteral("closequery"));
    if (guard)
        window->m_closeQueryRunning = false;
    return answer != 1;
}

void OpenWindows::finish(Window* window)
{
    const QList<Window*> owned = ownedBy(window);
    for (auto it = owned.rbegin(); it != owned.rend(); ++it)
        if (QPointer<Window> other = *it; other && other->isOpen())
            finish(other);

    window->m_stage = Window::Stage::Closing;
    window->runWindowEvent(QStringLiteral("close"));
    const QString className = window->className();
    forget(window);
    window->hideClosed();
    emit closed(className);
    deleteWhenIdle(window);
}

void OpenWindows::deleteWhenIdle(Window* window)
{
    // A handler of the window may still be running below us, for instance one that let events
    // through (rt::yield) while the operator closed the window: it goes when the last one ends.
    const bool running = std::any_of(m_running.begin(), m_running.end(),
                                     [window](const QPointer<Window>& w) { return w == window; });
    if (running)
        window->m_deleteWhenIdle = true;
    else
        window->deleteLater();
}

void OpenWindows::forget(Window* window)
{
    window->m_stage = Window::Stage::Closed;
    if (window->m_timer)
        window->m_timer->stop();
    if (window->m_modalLoop)
        window->m_modalLoop->quit();
    m_open.erase(std::remove_if(m_open.begin(), m_open.end(),
                                [window](const QPointer<Window>& open) { return !open || open == window; }),
                 m_open.end());
}

void OpenWindows::bringToFront(Window* window)
{
    if (window->isSheet() && window->frame())
        window->frame()->mdiArea()->setActiveSubWindow(window->m_subWindow);
    QWidget* outer = window->outer();
    if (!outer->isVisible())
        outer->show();
    QWidget* top = outer->window();
    if (top->isMinimized())
        unminimise(*top);
    top->raise();
    top->activateWindow();
}

Window* OpenWindows::chooseOwner(WindowKind kind) const
{
    if (kind == WindowKind::Frame)
        return nullptr;
    // Under a modal window only its own windows can be used: it owns whatever opens now.
    if (Window* modal = standingWindow(WindowWidget::windowOf(QApplication::activeModalWidget())))
        return modal;
    if (kind == WindowKind::Main)
        return nullptr;
    if (Window* running = standingWindow(runningWindow()))
        return running;
    if (Window* active = standingWindow(WindowWidget::windowOf(QApplication::activeWindow())))
        if (active->isOpen())
            return active;
    const QList<Window*> open = windows();
    for (auto it = open.rbegin(); it != open.rend(); ++it)
        if ((*it)->kind() == WindowKind::Frame)
            return *it;
    return nullptr;
}

Window* OpenWindows::find(const QString& className) const
{
    for (const QPointer<Window>& window : m_open)
        if (window && window->isOpen() && window->className().compare(className, Qt::CaseInsensitive) == 0)
            return window;
    return nullptr;
}

QList<Window*> OpenWindows::windows() const
{
    QList<Window*> result;
    for (const QPointer<Window>& window : m_open)
        if (window)
            result << window;
    return result;
}

QList<Window*> OpenWindows::ownedBy(const Window* owner) const
{
    QList<Window*> result;
    for (Window* window : windows())
        if (window->owner() == owner)
            result << window;
    return result;
}

Window* OpenWindows::runningWindow() const
{
    for (auto it = m_running.rbegin(); it != m_running.rend(); ++it)
        if (*it && (*it)->isOpen())
            return *it;
    return nullptr;
}

OpenWindows::Running::Running(Window* window)
{
    openWindows().m_running.emplace_back(window);
}

OpenWindows::Running::~Running()
{
    OpenWindows& windows = openWindows();
    QPointer<Window> ended = windows.m_running.back();
    windows.m_running.pop_back();
    if (ended && ended->m_deleteWhenIdle)
        windows.deleteWhenIdle(ended);
}

OpenWindows& openWindows()
{
    // Lives as long as the process: windows may still be closing while statics are destroyed.
    static OpenWindows* windows = new OpenWindows;
    return *windows;
}

} // namespace rt
