#include "control_builder.h"

#include "tab_stops.h"
#include "unit_geometry.h"
#include "window.h"

#include <QWidget>


namespace rt {

ControlBuilder::ControlBuilder(Window& window)
    : m_container(window.clientArea())
{
}

ControlBuilder::ControlBuilder(QWidget* container)
    : m_container(container)
{
}

ControlBuilder::~ControlBuilder()
{
    applyTabOrder();
}

void ControlBuilder::place(const QString& name, const UnitRect& rect, QWidget* control, int tabOrder)
{
    control->setObjectName(name);
    adopt(control, tabOrder);
    layout::setGeometry(control, rect);
}

void ControlBuilder::adopt(QWidget* control, int tabOrder)
{
    // setParent keeps the geometry, so a control placed before it had a parent stays put.
    control->setParent(m_container);
    if (tabOrder == 0)
        control->setFocusPolicy(Qt::FocusPolicy(control->focusPolicy() & ~Qt::TabFocus));
    else if (tabOrder > 0) {
        m_numberedAdded = true;
        setTabNumber(control, tabOrder);
    }
}

void ControlBuilder::applyTabOrder()
{
    if (!m_numberedAdded)
        return;
    m_numberedAdded = false;
    // The container's numbered controls form one chain, also those an earlier builder put there
    // (a window and the subclass that adds its own controls). A control that takes no focus (a
    // group box, a static text) keeps its number in the design but stands outside the chain: Qt
    // ignores a pair with such a control, which would leave the controls after it where they were.
    QWidget* previous = nullptr;
    for (QWidget* control : numberedControls(m_container)) {
        if (control->focusPolicy() == Qt::NoFocus)
            continue;
        if (previous)
            QWidget::setTabOrder(previous, control);
        previous = control;
    }
}

} // namespace rt
