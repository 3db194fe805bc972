/*
 * Reads the text of a procedure call into a name and argument values without running it. The text
 * is scanned into tokens, and CallParser moves a single position, m_at, forward over them: past
 * the keyword, through the name, then one argument after another. Each reader leaves m_at behind
 * what it has accepted, so the next one starts there. The first thing that does not fit ends the
 * parse with a reason.
 */
#include "procedure_call_text.h"

#include "sql_token.h"

#include <QList>

namespace rt {
namespace {

QList<SqlToken> significantTokens(QStringView text)
{
    QList<SqlToken> tokens;
    for (const SqlToken& token : scanSql(text)) {
        if (token.isSignificant())
            tokens.append(token);
    }
    return tokens;
}

// For a text in single quotes, takes the outer quotes off and turns each doubled quote inside into
// one: 'it''s' is cut to it''s and then becomes it's. The text must not be empty, as its first
// character tells which quote to look for.
QString unquoted(QStringView quoted)
{
    QStringView inner = quoted.mid(1);
    if (inner.endsWith(quoted.front()))
        inner.chop(1);
    const QChar quote = quoted.front() == u'[' ? QChar() : quoted.front();
    QString text = inner.toString();
    if (!quote.isNull())
        text.replace(QString(2, quote), QString(quote));
    return text;
}

// Tries an integer first: 12 becomes one, while -1.50 fails there and becomes a decimal. Digits
// beyond 64 bits also go on to the decimal, and what that refuses too is kept as text.
Value numberValue(QStringView text, bool negative)
{
    const QString signedText = (negative ? QStringLiteral("-") : QString()) + text.toString();
    bool isInteger = false;
    const qint64 integer = signedText.toLongLong(&isInteger);
    if (isInteger)
        return Value(integer);
    if (const std::optional<Decimal> decimal = Decimal::parse(signedText.toStdString()))
        return Value(*decimal);
    return Value(signedText);
}

class CallParser {
public:
    // The tokens are read back through m_text, which is a view, so the caller's text must outlive
    // the parser.
    CallParser(QStringView text, QString* error)
        : m_text(text), m_tokens(significantTokens(text)), m_error(error)
    {
    }

    std::optional<ProcedureCallText> parse()
    {
        ProcedureCallText call;
        m_at = 1;  // past EXEC, EXECUTE or CALL
        if (!readName(&call.name))
            return fail(QStringLiteral("procedure name expected"));
        const bool parenthesised = skipSymbol(u"(");
        bool named = false;
        // p() and a bare p take no arguments; otherwise a value must follow, and one more after
        // each comma.
        if (!(parenthesised && isSymbol(u")")) && !atEnd()) {
            do {
                if (!readArgument(&call.arguments, &named))
                    return std::nullopt;
            } while (skipSymbol(u","));
        }
        if (parenthesised && !skipSymbol(u")"))
            return fail(QStringLiteral("')' expected"));
        skipSymbol(u";");
        // "exec p 1 2" stops here: no comma follows the 1, so the 2 is left over and the call is
        // refused rather than read in part.
        if (!atEnd())
            return fail(QStringLiteral("unexpected text after the arguments: %1").arg(current().toString()));
        return call;
    }

private:
    bool atEnd() const { return m_at >= m_tokens.size(); }
    QStringView current() const { return atEnd() ? QStringView() : m_tokens[m_at].textIn(m_text); }
    // Does not check for the end, so callers test atEnd() first.
    SqlToken::Kind kind() const { return m_tokens[m_at].kind; }
    bool isSymbol(QStringView symbol) const { return !atEnd() && m_tokens[m_at].isSymbol(m_text, symbol); }
    bool skipSymbol(QStringView symbol)
    {
        if (!isSymbol(symbol))
            return false;
        ++m_at;
        return true;
    }

    std::optional<ProcedureCallText> fail(const QString& reason)
    {
        if (m_error)
            *m_error = reason;
        return std::nullopt;
    }

    bool readNamePart(QString* part)
    {
        if (atEnd())
            return false;
        if (kind() == SqlToken::Kind::Word)
            *part = current().toString();
        else if (kind() == SqlToken::Kind::QuotedName)
            *part = unquoted(current());
        else
            return false;
        ++m_at;
        return true;
    }

    // owner.name;group: only the name is kept.
    bool readName(QString* name)
    {
        if (!readNamePart(name))
            return false;
        // Each further part overwrites the one before: dbo.p_log reads dbo, then p_log.
        while (skipSymbol(u".")) {
            if (!readNamePart(name))
                return false;
        }
        // A semicolon belongs to the name only when a number follows; otherwise it stays where it
        // is for parse() to deal with.
        if (isSymbol(u";") && m_at + 1 < m_tokens.size()
            && m_tokens[m_at + 1].kind == SqlToken::Kind::Number)
            m_at += 2;
        return true;
    }

    bool readArgument(SqlParams* arguments, bool* named)
    {
        QString parameter;
        // Both the @name and the = must be there; a lone @name among the positional arguments goes
        // on to readValue, which refuses it as a host variable.
        if (!atEnd() && kind() == SqlToken::Kind::HostVariable && current().startsWith(u'@')
            && m_at + 1 < m_tokens.size() && m_tokens[m_at + 1].isSymbol(m_text, u"=")) {
            parameter = current().mid(1).toString();
            m_at += 2;
            *named = true;
        } else if (*named) {
            fail(QStringLiteral("a positional argument after a named one"));
            return false;
        }
        const std::optional<Value> value = readValue();
        if (!value)
            return false;
        if (parameter.isEmpty())
            arguments->append(*value);
        else
            arguments->set(parameter, *value);
        return true;
    }

    std::optional<Value> readValue()
    {
        if (atEnd()) {
            fail(QStringLiteral("argument expected"));
            return std::nullopt;
        }
        const QStringView token = current();
        switch (kind()) {
        case SqlToken::Kind::String:
            ++m_at;
            return Value(unquoted(token));
        case SqlToken::Kind::Number:
            ++m_at;
            return numberValue(token, false);
        case SqlToken::Kind::Word:
            ++m_at;
            if (token.compare(u"null", Qt::CaseInsensitive) == 0)
                return Value();
            return Value(token.toString());
        case SqlToken::Kind::Symbol:
            // The sign is a token of its own. Both tokens are skipped before the number is read,
            // hence m_at - 1; a plus is dropped, so +5 gives 5.
            if ((token == u"-" || token == u"+") && m_at + 1 < m_tokens.size()
                && m_tokens[m_at + 1].kind == SqlToken::Kind::Number) {
                m_at += 2;
                return numberValue(m_tokens[m_at - 1].textIn(m_text), token == u"-");
            }
            break;
        case SqlToken::Kind::HostVariable:
            fail(QStringLiteral("host variable %1 in dynamic SQL text").arg(token.toString()));
            return std::nullopt;
        default:
            break;
        }
        fail(QStringLiteral("argument expected at %1").arg(token.toString()));
        return std::nullopt;
    }

    QStringView m_text;
    QList<SqlToken> m_tokens;
    QString* m_error;
    qsizetype m_at = 0;
};

} // namespace

bool ProcedureCallText::looksLikeCall(QStringView text)
{
    const QList<SqlToken> tokens = significantTokens(text);
    if (tokens.isEmpty())
        return false;
    if (tokens[0].isWord(text, u"exec") || tokens[0].isWord(text, u"call"))
        return true;
    return tokens[0].isWord(text, u"execute")
           && !(tokens.size() > 1 && tokens[1].isWord(text, u"immediate"));
}

std::optional<ProcedureCallText> ProcedureCallText::parse(QStringView text, QString* error)
{
    // CallParser skips the first token unread, so it must be known to be a call keyword by then.
    if (!looksLikeCall(text)) {
        if (error)
            *error = QStringLiteral("EXEC, EXECUTE or CALL expected");
        return std::nullopt;
    }
    return CallParser(text, error).parse();
}

} // namespace rt
