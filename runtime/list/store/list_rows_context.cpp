/*
 * Lets expressions read a list's rows by number, stored columns first and computed fields after
 * them. What the rows alone cannot tell, such as the current row or a group's range, is asked of
 * hooks, each with a fallback when it is not set. The rows and their version counter belong to the
 * owner and are read through pointers, so both must outlive their use here.
 */
#include "list_rows_context.h"

namespace rt::list {

ListRowsContext::ListRowsContext(const ListDefinition* definition, const std::vector<StoreRow*>* rows,
                                 const quint64* version)
    : m_definition(definition), m_rows(rows), m_version(version)
{
}

void ListRowsContext::setRows(const std::vector<StoreRow*>* rows, const quint64* version)
{
    m_rows = rows;
    m_version = version;
    // The new counter may stand at the same number as the old one, which aggregateCache() would
    // take for unchanged rows.
    m_cache.clear();
}

rt::Value ListRowsContext::value(int row, int column) const
{
    if (row < 1 || row > rowCount())
        return {};
    const int columnCount = int(m_definition->columns.size());
    if (column < columnCount)
        return (*m_rows)[row - 1]->value(column);
    // With 5 stored columns, column 5 is computed field 0.
    const int compute = column - columnCount;
    if (compute >= int(m_definition->computes.size()) || !m_definition->computes[compute].compiled)
        return {};
    const ComputedField& field = m_definition->computes[compute];
    // Worked out anew on each call, through this same context.
    rt::Value result = field.compiled->evaluate(*this, row);
    // A computed field of a declared type reads as that type; what does not fit reads as it came.
    if (std::optional<rt::Value> typed = field.type.coerce(result))
        return *typed;
    return result;
}

const rt::Value* ListRowsContext::storedValue(int row, int column) const
{
    if (row < 1 || row > rowCount() || column < 0 || column >= int(m_definition->columns.size()))
        return nullptr;
    // Points into the row itself, so it holds only while that row's value stays in place; a
    // computed field has no such value and gives null.
    return &(*m_rows)[row - 1]->value(column);
}

int ListRowsContext::currentRow() const
{
    return m_hooks.currentRow ? m_hooks.currentRow() : 0;
}

std::optional<rt::expr::RowRange> ListRowsContext::groupRange(int level, int row) const
{
    return m_hooks.groupRange ? m_hooks.groupRange(level, row) : std::nullopt;
}

QString ListRowsContext::describe(const QString& request) const
{
    return m_hooks.describe ? m_hooks.describe(request) : QStringLiteral("!");
}

QString ListRowsContext::lookupDisplay(int row, int column) const
{
    if (m_hooks.lookupDisplay)
        return m_hooks.lookupDisplay(row, column);
    // Computed fields have no code table and show their plain text.
    if (column >= 0 && column < int(m_definition->columns.size()))
        return codeDisplay(m_definition->columns[column], value(row, column));
    return value(row, column).toString();
}

QString ListRowsContext::codeDisplay(const ListColumn& column, const rt::Value& value)
{
    if (const std::optional<QString> shown = column.codeTable.displayFor(value))
        return *shown;
    return value.toString();
}

rt::expr::AggregateCache* ListRowsContext::aggregateCache() const
{
    // Without a counter the version reads as 0, and the aggregates then stay until setRows().
    const quint64 version = m_version ? *m_version : 0;
    if (version != m_cachedVersion) {
        m_cache.clear();
        m_cachedVersion = version;
    }
    return &m_cache;
}

} // namespace rt::list
