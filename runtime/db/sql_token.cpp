/*
 * Splits SQL text into tokens in one pass from left to right, deciding the kind from the first
 * character or two. Tokens hold positions and not text, so they are read against the same `sql`
 * they were scanned from. Both public functions run a Scanner: one collects everything, the other
 * drops spaces and comments and stops once it has enough. Each scanOne call moves m_at forward by
 * at least one, which is what ends their loops.
 */
#include "sql_token.h"

#include <array>

namespace rt {
namespace {

bool isWordStart(QChar c)
{
    // Surrogate halves are above 0x80 too, so a character outside the basic plane does not split a
    // word.
    return c.isLetter() || c == u'_' || c.unicode() >= 0x80;
}

bool isWordPart(QChar c)
{
    return isWordStart(c) || c.isDigit() || c == u'$';
}

bool isAsciiDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

class Scanner {
public:
    explicit Scanner(QStringView sql) : m_sql(sql) {}

    QList<SqlToken> scan()
    {
        QList<SqlToken> tokens;
        while (m_at < m_sql.size())
            tokens.append(next());
        return tokens;
    }

    QList<SqlToken> scanSignificant(qsizetype count)
    {
        QList<SqlToken> tokens;
        while (m_at < m_sql.size() && tokens.size() < count) {
            const SqlToken token = next();
            if (token.isSignificant())
                tokens.append(token);
        }
        return tokens;
    }

private:
    SqlToken next()
    {
        const qsizetype start = m_at;
        const SqlToken::Kind kind = scanOne();
        return {kind, start, m_at - start};
    }

    QChar at(qsizetype offset = 0) const
    {
        // Past the end this gives the null character, which is no space, digit or word part, so
        // loops over those stop by themselves. Loops that run until a given character need their
        // own test of the size.
        return m_at + offset < m_sql.size() ? m_sql[m_at + offset] : QChar();
    }

    SqlToken::Kind scanOne()
    {
        const QChar c = at();
        if (c.isSpace()) {
            while (at().isSpace())
                ++m_at;
            return SqlToken::Kind::Space;
        }
        if (c == u'-' && at(1) == u'-') {
            // The line break is left for the Space token that follows.
            while (m_at < m_sql.size() && at() != u'\n')
                ++m_at;
            return SqlToken::Kind::Comment;
        }
        if (c == u'/' && at(1) == u'*') {
            const qsizetype end = m_sql.indexOf(u"*/", m_at + 2);
            m_at = end < 0 ? m_sql.size() : end + 2;
            return SqlToken::Kind::Comment;
        }
        if (c == u'\'') {
            skipQuoted(u'\'');
            return SqlToken::Kind::String;
        }
        if (c == u'"' || c == u'`') {
            skipQuoted(c);
            return SqlToken::Kind::QuotedName;
        }
        if (c == u'[') {
            // Brackets have no doubling: the first ] ends the name.
            const qsizetype end = m_sql.indexOf(u']', m_at + 1);
            m_at = end < 0 ? m_sql.size() : end + 1;
            return SqlToken::Kind::QuotedName;
        }
        if (isAsciiDigit(c) || (c == u'.' && isAsciiDigit(at(1)))) {
            scanNumber();
            return SqlToken::Kind::Number;
        }
        // Comes before the word test because $ may continue a word but not start one: "$a" is a
        // host variable, "b$a" one word. Where no word follows, as in ":1", the sign becomes a
        // Symbol.
        if ((c == u':' || c == u'@' || c == u'$') && isWordStart(at(1))) {
            ++m_at;
            while (isWordPart(at()))
                ++m_at;
            return SqlToken::Kind::HostVariable;
        }
        if (c == u'?') {
            ++m_at;
            while (isAsciiDigit(at()))
                ++m_at;
            return SqlToken::Kind::HostVariable;
        }
        if (isWordStart(c)) {
            while (isWordPart(at()))
                ++m_at;
            return SqlToken::Kind::Word;
        }
        static constexpr std::array<const char16_t*, 8> kPairs = {
            u"||", u"<=", u">=", u"<>", u"!=", u"==", u"<<", u">>"};
        // Pairs are tried before the single character, or "<=" would come out as two symbols.
        for (const char16_t* pair : kPairs) {
            if (m_sql.mid(m_at, 2) == QStringView(pair)) {
                m_at += 2;
                return SqlToken::Kind::Symbol;
            }
        }
        ++m_at;
        return SqlToken::Kind::Symbol;
    }

    // A quote doubled inside stands for itself.
    void skipQuoted(QChar quote)
    {
        ++m_at;
        while (m_at < m_sql.size()) {
            // In 'it''s' the quote after "it" has another behind it, so both are skipped; the last
            // one has none and ends the literal.
            if (at() == quote) {
                if (at(1) != quote) {
                    ++m_at;
                    return;
                }
                m_at += 2;
                continue;
            }
            ++m_at;
        }
    }

    void scanNumber()
    {
        while (isAsciiDigit(at()))
            ++m_at;
        if (at() == u'.') {
            ++m_at;
            while (isAsciiDigit(at()))
                ++m_at;
        }
        // An exponent is taken only when digits follow: "1e+3" is one number, with e and + skipped
        // together, while "1e" gives the number 1 and the word e.
        const bool signedExponent = (at(1) == u'+' || at(1) == u'-') && isAsciiDigit(at(2));
        if ((at() == u'e' || at() == u'E') && (isAsciiDigit(at(1)) || signedExponent)) {
            m_at += signedExponent ? 2 : 1;
            while (isAsciiDigit(at()))
                ++m_at;
        }
    }

    QStringView m_sql;
    qsizetype m_at = 0;
};

} // namespace

bool SqlToken::isWord(QStringView sql, QStringView word) const
{
    // The kind is compared first, so a quoted "select" or the text 'select' does not pass for the
    // keyword.
    return kind == Kind::Word && textIn(sql).compare(word, Qt::CaseInsensitive) == 0;
}

bool SqlToken::isSymbol(QStringView sql, QStringView symbol) const
{
    return kind == Kind::Symbol && textIn(sql) == symbol;
}

QList<SqlToken> scanSql(QStringView sql)
{
    return Scanner(sql).scan();
}

QList<SqlToken> leadingSignificantTokens(QStringView sql, qsizetype count)
{
    return Scanner(sql).scanSignificant(count);
}

} // namespace rt
