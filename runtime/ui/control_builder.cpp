#include "control_builder.h"

#include "tab_stops.h"
#include "unit_geometry.h"
#include "window.h"

#include <QWidget>

#include <algorithm>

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
        m_tabStops.push_back({tabOrder, control});
        setTabNumber(control, tabOrder);
    }
}

void ControlBuilder::applyTabOrder()
{
    std::stable_sort(m_tabStops.begin(), m_tabStops.end(),
                     [](const TabStop& a, const TabStop& b) { return a.order < b.order; });
    // A control that takes no focus (a group box, a static text) keeps its number in the design
    // but stands outside the chain: Qt ignores a pair with such a control, which would leave the
    // controls after it where they were.
    QWidget* previous = nullptr;
    for (const TabStop& stop : m_tabStops) {
        if (stop.control->focusPolicy() == Qt::NoFocus)
            continue;
        if (previous)
            QWidget::setTabOrder(previous, stop.control);
        previous = stop.control;
    }
}

} // namespace rt
