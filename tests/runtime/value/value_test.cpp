/*
 * Puts Value through its constructors, its conversions between kinds and its equality. The
 * conversions tested report unusable content through their result: numbers come out as 0, truth as
 * false, and dates as invalid Qt objects. Equality is stricter than conversion, since two values
 * of different kinds differ even where they convert to the same number.
 */
#include "value/value.h"

#include <gtest/gtest.h>

namespace {

using rt::Decimal;
using rt::Value;

Decimal dec(const char* text)
{
    // value() throws on a text that does not parse, so a mistyped case ends its test instead of
    // going on with a default.
    return Decimal::parse(text).value();
}

TEST(Value, KindsOfTheConstructors)
{
    struct Case {
        Value value;
        Value::Kind kind;
        bool isNumber;
    };
    // A string literal has to arrive as Text: without a constructor that fits it directly, the
    // language prefers turning the pointer into bool over a class conversion to a string. Booleans
    // count as numbers, in line with toInteger giving 1 for true.
    const std::vector<Case> cases = {
        {Value(), Value::Kind::Null, false},
        {Value(3), Value::Kind::Integer, true},
        {Value(qint64(1) << 40), Value::Kind::Integer, true},
        {Value(dec("1.5")), Value::Kind::Decimal, true},
        {Value(0.5), Value::Kind::Real, true},
        {Value("销售"), Value::Kind::Text, false},
        {Value(QDate(2014, 4, 1)), Value::Kind::Date, false},
        {Value(QDateTime(QDate(2014, 4, 1), QTime(9, 0))), Value::Kind::DateTime, false},
        {Value(QTime(9, 0)), Value::Kind::Time, false},
        {Value(QByteArray("\x01\x02")), Value::Kind::Blob, false},
        {Value(true), Value::Kind::Boolean, true},
    };
    // The index labels a failure, because some of these values have no readable text.
    for (size_t i = 0; i < cases.size(); ++i) {
        EXPECT_EQ(cases[i].value.kind(), cases[i].kind) << i;
        EXPECT_EQ(cases[i].value.isNumber(), cases[i].isNumber) << i;
        EXPECT_EQ(cases[i].value.isNull(), cases[i].kind == Value::Kind::Null) << i;
    }
}

TEST(Value, TextOfEachKind)
{
    struct Case {
        Value value;
        const char* text;
    };
    // A decimal keeps its written places, a real is written in its shortest form but without an
    // exponent, and an invalid date gives empty text just as null does.
    const std::vector<Case> cases = {
        {Value(), ""},
        {Value(-42), "-42"},
        {Value(dec("1.50")), "1.50"},
        {Value(0.1 + 0.2), "0.30000000000000004"},
        {Value(1e21), "1000000000000000000000"},
        {Value("单据"), "单据"},
        {Value(QDate(2014, 4, 1)), "2014-04-01"},
        {Value(QDateTime(QDate(2014, 4, 1), QTime(9, 5))), "2014-04-01 09:05:00"},
        {Value(QTime(9, 5, 7)), "09:05:07"},
        {Value(QDate()), ""},
        {Value(true), "true"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.value.toString().toStdString(), c.text);
}

TEST(Value, NumbersFromEveryKind)
{
    struct Case {
        Value value;
        qint64 integer;
        const char* decimal;
    };
    // toInteger cuts towards zero, so -2.75 gives -2, and stops at the end of the 64-bit range:
    // 1e30 becomes 2^63 - 1 although toDecimal still holds it in full. Text may have spaces around
    // its number.
    const std::vector<Case> cases = {
        {Value(), 0, "0"},
        {Value(7), 7, "7"},
        {Value(dec("-2.75")), -2, "-2.75"},
        {Value(2.675), 2, "2.675"},
        {Value(" 12.5 "), 12, "12.5"},
        {Value("abc"), 0, "0"},
        {Value(""), 0, "0"},
        {Value(true), 1, "1"},
        {Value(QDate(2014, 4, 1)), 0, "0"},
        {Value(1e30), 9223372036854775807LL, "1000000000000000000000000000000"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.value.toInteger(), c.integer) << c.value.toString().toStdString();
        EXPECT_EQ(c.value.toDecimal().toString(), c.decimal) << c.value.toString().toStdString();
    }
    EXPECT_EQ(Value(dec("0.3")).toReal(), 0.3);
    EXPECT_EQ(Value("0.3").toReal(), 0.3);
}

TEST(Value, DatesFromTextAndOtherKinds)
{
    // Months and hours may have one digit. An impossible day such as 30 February is invalid and
    // does not roll over into March, and an integer is not taken for a day count.
    EXPECT_EQ(Value("2014-4-1").toDate(), QDate(2014, 4, 1));
    EXPECT_EQ(Value("2014-04-01 09:05:00").toDateTime(),
              QDateTime(QDate(2014, 4, 1), QTime(9, 5)));
    EXPECT_EQ(Value(QDate(2014, 4, 1)).toDateTime(), QDateTime(QDate(2014, 4, 1), QTime(0, 0)));
    EXPECT_EQ(Value(QDateTime(QDate(2014, 4, 1), QTime(9, 5))).toDate(), QDate(2014, 4, 1));
    EXPECT_EQ(Value("9:05").toTime(), QTime(9, 5));
    EXPECT_EQ(Value("2014-04-01 09:05:00").toTime(), QTime(9, 5));
    EXPECT_FALSE(Value("2014-02-30").toDate().isValid());
    EXPECT_FALSE(Value(5).toDate().isValid());
    EXPECT_FALSE(Value().toDateTime().isValid());
}

TEST(Value, TruthAndBytes)
{
    // Text is true when it is the word in either case, spaces ignored, or a number other than
    // zero; "yes" is neither. 0.01 is true although its integer part is 0, so truth must not go
    // through toInteger.
    EXPECT_TRUE(Value(" TRUE ").toBool());
    EXPECT_TRUE(Value("2").toBool());
    EXPECT_FALSE(Value("0.00").toBool());
    EXPECT_FALSE(Value("yes").toBool());
    EXPECT_FALSE(Value().toBool());
    EXPECT_TRUE(Value(dec("0.01")).toBool());
    // Text turns into its UTF-8 bytes, three for this one character.
    EXPECT_EQ(Value("销").toBlob(), QByteArray("\xe9\x94\x80"));
    EXPECT_EQ(Value(QByteArray("ab")).toBlob(), QByteArray("ab"));
}

TEST(Value, EqualityIsSameKindAndValue)
{
    EXPECT_EQ(Value(), Value());
    EXPECT_EQ(Value(dec("1.50")), Value(dec("1.5")));
    // At one scale and across scales, below and beyond 64 bits of the unscaled integer.
    EXPECT_EQ(Value(dec("-2.25")), Value(dec("-2.25")));
    EXPECT_NE(Value(dec("2.25")), Value(dec("-2.25")));
    EXPECT_NE(Value(dec("2.25")), Value(dec("2.26")));
    // Without the point these are 22 and 23 digits, beyond the 20 that 64 bits can hold, and the
    // second is ten times the first.
    EXPECT_EQ(Value(dec("123456789012345678901.5")), Value(dec("123456789012345678901.50")));
    EXPECT_NE(Value(dec("123456789012345678901.5")), Value(dec("123456789012345678902.5")));
    EXPECT_NE(Value(dec("-123456789012345678901.5")), Value(dec("123456789012345678901.5")));
    EXPECT_EQ(Value("a"), Value(QStringLiteral("a")));
    // Integer 1 and decimal 1 are different kinds, as are empty text and null, so neither pair is
    // equal.
    EXPECT_NE(Value(1), Value(dec("1")));
    EXPECT_NE(Value(), Value(0));
    EXPECT_NE(Value(""), Value());
    EXPECT_NE(Value(QDate(2014, 4, 1)), Value(QDateTime(QDate(2014, 4, 1), QTime(0, 0))));
}

// A value holds its decimal in two 64-bit halves: the whole 128-bit range, both signs and
// every scale come back as they went in.
TEST(Value, DecimalsComeBackWhole)
{
    // 18446744073709551616 is 2^64: its low half is 0 and its high half 1, so a lost high half
    // would give 0. The negative neighbour, -(2^64 + 1), has the high half -2 and a low half of
    // all ones, which must be joined without extending the low half's sign.
    for (const char* text : {"0", "-0.001", "18446744073709551616", "-18446744073709551617", "9223372036854775807.5",
                             "-12345678901234567890123456789.123456789", "0.000000000000000001",
                             "99999999999999999999999999999999999999"}) {
        const Decimal decimal = dec(text);
        const Decimal back = Value(decimal).toDecimal();
        EXPECT_EQ(back.unscaled(), decimal.unscaled()) << text;
        // The scale is checked by itself because equality would let 1.50 come back as 1.5.
        EXPECT_EQ(back.scale(), decimal.scale()) << text;
        EXPECT_EQ(Value(decimal).toString().toStdString(), decimal.toString()) << text;
    }
}

} // namespace
