/*
 * Does unsigned 256-bit arithmetic on two 128-bit limbs, high and low. Division takes the native
 * 128-bit operators when both operands fit, and otherwise builds the quotient bit by bit from the
 * shift, compare, subtract and bit helpers. Rounded division runs the truncating one first and
 * then decides from its remainder.
 */
#include "uint256.h"

#include <cstdint>

namespace rt {

UInt256 UInt256::product(U128 a, U128 b)
{
    const U128 mask = ~std::uint64_t(0);
    const U128 a0 = a & mask, a1 = a >> 64;
    const U128 b0 = b & mask, b1 = b >> 64;

    // Both factors of each partial product are below 2^64, so none of the four overflows 128 bits.
    const U128 p00 = a0 * b0;
    const U128 p01 = a0 * b1;
    const U128 p10 = a1 * b0;
    const U128 p11 = a1 * b1;

    // Middle column: the carries of p01 + p10 + high half of p00 go into the high limb.
    const U128 middle = (p00 >> 64) + (p01 & mask) + (p10 & mask);
    UInt256 result;
    result.m_low = (middle << 64) | (p00 & mask);
    result.m_high = p11 + (p01 >> 64) + (p10 >> 64) + (middle >> 64);
    return result;
}

UInt256::U128 UInt256::powerOfTen(int exponent)
{
    // 10^38 is the largest power of ten that 128 bits hold; one more step would wrap.
    U128 value = 1;
    for (int i = 0; i < exponent; ++i)
        value *= 10;
    return value;
}

std::strong_ordering UInt256::operator<=>(const UInt256& other) const
{
    if (m_high != other.m_high)
        return m_high < other.m_high ? std::strong_ordering::less : std::strong_ordering::greater;
    if (m_low != other.m_low)
        return m_low < other.m_low ? std::strong_ordering::less : std::strong_ordering::greater;
    return std::strong_ordering::equal;
}

UInt256 UInt256::shiftedLeftByOne() const
{
    UInt256 result;
    result.m_high = (m_high << 1) | (m_low >> 127);
    result.m_low = m_low << 1;
    return result;
}

UInt256 UInt256::minus(const UInt256& other) const
{
    UInt256 result;
    result.m_low = m_low - other.m_low;
    // The low limbs wrap when the subtraction borrows, and the high limb pays it back. The result
    // is a true difference only if other is not larger, which the division loop checks first.
    result.m_high = m_high - other.m_high - (m_low < other.m_low ? 1 : 0);
    return result;
}

bool UInt256::bit(int index) const
{
    // Bit 0 is the lowest. The limbs are split here because shifting a 128-bit integer by 128 or
    // more is undefined.
    return index >= 128 ? ((m_high >> (index - 128)) & 1) != 0 : ((m_low >> index) & 1) != 0;
}

void UInt256::setBit(int index)
{
    if (index >= 128)
        m_high |= U128(1) << (index - 128);
    else
        m_low |= U128(1) << index;
}

UInt256 UInt256::divided(const UInt256& divisor, UInt256* remainder) const
{
    if (fitsIn128() && divisor.fitsIn128()) {
        if (remainder)
            *remainder = UInt256(m_low % divisor.m_low);
        return UInt256(m_low / divisor.m_low);
    }
    // Schoolbook binary long division; only reached for intermediates beyond 128 bits.
    UInt256 quotient;
    UInt256 rest;
    for (int index = 255; index >= 0; --index) {
        rest = rest.shiftedLeftByOne();
        if (bit(index))
            rest.m_low |= 1;
        // Before each shift rest is below the divisor, so after it the divisor fits at most once
        // and one subtraction is enough.
        if (rest >= divisor) {
            rest = rest.minus(divisor);
            quotient.setBit(index);
        }
    }
    if (remainder)
        *remainder = rest;
    return quotient;
}

UInt256 UInt256::dividedRounded(const UInt256& divisor) const
{
    UInt256 rest;
    UInt256 quotient = divided(divisor, &rest);
    // rest < divisor, and every divisor Decimal builds stays below 2^255, so doubling is safe.
    if (rest.shiftedLeftByOne() >= divisor) {
        // An exact half also rounds up: 7 / 2 leaves 1, doubled 2 reaches the divisor, and 3
        // becomes 4.
        quotient.m_low += 1;
        if (quotient.m_low == 0)
            quotient.m_high += 1;
    }
    return quotient;
}

} // namespace rt
