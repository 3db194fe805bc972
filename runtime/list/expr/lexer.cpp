/*
 * Turns expression text into a token list in one pass from left to right. The scanner keeps a
 * single position: run() skips the space, next() picks a reader by the first character, and that
 * reader moves the position past what it took. next() leaves a token's position at 0 and run()
 * fills it in, while errors carry their own; both count from 1. The first error ends the scan, and
 * a good scan ends with an End token, so even blank text gives a list of one.
 */
#include "lexer.h"

#include "literal_quoting.h"

namespace rt::expr {

namespace {

bool isNameStart(QChar c)
{
    return c.isLetter() || c == u'_' || c == u'$';
}

bool isNamePart(QChar c)
{
    return isNameStart(c) || c.isDigit() || c == u'.';
}

// Narrower than QChar::isDigit(), which also accepts the digits of other scripts; those can go on
// a name but not form a number or a column number.
bool isAsciiDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

class Scanner {
public:
    explicit Scanner(QStringView source) : m_source(source) {}

    ExprResult<std::vector<Token>> run()
    {
        std::vector<Token> tokens;
        for (;;) {
            while (m_at < m_source.size() && m_source[m_at].isSpace())
                ++m_at;
            const int start = int(m_at);
            if (m_at >= m_source.size()) {
                tokens.push_back(Token{TokenKind::End, start + 1, {}});
                return tokens;
            }
            auto token = next();
            if (!token.ok())
                return token.error();
            token.value().position = start + 1;
            tokens.push_back(std::move(token.value()));
        }
    }

private:
    ExprResult<Token> next()
    {
        const QChar c = m_source[m_at];
        if (c == u'\'' || c == u'"')
            return stringLiteral();
        // A dot starts a number only before a digit: `.5` is a number, a lone `.` ends up as an
        // unexpected character.
        if (isAsciiDigit(c) || (c == u'.' && m_at + 1 < m_source.size() && isAsciiDigit(m_source[m_at + 1])))
            return number();
        if (isNameStart(c)) {
            const qsizetype start = m_at;
            while (m_at < m_source.size() && isNamePart(m_source[m_at]))
                ++m_at;
            // Keywords come out as identifiers too; the parser tells them apart.
            return Token{TokenKind::Identifier, 0, m_source.sliced(start, m_at - start).toString()};
        }
        if (c == u'#')
            return columnNumber();
        ++m_at;
        switch (c.unicode()) {
        case u'(': return Token{TokenKind::LeftParen, 0, {}};
        case u')': return Token{TokenKind::RightParen, 0, {}};
        case u',': return Token{TokenKind::Comma, 0, {}};
        case u'+': return Token{TokenKind::Plus, 0, {}};
        case u'-': return Token{TokenKind::Minus, 0, {}};
        case u'*': return Token{TokenKind::Star, 0, {}};
        case u'/': return Token{TokenKind::Slash, 0, {}};
        case u'=': return Token{TokenKind::Equal, 0, {}};
        case u'<':
            // The second character is tried first, so `<=` is one token; with a space between, `<
            // =` is two.
            if (take(u'>'))
                return Token{TokenKind::NotEqual, 0, {}};
            if (take(u'='))
                return Token{TokenKind::LessEqual, 0, {}};
            return Token{TokenKind::Less, 0, {}};
        case u'>':
            if (take(u'='))
                return Token{TokenKind::GreaterEqual, 0, {}};
            return Token{TokenKind::Greater, 0, {}};
        case u'!':
            if (take(u'='))
                return Token{TokenKind::NotEqual, 0, {}};
            break;
        default:
            break;
        }
        // m_at already stands one past the character, which is its position counted from 1: in `a
        // ! b` the `!` has index 2 and is reported at 3.
        return ExprError{int(m_at), QStringLiteral("unexpected character '%1'").arg(c), {}};
    }

    bool take(QChar expected)
    {
        if (m_at < m_source.size() && m_source[m_at] == expected) {
            ++m_at;
            return true;
        }
        return false;
    }

    ExprResult<Token> stringLiteral()
    {
        const int start = int(m_at) + 1;
        qsizetype length = 0;
        std::optional<QString> value = readLiteral(m_source.mid(m_at), &length);
        if (!value) {
            m_at = m_source.size();
            return ExprError{start, QStringLiteral("unterminated string"), {}};
        }
        // `length` counts the quotes and escapes, so it, and not the size of the value, leads past
        // the literal: `'a~'b'` takes 6 characters for a value of 3.
        m_at += length;
        return Token{TokenKind::String, 0, std::move(*value)};
    }

    ExprResult<Token> number()
    {
        const qsizetype start = m_at;
        while (m_at < m_source.size() && isAsciiDigit(m_source[m_at]))
            ++m_at;
        if (m_at < m_source.size() && m_source[m_at] == u'.') {
            ++m_at;
            while (m_at < m_source.size() && isAsciiDigit(m_source[m_at]))
                ++m_at;
        }
        if (m_at < m_source.size() && (m_source[m_at] == u'e' || m_source[m_at] == u'E')) {
            // The exponent is taken only when a digit follows; in `1e+` the position stays on the
            // `e`, which the name test below then reports as malformed.
            qsizetype exponent = m_at + 1;
            if (exponent < m_source.size() && (m_source[exponent] == u'+' || m_source[exponent] == u'-'))
                ++exponent;
            if (exponent < m_source.size() && isAsciiDigit(m_source[exponent])) {
                m_at = exponent;
                while (m_at < m_source.size() && isAsciiDigit(m_source[m_at]))
                    ++m_at;
            }
        }
        // Keeps `12abc` from being read as a number followed by a name.
        if (m_at < m_source.size() && isNameStart(m_source[m_at]))
            return ExprError{int(start) + 1, QStringLiteral("malformed number"), {}};
        return Token{TokenKind::Number, 0, m_source.sliced(start, m_at - start).toString()};
    }

    ExprResult<Token> columnNumber()
    {
        const int start = int(m_at) + 1;
        ++m_at;
        const qsizetype digits = m_at;
        while (m_at < m_source.size() && isAsciiDigit(m_source[m_at]))
            ++m_at;
        if (m_at == digits)
            return ExprError{start, QStringLiteral("'#' must be followed by a column number"), {}};
        // The text holds the digits without the `#`, so `#12` gives "12".
        return Token{TokenKind::ColumnNumber, 0, m_source.sliced(digits, m_at - digits).toString()};
    }

    QStringView m_source;
    qsizetype m_at = 0;
};

} // namespace

ExprResult<std::vector<Token>> Lexer::tokenize(QStringView source)
{
    return Scanner(source).run();
}

} // namespace rt::expr
