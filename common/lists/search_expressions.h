#pragma once

#include <QString>

namespace common {

// The expressions the type-ahead boxes search with. The typed text enters them only as a
// string literal, so a quote, a tilde or a backslash is matched as itself and never ends
// the literal.

// Rows whose `column`, lower-cased, contains `text` lower-cased: Lower( zjm) like  "%ab%".
// A typed % or _ keeps its wildcard meaning (a%d keeps abcd).
QString containsExpression(const QString& column, const QString& text);

// Rows whose `column`, lower-cased, begins with `text` lower-cased, the length counted in
// the bytes that Left counts: Left( Lower( zjm ), 2 ) = "ab". An equality: % and _ are
// plain characters here.
QString beginsWithExpression(const QString& column, const QString& text);

} // namespace common
