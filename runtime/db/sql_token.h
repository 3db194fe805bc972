#pragma once

#include <QList>
#include <QStringView>

namespace rt {

// One token of SQL text: enough of SQL's lexical rules to find words and calls outside
// string literals, quoted names and comments.
struct SqlToken {
    enum class Kind {
        Word,          // a keyword or a plain name: letters, digits, _ and $; any non-ASCII character
        QuotedName,    // "name", [name] or `name`
        String,        // 'text', '' inside for a quote
        Number,        // 12, 1.5, .5, 1e3
        HostVariable,  // :name, @name, $name, ?, ?3
        Symbol,        // an operator or punctuation; ||, <=, >=, <>, !=, ==, <<, >> as one
        Space,
        Comment,       // -- to the end of the line, /* … */
    };

    Kind kind;
    qsizetype start;
    qsizetype length;

    QStringView textIn(QStringView sql) const { return sql.mid(start, length); }
    bool isSignificant() const { return kind != Kind::Space && kind != Kind::Comment; }
    // A Word equal to `word`, ignoring ASCII case.
    bool isWord(QStringView sql, QStringView word) const;
    bool isSymbol(QStringView sql, QStringView symbol) const;
};

// The tokens of `sql`, covering it from start to end. An unterminated literal, name or
// comment runs to the end of the text.
QList<SqlToken> scanSql(QStringView sql);

// The first `count` tokens of `sql` that are neither space nor comment (fewer where it
// has fewer), the text read no further than they reach.
QList<SqlToken> leadingSignificantTokens(QStringView sql, qsizetype count);

} // namespace rt
