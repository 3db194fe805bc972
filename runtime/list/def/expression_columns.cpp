/*
 * Finds the columns an expression reads by parsing it, binding its names to indexes and walking
 * the nodes of the bound program.
 */
#include "expression_columns.h"

#include "list/expr/binder.h"
#include "list/expr/parser.h"

namespace rt::list {
namespace {

void collect(const rt::expr::ExprProgram& program, std::set<int>& columns)
{
    for (const rt::expr::ExprNode& node : program.nodes) {
        // Index 0 is a column too, hence the test for >= 0.
        if (node.kind == rt::expr::NodeKind::Column && node.column >= 0)
            columns.insert(node.column);
        if (node.nested)
            collect(*node.nested, columns);
    }
}

} // namespace

std::set<int> columnsUsedBy(QStringView source, const rt::expr::ColumnNames& names,
                            const rt::expr::FunctionRegistry* functions)
{
    std::set<int> columns;
    auto parsed = rt::expr::Parser::parse(source);
    // An empty set also results from a valid expression that reads no column.
    if (!parsed.ok())
        return columns;
    auto bound = rt::expr::Binder(names, functions).bind(std::move(parsed.value()));
    if (bound.ok())
        collect(bound.value(), columns);
    return columns;
}

} // namespace rt::list
