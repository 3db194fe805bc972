#include "refused_window_states.h"

#include <QEvent>
#include <QWindowStateChangeEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace rt {

namespace {

class StateRefusal : public QObject {
public:
    StateRefusal(QWidget& window, Qt::WindowStates refused)
        : QObject(&window), m_refused(refused)
    {
        window.installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Spontaneous: the window manager's doing, not the program's own setWindowState.
        if (event->type() == QEvent::WindowStateChange && event->spontaneous())
            giveBackRefusedStates(*static_cast<QWidget*>(watched), m_refused,
                                  static_cast<QWindowStateChangeEvent*>(event)->oldState());
        return false;
    }

private:
    Qt::WindowStates m_refused;
};

} // namespace

void giveBackRefusedStates(QWidget& window, Qt::WindowStates refused, Qt::WindowStates before)
{
    // Only what this change brought is taken away, and what it dropped with it is put back: a
    // window the program opened maximised, minimised and given back, is maximised again, also
    // where the toolkit reports the minimised window without its maximised state.
    const Qt::WindowStates brought = window.windowState() & ~before & refused;
    if (!window.isWindow() || !brought)
        return;
    const Qt::WindowStates dropped = before & ~window.windowState() & ~Qt::WindowMinimized;
    // After the change has been delivered: the toolkit is still recording it.
    QTimer::singleShot(0, &window, [shown = QPointer<QWidget>(&window), brought, dropped] {
        if (shown && shown->isVisible())
            shown->setWindowState((shown->windowState() & ~brought) | dropped);
    });
}

void refuseWindowManagerStates(QWidget& window, Qt::WindowStates refused)
{
    new StateRefusal(window, refused);
}

} // namespace rt
