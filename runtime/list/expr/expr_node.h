#pragma once

#include "builtin_function.h"
#include "value/value.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

namespace rt::text {
class DisplayFormat;
}

namespace rt::expr {

struct ExprProgram;
struct GlobalFunction;
class LikePattern;

enum class NodeKind : std::uint8_t {
    Constant, Name, ColumnNumber, Column, Unary, Binary, Like, Call,
};

enum class Operator : std::uint8_t {
    None, Negate, Not,
    Add, Subtract, Multiply, Divide,
    Equal, NotEqual, Less, LessEqual, Greater, GreaterEqual,
    And, Or,
};

enum class AggregateScope : std::uint8_t { Default, All, Group, Crosstab };

// One node of a compiled expression. The parser fills the syntax (kind, operator,
// name, arguments); the binder resolves names (Name and ColumnNumber become
// Column, calls get their built-in or global function) and precompiles constant
// like patterns, evaluate('…') texts and string() masks.
struct ExprNode {
    NodeKind kind = NodeKind::Constant;
    Operator op = Operator::None;
    AggregateScope scope = AggregateScope::Default;
    bool foldCase = false;          // Like over lower(x): x is matched case-blind, unlowered
    int position = 0;               // 1-based: the node's name, literal or operator in the source
    int column = -1;
    int groupLevel = 0;
    rt::Value constant;
    QString name;
    std::vector<int> args;          // node indexes
    const BuiltinFunction* builtin = nullptr;
    const GlobalFunction* global = nullptr;
    std::shared_ptr<const LikePattern> pattern;
    std::shared_ptr<const rt::text::DisplayFormat> displayFormat;   // string(x, 'mask')
    std::shared_ptr<const ExprProgram> nested;
};

// A parsed and bound expression: nodes in one vector, children by index.
struct ExprProgram {
    QString source;
    std::vector<ExprNode> nodes;
    int root = -1;
    std::uint64_t serial = 0;       // distinguishes programs in an AggregateCache
};

} // namespace rt::expr
