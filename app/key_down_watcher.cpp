#include "key_down_watcher.h"

#include <QKeyEvent>
#include <QWidget>

namespace app {

KeyDownWatcher::KeyDownWatcher(QWidget& control) : QObject(&control)
{
    control.installEventFilter(this);
}

bool KeyDownWatcher::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        emit keyDown(key->key(), key->modifiers());
    }
    return QObject::eventFilter(watched, event);
}

} // namespace app
