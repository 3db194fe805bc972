/*
 * Answers lookups by name and by role on a loaded definition. Columns and computed fields share
 * one numbering, built by reindex() and taken apart again by columnIndex() and computeIndex(); the
 * other lookups scan their lists directly and need no index.
 */
#include "list_definition.h"

#include <algorithm>

namespace rt::list {

void ListDefinition::reindex()
{
    m_names = rt::expr::ColumnNames();
    for (const ListColumn& column : columns)
        m_names.add(column.name);
    // Added after all columns, so that computed fields are numbered from columns.size() on.
    for (const ComputedField& compute : computes)
        m_names.add(compute.name);
    for (int i = 0; i < int(columns.size()); ++i) {
        // An unqualified database name gets no alias.
        if (columns[i].dbName.contains(u'.'))
            m_names.addAlias(columns[i].dbName, i);
    }
}

int ListDefinition::columnIndex(QStringView name) const
{
    const int index = m_names.indexOf(name);
    return index < int(columns.size()) ? index : -1;
}

int ListDefinition::computeIndex(QStringView name) const
{
    const int index = m_names.indexOf(name);
    // With 3 columns, index 4 is computed field 1. The cast to int keeps a -1 from comparing as a
    // huge unsigned number.
    return index >= int(columns.size()) ? index - int(columns.size()) : -1;
}

int ListDefinition::objectIndex(QStringView name) const
{
    for (int i = 0; i < int(objects.size()); ++i) {
        if (objects[i].name.compare(name, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

const Band* ListDefinition::band(QStringView name) const
{
    for (const Band& entry : bands) {
        if (entry.name.compare(name, Qt::CaseInsensitive) == 0)
            return &entry;
    }
    return nullptr;
}

int ListDefinition::argumentIndex(QStringView name) const
{
    for (int i = 0; i < int(arguments.size()); ++i) {
        if (arguments[i].name.compare(name, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

std::vector<int> ListDefinition::keyColumns() const
{
    std::vector<int> result;
    for (int i = 0; i < int(columns.size()); ++i) {
        if (columns[i].key)
            result.push_back(i);
    }
    return result;
}

int ListDefinition::identityColumn() const
{
    for (int i = 0; i < int(columns.size()); ++i) {
        if (columns[i].identity)
            return i;
    }
    return -1;
}

bool ListDefinition::computesReadOnlyRows() const
{
    // True when there are no computed fields; a field not compiled yet makes it false.
    return std::all_of(computes.begin(), computes.end(), [](const ComputedField& compute) {
        return compute.compiled && compute.compiled->readsOnlyRows();
    });
}

} // namespace rt::list
