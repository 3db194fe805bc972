/*
 * Pins how script text becomes numbers: isNumber, toInteger and toLong run over one shared table,
 * while toDec is compared by its printed form.
 */
#include "text/script_numbers.h"

#include <gtest/gtest.h>

namespace {

using namespace rt::text;

TEST(ScriptNumbers, IntegerLongAndIsNumber)
{
    struct Case {
        const char* text;
        bool number;
        qint16 integer;
        qint32 whole;
    };
    // Fractions are cut toward zero, and values past a type's range wrap instead of failing: 40000
    // - 65536 gives -25536 as qint16, while qint32 still holds 40000. Text that is no number gives
    // 0.
    const std::vector<Case> cases = {
        {"42", true, 42, 42},
        {" 007 ", true, 7, 7},
        {"-12", true, -12, -12},
        {"12.7", true, 12, 12},
        {"-12.7", true, -12, -12},
        {"1e3", true, 1000, 1000},
        {"32767", true, 32767, 32767},
        {"32768", true, -32768, 32768},
        {"40000", true, -25536, 40000},
        {"65537", true, 1, 65537},
        {"-32769", true, 32767, -32769},
        {"2147483648", true, 0, -2147483647 - 1},
        {"99999999999999999999999999999999999999999", true, -1, -1},
        {"1e100", true, 0, 0},
        {"abc", false, 0, 0},
        {"", false, 0, 0},
        {"12abc", false, 0, 0},
        {"1,000", false, 0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(isNumber(QString::fromUtf8(c.text)), c.number) << c.text;
        EXPECT_EQ(toInteger(QString::fromUtf8(c.text)), c.integer) << c.text;
        EXPECT_EQ(toLong(QString::fromUtf8(c.text)), c.whole) << c.text;
    }
}

TEST(ScriptNumbers, DecIsExactOrZero)
{
    // Surrounding spaces go, but the scale stays, so the trailing zero survives.
    EXPECT_EQ(toDec(" 12.50 ").toString(), "12.50");
    EXPECT_EQ(toDec("-0.005").toString(), "-0.005");
    EXPECT_EQ(toDec("abc").toString(), "0");
    EXPECT_EQ(toDec("1e50").toString(), "0");
}

} // namespace
