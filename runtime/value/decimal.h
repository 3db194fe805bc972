#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace rt {

// An exact decimal number: an unscaled integer and a scale (digits after the point).
// Quantities, prices and amounts live in this type; double appears only at the
// SQLite boundary, and a value read back from there is rounded to its column's scale.
// Every rounding is half away from zero.
//
// The unscaled value is held in 128 bits (about 38 digits). A sum, difference or
// product beyond that range saturates at the largest magnitude of its sign; division
// reports it as no value. Business values stay many orders of magnitude below.
class Decimal {
public:
    static constexpr int kMaxScale = 18;

    constexpr Decimal() = default;
    Decimal(int value);                 // NOLINT: integers convert implicitly, like in the scripts
    Decimal(long long value);           // NOLINT
    static Decimal fromUnscaled(__int128 unscaled, int scale);

    // "12.50", "-0.3", "+7", ".5", "1e3", " 42 " (surrounding blanks allowed).
    // Anything else, or a value too large to hold, gives no value.
    static std::optional<Decimal> parse(std::string_view text);
    // A double read from the database, rounded half away from zero to `scale` places
    // by its shortest decimal representation, so 0.30000000000000004 becomes 0.30.
    // NaN and infinities give 0; values beyond the range saturate.
    static Decimal fromDouble(double value, int scale);
    // A double of an untyped (real) column: its shortest decimal representation as it
    // stands, rounded only when it has more than kMaxScale places.
    static Decimal fromShortestDouble(double value);

    double toDouble() const;
    long long toLongLong() const;       // truncates toward zero

    int scale() const { return m_scale; }
    __int128 unscaled() const { return m_unscaled; }

    Decimal rounded(int scale) const;   // half away from zero; a larger scale pads
    Decimal truncated(int scale) const;
    Decimal ceiling() const;
    Decimal floor() const;
    Decimal trimmed() const;            // the same value without trailing zeros after the point
    Decimal abs() const;
    int sign() const;
    bool isZero() const { return m_unscaled == 0; }

    Decimal operator-() const;
    Decimal operator+(const Decimal& other) const;
    Decimal operator-(const Decimal& other) const;
    Decimal operator*(const Decimal& other) const;  // exact up to kMaxScale places, then rounded
    // Division keeps `scale` places (rounded); operator/ keeps kMaxScale significant
    // decimals, trimmed of trailing zeros. Division by zero gives no value.
    std::optional<Decimal> divided(const Decimal& divisor, int scale) const;
    std::optional<Decimal> operator/(const Decimal& divisor) const;
    Decimal& operator+=(const Decimal& other) { return *this = *this + other; }
    Decimal& operator-=(const Decimal& other) { return *this = *this - other; }
    Decimal& operator*=(const Decimal& other) { return *this = *this * other; }

    std::strong_ordering operator<=>(const Decimal& other) const;
    bool operator==(const Decimal& other) const;    // by value: 1.50 == 1.5

    // Plain text with exactly scale() places ("12.50", "-3", "0.125").
    std::string toString() const;
    // Plain text with `places` places, rounded half away from zero.
    std::string toString(int places) const;
    // Text without trailing zeros after the point ("12.5", "3").
    std::string toTrimmedString() const;

private:
    __int128 m_unscaled = 0;
    int m_scale = 0;
};

} // namespace rt
