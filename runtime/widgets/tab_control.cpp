#include "tab_control.h"

#include "ui/unit_geometry.h"

#include <QTabBar>

namespace rt::widgets {

TabControl::TabControl(const QString& name, const UnitRect& rect, QWidget* parent)
    : QTabWidget(parent)
{
    setObjectName(name);
    rt::layout::setGeometry(this, rect);
}

QWidget* TabControl::addPage(const QString& name, const QString& text)
{
    auto* added = new QWidget;
    added->setObjectName(name);
    addTab(added, text);
    return added;
}

QWidget* TabControl::page(const QString& name) const
{
    for (int at = 0; at < count(); ++at)
        if (widget(at)->objectName() == name)
            return widget(at);
    return nullptr;
}

void TabControl::setPageVisible(const QString& name, bool visible)
{
    if (QWidget* found = page(name))
        setTabVisible(indexOf(found), visible);
}

bool TabControl::movePage(const QString& name, int position)
{
    QWidget* moved = page(name);
    if (!moved || position < 1 || position > count())
        return false;
    tabBar()->moveTab(indexOf(moved), position - 1);
    return true;
}

QStringList TabControl::pageOrder() const
{
    QStringList names;
    for (int at = 0; at < count(); ++at)
        names.append(widget(at)->objectName());
    return names;
}

} // namespace rt::widgets
