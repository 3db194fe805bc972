#pragma once

#include "attribute_list.h"
#include "band.h"
#include "computed_field.h"
#include "group_level.h"
#include "layout_object.h"
#include "list_column.h"
#include "nested_report.h"
#include "retrieval_argument.h"
#include "list/expr/column_names.h"
#include "list/expr/expression.h"
#include "value/value.h"

#include <QString>
#include <QStringView>

#include <optional>
#include <vector>

namespace rt::expr {
class FunctionRegistry;
}

namespace rt::list {

// A list definition as loaded and checked: where its rows come from, its columns
// and computed fields, how it is updated, and its layout (kept for the views).
//
// Expressions address columns first (0 … columns.size()-1) and then computed fields,
// by name or, for columns, by database name ("spxx.spmc"); names() holds that
// numbering. Whoever changes columns or computed fields calls reindex().
class ListDefinition {
public:
    enum class Source { Query, Procedure, External };

    QString name;
    QString origin;                 // the file or resource it was read from
    QString style = QStringLiteral("grid");   // grid, form, tabular, report, label, crosstab, graph
    AttributeList properties;       // the [list] section as written
    Source source = Source::External;
    QString query;                  // kept as written: consoles splice into its WHERE and "group by"
    QString procedure;
    std::vector<RetrievalArgument> arguments;
    std::vector<ListColumn> columns;
    std::vector<ComputedField> computes;
    std::vector<GroupLevel> groups;
    std::vector<Band> bands;
    std::vector<LayoutObject> objects;
    std::vector<NestedReport> reports;
    std::vector<std::vector<rt::Value>> rows;   // stored rows of an external list, in column order
    QString updateTable;
    QString sort;
    QString filter;
    std::optional<rt::expr::Expression> compiledFilter;
    const rt::expr::FunctionRegistry* functions = nullptr;

    void reindex();
    const rt::expr::ColumnNames& names() const { return m_names; }

    int columnIndex(QStringView name) const;        // -1 when no such column
    int computeIndex(QStringView name) const;       // -1 when no such computed field
    int objectIndex(QStringView name) const;        // -1 when no such layout object
    const Band* band(QStringView name) const;
    int argumentIndex(QStringView name) const;

    bool isUpdatable() const { return !updateTable.isEmpty(); }
    std::vector<int> keyColumns() const;
    int identityColumn() const;                     // -1 when none
    // Every computed field is compiled and follows from the rows alone, so rows that read
    // back equal show the same computed values.
    bool computesReadOnlyRows() const;

private:
    rt::expr::ColumnNames m_names;
};

} // namespace rt::list
