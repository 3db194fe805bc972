/*
 * Puts a window back when the window manager gives it a refused state. A child object of the
 * window filters its state changes and keeps the last accepted state; a refused change leaves that
 * state alone and queues the return to it. The program's own changes are accepted as they come.
 * standingWindowState reads the kept state, so while a refused change is pending it still gives
 * the earlier one.
 */
#include "refused_window_states.h"

#include "window_unminimise.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace rt {

namespace {

constexpr Qt::WindowStates kShownStates = Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen;

Qt::WindowStates shownStates(const QWidget& window)
{
    return window.windowState() & kShownStates;
}

class StandingState : public QObject {
public:
    StandingState(QWidget& window, RefusedStates refused)
        : QObject(&window), m_refused(std::move(refused)), m_standing(shownStates(window))
    {
        window.installEventFilter(this);
    }

    Qt::WindowStates standing() const { return m_standing; }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::WindowStateChange && watched == parent())
            noteChange(event->spontaneous());
        return false;
    }

private:
    QWidget& window() const { return *static_cast<QWidget*>(parent()); }

    // Only added states count: with maximised standing and both maximised and minimised refused, a
    // minimise gives minimised alone. The refused set is asked for afresh at each call.
    Qt::WindowStates refusedNow() const
    {
        return window().isWindow() ? shownStates(window()) & ~m_standing & m_refused() : Qt::WindowStates{};
    }

    // Spontaneous: the window manager's doing, not the program's own setWindowState.
    void noteChange(bool byWindowManager)
    {
        if (byWindowManager && refusedNow()) {
            // After the change has been delivered: the toolkit is still recording it.
            QTimer::singleShot(0, this, [this] { giveBack(); });
            return;
        }
        // A state the window manager takes away lands here too: a maximised window it restores
        // then stands as restored.
        m_standing = shownStates(window());
    }

    void giveBack()
    {
        // The window manager may have given it back meanwhile (a dialog's parent shown again
        // shows the dialog with it).
        if (!window().isVisible() || !refusedNow())
            return;
        if (window().isMinimized() && !(m_standing & Qt::WindowMinimized))
            unminimise(window(), m_standing);
        else
            window().setWindowState((window().windowState() & ~kShownStates) | m_standing);
    }

    RefusedStates m_refused;
    Qt::WindowStates m_standing;
};

} // namespace

void refuseWindowManagerStates(QWidget& window, RefusedStates refused)
{
    new StandingState(window, std::move(refused));
}

void refuseWindowManagerStates(QWidget& window, Qt::WindowStates refused)
{
    refuseWindowManagerStates(window, [refused] { return refused; });
}

Qt::WindowStates standingWindowState(const QWidget& window)
{
    // StandingState declares no Q_OBJECT, so qobject_cast could not pick it out among the
    // children.
    for (const QObject* child : window.children())
        if (const auto* kept = dynamic_cast<const StandingState*>(child))
            return kept->standing();
    return shownStates(window);
}

} // namespace rt
