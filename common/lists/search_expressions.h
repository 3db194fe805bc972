#pragma once

#include <QString>

namespace common {

// The expressions the type-ahead boxes search with. The typed text enters them only as a
// string literal, every character matched as typed (a quote, %, _ and \ too).

// Rows whose `column`, lower-cased, contains `text` lower-cased: Lower( zjm) like  "%ab%".
QString containsExpression(const QString& column, const QString& text);

// Rows whose `column`, lower-cased, begins with `text` lower-cased, the length counted in
// the bytes that Left counts: Left( Lower( zjm ), 2 ) = "ab".
QString beginsWithExpression(const QString& column, const QString& text);

} // namespace common
