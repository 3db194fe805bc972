#pragma once

#include "expr_node.h"
#include "expr_result.h"
#include "token.h"

#include <QStringView>

#include <vector>

namespace rt::expr {

// Turns expression text into an unbound ExprProgram.
//
// Precedence, lowest first: or; and; not; comparisons (= <> != < <= > >=) and
// like; + and -; * and /; unary - and +. and, or, not and like are keywords in any
// case. A call's last argument may carry "for all", "for group N" or
// "for crosstab"; the binder decides which functions accept it.
class Parser {
public:
    static ExprResult<ExprProgram> parse(QStringView source);

private:
    explicit Parser(std::vector<Token> tokens) : m_tokens(std::move(tokens)) {}

    ExprResult<int> orExpression();
    ExprResult<int> nestedOrExpression();
    ExprResult<int> andExpression();
    ExprResult<int> notExpression();
    ExprResult<int> comparison();
    ExprResult<int> additive();
    ExprResult<int> multiplicative();
    ExprResult<int> unary();
    ExprResult<int> primary();
    ExprResult<int> call(const Token& name);
    ExprResult<int> constant(const Token& token);

    const Token& peek() const { return m_tokens[m_at]; }
    const Token& advance() { return m_tokens[m_at++]; }
    bool atKeyword(QLatin1StringView word) const;
    ExprError unexpected(const Token& token) const;
    int addNode(ExprNode node);
    int addBinary(NodeKind kind, Operator op, int position, int left, int right);

    // Nesting deeper than this is refused rather than risking the stack.
    static constexpr int kMaxDepth = 200;

    std::vector<Token> m_tokens;
    size_t m_at = 0;
    int m_depth = 0;
    std::vector<ExprNode> m_nodes;
};

} // namespace rt::expr
