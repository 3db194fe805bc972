/*
 * Turns a parsed expression into one ready for evaluation by resolving its names in place. bind
 * walks the tree from the root through bindNode, which handles the arguments of a node before the
 * node itself. Columns become indexes, calls are tied to a builtin or a registered function and
 * have their arguments checked, and constant patterns, masks and evaluate() texts are prepared
 * once. The first error stops the walk and is returned instead of the program.
 */
#include "binder.h"

#include "column_names.h"
#include "function_registry.h"
#include "like_pattern.h"
#include "parser.h"
#include "program_serial.h"

#include "text/display_format.h"

namespace rt::expr {

namespace {

// Gives "1 argument" for 1 and 1, "2 arguments" for 2 and 2, and "1 to 3 arguments" for 1 and 3.
QString argumentRange(int minArgs, int maxArgs)
{
    if (minArgs == maxArgs)
        return minArgs == 1 ? QStringLiteral("1 argument") : QStringLiteral("%1 arguments").arg(minArgs);
    return QStringLiteral("%1 to %2 arguments").arg(minArgs).arg(maxArgs);
}

} // namespace

ExprResult<ExprProgram> Binder::bind(ExprProgram program) const
{
    if (auto error = bindNode(program, program.root))
        return *error;
    // The serial is assigned only after binding succeeds. AggregateCache keys include it, which
    // keeps results of different expressions apart although their node numbers may coincide.
    program.serial = nextProgramSerial();
    return program;
}

std::optional<ExprError> Binder::bindNode(ExprProgram& program, int index) const
{
    // Children first: a call or like looks at its bound arguments.
    const std::vector<int> args = program.nodes[index].args;
    for (int arg : args) {
        if (auto error = bindNode(program, arg))
            return error;
    }
    ExprNode& node = program.nodes[index];
    switch (node.kind) {
    case NodeKind::Name:
        node.column = m_columns.indexOf(node.name);
        if (node.column < 0)
            return ExprError{node.position, QStringLiteral("unknown column '%1'").arg(node.name), node.name};
        node.kind = NodeKind::Column;
        return std::nullopt;
    case NodeKind::ColumnNumber:
        if (node.column < 1 || node.column > m_columns.count())
            return ExprError{node.position, QStringLiteral("no column %1").arg(node.name), node.name};
        // Column numbers are written from 1 and stored from 0: with five columns, 1 to 5 are
        // accepted and 5 is stored as 4. The node then has the same kind as a column given by
        // name.
        node.column -= 1;
        node.kind = NodeKind::Column;
        return std::nullopt;
    case NodeKind::Call:
        return bindCall(program, node);
    case NodeKind::Like:
        precompileLike(program, node);
        return std::nullopt;
    default:
        return std::nullopt;
    }
}

std::optional<ExprError> Binder::bindCall(ExprProgram& program, ExprNode& node) const
{
    const int argCount = int(node.args.size());
    int minArgs = 0;
    int maxArgs = 0;
    bool aggregate = false;
    // Builtins are looked up first, so a registered function of the same name is not reached.
    // Without a registry, any other name is an unknown function.
    node.builtin = BuiltinFunction::find(node.name);
    if (node.builtin) {
        minArgs = node.builtin->minArgs;
        maxArgs = node.builtin->maxArgs;
        aggregate = node.builtin->aggregate;
    } else {
        node.global = m_functions ? m_functions->find(node.name) : nullptr;
        if (!node.global)
            return ExprError{node.position, QStringLiteral("unknown function '%1'").arg(node.name), node.name};
        minArgs = node.global->minArgs;
        maxArgs = node.global->maxArgs;
    }
    // A minimum and a maximum cannot express a gap, so two arguments to date are refused
    // separately.
    const bool dateWithTwo = node.builtin && node.builtin->id == Builtin::Date && argCount == 2;
    if (argCount < minArgs || argCount > maxArgs || dateWithTwo) {
        const QString expected = dateWithTwo ? QStringLiteral("1 or 3 arguments") : argumentRange(minArgs, maxArgs);
        return ExprError{node.position, QStringLiteral("function '%1' takes %2").arg(node.name, expected), node.name};
    }
    // `aggregate` stays false for registered functions, so "for" is refused on them too.
    if (node.scope != AggregateScope::Default && !aggregate) {
        return ExprError{node.position,
                         QStringLiteral("'for' is allowed only in sum, count, avg, max and min, not in '%1'").arg(node.name),
                         node.name};
    }
    if (!node.builtin)
        return std::nullopt;

    // Arguments are already bound at this point, so a column name has become a Column node; an
    // expression such as a call is refused.
    if (node.builtin->id == Builtin::LookupDisplay && program.nodes[node.args[0]].kind != NodeKind::Column)
        return ExprError{node.position, QStringLiteral("lookupdisplay() takes a column name"), node.name};

    // A constant text is parsed and bound now, so its mistakes surface at bind time, reported at
    // the position of the text. The nested program goes through bind and gets its own serial. For
    // a text that is not constant, `nested` stays empty.
    if (node.builtin->id == Builtin::Evaluate) {
        const ExprNode& text = program.nodes[node.args[0]];
        if (text.kind == NodeKind::Constant && text.constant.kind() == rt::Value::Kind::Text) {
            auto parsed = Parser::parse(text.constant.toString());
            if (!parsed.ok())
                return ExprError{text.position, QStringLiteral("in evaluate(): %1").arg(parsed.error().toString()), parsed.error().name};
            auto bound = bind(std::move(parsed.value()));
            if (!bound.ok())
                return ExprError{text.position, QStringLiteral("in evaluate(): %1").arg(bound.error().toString()), bound.error().name};
            node.nested = std::make_shared<const ExprProgram>(std::move(bound.value()));
        }
    }
    // A constant mask is compiled once and shared through the node; a null or computed mask leaves
    // displayFormat unset.
    if (node.builtin->id == Builtin::String && argCount == 2) {
        const ExprNode& mask = program.nodes[node.args[1]];
        if (mask.kind == NodeKind::Constant && !mask.constant.isNull())
            node.displayFormat = std::make_shared<const rt::text::DisplayFormat>(mask.constant.toString());
    }
    return std::nullopt;
}

void Binder::precompileLike(ExprProgram& program, ExprNode& node) const
{
    // A pattern that is null or not constant leaves both `pattern` and `foldCase` as they were.
    const ExprNode& pattern = program.nodes[node.args[1]];
    if (pattern.kind != NodeKind::Constant || pattern.constant.isNull())
        return;
    node.pattern = std::make_shared<const LikePattern>(pattern.constant.toString());
    const ExprNode& subject = program.nodes[node.args[0]];
    // Only a direct call of the builtin lower() as the subject sets this. The test relies on the
    // subject having been bound first, since `builtin` is filled in by bindCall.
    node.foldCase = subject.kind == NodeKind::Call && subject.builtin
        && subject.builtin->id == Builtin::Lower;
}

} // namespace rt::expr
