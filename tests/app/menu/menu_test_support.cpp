/*
 * Fills a class registry with contentless windows and counts the open ones by class name, ignoring
 * case, so that menu tests can see what an entry opened.
 */
#include "menu_test_support.h"

#include "ui/open_windows.h"
#include "ui/window_classes.h"

namespace menu_tests {

void registerStubs(rt::WindowClasses& classes, const QStringList& names)
{
    for (const QString& name : names)
        classes.add<StubWindow>(name);
}

int openCount(const QString& className)
{
    int count = 0;
    for (rt::Window* window : rt::openWindows().windows())
        if (window->className().compare(className, Qt::CaseInsensitive) == 0 && window->isOpen())
            ++count;
    return count;
}

} // namespace menu_tests
