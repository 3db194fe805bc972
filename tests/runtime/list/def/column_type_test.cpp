/*
 * Checks how a column type is parsed from its declaration and written back, and how coerce() turns
 * a value into that type. Both are table-driven: an empty optional stands for a refusal, so wrong
 * declarations and unfit values sit in the same tables as the good ones. A null value is a valid
 * result of coerce() and must not be confused with a refusal.
 */
#include "list/def/column_type.h"
#include "value/decimal.h"

#include "qt_printers.h"

#include <gtest/gtest.h>

namespace rt::list {
namespace {

using Kind = ColumnType::Kind;

// Dereferences the parse result unchecked, so the text must be a valid number.
rt::Decimal dec(const char* text)
{
    return *rt::Decimal::parse(text);
}

TEST(ColumnTypes, ParseTheDeclaredForms)
{
    // Case and inner spaces do not matter, and decimal without a number means scale 0. A char
    // needs a length above zero, long takes none, and a decimal scale of 19 is refused.
    const std::vector<std::pair<QString, std::optional<ColumnType>>> cases{
        {"char(30)", ColumnType(Kind::Char, 30)},   {"CHAR( 2 )", ColumnType(Kind::Char, 2)},
        {"long", ColumnType(Kind::Long)},           {"integer", ColumnType(Kind::Integer)},
        {"decimal(2)", ColumnType(Kind::Decimal, 2)}, {"decimal", ColumnType(Kind::Decimal, 0)},
        {"number", ColumnType(Kind::Number)},       {"real", ColumnType(Kind::Real)},
        {"date", ColumnType(Kind::Date)},           {"datetime", ColumnType(Kind::DateTime)},
        {"time", ColumnType(Kind::Time)},
        {"char", std::nullopt},                     {"char(0)", std::nullopt},
        {"chr(30)", std::nullopt},                  {"long(4)", std::nullopt},
        {"decimal(19)", std::nullopt},              {"decimal(x)", std::nullopt},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(ColumnType::parse(text), expected) << text.toStdString();
    // text() gives the normalised spelling, which parse() reads again.
    EXPECT_EQ(ColumnType(Kind::Char, 30).text(), "char(30)");
    EXPECT_EQ(ColumnType(Kind::Decimal, 2).text(), "decimal(2)");
    EXPECT_EQ(ColumnType(Kind::DateTime).text(), "datetime");
}

struct CoerceCase {
    ColumnType type;
    rt::Value in;
    // Empty when the value is refused; an optional holding a null Value means it was accepted as
    // null.
    std::optional<rt::Value> out;
};

TEST(ColumnTypes, CoerceValuesIntoTheColumnsType)
{
    const QDate day(2021, 3, 15);
    // Halves round away from zero here: 2.5 becomes 3 as a long, and 1.235 becomes 1.24 at scale
    // 2. Decimals are brought to the full scale, so 1 becomes 1.000. Empty text is null for a
    // long, while a char column keeps even blanks. A date column accepts a timestamp text but
    // neither a day that does not exist nor a bare number.
    const std::vector<CoerceCase> cases{
        {ColumnType(Kind::Char, 30), rt::Value(12), rt::Value("12")},
        {ColumnType(Kind::Char, 30), rt::Value(), rt::Value()},
        {ColumnType(Kind::Char, 30), rt::Value("  "), rt::Value("  ")},
        {ColumnType(Kind::Long), rt::Value("42"), rt::Value(42)},
        {ColumnType(Kind::Long), rt::Value(dec("2.5")), rt::Value(3)},
        {ColumnType(Kind::Long), rt::Value("abc"), std::nullopt},
        {ColumnType(Kind::Long), rt::Value(""), rt::Value()},
        {ColumnType(Kind::Integer), rt::Value(40000), std::nullopt},
        {ColumnType(Kind::Decimal, 2), rt::Value(0.1 + 0.2), rt::Value(dec("0.30"))},
        {ColumnType(Kind::Decimal, 2), rt::Value("1.235"), rt::Value(dec("1.24"))},
        {ColumnType(Kind::Decimal, 3), rt::Value(1), rt::Value(dec("1.000"))},
        // Typed in an input method's full-width mode: the same numbers; a char column keeps them.
        {ColumnType(Kind::Decimal, 3), rt::Value("－１２．５"), rt::Value(dec("-12.500"))},
        {ColumnType(Kind::Long), rt::Value("３０"), rt::Value(30)},
        {ColumnType(Kind::Long), rt::Value("３Ａ"), std::nullopt},
        {ColumnType(Kind::Char, 30), rt::Value("１２"), rt::Value("１２")},
        {ColumnType(Kind::Number), rt::Value(2.5), rt::Value(dec("2.5"))},
        {ColumnType(Kind::Real), rt::Value(dec("2.5")), rt::Value(2.5)},
        {ColumnType(Kind::Date), rt::Value("2021-03-15 00:00:00"), rt::Value(day)},
        {ColumnType(Kind::Date), rt::Value("2021-02-30"), std::nullopt},
        {ColumnType(Kind::DateTime), rt::Value(day), rt::Value(day.startOfDay())},
        {ColumnType(Kind::DateTime), rt::Value("2021-03-15 08:30:00"),
         rt::Value(QDateTime(day, QTime(8, 30)))},
        {ColumnType(Kind::Time), rt::Value("08:30"), rt::Value(QTime(8, 30))},
        {ColumnType(Kind::Date), rt::Value(5), std::nullopt},
    };
    for (const CoerceCase& c : cases) {
        const std::optional<rt::Value> out = c.type.coerce(c.in);
        // Acceptance is compared first; the contents are compared only if both sides have a value,
        // since an empty optional must not be dereferenced.
        EXPECT_EQ(out.has_value(), c.out.has_value()) << c.type.text().toStdString() << " " << c.in.toString().toStdString();
        if (out && c.out) {
            // The kind has its own check, so a value that arrives in the wrong kind is reported as
            // such.
            EXPECT_EQ(out->kind(), c.out->kind()) << c.in.toString().toStdString();
            EXPECT_EQ(*out, *c.out) << c.in.toString().toStdString() << " gave " << out->toString().toStdString();
        }
    }
}

} // namespace
} // namespace rt::list
