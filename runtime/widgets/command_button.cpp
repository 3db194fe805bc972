#include "command_button.h"

#include "dialog_key_router.h"
#include "unit_geometry.h"

#include <QKeyEvent>

namespace rt::widgets {

CommandButton::CommandButton(const QString& name, const QString& caption, const UnitRect& rect,
                             QWidget* parent)
    : QPushButton(caption, parent)
{
    setObjectName(name);
    // The window's keys are routed by DialogKeyRouter; a dialog's own default-button
    // handling would pass Enter to whichever button last had the focus.
    setAutoDefault(false);
    placeInUnits(*this, rect);
}

void CommandButton::setDefaultButton(bool isDefault)
{
    DialogKeyRouter& router = DialogKeyRouter::of(*window());
    if (isDefault)
        router.setDefaultButton(this);
    else if (router.defaultButton() == this)
        router.setDefaultButton(nullptr);
}

void CommandButton::setCancelButton(bool isCancel)
{
    DialogKeyRouter& router = DialogKeyRouter::of(*window());
    if (isCancel)
        router.setCancelButton(this);
    else if (router.cancelButton() == this)
        router.setCancelButton(nullptr);
}

bool CommandButton::isDefaultButton() const
{
    const DialogKeyRouter* router = DialogKeyRouter::find(*window());
    return router && router->defaultButton() == this;
}

bool CommandButton::isCancelButton() const
{
    const DialogKeyRouter* router = DialogKeyRouter::find(*window());
    return router && router->cancelButton() == this;
}

void CommandButton::setBold(bool bold)
{
    QFont shown = font();
    shown.setBold(bold);
    setFont(shown);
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
