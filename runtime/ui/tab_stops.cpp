#include "tab_stops.h"

#include <QVariant>
#include <QWidget>

namespace rt {

namespace {

const char* const kTabNumber = "rt_tabNumber";

bool takesFocusByTab(const QWidget* control, const QWidget* container)
{
    const QWidget* target = control;
    while (target->focusProxy())
        target = target->focusProxy();
    return (target->focusPolicy() & Qt::TabFocus) && control->isVisibleTo(container) && target->isVisibleTo(container)
        && control->isEnabled() && target->isEnabled();
}

} // namespace

void setTabNumber(QWidget* control, int number)
{
    control->setProperty(kTabNumber, number);
}

QWidget* firstTabStop(const QWidget* container)
{
    QWidget* first = nullptr;
    int firstNumber = 0;
    for (QObject* child : container->children()) {
        if (!child->isWidgetType())
            continue;
        auto* control = static_cast<QWidget*>(child);
        const int number = control->property(kTabNumber).toInt();
        if (number <= 0 || (first && number >= firstNumber) || !takesFocusByTab(control, container))
            continue;
        first = control;
        firstNumber = number;
    }
    return first;
}

} // namespace rt
