#include "modal_focus_return.h"

#include "field_text.h"

#include <QApplication>

namespace rt {

namespace {

bool takesFocusIn(const QWidget* control, const QWidget* window)
{
    return control && control->window() == window && control->isVisible() && control->isEnabled()
           && (control->focusPolicy() != Qt::NoFocus || control->focusProxy());
}

// The active window, or the window a drop-down's list drops from while it is open: the list
// closes as the modal window shows (the second press of a double-click on a drop-down cell
// opens it before the double-click's handler opens a picker).
QWidget* windowBelowPopups()
{
    QWidget* active = QApplication::activeWindow();
    while (active && active->windowType() == Qt::Popup && active->parentWidget())
        active = active->parentWidget()->window();
    return active;
}

} // namespace

ModalFocusReturn::ModalFocusReturn(FieldText fieldText)
    : m_window(windowBelowPopups())
    , m_fieldText(fieldText)
{
    if (!m_window)
        return;
    QWidget* focus = QApplication::focusWidget();
    if (focus && focus->window() != m_window)
        focus = m_window->focusWidget();
    for (QWidget* control = focus; control && control != m_window; control = control->parentWidget()) {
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
    // The window's own focus control: the application's is none until the window is active.
    if (m_fieldText == FieldText::Selected)
        selectFieldText(m_window->focusWidget());
}

QWidget* ModalFocusReturn::focusTarget() const
{
    QWidget* nearest = nullptr;
    for (const QPointer<QWidget>& control : m_focusAndContainers)
        if (takesFocusIn(control, m_window)) {
            nearest = control;
            break;
        }
    QWidget* chosen = m_window->focusWidget();
    if (!takesFocusIn(chosen, m_window))
        return nearest;
    // Once the control that had the focus has gone (a cell's editor), the toolkit puts the focus
    // on a control of its own choosing, often the window's first: only one inside the container
    // left of it (a new cell's editor of the same list) is the window's choice.
    const bool controlStays = !m_focusAndContainers.isEmpty() && nearest == m_focusAndContainers.first();
    if (controlStays || !nearest || nearest == chosen || nearest->isAncestorOf(chosen))
        return chosen;
    return nearest;
}

} // namespace rt
