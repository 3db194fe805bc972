#include "tab_stops.h"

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
    std::stable_sort(numbered.begin(), numbered.end(), [](const QWidget* a, const QWidget* b) {
        return a->property(kTabNumber).toInt() < b->property(kTabNumber).toInt();
    });
    return numbered;
}

QWidget* firstTabStop(const QWidget* container)
{
    QWidget* first = nullptr;
    int firstNumber = 0;
    for (QObject* child : container->children()) {
        if (!child->isWidgetType())
            continue;
        auto* control = static_cast<QWidget*>(child);
        if (!takesFocusByTab(control, container))
            continue;
        const QVariant number = control->property(kTabNumber);
        // A control that carries no number keeps its place in the chain, before the numbered
        // ones when it was put there first: the numbers do not say where such a chain starts.
        if (!number.isValid())
            return nullptr;
        if (first && number.toInt() >= firstNumber)
            continue;
        first = control;
        firstNumber = number.toInt();
    }
    return first;
}

} // namespace rt
