#include "key_router.h"

#include "keys.h"
#include "window.h"
#include "window_widget.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>

namespace rt {

namespace {

const char* const kHandlesEnter = "rt_handlesEnter";
const char* const kHandlesEscape = "rt_handlesEscape";

int normalisedKey(int key)
{
    return key == Qt::Key_Enter ? Qt::Key_Return : key;
}

// Whether the control typed in, or a control around it inside its window, keeps the key even
// though it may let it travel on. A focused command button answers Enter itself; Esc on it
// still goes to the cancel button.
bool keepsKey(const QWidget* typedIn, int key)
{
    if (key == Qt::Key_Return && qobject_cast<const QPushButton*>(typedIn))
        return true;
    const char* mark = key == Qt::Key_Escape ? kHandlesEscape : kHandlesEnter;
    for (const QWidget* w = typedIn; w && !dynamic_cast<const WindowWidget*>(w); w = w->parentWidget())
        if (w->property(mark).toBool())
            return true;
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
        auto* receiver = static_cast<QWidget*>(watched);
        if (typesUnderAlt(receiver, keyEvent)) {
            sendWithoutText(receiver, keyEvent);
            return true;
        }
        return onPress(receiver, keyEvent);
    }
    case QEvent::KeyRelease: {
        auto* keyEvent = static_cast<QKeyEvent*>(event);
        if (!keyEvent->isAutoRepeat())
            m_down.erase(normalisedKey(keyEvent->key()));
        // The press has been handled by now; a later press may reuse its address.
        m_press = nullptr;
        return false;
    }
    case QEvent::ApplicationDeactivate:
        m_down.clear();
        return false;
    default:
        return false;
    }
}

bool KeyRouter::onPress(QWidget* receiver, QKeyEvent* event)
{
    // The application sees a key event again for every parent it travels up to while no widget
    // accepts it; the first receiver is the one typed in.
    const bool travelling = event == m_press && m_typedIn && receiver != m_typedIn
        && receiver->isAncestorOf(m_typedIn);
    if (!travelling) {
        m_press = event;
        m_typedIn = receiver;
        m_routeAt = routeTarget(receiver, event);
    }
    if (!m_routeAt || receiver != m_routeAt)
        return false;
    m_routeAt = nullptr; // one click per key press
    Window* window = WindowWidget::windowOf(receiver);
    if (!window || !window->isOpen())
        return false;
    const bool enter = normalisedKey(event->key()) == Qt::Key_Return;
    return pressButton(window, enter ? window->defaultButton() : window->cancelButton());
}

bool KeyRouter::typesUnderAlt(const QWidget* receiver, const QKeyEvent* event)
{
    // Ctrl+Alt is AltGr on some keyboards, which does type.
    if ((event->modifiers() & (Qt::AltModifier | Qt::ControlModifier | Qt::MetaModifier)) != Qt::AltModifier)
        return false;
    if (event->text().isEmpty() || !event->text().at(0).isPrint())
        return false;
    // An open menu picks its entry by the letter, Alt held or not.
    if (receiver->window()->windowType() == Qt::Popup)
        return false;
    return WindowWidget::windowOf(receiver) != nullptr;
}

void KeyRouter::sendWithoutText(QWidget* receiver, const QKeyEvent* event)
{
    QKeyEvent bare(event->type(), event->key(), event->modifiers(), event->nativeScanCode(),
                   event->nativeVirtualKey(), event->nativeModifiers(), QString(), event->isAutoRepeat(),
                   event->count(), event->device());
    QCoreApplication::sendEvent(receiver, &bare);
}

QWidget* KeyRouter::routeTarget(QWidget* typedIn, const QKeyEvent* event)
{
    const int key = normalisedKey(event->key());
    if (key != Qt::Key_Return && key != Qt::Key_Escape)
        return nullptr;
    if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier))
        return nullptr;
    Window* window = WindowWidget::windowOf(typedIn);
    if (!window || !window->isOpen() || keepsKey(typedIn, key))
        return nullptr;
    return window->widget();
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

void typeKeyIn(QWidget* receiver, Qt::Key key)
{
    QPointer<QWidget> pressedIn(receiver);
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(receiver, &press);
    // The press may have deleted its receiver (a cell's editor that Tab leaves).
    QWidget* focus = QApplication::focusWidget();
    QWidget* releasedIn = focus ? focus : pressedIn.data();
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
    if (releasedIn)
        QApplication::sendEvent(releasedIn, &release);
    else
        QApplication::sendEvent(qApp, &release);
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
