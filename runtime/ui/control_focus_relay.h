#pragma once

#include "control_event_relay.h"

#include <QPointer>
#include <QWidget>

namespace rt {

// Runs a control's handler when the input focus enters or leaves it. The control's own parts
// count as the control: focus moving between a grid and its cell editor, or into the list a
// drop-down opens, neither leaves nor enters it.
class ControlFocusRelay : public ControlEventRelay {
public:
    enum class Direction { Enters, Leaves };

    ControlFocusRelay(Window* window, QString control, QString event, QWidget* widget, Direction direction);

private:
    void onFocusChanged(QWidget* old, QWidget* now);
    bool holds(const QWidget* focus) const;

    QPointer<QWidget> m_widget;
    Direction m_direction;
};

} // namespace rt
