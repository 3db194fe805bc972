/*
 * Writes a decimal through a mask that is split at its unquoted semicolons into a positive and an
 * optional negative section. The constructor reads the mask once; format then picks a section, or
 * the plain number when the positive one has no digit places.
 */
#include "number_mask.h"

#include "mask_reader.h"

#include <algorithm>

namespace rt::text {
namespace {

std::vector<MaskCharacter> section(const std::vector<MaskCharacter>& characters, int index)
{
    std::vector<MaskCharacter> part;
    int at = 0;
    for (const MaskCharacter& c : characters) {
        if (!c.quoted && c.character == u';')
            ++at;
        else if (at == index)
            part.push_back(c);
    }
    return part;
}

bool hasSecondSection(const std::vector<MaskCharacter>& characters)
{
    return std::any_of(characters.begin(), characters.end(),
                       [](const MaskCharacter& c) { return !c.quoted && c.character == u';'; });
}

} // namespace

NumberMask::NumberMask(QStringView namedOrPlainMask)
    : NumberMask(readMask(expandNamedNumberMasks(namedOrPlainMask)))
{
}

NumberMask::NumberMask(const std::vector<MaskCharacter>& characters)
    : m_positive(section(characters, 0))
{
    if (hasSecondSection(characters)) {
        NumberSection negative(section(characters, 1));
        // A second section without digit places is ignored, so negative values go through the
        // positive one with a '-'.
        if (negative.hasDigitPlaces())
            m_negative = negative;
    }
}

QString NumberMask::general(const rt::Decimal& value)
{
    return QString::fromStdString(value.toTrimmedString());
}

QString NumberMask::format(const rt::Decimal& value) const
{
    if (!m_positive.hasDigitPlaces())
        return general(value);
    // Rounded before the sign is tested, so -0.001 under "0.00;(0.00)" counts as zero and prints
    // "0.00", not "(0.00)".
    if (m_negative && value.rounded(m_negative->places()).sign() < 0)
        return m_negative->format(value, false);
    return m_positive.format(value, true);
}

} // namespace rt::text
