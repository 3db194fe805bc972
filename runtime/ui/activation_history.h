#pragma once

#include <QObject>
#include <QPointer>

class QWidget;

namespace rt {

class Window;

// Which window each window took the activation from, so that a window that closes hands the
// activation and the keyboard focus back to the window that was active before it, as desktop
// programs do; left to itself the window system gives it to the closing window's owner (the
// frame, where a sale was active) or to nothing. A frame stands for its active sheet, a child
// window for the window it is drawn in.
class ActivationHistory : public QObject {
    Q_OBJECT

public:
    struct HandBack {
        QPointer<Window> window;
        QPointer<QWidget> focus;
    };

    // `window` has opened and asked for the activation, which the window system grants later:
    // it takes the activation from the window active until now.
    void noteOpened(Window* window);
    // `window` has become the active window: the same, once its top-level window is the
    // application's active one.
    void noteActivated(Window* window);

    // Asked before `closing` and the windows it owns close: the window to hand the activation
    // back to, with the control that had its focus; empty when the active window does not
    // close with `closing`, or the window it took the activation from has gone.
    HandBack handBackFor(const Window* closing) const;
    // The control of the hand-back's window to give the focus to; null leaves it to the window
    // system.
    static QWidget* focusToGiveBack(const HandBack& back);
    // The hand-back is under way: when `window` becomes active again it keeps its own record.
    void expectReturn(Window* window);

private:
    Window* activeNow() const;
    void take(Window* window);
    void watchFocus();

    QPointer<Window> m_current;
    QPointer<QWidget> m_currentFocus;
    QPointer<Window> m_returning;
    bool m_watchingFocus = false;
};

} // namespace rt
