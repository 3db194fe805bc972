#pragma once

#include <QObject>

class QMouseEvent;
class QWidget;

namespace rt::widgets {

// Reports the pointer over a control the way the system's mouse events take it:
// key-state flags (1 left button, 2 right, 4 Shift, 8 Ctrl, 16 middle) and the
// position relative to the control in layout units. Moves are reported with or
// without a button held. A left-button release inside the control is a click;
// clicked and leftDoubleClicked are what the controls pass on as their own.
class MouseEventReporter : public QObject {
    Q_OBJECT
public:
    explicit MouseEventReporter(QWidget& control);

    static uint keyFlags(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers);

signals:
    void moved(uint flags, int x, int y);
    void pressed(uint flags, int x, int y);
    void released(uint flags, int x, int y);
    void doubleClicked(uint flags, int x, int y);
    void clicked();
    void leftDoubleClicked();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void report(void (MouseEventReporter::*signal)(uint, int, int), const QMouseEvent& event);
};

} // namespace rt::widgets
