/*
 * Parses a date mask into tokens once and prints dates by walking them. The constructor takes the
 * characters from readMask, groups runs of the same letter into fields and has resolveMinutes
 * settle which m runs are minutes. After that the tokens stay unchanged, and the format overloads
 * for QDateTime and QDate end in the one that takes a date and a time.
 */
#include "date_mask.h"

#include "mask_reader.h"

#include <algorithm>

namespace rt::text {
namespace {

// `number` in at least `width` digits, zeros in front: what
// QString::number(number).rightJustified(width, '0') gives, without building either.
void appendNumber(QString& text, int number, int width)
{
    // Qt gives years before year 1 as negative numbers, and % would yield negative digits below.
    // Year -5 in four digits prints as "00-5".
    if (number < 0) {
        text += QString::number(number).rightJustified(width, u'0');
        return;
    }
    // Ten digits hold the largest 32-bit int, 2147483647.
    char16_t digits[10];
    int count = 0;
    // Digits come out last first, and the do loop gives 0 its one digit. For 7 in width 2, count
    // is 1 and one zero is put in front: "07". A number longer than the width is printed whole.
    do {
        digits[count++] = char16_t(u'0' + number % 10);
        number /= 10;
    } while (number > 0);
    for (int pad = width - count; pad > 0; --pad)
        text += u'0';
    while (count > 0)
        text += QChar(digits[--count]);
}

// QChar::toLower looks every character up in the Unicode tables; masks are mostly ASCII.
char16_t lowered(QChar c)
{
    const char16_t unit = c.unicode();
    if (unit >= 0x80)
        return c.toLower().unicode();
    return unit >= u'A' && unit <= u'Z' ? char16_t(unit + (u'a' - u'A')) : unit;
}

} // namespace

// An m is reported as Month here; Minute is assigned later by resolveMinutes, which knows the
// neighbouring fields.
DateMask::Field DateMask::fieldOf(QChar letter)
{
    switch (lowered(letter)) {
    case u'y': return Field::Year;
    case u'm': return Field::Month;
    case u'd': return Field::Day;
    case u'h': return Field::Hour;
    case u's': return Field::Second;
    default: return Field::Literal;
    }
}

DateMask::DateMask(QStringView mask)
{
    const std::vector<MaskCharacter> characters = readMask(expandNamedDateMasks(mask));
    m_tokens.reserve(characters.size());
    for (size_t at = 0; at < characters.size();) {
        const MaskCharacter& c = characters[at];
        const Field field = c.quoted ? Field::Literal : fieldOf(c.character);
        if (field == Field::Literal) {
            m_tokens.push_back({Field::Literal, 0, c.character});
            ++at;
            continue;
        }
        size_t run = 1;
        // Case is ignored, so "Yy" is one run. A quoted character ends the run even if it is the
        // same letter.
        while (at + run < characters.size() && !characters[at + run].quoted
               && lowered(characters[at + run].character) == lowered(c.character))
            ++run;
        // "yyy" already gives four digits; "mmm" pads to two just as "mm" does.
        const int width = field == Field::Year ? (run >= 3 ? 4 : 2) : (run >= 2 ? 2 : 1);
        m_tokens.push_back({field, width, QChar()});
        at += run;
    }
    // Needs the complete token list, as an m may depend on the field after it.
    resolveMinutes();
}

// Literals are skipped in both directions, so separators do not matter. In "yyyy-mm-dd hh:mm" the
// first mm stands between Year and Day and stays Month; the second follows Hour and becomes
// Minute.
void DateMask::resolveMinutes()
{
    Field previous = Field::Literal;
    for (size_t i = 0; i < m_tokens.size(); ++i) {
        Token& token = m_tokens[i];
        if (token.field == Field::Literal)
            continue;
        if (token.field == Field::Month) {
            Field next = Field::Literal;
            for (size_t j = i + 1; j < m_tokens.size() && next == Field::Literal; ++j)
                next = m_tokens[j].field;
            if (previous == Field::Hour || next == Field::Second)
                token.field = Field::Minute;
        }
        // Keeps the resolved field: in "hh:mm mm" the last mm follows Minute, not Hour, and stays
        // Month.
        previous = token.field;
    }
}

QString DateMask::format(const QDateTime& value) const
{
    return value.isValid() ? format(value.date(), value.time()) : QString();
}

QString DateMask::format(const QDate& value) const
{
    return format(value, QTime(0, 0));
}

QString DateMask::format(const QDate& date, const QTime& time) const
{
    if (!date.isValid() || !time.isValid())
        return QString();
    int year = 0, month = 0, day = 0;
    date.getDate(&year, &month, &day);
    QString text;
    text.reserve(qsizetype(m_tokens.size()) * 2);
    for (const Token& token : m_tokens) {
        int number = 0;
        switch (token.field) {
        case Field::Literal:
            text += token.literal;
            // Goes on to the next token, past appendNumber below.
            continue;
        // 2005 % 100 is 5, which the width of 2 prints as "05".
        case Field::Year: number = token.width == 4 ? year : year % 100; break;
        case Field::Month: number = month; break;
        case Field::Day: number = day; break;
        case Field::Hour: number = time.hour(); break;
        case Field::Minute: number = time.minute(); break;
        case Field::Second: number = time.second(); break;
        }
        appendNumber(text, number, token.width);
    }
    return text;
}

bool DateMask::hasFields() const
{
    return std::any_of(m_tokens.begin(), m_tokens.end(),
                       [](const Token& token) { return token.field != Field::Literal; });
}

// Applies the constructor's test for a field but stops at the first one and builds no tokens. It
// agrees with hasFields because resolveMinutes never turns a field into a literal or back.
bool DateMask::isDateMask(QStringView mask)
{
    for (const MaskCharacter& c : readMask(expandNamedDateMasks(mask))) {
        if (!c.quoted && fieldOf(c.character) != Field::Literal)
            return true;
    }
    return false;
}

} // namespace rt::text
