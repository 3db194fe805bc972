/*
 * Runs tables of masks and values through the number, date and text formatting of rt::text.
 * NumberMask and DateMask are first tested by themselves; the DisplayFormat tests then pass in a
 * Value and check which formatting its kind and the mask lead to, or whether the value is written
 * without the mask. The last two tests run each case both through formatValue and through a
 * DisplayFormat built from the same mask, and the two must agree.
 */
#include "text/date_mask.h"
#include "text/display_format.h"
#include "text/number_mask.h"

#include "../value/time_zone_guard.h"

#include <gtest/gtest.h>

namespace {

using rt::Decimal;
using rt::Value;
using namespace rt::text;

// Reads the number as an exact decimal. A double cannot hold 2.345 or 999.995 exactly, and the
// rounding cases depend on the half being exact.
Decimal dec(const char* text)
{
    return Decimal::parse(text).value();
}

// Halves round away from zero: 2.345 gives 2.35 and -2.345 gives -2.35. The sign is decided after
// rounding, so -0.004 with two places is 0.00 while -0.005 is -0.01. A section after a semicolon
// serves negative numbers and replaces the minus sign, as in (1,234.50). If that section is empty
// or holds only quoted text, the first one is used with a minus.
TEST(NumberMask, WritesNumbersThroughTheSystemsMasks)
{
    struct Case {
        const char* mask;
        const char* value;
        const char* expected;
    };
    // A 0 place is always filled, a # place only when there is a digit for it: 0.5 is .50 with
    // #.00 but 0.50 with 0.00. A number wider than the mask keeps its digits, so 1234 through 000
    // stays 1234. One comma groups the whole number by threes. With #.### the point goes along
    // with the unused decimals, and a zero that would leave no text at all is written as 0. Other
    // characters stay between the digits: 201405 through ####年##月 puts 05 into the last two
    // places.
    const std::vector<Case> cases = {
        {"#############.00", "0.5", ".50"},
        {"#############.00", "0", ".00"},
        {"#############.00", "12345.678", "12345.68"},
        {"#############.00", "-12.5", "-12.50"},
        {"#############.00", "12345678901234.5", "12345678901234.50"},  // wider than the mask
        {"############0.00", "0.5", "0.50"},
        {"############0.00", "-0.004", "0.00"},   // zero once rounded: no sign
        {"############0.00", "-0.005", "-0.01"},
        {"#########.000", "12.3456", "12.346"},
        {"#########.000", "1000000000", "1000000000.000"},
        {"##########.00", "2.345", "2.35"},
        {"##########.00", "-2.345", "-2.35"},
        {"#,##0.00", "1234567.891", "1,234,567.89"},
        {"#,##0.00", "0", "0.00"},
        {"#,##0.00", "-1234.5", "-1,234.50"},
        {"#,##0.00", "999.995", "1,000.00"},
        {"#,##0.00", "100", "100.00"},
        {"###,###.00", "1234567", "1,234,567.00"},
        {"###,###.00", "0.5", ".50"},
        {"###,###,###.##", "1234.5", "1,234.5"},
        {"###,###,###.##", "1234", "1,234"},
        {"#.###", "2.5", "2.5"},
        {"#.###", "2", "2"},
        {"#.###", "2.0004", "2"},
        {"#.###", "1.23456", "1.235"},
        {"#.###", "0", "0"},
        {"#.###", "-0.0004", "0"},
        {"#.00", "1234.5", "1234.50"},
        {".00", "12.5", "12.50"},
        {"0.00", "3", "3.00"},
        {"0", "2.5", "3"},
        {"0", "-2.5", "-3"},
        {"0", "0.4", "0"},
        {"000", "7", "007"},
        {"000", "1234", "1234"},
        {"###", "0", "0"},
        {"#,##0.00;(#,##0.00)", "-1234.5", "(1,234.50)"},
        {"#,##0.00;(#,##0.00)", "1234.5", "1,234.50"},
        {"#,##0.00;(#,##0.00)", "-0.001", "0.00"},
        {"0.00;", "-2", "-2.00"},
        {"0.00;\"minus\"", "-2", "-2.00"},
        {"###", "5", "5"},
        {"[currency]", "350", "¥350.00"},
        {"[Currency]", "-1234.5", "-¥1,234.50"},
        {"####年##月", "201405", "2014年05月"},
        {"¥#,##0.00", "1234.5", "¥1,234.50"},
        {"#,##0.00元", "-5", "-5.00元"},
        {"\"No.\"000", "5", "No.005"},
        {"[red]#,##0", "1234", "1,234"},
        {"", "12.50", "12.5"},
        {"[general]", "-3.000", "-3"},
        {"[General]", "0.10", "0.1"},
    };
    // An empty mask and [general] write the number without trailing zeros, so 12.50 gives 12.5.
    // [currency] puts the minus before the ¥ sign, and a color such as [red] leaves no trace in
    // the text.
    for (const Case& c : cases)
        EXPECT_EQ(NumberMask(QString::fromUtf8(c.mask)).format(dec(c.value)).toStdString(), c.expected)
            << c.mask << " on " << c.value;
}

TEST(DateMask, WritesDatesThroughTheSystemsMasks)
{
    // Month 4 and minute 5 differ on purpose, because mm can mean either. It is the minute after
    // an hour or before seconds, so hh:mm gives 09:05 and mm:ss gives 05:07, and the month
    // elsewhere, as in yyyymm.
    const QDateTime moment(QDate(2014, 4, 1), QTime(9, 5, 7));
    struct Case {
        const char* mask;
        const char* expected;
    };
    const std::vector<Case> cases = {
        {"yyyymmdd", "20140401"},
        {"yymmdd", "140401"},
        {"yyyymm", "201404"},
        {"yyyy-mm", "2014-04"},
        {"yyyy-mm-dd", "2014-04-01"},
        {"yyyy-mm-dd hh:mm", "2014-04-01 09:05"},
        {"yy-mm-dd hh:mm", "14-04-01 09:05"},
        {"hhmm", "0905"},
        {"hh:mm", "09:05"},
        {"hh:mm:ss", "09:05:07"},
        {"yyyy/mm/dd", "2014/04/01"},
        {"yyyy.mm.dd", "2014.04.01"},
        {"yyyy年mm月", "2014年04月"},
        {"yyyy年mm月dd日", "2014年04月01日"},
        {"mm:ss", "05:07"},
        {"m/d/yyyy h:mm", "4/1/2014 9:05"},
        {"YYYY-MM-DD HH:MM:SS", "2014-04-01 09:05:07"},
        {"yyyy", "2014"},
        {"\"d\"yyyy", "d2014"},
        {"[shortdate] [time]", "2014-04-01 09:05:07"},
        {"[Date]", "2014-04-01"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DateMask(QString::fromUtf8(c.mask)).format(moment).toStdString(), c.expected) << c.mask;

    // A date without a time is written as midnight. An invalid date, or a valid date with an
    // invalid time, gives an empty text.
    EXPECT_EQ(DateMask(u"yyyy-mm-dd hh:mm").format(QDate(2014, 12, 31)), "2014-12-31 00:00");
    EXPECT_EQ(DateMask(u"hh:mm").format(QDateTime(QDate(2014, 1, 1), QTime(23, 59))), "23:59");
    EXPECT_EQ(DateMask(u"yyyy-mm-dd").format(QDate()), "");
    EXPECT_EQ(DateMask(u"yyyy-mm-dd").format(QDateTime()), "");
    EXPECT_EQ(DateMask(u"yyyy-mm-dd").format(QDate(2014, 4, 1), QTime()), "");
}

TEST(DateMask, YearsOfOtherWidths)
{
    struct Case {
        int year;
        const char* mask;
        const char* expected;
    };
    // yyyy fills up to four digits but never cuts, so 999 gives 0999 and 10000 keeps all five; yy
    // takes the last two, which makes 2000 into 00.
    const std::vector<Case> cases = {
        {999, "yyyy-mm-dd", "0999-03-05"},
        {2005, "yymmdd", "050305"},
        {2000, "yy", "00"},
        {10000, "yyyy", "10000"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DateMask(QString::fromUtf8(c.mask)).format(QDate(c.year, 3, 5)).toStdString(), c.expected)
            << c.year << " with " << c.mask;
}

TEST(DisplayFormat, DatesFormatWithoutTheLocalClock)
{
    // São Paulo's clocks went from 23:59:59 on 2018-11-03 straight to 01:00 on 2018-11-04.
    const TimeZoneGuard zone("America/Sao_Paulo");
    // Without the zone's data the clock has no gap at midnight, and the cases below would pass
    // without proving anything.
    if (!localClockSkipsMidnight(QDate(2018, 11, 4)))
        GTEST_SKIP() << "no zone data for America/Sao_Paulo";
    struct Case {
        Value value;
        const char* mask;
        const char* expected;
    };
    // Local midnight and 00:30 do not exist in this zone on that day. Code that went through a
    // local date and time would shift them or find them invalid, so 00:00 and 00:30 show that the
    // local clock is not consulted.
    const std::vector<Case> cases = {
        {Value(QDate(2018, 11, 4)), "yyyy-mm-dd hh:mm", "2018-11-04 00:00"},
        {Value(QDate(2018, 11, 4)), "yymmdd", "181104"},
        {Value(QDate(2018, 11, 4)), "", "2018-11-04"},
        {Value("2018-11-04"), "yyyy年mm月dd日", "2018年11月04日"},
        {Value("2018-11-04 00:30:00"), "hh:mm", "00:30"},
        {Value(QTime(0, 30)), "hh:mm", "00:30"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(formatValue(c.value, QString::fromUtf8(c.mask)).toStdString(), c.expected)
            << c.value.toString().toStdString() << " with " << c.mask;
}

TEST(DisplayFormat, ChoosesTheFormatterByTheValuesKind)
{
    const QDateTime moment(QDate(2014, 4, 1), QTime(9, 5, 7));
    struct Case {
        Value value;
        const char* mask;
        const char* expected;
    };
    // A null value gives an empty text under either mask. A mask that does not suit the value is
    // passed over: 5.000 with a date mask gives 5, and 销售 with a number mask stays as it is. Text
    // that reads as a date does take a date mask, even when written 2014-4-1. Without a mask a
    // double is written with enough digits to read back as the same number, hence
    // 0.30000000000000004.
    const std::vector<Case> cases = {
        {Value(), "#,##0.00", ""},
        {Value(), "yyyy-mm-dd", ""},
        {Value(dec("1234.5")), "#,##0.00", "1,234.50"},
        {Value(qint64(1234)), "#,##0", "1,234"},
        {Value(0.1 + 0.2), "0.00", "0.30"},
        {Value(0.1 + 0.2), "", "0.30000000000000004"},
        {Value(dec("5.000")), "", "5"},
        {Value(dec("5.000")), "yyyy-mm-dd", "5"},
        {Value(QDate(2014, 4, 1)), "", "2014-04-01"},
        {Value(QDate(2014, 4, 1)), "yymmdd", "140401"},
        {Value(moment), "[general]", "2014-04-01 09:05:07"},
        {Value(moment), "yy-mm-dd hh:mm", "14-04-01 09:05"},
        {Value(QTime(9, 5, 7)), "hh:mm", "09:05"},
        {Value(QTime(9, 5, 7)), "", "09:05:07"},
        {Value("2014-04-01 00:00:00"), "yyyy年mm月", "2014年04月"},
        {Value("2014-4-1"), "yyyy-mm-dd", "2014-04-01"},
        {Value("abc"), "yyyy-mm-dd", "abc"},
        {Value("2014-04-01 00:00:00"), "", "2014-04-01 00:00:00"},
        {Value("销售"), "#,##0.00", "销售"},
        {Value(true), "", "true"},
    };
    for (const Case& c : cases) {
        const QString mask = QString::fromUtf8(c.mask);
        EXPECT_EQ(formatValue(c.value, mask).toStdString(), c.expected)
            << c.value.toString().toStdString() << " with " << c.mask;
        // formatValue receives the mask with each value, while a DisplayFormat is built from it
        // once and can be reused; both must give the same text.
        EXPECT_EQ(DisplayFormat(mask).format(c.value).toStdString(), c.expected)
            << c.value.toString().toStdString() << " with " << c.mask << ", read once";
    }
}

// A text mask places the text's characters one by one, at each # or x; a shorter text stops
// at the first place it cannot fill, a longer one loses what no place takes. Number masks,
// date masks and quoted placeholders are no text masks.
TEST(DisplayFormat, TextMasksPlaceTheTextsCharactersInOrder)
{
    struct Case {
        const char* text;
        const char* mask;
        const char* expected;
    };
    // With xxxx年xx月 the text 2004 fills four places, 年 is written, and the fifth place finds
    // nothing, so the result is 2004年 without 月. In the AB12 case the backslash makes the first #
    // a plain character: A, B, 1 and 2 go to the other four places and give "A-B #12".
    const std::vector<Case> cases = {
        {"200404", "xxxx年xx月", "2004年04月"},
        {"200404", "####年##月", "2004年04月"},
        {"2004", "xxxx年xx月", "2004年"},
        {"20040415", "xxxx年xx月", "2004年04月"},
        {"", "xxxx年xx月", ""},
        {"AB12", "x-x \\#x#", "A-B #12"},
        {"ABC", "(###)", "(ABC)"},
        {"销售部", "##:#", "销售:部"},
        {"12.5", "#,##0.00", "12.5"},
        {"200404", "yyyy年mm月", "200404"},
        {"2014-04-01", "yyyy年mm月", "2014年04月"},
    };
    for (const Case& c : cases) {
        const QString mask = QString::fromUtf8(c.mask);
        const Value text(QString::fromUtf8(c.text));
        EXPECT_EQ(formatValue(text, mask).toStdString(), c.expected) << c.text << " with " << c.mask;
        EXPECT_EQ(DisplayFormat(mask).format(text).toStdString(), c.expected) << c.text << " with " << c.mask << ", read once";
    }
}

} // namespace
