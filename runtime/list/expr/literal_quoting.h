#pragma once

#include <QChar>
#include <QString>
#include <QStringView>

#include <optional>

namespace rt::expr {

// The one way values enter expression text built at run time (filters, finds,
// Modify strings): whatever the value holds, the literal evaluates to exactly
// that value and nothing of it is read as expression syntax.

// `value` as a string literal in `quote` (' or "; anything else counts as "):
// the quote character becomes ~' or ~", a tilde becomes ~~, and every other
// character, the other quote, %, _ and \ included, stands as it is.
QString quoteLiteral(QStringView value, QChar quote = u'\'');

// A like pattern that matches `value` character for character: %, _ and \ are
// escaped with a backslash. Quote the result with quoteLiteral(), adding
// wildcards around it first: quoteLiteral(u'%' + likeLiteral(v) + u'%').
QString likeLiteral(QStringView value);

// A like pattern that keeps the %'s and _'s of `value` as wildcards (what an
// operator types into a type-ahead box) but matches every other character
// literally: only \ is escaped.
QString likePatternKeepingWildcards(QStringView value);

// The reverse of both, for reading back expression text built with them.

// The value of the string literal (in ' or ") that `text` starts with, as the expression
// language reads it (~ escapes, a doubled quote), with in `length` the characters the
// literal takes; no value when `text` does not start with a closed literal.
std::optional<QString> readLiteral(QStringView text, qsizetype* length);

// What a like pattern without wildcards matches, its escapes undone: "50\%" gives
// "50%". No value when a % or _ in it is a wildcard.
std::optional<QString> likePatternText(QStringView pattern);

} // namespace rt::expr
