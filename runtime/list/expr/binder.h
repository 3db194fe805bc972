#pragma once

#include "expr_node.h"
#include "expr_result.h"

namespace rt::expr {

class ColumnNames;
class FunctionRegistry;

// Resolves the names of a parsed program against the columns of one list and the
// functions known to the program, and refuses what could never be evaluated:
// unknown columns and functions, wrong argument counts, "for …" outside an
// aggregate, lookupdisplay() of anything but a column, and a malformed text in
// evaluate('…', row). This is the check a definition runs when it loads.
class Binder {
public:
    Binder(const ColumnNames& columns, const FunctionRegistry* functions)
        : m_columns(columns), m_functions(functions) {}

    ExprResult<ExprProgram> bind(ExprProgram program) const;

private:
    std::optional<ExprError> bindNode(ExprProgram& program, int index) const;
    std::optional<ExprError> bindCall(ExprProgram& program, ExprNode& node) const;
    void precompileLike(ExprProgram& program, ExprNode& node) const;

    const ColumnNames& m_columns;
    const FunctionRegistry* m_functions;
};

} // namespace rt::expr
