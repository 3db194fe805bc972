#include "tab_walk.h"

#include "tab_stops.h"
#include "window_widget.h"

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

// The walk stops at focus targets only: a control with a focus proxy is reached as its proxy.
bool takesTab(const QWidget* window, QWidget* widget)
{
    if (widget == window || !window->isAncestorOf(widget) || widget->focusProxy() || !takesFocusByTab(widget, window))
        return false;
    QWidget* unit = unitOf(window, widget);
    return !unit || focusTarget(unit) == widget;
}

// The window whose controls the Tab walk from `widget` goes through: the innermost window
// widget that holds it, or its top-level widget outside any.
const QWidget* walkedWindow(const QWidget* widget)
{
    for (const QWidget* w = widget->parentWidget(); w; w = w->parentWidget())
        if (dynamic_cast<const WindowWidget*>(w))
            return w;
    return widget->window();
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

bool tabOn(QWidget* from, bool forward)
{
    QWidget* to = nextTabStop(walkedWindow(from), from, forward);
    if (!to)
        return false;
    to->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}

} // namespace rt
