#include "key_router.h"

#include "keys.h"
#include "window.h"
#include "window_widget.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace rt {

namespace {

const char* const kHandlesEnter = "rt_handlesEnter";
const char* const kHandlesEscape = "rt_handlesEscape";

int normalisedKey(int key)
{
    return key == Qt::Key_Enter ? Qt::Key_Return : key;
}

bool isEditableMultiLine(const QWidget* widget)
{
    if (auto* edit = qobject_cast<const QTextEdit*>(widget))
        return !edit->isReadOnly();
    if (auto* edit = qobject_cast<const QPlainTextEdit*>(widget))
        return !edit->isReadOnly();
    return false;
}

// Whether the focused control, or a control around it inside its window, keeps the key.
bool keepsKey(const QWidget* target, int key)
{
    if (qobject_cast<const QAbstractButton*>(target))
        return true;
    const char* mark = key == Qt::Key_Escape ? kHandlesEscape : kHandlesEnter;
    for (const QWidget* w = target; w && !dynamic_cast<const WindowWidget*>(w); w = w->parentWidget()) {
        if (w->property(mark).toBool())
            return true;
        if (key == Qt::Key_Return && isEditableMultiLine(w))
            return true;
    }
    return false;
}

KeyRouter* router()
{
    static QPointer<KeyRouter> theRouter;
    if (!theRouter && qApp)
        theRouter = new KeyRouter(qApp);
    return theRouter;
}

} // namespace

KeyRouter::KeyRouter(QObject* parent)
    : QObject(parent)
{
    parent->installEventFilter(this);
}

bool KeyRouter::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::KeyPress: {
        auto* keyEvent = static_cast<QKeyEvent*>(event);
        m_down.insert(normalisedKey(keyEvent->key()));
        if (!watched->isWidgetType())
            return false;
        // The application sees a key event again for every parent it travels up to; only the
        // first widget, the one typed in, decides.
        auto* widget = static_cast<QWidget*>(watched);
        const bool travelling = event == m_routedEvent && m_routedTarget && widget != m_routedTarget
            && widget->isAncestorOf(m_routedTarget);
        if (travelling)
            return false;
        m_routedEvent = event;
        m_routedTarget = widget;
        return route(widget, keyEvent);
    }
    case QEvent::KeyRelease: {
        auto* keyEvent = static_cast<QKeyEvent*>(event);
        if (!keyEvent->isAutoRepeat())
            m_down.erase(normalisedKey(keyEvent->key()));
        return false;
    }
    case QEvent::ApplicationDeactivate:
        m_down.clear();
        return false;
    default:
        return false;
    }
}

bool KeyRouter::route(QWidget* target, QKeyEvent* event)
{
    const int key = normalisedKey(event->key());
    if (key != Qt::Key_Return && key != Qt::Key_Escape)
        return false;
    if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier))
        return false;
    Window* window = WindowWidget::windowOf(target);
    if (!window || !window->isOpen() || keepsKey(target, key))
        return false;
    // A drop-down list or a completer open over the window takes its own Enter and Esc.
    if (target->window() != window->widget()->window())
        return false;
    return pressButton(window, key == Qt::Key_Return ? window->defaultButton() : window->cancelButton());
}

bool KeyRouter::pressButton(Window* window, const QString& name)
{
    if (name.isEmpty())
        return false;
    QWidget* control = window->control(name);
    if (!control || !control->isEnabled())
        return false;
    // A button clicks itself, hidden or not, so that every handler of its click runs.
    if (auto* button = qobject_cast<QAbstractButton*>(control))
        button->click();
    else
        window->triggerEvent(name, QStringLiteral("clicked"));
    return true;
}

bool isKeyDown(Qt::Key key)
{
    const Qt::KeyboardModifiers modifiers = QGuiApplication::queryKeyboardModifiers();
    switch (key) {
    case Qt::Key_Shift: return modifiers & Qt::ShiftModifier;
    case Qt::Key_Control: return modifiers & Qt::ControlModifier;
    case Qt::Key_Alt: return modifiers & Qt::AltModifier;
    default: break;
    }
    const KeyRouter* keys = router();
    return keys && keys->isDown(normalisedKey(key));
}

void setHandlesEnter(QWidget* control, bool handles)
{
    control->setProperty(kHandlesEnter, handles);
}

void setHandlesEscape(QWidget* control, bool handles)
{
    control->setProperty(kHandlesEscape, handles);
}

void installKeyRouting()
{
    router();
}

} // namespace rt
