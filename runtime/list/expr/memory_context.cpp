/*
 * Keeps rows, groups and prepared answers in memory and answers an evaluation's questions from
 * them. Rows count from 1 and columns from 0. Changing rows, cells or groups empties the aggregate
 * cache, because results worked out before the change no longer hold.
 */
#include "memory_context.h"

namespace rt::expr {

MemoryContext::MemoryContext(const QStringList& columnNames) : m_columns(columnNames) {}

void MemoryContext::addRow(std::vector<rt::Value> values)
{
    // Pads a short row with default values and drops values beyond the last column.
    values.resize(size_t(m_columns.count()));
    m_rows.push_back(std::move(values));
    m_aggregates.clear();
}

void MemoryContext::setValue(int row, int column, const rt::Value& value)
{
    if (row < 1 || row > rowCount() || column < 0 || column >= m_columns.count())
        return;
    m_rows[size_t(row - 1)][size_t(column)] = value;
    m_aggregates.clear();
}

void MemoryContext::setGroups(int level, std::vector<RowRange> groups)
{
    m_groups[level] = std::move(groups);
    m_aggregates.clear();
}

void MemoryContext::setRowsPerPage(int rowsPerPage)
{
    // Negative counts become 0, so page() has to test only for 0 before it divides.
    m_rowsPerPage = std::max(0, rowsPerPage);
}

void MemoryContext::setDescribeAnswer(const QString& request, const QString& answer)
{
    m_describeAnswers.insert(request.toLower(), answer);
}

void MemoryContext::setDisplayText(int column, const QString& code, const QString& display)
{
    m_displayTexts[column].insert(code, display);
}

rt::Value MemoryContext::value(int row, int column) const
{
    if (row < 1 || row > rowCount() || column < 0 || column >= m_columns.count())
        return {};
    return m_rows[size_t(row - 1)][size_t(column)];
}

std::optional<RowRange> MemoryContext::groupRange(int level, int row) const
{
    const auto groups = m_groups.find(level);
    if (groups == m_groups.end())
        return std::nullopt;
    // Where ranges overlap, the first one holding the row wins.
    for (const RowRange& group : groups->second) {
        if (group.contains(row))
            return group;
    }
    return std::nullopt;
}

int MemoryContext::page(int row) const
{
    if (m_rowsPerPage == 0 || row < 1)
        return 1;
    // Rounds up in whole numbers: with 5 rows per page, row 10 gives 14 / 5 = 2 and row 11 gives
    // 15 / 5 = 3.
    return (row + m_rowsPerPage - 1) / m_rowsPerPage;
}

int MemoryContext::pageCount() const
{
    // An empty list still has one page.
    return std::max(1, page(rowCount()));
}

QString MemoryContext::describe(const QString& request) const
{
    // Requests match without regard to case; an unknown one answers "!".
    return m_describeAnswers.value(request.toLower(), QStringLiteral("!"));
}

QString MemoryContext::lookupDisplay(int row, int column) const
{
    const QString code = value(row, column).toString();
    const auto texts = m_displayTexts.constFind(column);
    if (texts == m_displayTexts.constEnd())
        return code;
    return texts->value(code, code);
}

QDateTime MemoryContext::currentDateTime() const
{
    // Without a set moment each call reads the clock, so two calls can differ.
    return m_now.isValid() ? m_now : QDateTime::currentDateTime();
}

} // namespace rt::expr
