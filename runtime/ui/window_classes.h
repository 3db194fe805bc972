#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <map>
#include <memory>

namespace rt {

class Window;

// The window classes of the program by name, as the scripts open them ("w_xsd"). Each business
// folder has one registration function that adds its windows, called once at start-up (and by
// the tests that open them):
//
//     void registerSalesWindows(rt::WindowClasses& classes)
//     {
//         RT_WINDOW(classes, w_xsd);
//         RT_WINDOW(classes, w_xsd_v);
//     }
//
// Registration is explicit on purpose: registration by static initialisers would be dropped by
// the linker from static libraries. Names are matched without regard to case.
class WindowClasses {
public:
    using Factory = std::function<std::unique_ptr<Window>()>;

    // False, and nothing changes, when the name is already taken: the first registration of a
    // name is the one that opens.
    bool add(const QString& name, Factory factory);

    template <class W>
    bool add(const QString& name)
    {
        return add(name, [] { return std::unique_ptr<Window>(new W()); });
    }

    bool contains(const QString& name) const;
    QStringList names() const;

    // A new window of the class, carrying the name as registered; null for an unknown name.
    std::unique_ptr<Window> create(const QString& name) const;

private:
    struct Entry {
        QString name;
        Factory factory;
    };
    std::map<QString, Entry> m_classes;
};

// The classes every open by name looks in.
WindowClasses& windowClasses();

} // namespace rt

// Registers the class `cls` under its own name.
#define RT_WINDOW(classes, cls) (classes).add<cls>(QStringLiteral(#cls))
