#include "expression.h"

#include "binder.h"
#include "builtin_function.h"
#include "evaluator.h"
#include "parser.h"
#include "program_serial.h"

namespace rt::expr {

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
    const ExprNode& root = m_program->nodes[m_program->root];
    return root.kind == NodeKind::Column ? root.column : -1;
}

} // namespace rt::expr
