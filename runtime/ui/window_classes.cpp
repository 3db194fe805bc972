/*
 * Maps lower-cased class names to a factory and the spelling first registered, in one map shared
 * by the whole program.
 */
#include "window_classes.h"

#include "window.h"

namespace rt {

bool WindowClasses::add(const QString& name, Factory factory)
{
    const QString key = name.toLower();
    // An empty name or factory is refused too; after "w_xsd", "W_XSD" gives the same key and
    // returns false.
    if (name.isEmpty() || !factory || m_classes.count(key))
        return false;
    m_classes.emplace(key, Entry{name, std::move(factory)});
    return true;
}

bool WindowClasses::contains(const QString& name) const
{
    return m_classes.count(name.toLower()) != 0;
}

QStringList WindowClasses::names() const
{
    QStringList result;
    for (const auto& [key, entry] : m_classes)
        result << entry.name;
    return result;
}

std::unique_ptr<Window> WindowClasses::create(const QString& name) const
{
    const auto found = m_classes.find(name.toLower());
    if (found == m_classes.end())
        return nullptr;
    std::unique_ptr<Window> window = found->second.factory();
    // Set after the factory returns, so className() is still empty inside the window's
    // constructor.
    if (window)
        window->m_className = found->second.name;
    return window;
}

WindowClasses& windowClasses()
{
    static WindowClasses classes;
    return classes;
}

} // namespace rt
