#include "modal_focus_return.h"

#include <QApplication>

namespace rt {

namespace {

bool takesFocusIn(const QWidget* control, const QWidget* window)
{
    return control && control->window() == window && control->isVisible() && control->isEnabled()
           && (control->focusPolicy() != Qt::NoFocus || control->focusProxy());
}

} // namespace

ModalFocusReturn::ModalFocusReturn()
    : m_window(QApplication::activeWindow())
{
    if (!m_window)
        return;
    for (QWidget* control = QApplication::focusWidget(); control && control != m_window;
         control = control->parentWidget()) {
        if (control->window() != m_window)
            break;
        m_focusAndContainers << control;
    }
}

ModalFocusReturn::~ModalFocusReturn()
{
    if (!m_window || !m_window->isVisible())
        return;
    // Another modal window still open above it keeps the activation.
    if (const QWidget* modal = QApplication::activeModalWidget(); modal && modal != m_window)
        return;
    QWidget* target = focusTarget();
    if (target && QApplication::focusWidget() != target)
        target->setFocus(Qt::ActiveWindowFocusReason);
    if (QApplication::activeWindow() != m_window) {
        // Made active here, as the window system is asked to make it: the window manager answers
        // later, and until then the opener's code would find no control with the focus.
        QT_WARNING_PUSH
        QT_WARNING_DISABLE_DEPRECATED
        QApplication::setActiveWindow(m_window);
        QT_WARNING_POP
        m_window->activateWindow();
    }
}

QWidget* ModalFocusReturn::focusTarget() const
{
    if (QWidget* chosen = m_window->focusWidget(); takesFocusIn(chosen, m_window))
        return chosen;
    for (const QPointer<QWidget>& control : m_focusAndContainers)
        if (takesFocusIn(control, m_window))
            return control;
    return nullptr;
}

} // namespace rt
