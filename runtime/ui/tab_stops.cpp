/*
 * Keeps a control's place in the Tab chain as a dynamic property on the widget itself and works
 * out from it where a window's focus starts. setTabNumber() writes the property,
 * numberedControls() sorts the direct children that carry it, and firstTabStop() takes the first
 * of them that takesFocusByTab() accepts. A missing property, not a special number, marks a
 * control as unnumbered.
 */
#include "tab_stops.h"

#include "reading_order.h"

#include <QVariant>
#include <QWidget>

#include <algorithm>

namespace rt {

namespace {

const char* const kTabNumber = "rt_tabNumber";

} // namespace

bool takesFocusByTab(const QWidget* control, const QWidget* container)
{
    const QWidget* target = focusTarget(control);
    return (target->focusPolicy() & Qt::TabFocus) && control->isVisibleTo(container) && target->isVisibleTo(container)
        && control->isEnabled() && target->isEnabled();
}

QWidget* focusTarget(const QWidget* control)
{
    // Const is cast away because callers give the focus to the result; nothing is changed here.
    auto* target = const_cast<QWidget*>(control);
    while (target->focusProxy())
        target = target->focusProxy();
    return target;
}

void setTabNumber(QWidget* control, int number)
{
    control->setProperty(kTabNumber, number);
}

std::vector<QWidget*> numberedControls(const QWidget* container)
{
    std::vector<QWidget*> numbered;
    for (QObject* child : container->children())
        if (child->isWidgetType() && child->property(kTabNumber).isValid())
            numbered.push_back(static_cast<QWidget*>(child));
    const auto number = [](const QWidget* control) { return control->property(kTabNumber).toInt(); };
    std::stable_sort(numbered.begin(), numbered.end(), [&](const QWidget* a, const QWidget* b) { return number(a) < number(b); });
    // Numbers 1, 2, 2, 3 make the runs 1 | 2, 2 | 3. Each run is reordered by itself and copied
    // back over its own place, so std::copy() returns the start of the next run.
    for (auto tie = numbered.begin(); tie != numbered.end();) {
        const auto tieEnd = std::find_if(tie, numbered.end(), [&](const QWidget* c) { return number(c) != number(*tie); });
        std::vector<QWidget*> same(tie, tieEnd);
        sortInReadingOrder(same);
        tie = std::copy(same.begin(), same.end(), tie);
    }
    return numbered;
}

QWidget* firstTabStop(const QWidget* container)
{
    // A control that carries no number keeps its place in the chain, before the numbered ones
    // when it was put there first: the numbers do not say where such a chain starts.
    for (QObject* child : container->children())
        if (child->isWidgetType() && !child->property(kTabNumber).isValid()
            && takesFocusByTab(static_cast<const QWidget*>(child), container))
            return nullptr;
    for (QWidget* control : numberedControls(container))
        if (takesFocusByTab(control, container))
            return control;
    return nullptr;
}

} // namespace rt
