/*
 * Clicks a window's default or cancel button when an Enter or Esc key press reaches the window's
 * event filter. The router is a child of its window, found again by object name and deleted with
 * it.
 */
#include "dialog_key_router.h"

#include <QKeyEvent>
#include <QWidget>

namespace rt::widgets {
namespace {

constexpr const char* kRouterName = "rt_dialogKeyRouter";

bool answer(QAbstractButton* button)
{
    // Null when no button was set or, through QPointer, when it has been deleted; false lets the
    // key go on.
    if (!button || !button->isEnabled())
        return false;
    button->click();
    return true;
}

} // namespace

DialogKeyRouter::DialogKeyRouter(QWidget& window) : QObject(&window)
{
    setObjectName(QString::fromLatin1(kRouterName));
    window.installEventFilter(this);
}

DialogKeyRouter& DialogKeyRouter::of(QWidget& window)
{
    // Direct children only, or the search could return the router of a dialog parented to this
    // window.
    if (auto* router = window.findChild<DialogKeyRouter*>(QString::fromLatin1(kRouterName),
                                                          Qt::FindDirectChildrenOnly))
        return *router;
    return *new DialogKeyRouter(window);
}

const DialogKeyRouter* DialogKeyRouter::find(const QWidget& window)
{
    return window.findChild<DialogKeyRouter*>(QString::fromLatin1(kRouterName),
                                              Qt::FindDirectChildrenOnly);
}

void DialogKeyRouter::setDefaultButton(QAbstractButton* button)
{
    m_defaultButton = button;
}

void DialogKeyRouter::setCancelButton(QAbstractButton* button)
{
    m_cancelButton = button;
}

bool DialogKeyRouter::eventFilter(QObject* watched, QEvent* event)
{
    // Key presses reach the window after the focused control has let them pass.
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Enter on the number pad carries KeypadModifier, so it is masked out; Shift+Enter still
        // fails the test below.
        const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
        if (modifiers == Qt::NoModifier) {
            if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && answer(m_defaultButton))
                return true;
            if (key->key() == Qt::Key_Escape && answer(m_cancelButton))
                return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

} // namespace rt::widgets
