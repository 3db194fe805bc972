/*
 * Compiles one mask section into two token lists, before and after the point, and writes decimals
 * through them. format rounds to the section's places and drops optional trailing zeros, then
 * fills the whole part from right to left and the fraction from left to right. Literals keep their
 * place among the digits in both parts.
 */
#include "number_section.h"

#include <algorithm>

namespace rt::text {

NumberSection::NumberSection(const std::vector<MaskCharacter>& characters)
{
    for (const MaskCharacter& c : characters) {
        const bool digit = !c.quoted && (c.character == u'#' || c.character == u'0');
        m_hasDigitPlaces = m_hasDigitPlaces || digit;
        if (!c.quoted && c.character == u'.' && !m_hasPoint) {
            m_hasPoint = true;
            continue;
        }
        // Commas leave no token: one before the point turns on grouping by threes wherever it
        // stands, and one after it has no effect.
        if (!c.quoted && c.character == u',') {
            m_grouping = m_grouping || !m_hasPoint;
            continue;
        }
        std::vector<Token>& part = m_hasPoint ? m_fraction : m_whole;
        if (!digit) {
            part.push_back({Slot::Literal, c.character});
            continue;
        }
        const Slot slot = c.character == u'0' ? Slot::MandatoryDigit : Slot::OptionalDigit;
        part.push_back({slot, QChar()});
        if (m_hasPoint) {
            ++m_places;
            // The last '0' fixes how many places must print, so "0.#0" has two mandatory places
            // although its first is a '#'.
            if (slot == Slot::MandatoryDigit)
                m_mandatoryPlaces = m_places;
        }
    }
    m_places = std::min(m_places, rt::Decimal::kMaxScale);
    m_mandatoryPlaces = std::min(m_mandatoryPlaces, m_places);

    // A mask with no digit before the point still shows a whole part that is not zero
    // (".00" writes 12.5 as "12.50"): it goes right before the point.
    const bool wholeHasDigit = std::any_of(m_whole.begin(), m_whole.end(),
                                           [](const Token& t) { return t.slot != Slot::Literal; });
    // wholePart relies on this placeholder, as it needs a leftmost one to take the remaining
    // digits. m_hasDigitPlaces is left alone, so a purely literal section still reports none.
    if (!wholeHasDigit)
        m_whole.push_back({Slot::OptionalDigit, QChar()});
}

QString NumberSection::format(const rt::Decimal& value, bool withSign) const
{
    const rt::Decimal rounded = value.rounded(m_places);
    const std::string digits = rounded.abs().toString();  // "1234.50" or "7"
    const size_t point = digits.find('.');
    const std::string whole = digits.substr(0, point);
    const QString fraction =
        point == std::string::npos ? QString() : QString::fromLatin1(digits.substr(point + 1));

    int shown = m_places;
    // Indexes the fraction from its end, so it must hold m_places digits. Under "#.0##", 2.5 is
    // "2.500" and shown falls from 3 to 1.
    while (shown > m_mandatoryPlaces && fraction[shown - 1] == u'0')
        --shown;

    bool wroteDigit = false;
    // A zero whole part is passed as no digits, so '#' leaves it out while '0' still writes it.
    QString wholeText = wholePart(whole == "0" ? QString() : QString::fromLatin1(whole), &wroteDigit);
    if (!wroteDigit && shown == 0)
        wholeText = wholePart(QStringLiteral("0"), &wroteDigit);  // zero never prints as nothing

    // The sign goes before any leading literal: -5 under "¥0.00" gives "-¥5.00".
    QString text = withSign && rounded.sign() < 0 ? QStringLiteral("-") : QString();
    text += wholeText;
    if (m_hasPoint && shown > 0)
        text += u'.';
    text += fractionPart(fraction, shown);
    return text;
}

QString NumberSection::wholePart(QString digits, bool* wroteDigit) const
{
    // Digits fill the placeholders from the right; the leftmost placeholder takes all
    // that are left, so a number wider than the mask is written in full.
    const auto leftmost = std::find_if(m_whole.begin(), m_whole.end(),
                                       [](const Token& t) { return t.slot != Slot::Literal; });
    QString reversed;
    int written = 0;
    const auto writeDigit = [&](QChar digit) {
        // Counts the digits written, not the placeholders, so padding zeros are grouped too: 7
        // under "0,000" gives "0,007".
        if (m_grouping && written > 0 && written % 3 == 0)
            reversed += u',';
        reversed += digit;
        ++written;
    };
    for (auto token = m_whole.rbegin(); token != m_whole.rend(); ++token) {
        if (token->slot == Slot::Literal) {
            reversed += token->literal;
            continue;
        }
        const bool isLeftmost = token.base() - 1 == leftmost;
        do {
            if (!digits.isEmpty()) {
                writeDigit(digits.back());
                digits.chop(1);
            } else if (token->slot == Slot::MandatoryDigit) {
                writeDigit(u'0');
            }
        } while (isLeftmost && !digits.isEmpty());
    }
    std::reverse(reversed.begin(), reversed.end());
    *wroteDigit = written > 0;
    return reversed;
}

QString NumberSection::fractionPart(const QString& digits, int shown) const
{
    QString text;
    int place = 0;
    for (const Token& token : m_fraction) {
        if (token.slot == Slot::Literal) {
            text += token.literal;
        } else {
            // Places from shown on print nothing, while literals after them still do.
            if (place < shown)
                text += digits[place];
            ++place;
        }
    }
    return text;
}

} // namespace rt::text
