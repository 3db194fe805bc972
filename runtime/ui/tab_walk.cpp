#include "tab_walk.h"

#include "tab_stops.h"

#include <QVariant>
#include <QWidget>

namespace rt {

namespace {

const char* const kTabUnit = "rt_tab_unit";

// The outermost tab unit that holds `widget` (or is it), below `window`; null when none does.
QWidget* unitOf(const QWidget* window, QWidget* widget)
{
    QWidget* unit = nullptr;
    for (QWidget* w = widget; w && w != window; w = w->parentWidget())
        if (w->property(kTabUnit).toBool())
            unit = w;
    return unit;
}

bool takesTab(const QWidget* window, QWidget* widget)
{
    if (widget == window || !window->isAncestorOf(widget) || widget->focusProxy())
        return false;
    if (!(widget->focusPolicy() & Qt::TabFocus) || !widget->isEnabled() || !widget->isVisibleTo(window))
        return false;
    QWidget* unit = unitOf(window, widget);
    return !unit || focusTarget(unit) == widget;
}

} // namespace

void setTabUnit(QWidget* control)
{
    control->setProperty(kTabUnit, true);
}

QWidget* nextTabStop(const QWidget* window, QWidget* from, bool forward)
{
    QWidget* unit = unitOf(window, from);
    QWidget* start = unit ? focusTarget(unit) : from;
    for (QWidget* widget = start;;) {
        widget = forward ? widget->nextInFocusChain() : widget->previousInFocusChain();
        if (!widget || widget == start)
            return nullptr;
        if (takesTab(window, widget))
            return widget;
    }
}

} // namespace rt
