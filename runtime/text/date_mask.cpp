#include "date_mask.h"

#include "mask_reader.h"

namespace rt::text {

DateMask::Field DateMask::fieldOf(QChar letter)
{
    switch (letter.toLower().unicode()) {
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
    for (size_t at = 0; at < characters.size();) {
        const MaskCharacter& c = characters[at];
        const Field field = c.quoted ? Field::Literal : fieldOf(c.character);
        if (field == Field::Literal) {
            m_tokens.push_back({Field::Literal, 0, c.character});
            ++at;
            continue;
        }
        size_t run = 1;
        while (at + run < characters.size() && !characters[at + run].quoted
               && characters[at + run].character.toLower() == c.character.toLower())
            ++run;
        const int width = field == Field::Year ? (run >= 3 ? 4 : 2) : (run >= 2 ? 2 : 1);
        m_tokens.push_back({field, width, QChar()});
        at += run;
    }
    resolveMinutes();
}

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
        previous = token.field;
    }
}

QString DateMask::format(const QDateTime& value) const
{
    if (!value.isValid())
        return QString();
    const QDate date = value.date();
    const QTime time = value.time();
    QString text;
    for (const Token& token : m_tokens) {
        int number = 0;
        switch (token.field) {
        case Field::Literal:
            text += token.literal;
            continue;
        case Field::Year: number = token.width == 4 ? date.year() : date.year() % 100; break;
        case Field::Month: number = date.month(); break;
        case Field::Day: number = date.day(); break;
        case Field::Hour: number = time.hour(); break;
        case Field::Minute: number = time.minute(); break;
        case Field::Second: number = time.second(); break;
        }
        text += QString::number(number).rightJustified(token.width, u'0');
    }
    return text;
}

QString DateMask::format(const QDate& value) const
{
    return value.isValid() ? format(QDateTime(value, QTime(0, 0))) : QString();
}

bool DateMask::isDateMask(QStringView mask)
{
    for (const MaskCharacter& c : readMask(expandNamedDateMasks(mask))) {
        if (!c.quoted && fieldOf(c.character) != Field::Literal)
            return true;
    }
    return false;
}

} // namespace rt::text
