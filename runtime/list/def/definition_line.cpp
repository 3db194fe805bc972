/*
 * Splits one line of text into bare words, `key=value` attributes and a free tail after a lone
 * equals sign. `DefinitionLine::parse` drives a `LineReader`, whose methods move one shared
 * position forward, and at each item it tries `key` before `value`. The line `column qty type=int
 * = a + b` gives the words `column` and `qty`, the attribute `type` with `int`, and the tail `a +
 * b`.
 */
#include "definition_line.h"

namespace rt::list {
namespace {

bool isBlank(QChar c)
{
    return c == u' ' || c == u'\t';
}

bool isKeyChar(QChar c)
{
    return c.isLetterOrNumber() || c == u'_' || c == u'.';
}

class LineReader {
public:
    explicit LineReader(QStringView text) : m_text(text) {}

    bool atEnd() const { return m_at >= m_text.size(); }
    void skipBlanks()
    {
        while (!atEnd() && isBlank(m_text[m_at]))
            ++m_at;
    }
    // Must not be called at the end, as it reads the current character. The sign in `a = b` is a
    // lone one; the one in `=b` is not.
    bool atLoneEquals() const
    {
        return m_text[m_at] == u'=' && (m_at + 1 == m_text.size() || isBlank(m_text[m_at + 1]));
    }
    QString rest()
    {
        // The tail is taken as it stands, quotes and backslashes included; only the blanks around
        // it go.
        const QString tail = m_text.mid(m_at + 1).trimmed().toString();
        m_at = m_text.size();
        return tail;
    }

    // The key of `key=value` at the reading position, or nothing (and no move).
    std::optional<QString> key()
    {
        // The first equals sign ends the key, so `a=b=c` gives the key `a` and leaves `b=c` as the
        // value.
        qsizetype end = m_at;
        while (end < m_text.size() && isKeyChar(m_text[end]))
            ++end;
        if (end == m_at || end >= m_text.size() || m_text[end] != u'=')
            return std::nullopt;
        const QString result = m_text.mid(m_at, end - m_at).toString();
        m_at = end + 1;
        return result;
    }

    // A bare or quoted value; no value (and the reason in error()) when a quote
    // is left open or is followed by more than a blank.
    std::optional<QString> value()
    {
        // An empty value is no error: `key=` before a blank or the end gives an empty string.
        if (atEnd() || isBlank(m_text[m_at]))
            return QString();
        const QChar quote = m_text[m_at];
        // A quote counts only as the first character, so `it's` is read as a bare value with the
        // quote in it.
        if (quote != u'"' && quote != u'\'') {
            const qsizetype start = m_at;
            while (!atEnd() && !isBlank(m_text[m_at]))
                ++m_at;
            return m_text.mid(start, m_at - start).toString();
        }
        QString result;
        for (++m_at; !atEnd(); ++m_at) {
            const QChar c = m_text[m_at];
            if (c == quote) {
                ++m_at;
                if (!atEnd() && !isBlank(m_text[m_at]))
                    return fail(QStringLiteral("text after a closing quote"));
                return result;
            }
            if (c == u'\\' && m_at + 1 < m_text.size()) {
                const QChar next = m_text[m_at + 1];
                const QChar escaped = next == u't' ? QChar(u'\t')
                    : next == u'n'                 ? QChar(u'\n')
                    : (next == u'"' || next == u'\'' || next == u'\\') ? next
                                                   : QChar();
                // A null character means that the pair is no known escape. The backslash then
                // stays in the text, so `\d` keeps both characters.
                if (!escaped.isNull()) {
                    result += escaped;
                    ++m_at;
                    continue;
                }
            }
            result += c;
        }
        return fail(QStringLiteral("a quote is not closed"));
    }

    const QString& error() const { return m_error; }

private:
    std::optional<QString> fail(const QString& reason)
    {
        m_error = reason;
        return std::nullopt;
    }

    QString m_error;
    QStringView m_text;
    qsizetype m_at = 0;
};

} // namespace

std::variant<DefinitionLine, QString> DefinitionLine::parse(QStringView text, int number)
{
    DefinitionLine line;
    line.number = number;
    LineReader reader(text);
    // Each pass starts on a character that is not blank and either fails or takes at least one, so
    // the loop ends.
    for (reader.skipBlanks(); !reader.atEnd(); reader.skipBlanks()) {
        if (reader.atLoneEquals()) {
            line.tail = reader.rest();
            break;
        }
        const std::optional<QString> key = reader.key();
        // Runs with or without a key: when `key` found none it did not move, and this reads the
        // word itself.
        const std::optional<QString> value = reader.value();
        if (!value)
            return reader.error();
        if (key)
            line.attributes.append(*key, *value);
        else
            line.words.append(*value);
    }
    return line;
}

} // namespace rt::list
