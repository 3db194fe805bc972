#pragma once

#include <QString>
#include <QStringView>

namespace rt {

// Rewrites the constructs of run-time SQL text that SQLite cannot be taught by a
// registered function into their SQLite forms (DIALECT.md lists every construct):
//   isnull(x, y)        → ifnull(x, y)
//   left(x, n)          → substr(x, 1, n)
//   right(x, n)         → substr(x, -(n), n)
//   truncate table t    → DELETE FROM t
//   delete t            → DELETE FROM t      (a DELETE without FROM)
// String literals, quoted names and comments are left as they are, and so is text
// already in SQLite's form. String concatenation with + and the other constructs of
// DIALECT.md are not recognisable from the text alone and are written by hand.
QString rewriteDialect(QStringView sql);

} // namespace rt
