/*
 * Caches one layout for each pair of definition and properties. objectsChanged() only notes names,
 * and of() applies them when the layout is next asked for. sweep() drops what of() has not
 * returned since the sweep before.
 */
#include "report_layouts.h"

#include "report_layout.h"
#include "report_source.h"
#include "list/props/list_properties.h"

namespace rt::list {

ReportLayouts::ReportLayouts() = default;
ReportLayouts::~ReportLayouts() = default;

std::shared_ptr<const ReportLayout> ReportLayouts::of(const ReportSource& source)
{
    Entry& entry = m_entries[std::make_pair(source.definition, source.properties)];
    // Null from withObjectsRead() falls through to a full rebuild below. Names are noted only for
    // entries with properties, so the pointer is not null here.
    if (entry.layout && !entry.changed.isEmpty())
        entry.layout = entry.layout->withObjectsRead(*source.properties, entry.changed);
    entry.changed.clear();
    if (!entry.layout) {
        entry.layout = std::make_shared<const ReportLayout>(*source.definition, source.properties);
        entry.definition = source.sharedDefinition || !source.properties ? source.sharedDefinition
                                                                          : source.properties->definition();
    }
    entry.used = true;
    return entry.layout;
}

void ReportLayouts::objectsChanged(const ListProperties& properties, const QStringList& objects)
{
    for (auto& [key, entry] : m_entries) {
        if (key.second != &properties)
            continue;
        // Each name is noted once, whatever its letter case.
        for (const QString& object : objects)
            if (object.compare(u"DataWindow", Qt::CaseInsensitive) != 0 && !entry.changed.contains(object, Qt::CaseInsensitive))
                entry.changed.append(object);
    }
}

void ReportLayouts::clear()
{
    m_entries.clear();
}

void ReportLayouts::sweep()
{
    for (auto entry = m_entries.begin(); entry != m_entries.end();) {
        if (entry->second.used) {
            // Clearing the flag lets the layout survive this sweep; the next one erases it unless
            // of() is called in between.
            entry->second.used = false;
            ++entry;
        } else {
            entry = m_entries.erase(entry);
        }
    }
}

} // namespace rt::list
