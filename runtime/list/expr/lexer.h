#pragma once

#include "expr_result.h"
#include "token.h"

#include <QStringView>

#include <vector>

namespace rt::expr {

// Splits expression text into tokens.
//
// String literals are quoted with ' or ". Inside one, the quote character is
// written doubled ('It''s') or with the tilde escape (~' or ~"); ~~ is a tilde,
// ~t a tab, ~n a new line, ~r a carriage return; before any other character a
// tilde is an ordinary character ('50~%' is 50~%). quoteLiteral() writes only
// the tilde forms.
// Identifiers start with a letter, '_' or '$' and go on with letters, digits,
// '_', '$' and '.', so "jshzb.ywbz" is one name. '-' is always the minus
// operator, never part of a name.
class Lexer {
public:
    static ExprResult<std::vector<Token>> tokenize(QStringView source);
};

} // namespace rt::expr
