#pragma once

#include "expr_node.h"
#include "value/value.h"

namespace rt::expr {

class EvalContext;

// Evaluates a bound program for one row of a context.
//
// Null rules: arithmetic, string + and the scalar functions give null for a null
// operand; every comparison and `like` with a null side is false (never null),
// so a filter drops the row; isnull() tells null apart. `and`, `or`, `not` and
// if() take true, a non-zero number, as true and everything else, null
// included, as false. Aggregates run over all rows unless told "for group N" or
// "for crosstab" (whose rows the context gives; none gives null), and skip nulls:
// sum, avg, max and min of no values are null, count of none is 0.
class Evaluator {
public:
    Evaluator(const ExprProgram& program, const EvalContext& context)
        : m_program(program), m_context(context) {}

    rt::Value evaluate(int row) const { return eval(m_program.root, row); }

    static bool isTrue(const rt::Value& value);

private:
    rt::Value eval(int index, int row) const;
    rt::Value binary(const ExprNode& node, int row) const;
    rt::Value like(const ExprNode& node, int row) const;
    rt::Value call(int index, const ExprNode& node, int row) const;
    rt::Value builtin(int index, const ExprNode& node, int row) const;
    rt::Value aggregate(int index, const ExprNode& node, int row) const;
    rt::Value aggregateOver(const ExprNode& node, int first, int last) const;
    rt::Value evaluateText(const ExprNode& node, int row) const;
    // string(x, 'mask') with its mask read by the binder.
    rt::Value formatted(const ExprNode& node, int row) const;

    const ExprProgram& m_program;
    const EvalContext& m_context;
};

} // namespace rt::expr
