/*
 * Scans number text in one pass from left to right: blanks are trimmed, then sign, digits with a
 * point, and exponent are read in turn. The value is gathered as digit text plus a scale, so
 * nothing is rounded here. The stages share one index, and the text is accepted only if that index
 * finishes at its end.
 */
#include "number_text.h"

namespace rt {
namespace {

bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v';
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Exponents beyond this only say "enormous" or "vanishing"; capping them keeps the
// scale arithmetic far from overflow.
constexpr long long kExponentCap = 1'000'000'000;

} // namespace

std::optional<NumberText> NumberText::scan(std::string_view text)
{
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);

    NumberText number;
    size_t at = 0;
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
        number.negative = text[at] == '-';
        ++at;
    }

    bool sawDigit = false;
    bool sawPoint = false;
    long long placesAfterPoint = 0;
    for (; at < text.size(); ++at) {
        const char c = text[at];
        if (isDigit(c)) {
            sawDigit = true;
            if (sawPoint)
                ++placesAfterPoint;
            // A leading zero is not stored but still counts as a place: "0.05" gives digits "5"
            // and scale 2.
            if (!(number.digits.empty() && c == '0'))
                number.digits.push_back(c);
        } else if (c == '.' && !sawPoint) {
            sawPoint = true;
        } else {
            break;
        }
    }
    if (!sawDigit)
        return std::nullopt;

    long long exponent = 0;
    if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
        ++at;
        bool negativeExponent = false;
        if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
            negativeExponent = text[at] == '-';
            ++at;
        }
        if (at >= text.size() || !isDigit(text[at]))
            return std::nullopt;
        for (; at < text.size() && isDigit(text[at]); ++at) {
            // Digits past the cap are still consumed, so a long exponent stays valid; the value
            // ends below 10^10.
            if (exponent < kExponentCap)
                exponent = exponent * 10 + (text[at] - '0');
        }
        if (negativeExponent)
            exponent = -exponent;
    }
    if (at != text.size())
        return std::nullopt;

    // "2.5E-2" has one place and exponent -2, so the scale is 3: 25 × 10^-3.
    number.scale = placesAfterPoint - exponent;
    if (number.digits.empty())
        number.negative = false;
    return number;
}

} // namespace rt
