#pragma once

#include "report_source.h"
#include "list/expr/aggregate_cache.h"
#include "list/expr/eval_context.h"

#include <vector>

namespace rt::list {

// What the expressions of a report see: the rows of its source, with page() and
// pageCount() of the page being drawn and the groups the report breaks on.
//
// Computed fields are evaluated here rather than by the source, so that one reading
// page() ("'Page ' + page() + ' of ' + pageCount()") shows the page it prints on; the
// aggregates are cached here for the same reason. The current row and the time are those
// of the moment the report was made, however much later a page of it is drawn.
class ReportContext : public rt::expr::EvalContext {
public:
    explicit ReportContext(const ReportSource& source);
    ReportContext(const ReportContext&) = delete;
    ReportContext& operator=(const ReportContext&) = delete;

    // The same rows and pages without a current row, which the colours are read in: the
    // current row's colour is the screen's, and no page shows it.
    const rt::expr::EvalContext& withoutCurrentRow() const { return m_withoutCurrentRow; }

    const ListDefinition& definition() const { return *m_definition; }
    const std::vector<rt::expr::RowRange>& groups(int level) const;
    int groupLevels() const { return int(m_groups.size()); }

    // The page being drawn; numbers as page() and pageCount() show them.
    void setPage(int page, int pageCount) const;

    int rowCount() const override { return m_rows->rowCount(); }
    rt::Value value(int row, int column) const override;
    const rt::expr::ColumnNames& columns() const override { return m_definition->names(); }
    int currentRow() const override { return m_currentRow; }
    std::optional<rt::expr::RowRange> groupRange(int level, int row) const override;
    int page(int row) const override;
    int pageCount() const override { return m_pageCount; }
    QString describe(const QString& request) const override { return m_rows->describe(request); }
    QString lookupDisplay(int row, int column) const override { return m_rows->lookupDisplay(row, column); }
    const rt::expr::FunctionRegistry* functions() const override { return m_definition->functions; }
    QDateTime currentDateTime() const override { return m_madeAt; }
    rt::expr::AggregateCache* aggregateCache() const override { return &m_cache; }

private:
    class WithoutCurrentRow : public rt::expr::EvalContext {
    public:
        explicit WithoutCurrentRow(const ReportContext& report) : m_report(report) {}
        int rowCount() const override { return m_report.rowCount(); }
        rt::Value value(int row, int column) const override { return m_report.value(row, column); }
        const rt::expr::ColumnNames& columns() const override { return m_report.columns(); }
        std::optional<rt::expr::RowRange> groupRange(int level, int row) const override
        {
            return m_report.groupRange(level, row);
        }
        int page(int row) const override { return m_report.page(row); }
        int pageCount() const override { return m_report.pageCount(); }
        QString describe(const QString& request) const override { return m_report.describe(request); }
        QString lookupDisplay(int row, int column) const override { return m_report.lookupDisplay(row, column); }
        const rt::expr::FunctionRegistry* functions() const override { return m_report.functions(); }
        QDateTime currentDateTime() const override { return m_report.currentDateTime(); }
        rt::expr::AggregateCache* aggregateCache() const override { return m_report.aggregateCache(); }

    private:
        const ReportContext& m_report;
    };

    const ListDefinition* m_definition;
    const rt::expr::EvalContext* m_rows;
    std::vector<std::vector<rt::expr::RowRange>> m_groups;
    int m_currentRow;
    QDateTime m_madeAt;
    mutable int m_page = 1;
    mutable int m_pageCount = 1;
    mutable rt::expr::AggregateCache m_cache;
    WithoutCurrentRow m_withoutCurrentRow{*this};
};

} // namespace rt::list
