#include "command_button.h"

#include "ui/unit_geometry.h"
#include "ui/window.h"
#include "ui/window_widget.h"

#include <QKeyEvent>
#include <QShortcutEvent>

namespace rt::widgets {

namespace {

// The window holds its default and its cancel button by name, one of each; a role is one
// of those two names.
using RoleName = const QString& (rt::Window::*)() const;
using SetRoleName = void (rt::Window::*)(const QString&);

bool hasRole(const QWidget& button, RoleName name)
{
    const rt::Window* window = rt::WindowWidget::windowOf(&button);
    return window && !button.objectName().isEmpty() && (window->*name)() == button.objectName();
}

void setRole(const QWidget& button, bool on, RoleName name, SetRoleName set)
{
    rt::Window* window = rt::WindowWidget::windowOf(&button);
    if (!window)
        return;
    if (on)
        (window->*set)(button.objectName());
    else if (hasRole(button, name))
        (window->*set)(QString());
}

} // namespace

CommandButton::CommandButton(const QString& name, const QString& caption, const UnitRect& rect,
                             QWidget* parent)
    : QPushButton(caption, parent)
{
    setObjectName(name);
    // The window runtime routes Enter to the window's default button; a dialog's own
    // default-button handling would pass it to whichever button last had the focus.
    setAutoDefault(false);
    rt::layout::setGeometry(this, rect);
}

void CommandButton::setDefaultButton(bool isDefault)
{
    setRole(*this, isDefault, &rt::Window::defaultButton, &rt::Window::setDefaultButton);
}

void CommandButton::setCancelButton(bool isCancel)
{
    setRole(*this, isCancel, &rt::Window::cancelButton, &rt::Window::setCancelButton);
}

bool CommandButton::isDefaultButton() const
{
    return hasRole(*this, &rt::Window::defaultButton);
}

bool CommandButton::isCancelButton() const
{
    return hasRole(*this, &rt::Window::cancelButton);
}

void CommandButton::setBold(bool bold)
{
    QFont shown = font();
    shown.setBold(bold);
    setFont(shown);
}

bool CommandButton::event(QEvent* event)
{
    // The button's only shortcut is its access key. It acts at the press, on the row in hand: the
    // toolkit's animated click would come a tenth of a second later, when the key's release has
    // reached the field with the focus and its handling may have moved that row.
    if (event->type() == QEvent::Shortcut && !static_cast<QShortcutEvent*>(event)->isAmbiguous()) {
        click();
        return true;
    }
    return QPushButton::event(event);
}

void CommandButton::keyPressEvent(QKeyEvent* event)
{
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        click();
        return;
    }
    QPushButton::keyPressEvent(event);
}

} // namespace rt::widgets
