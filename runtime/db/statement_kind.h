#pragma once

#include <QStringView>

namespace rt {

// What one statement does, as far as the transaction must know before running it.
enum class StatementKind {
    Other,      // queries, DDL, PRAGMA, SAVEPOINT …
    Write,      // INSERT, UPDATE, DELETE, REPLACE: "no row touched" is SQLCode 100
    Begin,      // BEGIN [TRANSACTION]: the first write begins one, so nothing to do
    Commit,     // COMMIT [WORK | TRANSACTION], END [TRANSACTION]
    Rollback,   // ROLLBACK [WORK | TRANSACTION]; ROLLBACK TO a savepoint is Other
    Truncate,   // TRUNCATE TABLE: runs as DELETE FROM, but emptying an empty table is no "no row"
};

// Reads the leading words of `sql`, skipping blanks and comments.
StatementKind statementKind(QStringView sql);

} // namespace rt
