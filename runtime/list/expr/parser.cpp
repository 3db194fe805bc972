/*
 * Builds the node list of an expression from its tokens by recursive descent. Each precedence
 * level is one method that calls the next tighter one: or, and, not, comparison, + and -, * and /,
 * sign, primary; parentheses and call arguments start again at orExpression(). The methods share
 * the token position, the depth counter and the node list, and hand each other indexes into that
 * list. A node is added after its operands, so operands have smaller indexes than the node using
 * them and the root is the last one added.
 */
#include "parser.h"

#include "lexer.h"
#include "value/decimal.h"

namespace rt::expr {

namespace {

// Words that cannot be a column or function name. `all`, `group` and `crosstab` are left out
// because they mean something only after `for` and stay usable as names; `true` and `false` are
// turned into constants by primary().
bool isReserved(const Token& token)
{
    static constexpr QLatin1StringView kReserved[] = {
        QLatin1StringView("and"), QLatin1StringView("or"), QLatin1StringView("not"),
        QLatin1StringView("like"), QLatin1StringView("for")};
    for (QLatin1StringView word : kReserved) {
        if (token.isWord(word))
            return true;
    }
    return false;
}

// None means that the token compares nothing; comparison() then returns its left side alone.
Operator comparisonOperator(TokenKind kind)
{
    switch (kind) {
    case TokenKind::Equal: return Operator::Equal;
    case TokenKind::NotEqual: return Operator::NotEqual;
    case TokenKind::Less: return Operator::Less;
    case TokenKind::LessEqual: return Operator::LessEqual;
    case TokenKind::Greater: return Operator::Greater;
    case TokenKind::GreaterEqual: return Operator::GreaterEqual;
    default: return Operator::None;
    }
}

QString describeToken(const Token& token)
{
    switch (token.kind) {
    case TokenKind::End: return QStringLiteral("end of expression");
    case TokenKind::String: return QStringLiteral("string literal");
    case TokenKind::ColumnNumber: return QStringLiteral("'#%1'").arg(token.text);
    case TokenKind::Number:
    case TokenKind::Identifier: return QStringLiteral("'%1'").arg(token.text);
    case TokenKind::LeftParen: return QStringLiteral("'('");
    case TokenKind::RightParen: return QStringLiteral("')'");
    case TokenKind::Comma: return QStringLiteral("','");
    case TokenKind::Plus: return QStringLiteral("'+'");
    case TokenKind::Minus: return QStringLiteral("'-'");
    case TokenKind::Star: return QStringLiteral("'*'");
    case TokenKind::Slash: return QStringLiteral("'/'");
    case TokenKind::Equal: return QStringLiteral("'='");
    case TokenKind::NotEqual: return QStringLiteral("'<>'");
    case TokenKind::Less: return QStringLiteral("'<'");
    case TokenKind::LessEqual: return QStringLiteral("'<='");
    case TokenKind::Greater: return QStringLiteral("'>'");
    case TokenKind::GreaterEqual: return QStringLiteral("'>='");
    }
    return {};
}

} // namespace

ExprResult<ExprProgram> Parser::parse(QStringView source)
{
    auto tokens = Lexer::tokenize(source);
    if (!tokens.ok())
        return tokens.error();
    // front() is valid because the lexer ends its list with an End token. Blank text has just that
    // one, and its error carries position 0 instead of a place in the text.
    if (tokens.value().front().kind == TokenKind::End)
        return ExprError{0, QStringLiteral("empty expression"), {}};

    Parser parser(std::move(tokens.value()));
    auto root = parser.orExpression();
    if (!root.ok())
        return root.error();
    // A complete expression can stop early: `1 2` and `a < b < c` leave a token over, which is
    // reported here.
    if (parser.peek().kind != TokenKind::End)
        return parser.unexpected(parser.peek());

    ExprProgram program;
    program.source = source.toString();
    // For `1+2*3` the list holds 1, 2, 3, then `*` over nodes 1 and 2, then `+` over nodes 0 and
    // 3, and the root is 4.
    program.nodes = std::move(parser.m_nodes);
    program.root = root.value();
    return program;
}

ExprResult<int> Parser::orExpression()
{
    // Parentheses and call arguments recurse through here, so the check bounds the call stack on
    // input such as a long row of `(`. The counter is shared with `not` and the minus sign, whose
    // own recursion does not pass this method.
    if (m_depth >= kMaxDepth)
        return ExprError{peek().position, QStringLiteral("expression nested too deeply"), {}};
    ++m_depth;
    auto result = nestedOrExpression();
    --m_depth;
    return result;
}

ExprResult<int> Parser::nestedOrExpression()
{
    auto left = andExpression();
    // A loop and not recursion: a long chain of `or` uses up no depth and groups from the left.
    while (left.ok() && atKeyword(QLatin1StringView("or"))) {
        const int position = advance().position;
        auto right = andExpression();
        if (!right.ok())
            return right;
        left = addBinary(NodeKind::Binary, Operator::Or, position, left.value(), right.value());
    }
    return left;
}

ExprResult<int> Parser::andExpression()
{
    auto left = notExpression();
    while (left.ok() && atKeyword(QLatin1StringView("and"))) {
        const int position = advance().position;
        auto right = notExpression();
        if (!right.ok())
            return right;
        left = addBinary(NodeKind::Binary, Operator::And, position, left.value(), right.value());
    }
    return left;
}

ExprResult<int> Parser::notExpression()
{
    // `not` binds looser than a comparison, so `not a = b` negates the whole of `a = b`; `a = not
    // b` is an error, as primary() refuses the word.
    if (!atKeyword(QLatin1StringView("not")))
        return comparison();
    const int position = advance().position;
    if (m_depth >= kMaxDepth)
        return ExprError{position, QStringLiteral("expression nested too deeply"), {}};
    ++m_depth;
    auto operand = notExpression();
    --m_depth;
    if (!operand.ok())
        return operand;
    ExprNode node;
    node.kind = NodeKind::Unary;
    node.op = Operator::Not;
    node.position = position;
    node.args = {operand.value()};
    return addNode(std::move(node));
}

ExprResult<int> Parser::comparison()
{
    auto left = additive();
    if (!left.ok())
        return left;
    // One comparison or `like` is taken per level, without a loop; comparing its outcome again
    // needs parentheses.
    if (atKeyword(QLatin1StringView("like"))) {
        const int position = advance().position;
        auto right = additive();
        if (!right.ok())
            return right;
        return addBinary(NodeKind::Like, Operator::None, position, left.value(), right.value());
    }
    const Operator op = comparisonOperator(peek().kind);
    if (op == Operator::None)
        return left;
    const int position = advance().position;
    auto right = additive();
    if (!right.ok())
        return right;
    return addBinary(NodeKind::Binary, op, position, left.value(), right.value());
}

ExprResult<int> Parser::additive()
{
    auto left = multiplicative();
    // The left side grows with each round, so `10 - 4 - 3` is (10 - 4) - 3 = 3. The node's
    // position is that of the operator.
    while (left.ok() && (peek().kind == TokenKind::Plus || peek().kind == TokenKind::Minus)) {
        const Token& token = advance();
        const Operator op = token.kind == TokenKind::Plus ? Operator::Add : Operator::Subtract;
        auto right = multiplicative();
        if (!right.ok())
            return right;
        left = addBinary(NodeKind::Binary, op, token.position, left.value(), right.value());
    }
    return left;
}

ExprResult<int> Parser::multiplicative()
{
    // The sign binds tighter than `*`, so `-2 * 3` is (-2) * 3.
    auto left = unary();
    while (left.ok() && (peek().kind == TokenKind::Star || peek().kind == TokenKind::Slash)) {
        const Token& token = advance();
        const Operator op = token.kind == TokenKind::Star ? Operator::Multiply : Operator::Divide;
        auto right = unary();
        if (!right.ok())
            return right;
        left = addBinary(NodeKind::Binary, op, token.position, left.value(), right.value());
    }
    return left;
}

ExprResult<int> Parser::unary()
{
    // Plus signs leave no node and use no depth. A minus becomes a Negate node even before a
    // number, since number tokens carry no sign.
    while (peek().kind == TokenKind::Plus)
        advance();
    if (peek().kind != TokenKind::Minus)
        return primary();
    const int position = advance().position;
    if (m_depth >= kMaxDepth)
        return ExprError{position, QStringLiteral("expression nested too deeply"), {}};
    ++m_depth;
    auto operand = unary();
    --m_depth;
    if (!operand.ok())
        return operand;
    ExprNode node;
    node.kind = NodeKind::Unary;
    node.op = Operator::Negate;
    node.position = position;
    node.args = {operand.value()};
    return addNode(std::move(node));
}

ExprResult<int> Parser::primary()
{
    const Token& token = peek();
    switch (token.kind) {
    case TokenKind::Number:
    case TokenKind::String:
        return constant(advance());
    case TokenKind::ColumnNumber: {
        ExprNode node;
        node.kind = NodeKind::ColumnNumber;
        node.position = token.position;
        node.name = QLatin1Char('#') + token.text;
        // Nine digits fit an int; a longer number becomes column 0 instead of overflowing, while
        // the name still holds all its digits.
        node.column = token.text.size() > 9 ? 0 : token.text.toInt();
        advance();
        return addNode(std::move(node));
    }
    case TokenKind::LeftParen: {
        advance();
        auto inner = orExpression();
        if (!inner.ok())
            return inner;
        if (peek().kind != TokenKind::RightParen)
            return unexpected(peek());
        advance();
        // Parentheses leave no node of their own; they show only in how the nodes are linked.
        return inner;
    }
    case TokenKind::Identifier: {
        if (isReserved(token))
            return unexpected(token);
        // Tested before names, so `true` can name neither a column nor a function.
        if (token.isWord(QLatin1StringView("true")) || token.isWord(QLatin1StringView("false")))
            return constant(advance());
        const Token& name = advance();
        if (peek().kind == TokenKind::LeftParen)
            return call(name);
        ExprNode node;
        node.kind = NodeKind::Name;
        node.position = name.position;
        node.name = name.text;
        return addNode(std::move(node));
    }
    default:
        return unexpected(token);
    }
}

ExprResult<int> Parser::call(const Token& name)
{
    advance();   // '('
    ExprNode node;
    node.kind = NodeKind::Call;
    node.position = name.position;
    node.name = name.text;
    if (peek().kind != TokenKind::RightParen) {
        for (;;) {
            auto argument = orExpression();
            if (!argument.ok())
                return argument;
            node.args.push_back(argument.value());
            // A `for` clause may follow any argument but ends the list: after `sum(a for all` only
            // `)` is accepted.
            if (atKeyword(QLatin1StringView("for"))) {
                advance();
                if (atKeyword(QLatin1StringView("all"))) {
                    node.scope = AggregateScope::All;
                } else if (atKeyword(QLatin1StringView("crosstab"))) {
                    node.scope = AggregateScope::Crosstab;
                } else if (atKeyword(QLatin1StringView("group"))) {
                    advance();
                    const Token& level = peek();
                    bool isLevel = false;
                    // toInt() clears isLevel for `1.5` or a number too big for an int, and a token
                    // of another kind leaves it false; all of them end in the error below.
                    node.groupLevel = level.kind == TokenKind::Number ? level.text.toInt(&isLevel) : 0;
                    if (!isLevel || node.groupLevel < 1)
                        return ExprError{level.position, QStringLiteral("expected a group number after 'for group'"), {}};
                    node.scope = AggregateScope::Group;
                } else {
                    return ExprError{peek().position, QStringLiteral("expected 'all', 'group N' or 'crosstab' after 'for'"), {}};
                }
                // Takes the last word of the clause, `all`, `crosstab` or the group number, which
                // the branches above only looked at.
                advance();
                break;
            }
            if (peek().kind != TokenKind::Comma)
                break;
            advance();
        }
    }
    if (peek().kind != TokenKind::RightParen)
        return unexpected(peek());
    advance();
    return addNode(std::move(node));
}

ExprResult<int> Parser::constant(const Token& token)
{
    ExprNode node;
    node.kind = NodeKind::Constant;
    node.position = token.position;
    if (token.kind == TokenKind::String) {
        node.constant = rt::Value(token.text);
    } else if (token.kind == TokenKind::Identifier) {
        // An identifier gets here only as `true` or `false`, so anything but `true` is false.
        node.constant = rt::Value(token.isWord(QLatin1StringView("true")));
    } else {
        bool isInteger = false;
        // Whole numbers that fit 64 bits become integers; the rest, such as `12.0`, `1e3` or
        // 9223372036854775808, go to Decimal.
        const qint64 integer = token.text.toLongLong(&isInteger);
        if (isInteger) {
            node.constant = rt::Value(integer);
        } else {
            const auto decimal = rt::Decimal::parse(token.text.toStdString());
            if (!decimal)
                return ExprError{token.position, QStringLiteral("number out of range '%1'").arg(token.text), {}};
            node.constant = rt::Value(*decimal);
        }
    }
    return addNode(std::move(node));
}

bool Parser::atKeyword(QLatin1StringView word) const
{
    return peek().isWord(word);
}

ExprError Parser::unexpected(const Token& token) const
{
    return ExprError{token.position, QStringLiteral("unexpected %1").arg(describeToken(token)), {}};
}

int Parser::addNode(ExprNode node)
{
    // The index stays right as the list grows, which a pointer or reference into it would not.
    m_nodes.push_back(std::move(node));
    return int(m_nodes.size()) - 1;
}

int Parser::addBinary(NodeKind kind, Operator op, int position, int left, int right)
{
    ExprNode node;
    node.kind = kind;
    node.op = op;
    node.position = position;
    node.args = {left, right};
    return addNode(std::move(node));
}

} // namespace rt::expr
