#pragma once

#include <QStringList>

#include <map>
#include <memory>
#include <utility>

namespace rt::list {

class ListDefinition;
class ListProperties;
class ReportLayout;
struct ReportSource;

// The layouts of a report's definitions kept from one pagination to the next. A layout of a
// definition alone stands while the definition does (definitions are never changed in place:
// another one is another layout); one of a list's objects as Modify leaves them is read again,
// for the objects Modify named, when it is next asked for.
class ReportLayouts {
public:
    ReportLayouts();
    ~ReportLayouts();

    std::shared_ptr<const ReportLayout> of(const ReportSource& source);
    // Modify changed `objects` of `properties` ("DataWindow" names the list's settings, which
    // lay nothing out).
    void objectsChanged(const ListProperties& properties, const QStringList& objects);
    void clear();
    // Lets go of the layouts that no pagination asked for since the last sweep.
    void sweep();

private:
    struct Entry {
        // Holds the definition, so that no other takes its place (and its key) while the layout is kept.
        std::shared_ptr<const ListDefinition> definition;
        std::shared_ptr<const ReportLayout> layout;
        QStringList changed;
        bool used = false;
    };
    std::map<std::pair<const ListDefinition*, const ListProperties*>, Entry> m_entries;
};

} // namespace rt::list
