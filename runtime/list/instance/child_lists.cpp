/*
 * Keeps the child lists of a parent list in a map keyed by lower-case name and makes them on
 * demand. child() is where they are made; bindDropDowns() goes through it for the drop-down
 * columns, and madeDropDown() looks up without making. The map owns the lists, so a pointer handed
 * out lasts until clear() or keepDropDownsFor() drops its entry or this object goes.
 */
#include "child_lists.h"

#include "list_instance.h"
#include "list/def/list_definition.h"
#include "list/store/list_store.h"

namespace rt::list {

ChildLists::ChildLists(DefinitionLibrary& library) : m_library(library) {}

// Defined here, where ListInstance is a complete type, as destroying the unique_ptr members
// requires.
ChildLists::~ChildLists() = default;

void ChildLists::clear()
{
    m_children.clear();
}

void ChildLists::keepDropDownsFor(const ListDefinition& next)
{
    for (auto child = m_children.begin(); child != m_children.end();) {
        const int column = next.columnIndex(child->first);
        const ListColumn* kept = column >= 0 ? &next.columns[size_t(column)] : nullptr;
        const bool same = kept && kept->name.compare(child->first, Qt::CaseInsensitive) == 0 && kept->dropDown
            && kept->dropDown->definition.compare(child->second->dataObject(), Qt::CaseInsensitive) == 0;
        // erase() returns the following entry, so the loop goes on without touching the removed
        // iterator.
        child = same ? std::next(child) : m_children.erase(child);
    }
}

// `error` must point to a string, as it is written without a check. A drop-down column is
// preferred to a nested report of the same name.
ListInstance* ChildLists::child(const ListDefinition& parent, const QString& name, QString* error)
{
    const QString key = name.toLower();
    if (const auto found = m_children.find(key); found != m_children.end())
        return found->second.get();
    QString definition;
    bool dropDown = false;
    const int column = parent.columnIndex(name);
    if (column >= 0 && parent.columns[size_t(column)].name.compare(name, Qt::CaseInsensitive) == 0
        && parent.columns[size_t(column)].dropDown) {
        definition = parent.columns[size_t(column)].dropDown->definition;
        dropDown = true;
    } else {
        for (const NestedReport& report : parent.reports) {
            if (report.object.compare(name, Qt::CaseInsensitive) == 0)
                definition = report.definition;
        }
    }
    if (definition.isEmpty()) {
        *error = parent.name + " has no drop-down column or nested report '" + name + "'";
        return nullptr;
    }
    // A drop-down list shows rows; its own drop-downs are not bound for it.
    auto made = std::make_unique<ListInstance>(m_library, dropDown ? ListInstance::DropDowns::Unbound
                                                                   : ListInstance::DropDowns::BoundWithList);
    // A list enters the map after its definition has loaded, so a failed name leaves no entry and
    // is tried afresh on the next call.
    if (made->setDataObject(definition) < 0) {
        *error = parent.name + "." + name + ": " + made->lastError();
        return nullptr;
    }
    ListInstance* result = made.get();
    m_children.emplace(key, std::move(made));
    return result;
}

ListInstance* ChildLists::madeDropDown(const ListDefinition& parent, int column) const
{
    const auto found = m_children.find(parent.columns[size_t(column)].name.toLower());
    return found == m_children.end() ? nullptr : found->second.get();
}

void ChildLists::bindDropDowns(const ListDefinition& parent, rt::Transaction* transaction)
{
    for (const ListColumn& column : parent.columns) {
        if (!column.dropDown)
            continue;
        QString error;
        // A drop-down whose list cannot be made is passed over, and the remaining columns are
        // still bound.
        ListInstance* list = child(parent, column.name, &error);
        if (!list)
            continue;
        // A list that already has a transaction of its own keeps it.
        if (!list->store()->transaction())
            list->setTransaction(transaction);
        const ListDefinition& definition = list->store()->definition();
        if (!list->rowsTouched() && transaction && definition.source == ListDefinition::Source::Query
            && definition.arguments.empty())
            list->retrieve();
    }
}

} // namespace rt::list
