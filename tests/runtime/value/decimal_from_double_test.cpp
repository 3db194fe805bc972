// Decimal::fromDouble against rounding the double's shortest text digit by digit, on
// values where reading the double directly and reading its text could part ways.
#include "value/decimal.h"
#include "value/scaled_double.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <random>
#include <string>
#include <vector>

namespace {

using rt::Decimal;

// The shortest text of `value` (as std::to_chars writes it, fixed or with an exponent)
// written out in full, cut at `scale` places and rounded half away from zero by the
// first digit cut off. Only for |value| × 10^scale < 10^35.
Decimal roundedShortestText(double value, int scale)
{
    char buffer[64];
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value));
    const std::string text(buffer, written.ptr);
    const size_t e = text.find('e');
    std::string digits = text.substr(0, e);
    const size_t point = digits.find('.');
    long long pointAt = (long long)(point == std::string::npos ? digits.size() : point);
    if (point != std::string::npos)
        digits.erase(point, 1);
    if (e != std::string::npos)
        pointAt += std::stoi(text.substr(e + 1));
    std::string whole;
    std::string fraction;
    if (pointAt <= 0) {
        whole = "0";
        fraction = std::string(size_t(-pointAt), '0') + digits;
    } else if (size_t(pointAt) >= digits.size()) {
        whole = digits + std::string(size_t(pointAt) - digits.size(), '0');
    } else {
        whole = digits.substr(0, size_t(pointAt));
        fraction = digits.substr(size_t(pointAt));
    }
    std::string kept = fraction.substr(0, std::min(fraction.size(), size_t(scale)));
    kept.resize(size_t(scale), '0');
    const bool roundUp = fraction.size() > size_t(scale) && fraction[size_t(scale)] >= '5';
    __int128 unscaled = Decimal::parse(whole + "." + kept + "0")->rounded(scale).unscaled();
    if (roundUp)
        ++unscaled;
    return Decimal::fromUnscaled(std::signbit(value) ? -unscaled : unscaled, scale);
}

void expectSameAsText(double value, int scale)
{
    const Decimal expected = roundedShortestText(value, scale);
    const Decimal read = Decimal::fromDouble(value, scale);
    EXPECT_EQ(read.scale(), expected.scale()) << value << " at " << scale;
    EXPECT_TRUE(read.unscaled() == expected.unscaled())
        << value << " at " << scale << ": " << read.toString() << " for " << expected.toString();
}

// Keeps |value| × 10^scale where the reference can write it exactly.
bool withinReference(double value, int scale)
{
    return std::fabs(value) * std::pow(10.0, scale) < 1e35;
}

std::vector<double> trickyValues()
{
    std::vector<double> values = {0.0, -0.0, 0.5, 1.5, 2.5, -2.5, 0.125, 0.375, 2.675, 1.005, 1.015, 1.025,
                                  1.045, 8.345, 0.285, 1.255, 1234.565, 0.045, 0.0049999999999999999,
                                  0.1 + 0.2, 1e-7, 5e-324, 2.2250738585072014e-308, 123456.789,
                                  4503599627370495.5, 4503599627370496.0, 9007199254740993.0,
                                  281474976710655.5, 28147497671065.55, 2814749767106.555, 1e15, 1e17};
    // Every k/10^n and k/10^n + half a unit of place n−1, for small k: the amounts,
    // prices and quantities a database holds, and the halves between them.
    for (int places = 1; places <= 6; ++places) {
        const double unit = std::pow(10.0, places);
        for (int k = 0; k < 2000; ++k) {
            values.push_back(k / unit);
            values.push_back((k + 0.5) / unit);
            values.push_back((k * 1000003LL % 100000000) / unit);
        }
    }
    // Halves in binary (k/8) and their neighbouring doubles.
    for (int k = 0; k < 4000; ++k) {
        const double eighth = k / 8.0;
        values.push_back(eighth);
        values.push_back(std::nextafter(eighth, 0.0));
        values.push_back(std::nextafter(eighth, 1e300));
    }
    return values;
}

TEST(DecimalFromDouble, EqualsTheRoundedShortestTextOnTrickyValues)
{
    for (const double value : trickyValues()) {
        for (int scale = 0; scale <= Decimal::kMaxScale; ++scale) {
            if (withinReference(value, scale)) {
                expectSameAsText(value, scale);
                expectSameAsText(-value, scale);
            }
        }
    }
}

TEST(DecimalFromDouble, EqualsTheRoundedShortestTextOnRandomDoubles)
{
    std::mt19937_64 random(20240601);
    std::uniform_int_distribution<int> scales(0, Decimal::kMaxScale);
    std::uniform_real_distribution<double> exponents(-20.0, 16.0);
    std::uniform_int_distribution<std::uint64_t> bits;
    for (int i = 0; i < 200000; ++i) {
        const int scale = scales(random);
        // Doubles spread over many magnitudes, and doubles of any bit pattern.
        double value = std::pow(10.0, exponents(random)) * (random() % 2 ? 1 : -1);
        if (i % 4 == 0) {
            const std::uint64_t pattern = bits(random);
            std::memcpy(&value, &pattern, sizeof value);
        }
        if (std::isfinite(value) && withinReference(value, scale))
            expectSameAsText(value, scale);
    }
}

TEST(DecimalFromDouble, EqualsTheRoundedShortestTextOnWrittenDecimals)
{
    // Decimals of up to 15 digits as the database stores them, and halfway between.
    std::mt19937_64 random(7);
    std::uniform_int_distribution<long long> digits(0, 999999999999999LL);
    std::uniform_int_distribution<int> places(0, 15);
    std::uniform_int_distribution<int> scales(0, Decimal::kMaxScale);
    for (int i = 0; i < 200000; ++i) {
        const int written = places(random);
        const long long unscaled = digits(random) / (long long)std::pow(10.0, random() % 12);
        const double value = double(unscaled) / std::pow(10.0, written);
        const int scale = i % 2 ? scales(random) : std::max(0, written - 1);
        if (withinReference(value, scale))
            expectSameAsText(value, scale);
    }
}

TEST(DecimalFromDouble, TakesTheDoubleDirectlyOnlyFarFromAHalf)
{
    EXPECT_EQ(rt::roundedScaledMagnitude(12.5, 2), 1250);
    EXPECT_EQ(rt::roundedScaledMagnitude(-0.29, 2), 29);
    EXPECT_EQ(rt::roundedScaledMagnitude(0.3, 0), 0);
    EXPECT_EQ(rt::roundedScaledMagnitude(0.7, 0), 1);
    EXPECT_EQ(rt::roundedScaledMagnitude(2.675, 2), std::nullopt);
    EXPECT_EQ(rt::roundedScaledMagnitude(0.125, 2), std::nullopt);
    EXPECT_EQ(rt::roundedScaledMagnitude(1e15, 2), std::nullopt);
    EXPECT_EQ(rt::roundedScaledMagnitude(std::nan(""), 2), std::nullopt);
}

} // namespace
