/*
 * Does exact decimal arithmetic on a signed 128-bit unscaled integer and a number of places: 12.34
 * is 1234 at scale 2. Operations that may outgrow 128 bits work on magnitudes in a UInt256, put
 * the sign back last, and return through saturatedSigned, which stops at the limit, or
 * exactSigned, which gives no value. Addition, ceiling and floor build on rounded and truncated,
 * and texts and most awkward doubles come in through decimalFromText.
 */
#include "decimal.h"

#include "number_text.h"
#include "scaled_double.h"
#include "uint256.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace rt {
namespace {

using U128 = unsigned __int128;

// The range is symmetric: -2^127 is left out, so that negating a held value cannot overflow.
constexpr U128 kMaxMagnitude = (U128(1) << 127) - 1;
constexpr int kMaxDigits = 38;  // 10^38 < 2^127 < 10^39

U128 magnitudeOf(__int128 value)
{
    // Subtracts in unsigned arithmetic because -value would overflow for -2^127, which a caller of
    // fromUnscaled can still pass in.
    return value < 0 ? U128(0) - U128(value) : U128(value);
}

int clampScale(int scale)
{
    return std::clamp(scale, 0, Decimal::kMaxScale);
}

// The signed value of a magnitude, saturated to the range of the unscaled value.
__int128 saturatedSigned(const UInt256& magnitude, bool negative)
{
    // The low half stands for the number only when the high half is empty, so that is asked first.
    const U128 bounded = magnitude.fitsIn128() ? std::min(magnitude.low(), kMaxMagnitude)
                                               : kMaxMagnitude;
    return negative ? -__int128(bounded) : __int128(bounded);
}

std::optional<__int128> exactSigned(const UInt256& magnitude, bool negative)
{
    // Refuses what saturatedSigned would clamp, so a caller can report the overflow or try again
    // with fewer places.
    if (!magnitude.fitsIn128() || magnitude.low() > kMaxMagnitude)
        return std::nullopt;
    return negative ? -__int128(magnitude.low()) : __int128(magnitude.low());
}

// The magnitude of `decimal` expressed at `scale` places, scale >= decimal.scale().
UInt256 magnitudeAtScale(const Decimal& decimal, int scale)
{
    // Two 128-bit factors fit 256 bits, so nothing is lost here; bounding the result is left to
    // the caller.
    return UInt256::product(magnitudeOf(decimal.unscaled()),
                            UInt256::powerOfTen(scale - decimal.scale()));
}

std::optional<__int128> accumulateDigits(std::string_view digits)
{
    U128 value = 0;
    for (char digit : digits) {
        const U128 next = U128(digit - '0');
        // Tests before multiplying, so the step itself cannot overflow. With a limit of 127, value
        // 12 takes a 7, as (127 - 7) / 10 is 12, but refuses an 8, as (127 - 8) / 10 is 11.
        if (value > (kMaxMagnitude - next) / 10)
            return std::nullopt;
        value = value * 10 + next;
    }
    return __int128(value);
}

// The scanned number as a decimal with at most `maxScale` places, rounded half away
// from zero straight from its digits (one rounding step, never two).
std::optional<Decimal> decimalFromText(const NumberText& number, int maxScale)
{
    if (number.digits.empty())
        return Decimal::fromUnscaled(0, int(std::clamp<long long>(number.scale, 0, maxScale)));

    std::string_view digits = number.digits;
    long long scale = number.scale;
    bool roundUp = false;
    if (scale > maxScale) {
        const long long dropped = scale - maxScale;
        // More places dropped than there are digits leaves less than a tenth of the last place:
        // 0.00007 at two places is 0.
        if (dropped > (long long)digits.size())
            return Decimal::fromUnscaled(0, maxScale);
        // The first dropped digit alone decides. 12.345 at two places drops the 5 and turns 1234
        // into 1235. When all digits go, as with 0.007, the empty rest counts as 0 and rounds up
        // to 0.01.
        roundUp = digits[digits.size() - size_t(dropped)] >= '5';
        digits.remove_suffix(size_t(dropped));
        scale = maxScale;
    }

    std::optional<__int128> unscaled = digits.empty() ? __int128(0) : accumulateDigits(digits);
    if (!unscaled)
        return std::nullopt;
    if (roundUp) {
        if (*unscaled == __int128(kMaxMagnitude))
            return std::nullopt;
        *unscaled += 1;
    }
    // A negative scale means zeros to the left of the point: digits 5 at scale -3 become 5000 at
    // scale 0.
    if (scale < 0) {
        if (-scale > kMaxDigits)
            return std::nullopt;
        const UInt256 widened = UInt256::product(U128(*unscaled), UInt256::powerOfTen(int(-scale)));
        unscaled = exactSigned(widened, false);
        if (!unscaled)
            return std::nullopt;
        scale = 0;
    }
    if (*unscaled > __int128(kMaxMagnitude))
        return std::nullopt;
    return Decimal::fromUnscaled(number.negative ? -*unscaled : *unscaled, int(scale));
}

std::optional<NumberText> shortestTextOf(double value)
{
    // Without a precision, to_chars writes the shortest text that reads back as the same double:
    // 0.1 gives "0.1", not its long binary expansion.
    char buffer[64];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    if (error != std::errc())
        return std::nullopt;
    return NumberText::scan(std::string_view(buffer, size_t(end - buffer)));
}

Decimal saturated(bool negative, int scale)
{
    return Decimal::fromUnscaled(negative ? -__int128(kMaxMagnitude) : __int128(kMaxMagnitude),
                                 scale);
}

} // namespace

Decimal::Decimal(int value) : m_unscaled(value) {}

Decimal::Decimal(long long value) : m_unscaled(value) {}

Decimal Decimal::fromUnscaled(__int128 unscaled, int scale)
{
    Decimal result;
    // A negative scale is multiplied out to whole units. Beyond 38 zeros any value but 0 is past
    // the limit, so a product sure to exceed 128 bits takes its place and is clamped.
    if (scale < 0) {
        const int shift = -scale;
        const UInt256 widened = shift > kMaxDigits
                                    ? UInt256::product(kMaxMagnitude, kMaxMagnitude)
                                    : UInt256::product(magnitudeOf(unscaled),
                                                       UInt256::powerOfTen(shift));
        result.m_unscaled = unscaled == 0 ? 0 : saturatedSigned(widened, unscaled < 0);
        return result;
    }
    // At least 39 digits would be dropped here, and 2^127 / 10^39 is about 0.17, so the result
    // rounds to zero. Returning early also avoids a power of ten that no longer fits 128 bits.
    if (scale > kMaxScale + kMaxDigits)
        return Decimal().rounded(kMaxScale);
    result.m_unscaled = std::clamp(unscaled, -__int128(kMaxMagnitude), __int128(kMaxMagnitude));
    // The scale may stand above kMaxScale only until the rounding just below.
    result.m_scale = scale;
    if (scale > kMaxScale)
        return result.rounded(kMaxScale);
    return result;
}

std::optional<Decimal> Decimal::parse(std::string_view text)
{
    // No value means either that the text is no number or that the number is too large; the two
    // are not told apart.
    const std::optional<NumberText> number = NumberText::scan(text);
    if (!number)
        return std::nullopt;
    return decimalFromText(*number, kMaxScale);
}

Decimal Decimal::fromDouble(double value, int scale)
{
    scale = clampScale(scale);
    // NaN and the infinities become zero at the asked scale.
    if (!std::isfinite(value))
        return Decimal().rounded(scale);
    // Writing the shortest text costs more than all the rest of reading a row's number.
    if (const std::optional<long long> magnitude = roundedScaledMagnitude(value, scale))
        return fromUnscaled(value < 0 ? -__int128(*magnitude) : __int128(*magnitude), scale);
    const std::optional<NumberText> text = shortestTextOf(value);
    if (!text)
        return Decimal().rounded(scale);
    // The text may have fewer places than asked for: 2.5 at scale 4 is read as 25 at scale 1, and
    // rounded pads it to 25000.
    if (const std::optional<Decimal> decimal = decimalFromText(*text, scale))
        return decimal->rounded(scale);
    return saturated(value < 0, scale);
}

Decimal Decimal::fromShortestDouble(double value)
{
    if (!std::isfinite(value))
        return Decimal();
    const std::optional<NumberText> text = shortestTextOf(value);
    if (!text)
        return Decimal();
    // Keeps the places the shortest text has, up to kMaxScale, where fromDouble has them set by
    // its caller.
    if (const std::optional<Decimal> decimal = decimalFromText(*text, kMaxScale))
        return *decimal;
    return saturated(value < 0, 0);
}

double Decimal::toDouble() const
{
    // An integer of at most 53 bits and a power of ten of at most 22 are both doubles as
    // they stand, so their quotient, rounded once, is the nearest double to the decimal:
    // what reading its text gives, without the text.
    constexpr __int128 kExactInteger = __int128(1) << 53;
    if (m_unscaled > -kExactInteger && m_unscaled < kExactInteger && m_scale >= 0 && m_scale <= 22) {
        static constexpr double kPowers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                             1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
        return double(static_cast<long long>(m_unscaled)) / kPowers[m_scale];
    }
    // For larger numbers the text is the way to a single rounding; converting and dividing apart
    // would round twice.
    const std::string text = toString();
    double value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

long long Decimal::toLongLong() const
{
    // Cuts toward zero, so -2.9 gives -2; a value outside long long stops at its nearest end.
    const __int128 whole = truncated(0).m_unscaled;
    return (long long)std::clamp<__int128>(whole, std::numeric_limits<long long>::min(),
                                           std::numeric_limits<long long>::max());
}

Decimal Decimal::rounded(int scale) const
{
    scale = clampScale(scale);
    // Every decimal already holds a magnitude within range: at its own scale it stands as it is.
    if (scale == m_scale)
        return *this;
    // Adding places multiplies the unscaled value: 1.5 at three places is 15 × 100 = 1500. If that
    // passes the limit, the result is the limit.
    if (scale > m_scale) {
        Decimal result;
        result.m_unscaled = saturatedSigned(magnitudeAtScale(*this, scale), m_unscaled < 0);
        result.m_scale = scale;
        return result;
    }
    const UInt256 divisor = UInt256::powerOfTen(m_scale - scale);
    Decimal result;
    // The magnitude is rounded and the sign put back, so 12.347 and -12.347 become 12.35 and
    // -12.35 at two places.
    result.m_unscaled = saturatedSigned(UInt256(magnitudeOf(m_unscaled)).dividedRounded(divisor),
                                        m_unscaled < 0);
    result.m_scale = scale;
    return result;
}

Decimal Decimal::truncated(int scale) const
{
    scale = clampScale(scale);
    if (scale >= m_scale)
        return rounded(scale);
    Decimal result;
    // Integer division drops the remainder toward zero: -12.99 at scale 0 is -1299 / 100 = -12.
    // The quotient cannot grow, so no clamping is needed.
    result.m_unscaled = m_unscaled / __int128(UInt256::powerOfTen(m_scale - scale));
    result.m_scale = scale;
    return result;
}

Decimal Decimal::ceiling() const
{
    // Truncation already rounds a negative value up, so only a positive remainder adds one: 2.1
    // gives 3, -2.1 gives -2.
    Decimal whole = truncated(0);
    if (*this > whole)
        whole += 1;
    return whole;
}

Decimal Decimal::floor() const
{
    // The mirror of ceiling: -2.1 is cut to -2, lies below it, and becomes -3.
    Decimal whole = truncated(0);
    if (*this < whole)
        whole -= 1;
    return whole;
}

Decimal Decimal::trimmed() const
{
    Decimal result = *this;
    // Stops at scale 0, so 1.500 becomes 1.5 and 0.00 becomes 0, while the zeros of 100 stay.
    while (result.m_scale > 0 && result.m_unscaled % 10 == 0) {
        result.m_unscaled /= 10;
        --result.m_scale;
    }
    return result;
}

Decimal Decimal::abs() const
{
    Decimal result = *this;
    if (result.m_unscaled < 0)
        result.m_unscaled = -result.m_unscaled;
    return result;
}

int Decimal::sign() const
{
    return m_unscaled < 0 ? -1 : (m_unscaled > 0 ? 1 : 0);
}

Decimal Decimal::operator-() const
{
    Decimal result = *this;
    result.m_unscaled = -m_unscaled;
    return result;
}

Decimal Decimal::operator+(const Decimal& other) const
{
    // Both sides are brought to the larger scale, so neither loses places: 1.25 + 0.5 is 125 + 50
    // = 175 at scale 2.
    const int scale = std::max(m_scale, other.m_scale);
    const __int128 left = rounded(scale).m_unscaled;
    const __int128 right = other.rounded(scale).m_unscaled;
    __int128 sum = 0;
    // Passing the limit takes two operands of the same sign, so the sign of the left one is the
    // sign of the result.
    if (__builtin_add_overflow(left, right, &sum) || sum > __int128(kMaxMagnitude)
        || sum < -__int128(kMaxMagnitude))
        return saturated(left < 0, scale);
    return fromUnscaled(sum, scale);
}

Decimal Decimal::operator-(const Decimal& other) const
{
    return *this + (-other);
}

Decimal Decimal::operator*(const Decimal& other) const
{
    const bool negative = (m_unscaled < 0) != (other.m_unscaled < 0);
    UInt256 product = UInt256::product(magnitudeOf(m_unscaled), magnitudeOf(other.m_unscaled));
    int scale = m_scale + other.m_scale;
    // Surplus places are rounded away while the product is still 256 bits wide; clamping first
    // would spoil products that fit once shortened. Below the limit the scales just add up: 1.5 ×
    // 0.25 is 375 at scale 3.
    if (scale > kMaxScale) {
        product = product.dividedRounded(UInt256::powerOfTen(scale - kMaxScale));
        scale = kMaxScale;
    }
    return fromUnscaled(product.isZero() ? 0 : saturatedSigned(product, negative), scale);
}

std::optional<Decimal> Decimal::divided(const Decimal& divisor, int scale) const
{
    if (divisor.isZero())
        return std::nullopt;
    scale = clampScale(scale);
    // this / divisor at `scale` places = a · 10^(scale + sb − sa) / b on the unscaled values.
    const int exponent = scale + divisor.m_scale - m_scale;
    const UInt256 numerator =
        UInt256::product(magnitudeOf(m_unscaled), UInt256::powerOfTen(std::max(exponent, 0)));
    const UInt256 denominator = UInt256::product(magnitudeOf(divisor.m_unscaled),
                                                 UInt256::powerOfTen(std::max(-exponent, 0)));
    const bool negative = (m_unscaled < 0) != (divisor.m_unscaled < 0);
    const std::optional<__int128> quotient =
        exactSigned(numerator.dividedRounded(denominator), negative);
    if (!quotient)
        return std::nullopt;
    return fromUnscaled(*quotient, scale);
}

std::optional<Decimal> Decimal::operator/(const Decimal& divisor) const
{
    if (divisor.isZero())
        return std::nullopt;
    // Fewer places only when the quotient is too large to keep all of them.
    for (int scale = kMaxScale; scale >= 0; --scale) {
        // divided also gives no value when the quotient is too large, and that drives this loop.
        // The first success has the most places; trimming then makes 6 / 3 a plain 2.
        if (const std::optional<Decimal> quotient = divided(divisor, scale))
            return quotient->trimmed();
    }
    return std::nullopt;
}

std::strong_ordering Decimal::operator<=>(const Decimal& other) const
{
    // Magnitudes carry no sign, so differing signs must be settled before they are compared.
    if (sign() != other.sign())
        return sign() <=> other.sign();
    const int scale = std::max(m_scale, other.m_scale);
    // Compared in 256 bits, not through rounded, whose clamping could make two different large
    // values look equal.
    const std::strong_ordering byMagnitude =
        magnitudeAtScale(*this, scale) <=> magnitudeAtScale(other, scale);
    // Among negatives the larger magnitude is the smaller value, so the order is turned round: -3
    // comes before -2.
    return sign() < 0 ? 0 <=> byMagnitude : byMagnitude;
}

bool Decimal::operator==(const Decimal& other) const
{
    // Equality goes by value, not by fields: 1.5 and 1.50 are equal though their texts differ.
    return (*this <=> other) == std::strong_ordering::equal;
}

std::string Decimal::toString() const
{
    std::string digits;
    U128 magnitude = magnitudeOf(m_unscaled);
    // Digits come out last first. The body runs at least once, so zero still yields a "0".
    do {
        digits.push_back(char('0' + int(magnitude % 10)));
        magnitude /= 10;
    } while (magnitude != 0);
    // Makes sure a digit stands before the point: 5 at scale 3 is padded to four digits and reads
    // 0.005.
    while (digits.size() < size_t(m_scale) + 1)
        digits.push_back('0');
    std::reverse(digits.begin(), digits.end());
    if (m_scale > 0)
        digits.insert(digits.end() - m_scale, '.');
    if (m_unscaled < 0)
        digits.insert(digits.begin(), '-');
    return digits;
}

std::string Decimal::toString(int places) const
{
    // Pads as well as rounds: 2.5 with two places reads "2.50".
    return rounded(places).toString();
}

std::string Decimal::toTrimmedString() const
{
    return trimmed().toString();
}

} // namespace rt
