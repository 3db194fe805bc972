#pragma once

#include "control_event_relay.h"

#include <QPointer>
#include <QWidget>

namespace rt {

// Runs a control's handler when the input focus enters or leaves it. The control's own parts
// count as the control: focus moving between a grid and its cell editor, or into the list a
// drop-down opens, neither leaves nor enters it. Nor does the focus its window takes along
// when another window becomes active or the window is hidden: it comes back with the window,
// and the control leaves it only when the window, back again, gives it to another control.
// The focus entering it while the window's open event runs (the open run again gives a new
// document in place of one deleted) runs the handler once that open has set everything up,
// when the control still holds the focus then.
class ControlFocusRelay : public ControlEventRelay {
public:
    enum class Direction { Enters, Leaves };

    ControlFocusRelay(Window* window, QString control, QString event, QWidget* widget, Direction direction);

private:
    void onFocusChanged(QWidget* old, QWidget* now);
    void enteredWhileOpening();
    bool holds(const QWidget* focus) const;
    // Whether `focus` is a widget of the control's window (its own popups included, the
    // windows opened over it not).
    bool inWindow(const QWidget* focus) const;

    QPointer<QWidget> m_widget;
    QPointer<QWidget> m_windowWidget;
    Direction m_direction;
    bool m_awayWithWindow = false;   // the control held the focus its window took along
    bool m_enteredWhileOpening = false;
};

} // namespace rt
