#include "activation_history.h"

#include "frame_window.h"
#include "window.h"
#include "window_widget.h"

#include <QApplication>
#include <QWidget>

namespace rt {

namespace {

// A child window is part of the window it is drawn in.
Window* activatable(Window* window)
{
    while (window && window->kind() == WindowKind::Child && window->owner())
        window = window->owner();
    return window;
}

// The window a control of its own belongs to; null for a widget of a window of its own that
// is no Window (a message box, a drop-down's list).
Window* holderOf(const QWidget* widget)
{
    Window* window = activatable(WindowWidget::windowOf(widget));
    return window && widget->window() == window->widget()->window() ? window : nullptr;
}

// True for `base` itself and the windows opened over it (they close with it).
bool standsOn(const Window* window, const Window* base)
{
    for (const Window* w = window; w; w = w->owner())
        if (w == base)
            return true;
    return false;
}

bool canTakeFocusBack(const QWidget* widget, const Window* window)
{
    return widget && holderOf(widget) == window && widget->isVisible() && widget->isEnabled();
}

} // namespace

void ActivationHistory::watchFocus()
{
    if (m_watchingFocus || !qApp)
        return;
    m_watchingFocus = true;
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        if (now && m_current && holderOf(now) == m_current)
            m_currentFocus = now;
    });
}

Window* ActivationHistory::activeNow() const
{
    // A window that closed keeps the place until the next one is activated; the window it
    // handed back to is then the active one, whether or not its activation has arrived.
    if (m_current && m_current->isOpen())
        return m_current;
    if (m_returning && m_returning->isOpen())
        return m_returning;
    return nullptr;
}

void ActivationHistory::noteOpened(Window* window)
{
    take(activatable(window));
}

void ActivationHistory::noteActivated(Window* window)
{
    window = activatable(window);
    if (!window || QApplication::activeWindow() != window->outer()->window())
        return;
    // The frame's menu, tool bar and pages act for the windows opened over it, as they do for the
    // sheets of an MDI program: a click on them activates the frame but keeps the active window.
    if (qobject_cast<FrameWindow*>(window) && standsOn(activeNow(), window))
        return;
    take(window);
}

void ActivationHistory::take(Window* window)
{
    watchFocus();
    if (auto* frame = qobject_cast<FrameWindow*>(window))
        if (Window* sheet = frame->activeSheet())
            window = sheet;
    if (!window || !window->isOpen() || window == m_current)
        return;
    if (window == m_returning) {
        m_returning = nullptr;
    } else {
        window->m_activatedFrom = m_current;
        window->m_activatedFromFocus = m_currentFocus;
    }
    m_current = window;
    QWidget* focus = QApplication::focusWidget();
    m_currentFocus = holderOf(focus) == window ? focus : nullptr;
}

ActivationHistory::HandBack ActivationHistory::handBackFor(const Window* closing) const
{
    Window* active = activeNow();
    if (!active || !standsOn(active, closing))
        return {};
    HandBack back{active->m_activatedFrom, active->m_activatedFromFocus};
    // Windows that close together may have taken the activation from one another in turn.
    constexpr int kLongestChain = 64;
    for (int step = 0; step < kLongestChain && back.window && standsOn(back.window, closing); ++step)
        back = {back.window->m_activatedFrom, back.window->m_activatedFromFocus};
    if (!back.window || !back.window->isOpen() || standsOn(back.window, closing))
        return {};
    return back;
}

void ActivationHistory::expectReturn(Window* window)
{
    m_returning = window;
}

QWidget* ActivationHistory::focusToGiveBack(const HandBack& back)
{
    // The control that has the window's focus now, which its own handlers may have moved while
    // it was inactive; else the one that had it when the window lost the activation (a sheet's
    // focus moves on to the next sheet of the frame).
    QWidget* now = back.window->widget()->window()->focusWidget();
    if (canTakeFocusBack(now, back.window))
        return now;
    if (canTakeFocusBack(back.focus, back.window))
        return back.focus;
    return nullptr;
}

} // namespace rt
