/*
 * Ties the stages together: compile() parses a text, binds its names and stores the result as a
 * shared constant program, which evaluate() then runs through a short-lived evaluator for each
 * row. The other methods inspect the bound nodes, or build a changed copy, without evaluating
 * anything.
 */
#include "expression.h"

#include "binder.h"
#include "builtin_function.h"
#include "evaluator.h"
#include "expr_node.h"
#include "parser.h"
#include "program_serial.h"

namespace rt::expr {

namespace {

// What is not listed counts as reading only rows, so a new built-in that reads the clock or the
// rendering must be added here. Evaluate passes, and the caller then judges its text.
bool builtinReadsOnlyRows(Builtin id, bool currentRowToo)
{
    switch (id) {
    case Builtin::CurrentRow:
        return currentRowToo;
    case Builtin::Page:
    case Builtin::PageCount:
    case Builtin::Today:
    case Builtin::Now:
    case Builtin::Describe:
    case Builtin::LookupDisplay:
        return false;
    default:
        return true;
    }
}

// Scans the node vector without following the tree, so one unsuitable node anywhere decides. A
// text compiled ahead for evaluate() is judged by the same rules.
bool programReadsOnlyRows(const ExprProgram& program, bool currentRowToo)
{
    for (const ExprNode& node : program.nodes) {
        if (node.kind == NodeKind::Name)
            return false;   // a name no column answered reads from elsewhere
        if (node.kind != NodeKind::Call)
            continue;
        if (node.global || !node.builtin || !builtinReadsOnlyRows(node.builtin->id, currentRowToo))
            return false;
        // evaluate('…', row) of a text made at run time may read anything.
        if (node.builtin->id == Builtin::Evaluate && (!node.nested || !programReadsOnlyRows(*node.nested, currentRowToo)))
            return false;
    }
    return true;
}

} // namespace

ExprResult<Expression> Expression::compile(QStringView source, const ColumnNames& columns,
                                           const FunctionRegistry* functions)
{
    auto parsed = Parser::parse(source);
    if (!parsed.ok())
        return parsed.error();
    auto bound = Binder(columns, functions).bind(std::move(parsed.value()));
    if (!bound.ok())
        return bound.error();
    return Expression(std::make_shared<const ExprProgram>(std::move(bound.value())));
}

rt::Value Expression::evaluate(const EvalContext& context, int row) const
{
    return Evaluator(*m_program, context).evaluate(row);
}

bool Expression::isTrue(const EvalContext& context, int row) const
{
    return Evaluator::isTrue(evaluate(context, row));
}

Expression Expression::inDateTimeContext() const
{
    const ExprNode& root = m_program->nodes[m_program->root];
    if (root.kind != NodeKind::Call || !root.builtin || root.builtin->id != Builtin::Today)
        return *this;
    // Other copies share the program, so the change is made in a new one. It needs its own serial,
    // or an AggregateCache could not tell the two apart. Only a today() that is the whole
    // expression is changed.
    auto program = std::make_shared<ExprProgram>(*m_program);
    program->nodes[program->root].builtin = BuiltinFunction::find(u"now");
    program->serial = nextProgramSerial();
    return Expression(std::move(program));
}

const QString& Expression::source() const
{
    return m_program->source;
}

int Expression::columnIndex() const
{
    // The binder turns #n into a Column node, so #3 alone gives 2, while a column inside a larger
    // expression gives -1.
    const ExprNode& root = m_program->nodes[m_program->root];
    return root.kind == NodeKind::Column ? root.column : -1;
}

bool Expression::readsOnlyRows(bool currentRowToo) const
{
    return programReadsOnlyRows(*m_program, currentRowToo);
}

} // namespace rt::expr
