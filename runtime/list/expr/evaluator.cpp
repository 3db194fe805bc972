/*
 * Computes the value of a bound program for one row by walking its nodes from the root. eval()
 * picks the work by node kind and the helpers call it again for their arguments, handing the row
 * down. Aggregates evaluate their argument for other rows, and evaluate() starts a second
 * evaluator over the same context. Nothing here reports an error: what cannot be computed comes
 * back as a null value. The evaluator keeps only references, so the program and the context must
 * outlive it.
 */
#include "evaluator.h"

#include "aggregate_cache.h"
#include "binder.h"
#include "eval_context.h"
#include "function_registry.h"
#include "like_pattern.h"
#include "parser.h"
#include "scalar_functions.h"
#include "value_arithmetic.h"
#include "value_order.h"

#include "text/display_format.h"

#include <QVarLengthArray>

#include <optional>
#include <utility>

namespace rt::expr {

namespace {

using Kind = rt::Value::Kind;

// Turns a three-way order into the answer of one operator: an order of -1 satisfies <, <= and <>.
// An operator that is not a comparison gives false.
bool compares(Operator op, int order)
{
    switch (op) {
    case Operator::Equal: return order == 0;
    case Operator::NotEqual: return order != 0;
    case Operator::Less: return order < 0;
    case Operator::LessEqual: return order <= 0;
    case Operator::Greater: return order > 0;
    case Operator::GreaterEqual: return order >= 0;
    default: return false;
    }
}

} // namespace

// The one test of truth for if(), and, or, not and filters. Texts and dates fall to the default
// with null and count as false, so even the text 'true' is not true.
bool Evaluator::isTrue(const rt::Value& value)
{
    switch (value.kind()) {
    case Kind::Boolean: return value.toBool();
    case Kind::Integer: return value.toInteger() != 0;
    case Kind::Decimal: return !value.toDecimal().isZero();
    case Kind::Real: return value.toReal() != 0;
    default: return false;
    }
}

// The index is used unchecked, so it must be the root or an argument of a node in this program.
rt::Value Evaluator::eval(int index, int row) const
{
    const ExprNode& node = m_program.nodes[index];
    switch (node.kind) {
    case NodeKind::Constant:
        return node.constant;
    case NodeKind::Column:
        return m_context.value(row, node.column);
    case NodeKind::Unary:
        // A Unary node holds either Not or Negate, so what is not Not is negated. Since null
        // counts as false, not of null is true, while the negation of null stays null.
        if (node.op == Operator::Not)
            return rt::Value(!isTrue(eval(node.args[0], row)));
        return ValueArithmetic::negate(eval(node.args[0], row));
    case NodeKind::Binary:
        return binary(node, row);
    case NodeKind::Like:
        return like(node, row);
    case NodeKind::Call:
        return call(index, node, row);
    case NodeKind::Name:
    case NodeKind::ColumnNumber:
        break;   // the binder resolves these; an unbound program never reaches here
    }
    return {};
}

rt::Value Evaluator::binary(const ExprNode& node, int row) const
{
    // The right side is evaluated only when the left has not settled the answer, and the result is
    // a boolean even for numeric operands: 2 and 3 gives true.
    if (node.op == Operator::And)
        return rt::Value(isTrue(eval(node.args[0], row)) && isTrue(eval(node.args[1], row)));
    if (node.op == Operator::Or)
        return rt::Value(isTrue(eval(node.args[0], row)) || isTrue(eval(node.args[1], row)));

    const rt::Value left = eval(node.args[0], row);
    const rt::Value right = eval(node.args[1], row);
    switch (node.op) {
    case Operator::Add: return ValueArithmetic::add(left, right);
    case Operator::Subtract: return ValueArithmetic::subtract(left, right);
    case Operator::Multiply: return ValueArithmetic::multiply(left, right);
    case Operator::Divide: return ValueArithmetic::divide(left, right);
    default: break;
    }
    if ((node.op == Operator::Equal || node.op == Operator::NotEqual)
        && left.kind() == Kind::Text && right.kind() == Kind::Text) {
        // Equality of texts needs no GBK order.
        return rt::Value((left.toString() == right.toString()) == (node.op == Operator::Equal));
    }
    // A pair without an order fails every comparison, <> included: with a null price both price =
    // 5 and price <> 5 are false.
    const auto order = ValueOrder::compareForExpression(left, right);
    return rt::Value(order.has_value() && compares(node.op, *order));
}

// A pattern prepared by the binder is used as it is; otherwise the pattern is evaluated and built
// anew for each row. A null subject gives false on each path.
rt::Value Evaluator::like(const ExprNode& node, int row) const
{
    if (node.pattern) {
        if (node.foldCase) {
            // For lower(x) like 'ab%' the call to lower is stepped over and x itself is evaluated,
            // because matchesLowered() does the case folding. This relies on foldCase being set
            // only when the left side is a call with an argument.
            const ExprNode& lower = m_program.nodes[node.args[0]];
            const rt::Value subject = eval(lower.args[0], row);
            return rt::Value(!subject.isNull() && node.pattern->matchesLowered(subject.toString()));
        }
        const rt::Value subject = eval(node.args[0], row);
        return rt::Value(!subject.isNull() && node.pattern->matches(subject.toString()));
    }
    const rt::Value subject = eval(node.args[0], row);
    const rt::Value pattern = eval(node.args[1], row);
    if (subject.isNull() || pattern.isNull())
        return rt::Value(false);
    return rt::Value(LikePattern(pattern.toString()).matches(subject.toString()));
}

// A built-in gets its node unevaluated, since some of them must not evaluate all their arguments;
// a global function gets its arguments as finished values.
rt::Value Evaluator::call(int index, const ExprNode& node, int row) const
{
    if (node.builtin)
        return builtin(index, node, row);

    QVarLengthArray<rt::Value, 4> args;
    for (int arg : node.args)
        args.append(eval(arg, row));
    const GlobalFunction& function = *node.global;
    // The registry may have replaced the function since the expression was checked.
    if (args.size() < function.minArgs || args.size() > function.maxArgs)
        return {};
    return function.body(std::span<const rt::Value>(args.data(), args.size()));
}

// Handles the built-ins that need the row, the context or control over their arguments. The others
// leave the switch and go to ScalarFunctions with evaluated arguments.
rt::Value Evaluator::builtin(int index, const ExprNode& node, int row) const
{
    switch (node.builtin->id) {
    case Builtin::If:
        // Only the chosen branch is evaluated, so the other one costs nothing for this row.
        return eval(isTrue(eval(node.args[0], row)) ? node.args[1] : node.args[2], row);
    case Builtin::GetRow:
        return rt::Value(qint64(row));
    case Builtin::CurrentRow:
        return rt::Value(qint64(m_context.currentRow()));
    case Builtin::Sum:
    case Builtin::Count:
    case Builtin::Avg:
    case Builtin::Max:
    case Builtin::Min:
        return aggregate(index, node, row);
    case Builtin::CrosstabSum: {
        const rt::Value level = eval(node.args[0], row);
        return level.isNull() ? rt::Value() : m_context.crosstabSum(int(level.toInteger()), row);
    }
    case Builtin::Page:
        return rt::Value(qint64(m_context.page(row)));
    case Builtin::PageCount:
        return rt::Value(qint64(m_context.pageCount()));
    case Builtin::Today:
        return rt::Value(m_context.currentDateTime().date());
    case Builtin::Now:
        return rt::Value(m_context.currentDateTime());
    case Builtin::Describe: {
        const rt::Value request = eval(node.args[0], row);
        return request.isNull() ? rt::Value() : rt::Value(m_context.describe(request.toString()));
    }
    case Builtin::LookupDisplay:
        // The argument is not evaluated: its node supplies the column index, which is why the
        // binder accepts only a column here.
        return rt::Value(m_context.lookupDisplay(row, m_program.nodes[node.args[0]].column));
    case Builtin::Evaluate:
        return evaluateText(node, row);
    case Builtin::String:
        if (node.displayFormat)
            return formatted(node, row);
        break;
    default:
        break;
    }
    QVarLengthArray<rt::Value, 4> args;
    for (int arg : node.args)
        args.append(eval(arg, row));
    return ScalarFunctions::call(node.builtin->id, std::span<const rt::Value>(args.data(), args.size()));
}

// Finds the rows of the scope first, then looks for a result already computed for exactly those
// rows.
rt::Value Evaluator::aggregate(int index, const ExprNode& node, int row) const
{
    std::optional<RowRange> range;
    switch (node.scope) {
    case AggregateScope::Default:
    case AggregateScope::All: range = RowRange{1, m_context.rowCount()}; break;
    case AggregateScope::Group: range = m_context.groupRange(node.groupLevel, row); break;
    case AggregateScope::Crosstab: range = m_context.crosstabRange(row); break;
    }
    if (!range)
        return {};

    AggregateCache* cache = m_context.aggregateCache();
    // The node index separates two aggregates of one program. The row range lets a group share its
    // result: with rows 11 to 20 in one group, the first row asked computes the sum and the other
    // nine find it.
    const AggregateCache::Key key{m_program.serial, index, range->first, range->last};
    if (cache) {
        if (const rt::Value* cached = cache->find(key))
            return *cached;
    }
    const rt::Value result = aggregateOver(node, range->first, range->last);
    if (cache)
        cache->insert(key, result);
    return result;
}

// Both ends of the range are included. An empty list comes in as 1 to 0, so the loop does not run,
// total stays null and count stays 0.
rt::Value Evaluator::aggregateOver(const ExprNode& node, int first, int last) const
{
    const Builtin id = node.builtin->id;
    rt::Value total;
    // A run of decimals is summed as decimals, as add() sums two of them, without a value
    // made for every partial sum; it joins `total` before anything else is added.
    std::optional<rt::Decimal> decimals;
    const auto settleDecimals = [&] {
        if (decimals)
            total = rt::Value(*std::exchange(decimals, std::nullopt));
    };
    qint64 count = 0;
    for (int r = first; r <= last; ++r) {
        const rt::Value value = eval(node.args[0], r);
        if (value.isNull())
            continue;
        ++count;
        switch (id) {
        case Builtin::Sum:
        case Builtin::Avg:
            // Decimals 1.5 and 2.5 are held as 4.0 in `decimals`. An integer 3 then moves 4.0 into
            // total and makes it 7, and later decimals go through add(), because total is no
            // longer null.
            if (value.kind() == rt::Value::Kind::Decimal && (decimals || total.isNull())) {
                decimals = decimals ? *decimals + value.toDecimal() : value.toDecimal();
            } else if (ValueArithmetic::isArithmetic(value)) {
                settleDecimals();
                total = total.isNull() ? value : ValueArithmetic::add(total, value);
            }
            break;
        case Builtin::Max:
            // Nulls were skipped above, so a null total means that no value has been taken yet.
            if (total.isNull() || ValueOrder::compare(value, total) > 0)
                total = value;
            break;
        case Builtin::Min:
            if (total.isNull() || ValueOrder::compare(value, total) < 0)
                total = value;
            break;
        default:
            break;
        }
    }
    // A column of decimals alone still has its whole sum in `decimals` here; without this step the
    // result would be null.
    settleDecimals();
    if (id == Builtin::Count)
        return rt::Value(count);
    // A total that is not null has at least one counted value behind it, so the division never
    // meets a count of 0.
    if (id == Builtin::Avg)
        return total.isNull() ? rt::Value() : ValueArithmetic::divide(total, rt::Value(count));
    return total;
}

rt::Value Evaluator::formatted(const ExprNode& node, int row) const
{
    const rt::Value value = eval(node.args[0], row);
    return value.isNull() ? rt::Value() : rt::Value(node.displayFormat->format(value));
}

// The row number is worked out at the current row, the expression then runs at that target row.
// With 10 rows, targets 0 and 11 give null.
rt::Value Evaluator::evaluateText(const ExprNode& node, int row) const
{
    const rt::Value target = eval(node.args[1], row);
    if (target.isNull())
        return {};
    const qint64 targetRow = target.toInteger();
    if (targetRow < 1 || targetRow > m_context.rowCount())
        return {};
    // A text the binder could compile ahead skips parsing and binding on each row.
    if (node.nested)
        return Evaluator(*node.nested, m_context).evaluate(int(targetRow));

    const rt::Value text = eval(node.args[0], row);
    if (text.isNull())
        return {};
    // A text made at run time is evaluated at the current row and compiled on each call; if
    // parsing or binding refuses it, the result is null.
    auto parsed = Parser::parse(text.toString());
    if (!parsed.ok())
        return {};
    auto bound = Binder(m_context.columns(), m_context.functions()).bind(std::move(parsed.value()));
    if (!bound.ok())
        return {};
    return Evaluator(bound.value(), m_context).evaluate(int(targetRow));
}

} // namespace rt::expr
