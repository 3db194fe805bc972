#include "gbk.h"

#include "gbk_table.h"

#include <algorithm>

namespace rt::text {
namespace {

// Walks a text character by character, counting GBK bytes, without encoding it.
// Byte counts are 64-bit so that a limit near INT_MAX cannot overflow.
class ByteCursor {
public:
    explicit ByteCursor(const QString& text) : m_text(text) {}

    bool atEnd() const { return m_at >= m_text.size(); }
    qsizetype unit() const { return m_at; }
    qint64 byte() const { return m_byte; }
    GbkCharacter next() const { return gbkCharacterAt(m_text, m_at); }

    void advance(const GbkCharacter& character)
    {
        m_at += character.units;
        m_byte += character.bytes;
    }

    // To the first character that starts at or after 0-based byte `first`.
    void skipTo(qint64 first)
    {
        while (!atEnd() && m_byte < first)
            advance(next());
    }

    // Past the characters that end at or before 0-based byte `end`.
    void takeUpTo(qint64 end)
    {
        while (!atEnd()) {
            const GbkCharacter character = next();
            if (m_byte + character.bytes > end)
                return;
            advance(character);
        }
    }

private:
    QStringView m_text;
    qsizetype m_at = 0;
    qint64 m_byte = 0;
};

QString slice(const QString& text, qsizetype from, qsizetype to)
{
    return from >= to ? QString() : text.mid(from, to - from);
}

} // namespace

int byteLength(const QString& text)
{
    ByteCursor cursor(text);
    while (!cursor.atEnd())
        cursor.advance(cursor.next());
    return int(cursor.byte());
}

QString byteLeft(const QString& text, int bytes)
{
    if (bytes <= 0)
        return QString();
    ByteCursor cursor(text);
    cursor.takeUpTo(bytes);
    return slice(text, 0, cursor.unit());
}

QString byteRight(const QString& text, int bytes)
{
    if (bytes <= 0)
        return QString();
    // From the end backwards: a character is in when it and all after it fit.
    qsizetype from = text.size();
    qint64 taken = 0;
    while (from > 0) {
        const GbkCharacter character = gbkCharacterBefore(text, from);
        if (taken + character.bytes > bytes)
            break;
        taken += character.bytes;
        from -= character.units;
    }
    return slice(text, from, text.size());
}

QString byteMid(const QString& text, int startByte1Based, int bytes)
{
    if (startByte1Based < 1 || bytes == 0)
        return QString();
    ByteCursor cursor(text);
    const qint64 first = qint64(startByte1Based) - 1;
    cursor.skipTo(first);
    const qsizetype from = cursor.unit();
    if (bytes < 0)
        return slice(text, from, text.size());
    cursor.takeUpTo(first + bytes);
    return slice(text, from, cursor.unit());
}

int bytePos(const QString& text, const QString& part, int startByte1Based)
{
    if (part.isEmpty())
        return 0;
    ByteCursor cursor(text);
    cursor.skipTo(qint64(std::max(startByte1Based, 1)) - 1);
    if (cursor.atEnd())
        return 0;
    // A match must begin on a character: never inside a surrogate pair.
    for (qsizetype found = text.indexOf(part, cursor.unit()); found >= 0;
         found = text.indexOf(part, found + 1)) {
        while (cursor.unit() < found)
            cursor.advance(cursor.next());
        if (cursor.unit() == found)
            return int(cursor.byte()) + 1;
    }
    return 0;
}

} // namespace rt::text
