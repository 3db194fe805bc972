#pragma once

#include "aggregate_cache.h"
#include "column_names.h"
#include "eval_context.h"

#include <QHash>
#include <QStringList>

#include <map>
#include <vector>

namespace rt::expr {

// An evaluation context over rows held in memory: for tests, and for callers
// that evaluate expressions over a handful of values of their own.
class MemoryContext : public EvalContext {
public:
    explicit MemoryContext(const QStringList& columnNames);

    void addRow(std::vector<rt::Value> values);   // missing trailing values are null
    void setValue(int row, int column, const rt::Value& value);
    void setCurrentRow(int row) { m_currentRow = row; }
    // Groups of `level` as ranges of rows; rows in no range are in no group.
    void setGroups(int level, std::vector<RowRange> groups);
    // page(row) is ceiling(row / rowsPerPage); 0 makes the whole list one page.
    void setRowsPerPage(int rowsPerPage);
    void setDescribeAnswer(const QString& request, const QString& answer);
    // lookupdisplay() of `column` shows `display` for the stored text `code`.
    void setDisplayText(int column, const QString& code, const QString& display);
    void setFunctions(const FunctionRegistry* functions) { m_functions = functions; }
    void setCurrentDateTime(const QDateTime& moment) { m_now = moment; }
    ColumnNames& columnNames() { return m_columns; }

    int rowCount() const override { return int(m_rows.size()); }
    rt::Value value(int row, int column) const override;
    const ColumnNames& columns() const override { return m_columns; }
    int currentRow() const override { return m_currentRow; }
    std::optional<RowRange> groupRange(int level, int row) const override;
    int page(int row) const override;
    int pageCount() const override;
    QString describe(const QString& request) const override;
    QString lookupDisplay(int row, int column) const override;
    const FunctionRegistry* functions() const override { return m_functions; }
    QDateTime currentDateTime() const override;
    AggregateCache* aggregateCache() const override { return &m_aggregates; }

private:
    ColumnNames m_columns;
    std::vector<std::vector<rt::Value>> m_rows;
    int m_currentRow = 0;
    std::map<int, std::vector<RowRange>> m_groups;
    int m_rowsPerPage = 0;
    QHash<QString, QString> m_describeAnswers;
    QHash<int, QHash<QString, QString>> m_displayTexts;
    const FunctionRegistry* m_functions = nullptr;
    QDateTime m_now;
    mutable AggregateCache m_aggregates;
};

} // namespace rt::expr
