#include "report_context.h"

#include "list/expr/row_ranges.h"

namespace rt::list {

ReportContext::ReportContext(const ReportSource& source)
    : m_definition(source.definition), m_rows(source.rows), m_currentRow(source.rows->currentRow()),
      m_madeAt(source.rows->currentDateTime())
{
    for (int level = 1; level <= int(m_definition->groups.size()); ++level)
        m_groups.push_back(source.groups ? source.groups(level) : std::vector<rt::expr::RowRange>{});
}

const std::vector<rt::expr::RowRange>& ReportContext::groups(int level) const
{
    static const std::vector<rt::expr::RowRange> none;
    if (level < 1 || level > int(m_groups.size()))
        return none;
    return m_groups[size_t(level - 1)];
}

void ReportContext::setPage(int page, int pageCount) const
{
    m_page = page;
    m_pageCount = pageCount;
}

rt::Value ReportContext::value(int row, int column) const
{
    const int columnCount = int(m_definition->columns.size());
    if (column < columnCount)
        return m_rows->value(row, column);
    // Row 0 is a band drawn without a row (the header of an empty list): its computed
    // fields still show what needs no row, page() among them.
    if (row < 0 || row > rowCount())
        return {};
    const int compute = column - columnCount;
    if (compute >= int(m_definition->computes.size()) || !m_definition->computes[size_t(compute)].compiled)
        return {};
    const ComputedField& field = m_definition->computes[size_t(compute)];
    rt::Value result = field.compiled->evaluate(*this, row);
    // Read as the declared type, as the store reads it; what does not fit shows as it came.
    if (std::optional<rt::Value> typed = field.type.coerce(result))
        return *typed;
    return result;
}

std::optional<rt::expr::RowRange> ReportContext::groupRange(int level, int row) const
{
    return rt::expr::rangeHolding(groups(level), row);
}

int ReportContext::page(int) const
{
    return m_page;
}

} // namespace rt::list
