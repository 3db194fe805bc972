#include "dialect_rewriter.h"

#include "sql_token.h"

#include <QList>

namespace rt {
namespace {

// The significant tokens of one text, walked by index.
class TokenWalk {
public:
    explicit TokenWalk(QStringView sql) : m_sql(sql)
    {
        for (const SqlToken& token : scanSql(sql)) {
            if (token.isSignificant())
                m_tokens.append(token);
        }
    }

    QStringView sql() const { return m_sql; }
    qsizetype size() const { return m_tokens.size(); }
    const SqlToken& operator[](qsizetype i) const { return m_tokens[i]; }

    bool isWord(qsizetype i, QStringView word) const
    {
        return i >= 0 && i < size() && m_tokens[i].isWord(m_sql, word);
    }
    bool isSymbol(qsizetype i, QStringView symbol) const
    {
        return i >= 0 && i < size() && m_tokens[i].isSymbol(m_sql, symbol);
    }
    bool startsStatement(qsizetype i) const { return i == 0 || isSymbol(i - 1, u";"); }

    // The index of the ')' closing the '(' at `open`, and the indexes of the commas
    // directly inside it; -1 when the text ends first.
    qsizetype closingParenthesis(qsizetype open, QList<qsizetype>* commas) const
    {
        int depth = 0;
        for (qsizetype i = open; i < size(); ++i) {
            if (isSymbol(i, u"("))
                ++depth;
            else if (isSymbol(i, u")") && --depth == 0)
                return i;
            else if (depth == 1 && isSymbol(i, u","))
                commas->append(i);
        }
        return -1;
    }

    // The text from the start of token `first` to the end of token `last`.
    QStringView span(qsizetype first, qsizetype last) const
    {
        const qsizetype start = m_tokens[first].start;
        return m_sql.mid(start, m_tokens[last].start + m_tokens[last].length - start);
    }

private:
    QStringView m_sql;
    QList<SqlToken> m_tokens;
};

class Rewriter {
public:
    explicit Rewriter(QStringView sql) : m_walk(sql) {}

    QString run()
    {
        qsizetype copiedUpTo = 0;
        for (qsizetype i = 0; i < m_walk.size(); ++i) {
            QString replacement;
            const qsizetype last = rewriteAt(i, &replacement);
            if (last < 0)
                continue;
            m_out += m_walk.sql().mid(copiedUpTo, m_walk[i].start - copiedUpTo);
            m_out += replacement;
            copiedUpTo = m_walk[last].start + m_walk[last].length;
            i = last;
        }
        m_out += m_walk.sql().mid(copiedUpTo);
        return m_out;
    }

private:
    // Rewrites the construct starting at token `i` into `replacement`; returns the
    // index of its last token, or -1 when nothing starts there.
    qsizetype rewriteAt(qsizetype i, QString* replacement) const
    {
        const bool call = m_walk.isSymbol(i + 1, u"(");
        if (call && m_walk.isWord(i, u"isnull")) {
            *replacement = QStringLiteral("ifnull");
            return i;
        }
        if (call && (m_walk.isWord(i, u"left") || m_walk.isWord(i, u"right")))
            return rewriteCut(i, replacement);
        if (m_walk.startsStatement(i) && m_walk.isWord(i, u"truncate") && m_walk.isWord(i + 1, u"table")) {
            *replacement = QStringLiteral("DELETE FROM");
            return i + 1;
        }
        if (m_walk.startsStatement(i) && m_walk.isWord(i, u"delete") && i + 1 < m_walk.size()
            && !m_walk.isWord(i + 1, u"from")
            && (m_walk[i + 1].kind == SqlToken::Kind::Word
                || m_walk[i + 1].kind == SqlToken::Kind::QuotedName)) {
            *replacement = QStringLiteral("DELETE FROM");
            return i;
        }
        return -1;
    }

    // left(x, n) and right(x, n); the arguments are rewritten too. A call with another
    // number of arguments is left for SQLite to refuse.
    qsizetype rewriteCut(qsizetype i, QString* replacement) const
    {
        QList<qsizetype> commas;
        const qsizetype close = m_walk.closingParenthesis(i + 1, &commas);
        if (close < 0 || commas.size() != 1 || commas[0] == i + 2 || commas[0] + 1 == close)
            return -1;
        const QString text = rewriteDialect(m_walk.span(i + 2, commas[0] - 1));
        const QString count = rewriteDialect(m_walk.span(commas[0] + 1, close - 1));
        if (m_walk.isWord(i, u"left"))
            *replacement = QStringLiteral("substr(%1, 1, %2)").arg(text, count);
        else
            *replacement = QStringLiteral("substr(%1, -(%2), %2)").arg(text, count);
        return close;
    }

    TokenWalk m_walk;
    QString m_out;
};

} // namespace

QString rewriteDialect(QStringView sql)
{
    return Rewriter(sql).run();
}

} // namespace rt
