#pragma once

#include "mask_reader.h"

#include "value/decimal.h"

#include <QString>

#include <vector>

namespace rt::text {

// One section of a number mask (the part before or after its ';'); see NumberMask.
class NumberSection {
public:
    explicit NumberSection(const std::vector<MaskCharacter>& characters);

    bool hasDigitPlaces() const { return m_hasDigitPlaces; }
    int places() const { return m_places; }
    // The value's magnitude through the section, with '-' in front when `withSign`
    // and the value is negative once rounded.
    QString format(const rt::Decimal& value, bool withSign) const;

private:
    enum class Slot { OptionalDigit, MandatoryDigit, Literal };
    struct Token {
        Slot slot;
        QChar literal;
    };

    // Returns the text; `wroteDigit` tells whether any digit went into it.
    QString wholePart(QString digits, bool* wroteDigit) const;
    QString fractionPart(const QString& digits, int shown) const;

    std::vector<Token> m_whole;     // everything before the decimal point
    std::vector<Token> m_fraction;  // everything after it
    bool m_hasDigitPlaces = false;
    bool m_hasPoint = false;
    bool m_grouping = false;
    int m_places = 0;
    int m_mandatoryPlaces = 0;
};

} // namespace rt::text
