#pragma once

#include <QLatin1StringView>
#include <QString>
#include <QStringView>

#include <variant>
#include <vector>

namespace rt::list {

// One token of SQL text as the list engine reads queries: a name (bare, quoted in
// "…", […] or `…`, or qualified: spxx.spmc), a '…' literal, a :name placeholder or
// one character of punctuation. Comments and blanks are not tokens.
struct SqlToken {
    enum class Kind { Word, Punct, Literal, Placeholder };
    Kind kind = Kind::Punct;
    QString text;                   // a placeholder's name without ':'
    qsizetype start = 0;
    qsizetype end = 0;              // one past the token

    bool isKeyword(QLatin1StringView word) const
    {
        return kind == Kind::Word && text.compare(word, Qt::CaseInsensitive) == 0;
    }
    bool isPunct(QChar c) const { return kind == Kind::Punct && text.size() == 1 && text[0] == c; }

    // The tokens of `sql`, or the reason they cannot be read: a quote or a
    // comment left open.
    static std::variant<std::vector<SqlToken>, QString> split(QStringView sql);
};

} // namespace rt::list
