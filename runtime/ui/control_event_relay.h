#pragma once

#include <QObject>
#include <QString>

namespace rt {

class Window;

// Connected to a control's signal, runs the handler its window has for that control's event;
// for clicked, once the window's text being typed is taken (typed_text.h).
class ControlEventRelay : public QObject {
    Q_OBJECT

public:
    ControlEventRelay(Window* window, QString control, QString event);

public slots:
    void fire();

protected:
    Window* window() const { return m_window; }

private:
    Window* m_window;
    QString m_control;
    QString m_event;
};

} // namespace rt
