/*
 * Classifies a statement by its first keyword alone, without parsing the rest, so callers can pick
 * a path before SQLite compiles anything.
 */
#include "statement_kind.h"

#include "sql_token.h"

#include <QList>

namespace rt {

StatementKind statementKind(QStringView sql)
{
    // Three tokens are enough: the longest form told apart is ROLLBACK TRANSACTION TO. Shorter
    // text yields fewer tokens, hence the size checks before words[1] and words[2].
    const QList<SqlToken> words = leadingSignificantTokens(sql, 3);
    if (words.isEmpty())
        return StatementKind::Other;
    const SqlToken& first = words[0];
    // ROLLBACK [TRANSACTION] TO sp undoes to a savepoint and keeps the transaction.
    const auto isTo = [&](qsizetype i) { return i < words.size() && words[i].isWord(sql, u"to"); };
    // For "ROLLBACK TRANSACTION TO sp", words[1] is "transaction" and words[2] is "to", so the
    // result is Other.
    const bool followedByTo = isTo(1) || (words.size() > 1 && words[1].isWord(sql, u"transaction") && isTo(2));
    if (first.isWord(sql, u"insert") || first.isWord(sql, u"update") || first.isWord(sql, u"delete")
        || first.isWord(sql, u"replace"))
        return StatementKind::Write;
    if (first.isWord(sql, u"truncate"))
        return StatementKind::Truncate;
    if (first.isWord(sql, u"begin"))
        return StatementKind::Begin;
    if (first.isWord(sql, u"commit") || first.isWord(sql, u"end"))
        return StatementKind::Commit;
    if (first.isWord(sql, u"rollback") && !followedByTo)
        return StatementKind::Rollback;
    return StatementKind::Other;
}

} // namespace rt
