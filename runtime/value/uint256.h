#pragma once

#include <compare>

namespace rt {

// Unsigned 256-bit integer for the intermediate results of Decimal: a product of two
// 128-bit magnitudes, or a magnitude scaled by up to 10^38, always fits.
class UInt256 {
public:
    using U128 = unsigned __int128;

    constexpr UInt256() = default;
    constexpr UInt256(U128 low) : m_low(low) {}  // NOLINT: widening is lossless

    static UInt256 product(U128 a, U128 b);
    // 10^exponent for 0 <= exponent <= 38.
    static U128 powerOfTen(int exponent);

    // Quotient rounded half away from zero (the operands are magnitudes, so "away
    // from zero" means up). The divisor must not be zero.
    UInt256 dividedRounded(const UInt256& divisor) const;
    // Quotient truncated toward zero, and the remainder.
    UInt256 divided(const UInt256& divisor, UInt256* remainder = nullptr) const;

    bool fitsIn128() const { return m_high == 0; }
    U128 low() const { return m_low; }
    bool isZero() const { return m_high == 0 && m_low == 0; }

    std::strong_ordering operator<=>(const UInt256& other) const;
    bool operator==(const UInt256& other) const = default;

private:
    UInt256 shiftedLeftByOne() const;
    UInt256 minus(const UInt256& other) const;
    bool bit(int index) const;
    void setBit(int index);

    U128 m_high = 0;
    U128 m_low = 0;
};

} // namespace rt
