#pragma once

#include <QObject>

class QWidget;

namespace app {

// Reports every key pressed in a control that has no key signal of its own (a drop-down
// list), before the control handles it; the control still gets the key.
class KeyDownWatcher : public QObject {
    Q_OBJECT

public:
    explicit KeyDownWatcher(QWidget& control);

signals:
    void keyDown(int key, Qt::KeyboardModifiers modifiers);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace app
