#include "schema_statements.h"

#include "sql_token.h"

#include <sqlite3.h>

#include <algorithm>

namespace rt {

QStringList schemaStatements(const QString& script)
{
    QStringList statements;
    const QByteArray text = script.toUtf8();
    qsizetype start = 0;
    for (qsizetype end = text.indexOf(';'); end >= 0; end = text.indexOf(';', end + 1)) {
        const QByteArray candidate = text.mid(start, end + 1 - start);
        // SQLite's own test: a semicolon inside a literal, a comment or a trigger body
        // does not end the statement.
        if (!sqlite3_complete(candidate.constData()))
            continue;
        statements.append(QString::fromUtf8(candidate).trimmed());
        start = end + 1;
    }
    const QString rest = QString::fromUtf8(text.mid(start)).trimmed();
    const QList<SqlToken> tokens = scanSql(rest);
    if (std::any_of(tokens.begin(), tokens.end(), [](const SqlToken& token) { return token.isSignificant(); }))
        statements.append(rest);
    return statements;
}

} // namespace rt
