/*
 * Checks the conversion between date and time texts and Qt's date and time values, and the two
 * clocks that give the current moment. Typed text is normalised to one stored form, year to
 * second, which the parse functions read back and toStoredText writes from values; rt::Value has
 * to give the same plain texts as the direct functions. Text that is no date or time reads as an
 * empty optional, and a null date or time is written as an empty text. One test changes the local
 * time zone for its own duration.
 */
#include "value/date_text.h"
#include "value/manual_clock.h"
#include "value/system_clock.h"
#include "value/value.h"

#include "time_zone_guard.h"

#include <gtest/gtest.h>

namespace {

struct NormaliseCase {
    const char* typed;
    const char* stored;  // nullptr: not a date
};

TEST(DateText, NormalisesTypedDatesToTheStoredForm)
{
    // The separator may be a hyphen, slash or dot but must be the same twice, so "2014-4/1" is
    // refused. The year takes four digits, month and day one or two, or all eight stand without
    // separators. A time needs at least hour and minute; a fraction of a second is dropped, but a
    // point with no digits after it spoils the whole text.
    const std::vector<NormaliseCase> cases = {
        {"2014-4-1", "2014-04-01 00:00:00"},
        {"2014-04-01", "2014-04-01 00:00:00"},
        {"2014/4/1", "2014-04-01 00:00:00"},
        {"2014.04.01", "2014-04-01 00:00:00"},
        {"20140401", "2014-04-01 00:00:00"},
        {" 2014-04-01 ", "2014-04-01 00:00:00"},
        {"2014-4-1 9:05", "2014-04-01 09:05:00"},
        {"2014-04-01 09:05:30", "2014-04-01 09:05:30"},
        {"2014-04-01T23:59:59", "2014-04-01 23:59:59"},
        {"2014-04-01 09:05:30.250", "2014-04-01 09:05:30"},
        {"2014/4/1  18:00", "2014-04-01 18:00:00"},
        {"2016-02-29", "2016-02-29 00:00:00"},
        {"2014-02-29", nullptr},
        {"2014-13-01", nullptr},
        {"2014-04-31", nullptr},
        {"0000-00-00", nullptr},
        {"2014-04", nullptr},
        {"2014-4/1", nullptr},
        {"14-4-1", nullptr},
        {"2014-004-01", nullptr},
        {"2014-04-01 24:00", nullptr},
        {"2014-04-01 12:60", nullptr},
        {"2014-04-01 12", nullptr},
        {"2014-04-01x", nullptr},
        {"2014-04-01 09:05:30.", nullptr},
        {"", nullptr},
        {"abc", nullptr},
    };
    for (const NormaliseCase& c : cases) {
        const std::optional<QString> stored = rt::normalisedDateText(QString::fromUtf8(c.typed));
        // Handled first, because a null pointer cannot be compared as text below.
        if (!c.stored) {
            EXPECT_FALSE(stored.has_value()) << c.typed << " -> " << stored.value_or("").toStdString();
            continue;
        }
        // ASSERT rather than EXPECT: the next line reads the optional, which must not be done
        // while it is empty.
        ASSERT_TRUE(stored.has_value()) << c.typed;
        EXPECT_EQ(stored->toStdString(), c.stored) << c.typed;
    }
}

TEST(DateText, StoredFormFromDatesAndBack)
{
    EXPECT_EQ(rt::toStoredText(QDate(2014, 4, 1)), "2014-04-01 00:00:00");
    EXPECT_EQ(rt::toStoredText(QDateTime(QDate(2014, 12, 31), QTime(23, 5, 9))),
              "2014-12-31 23:05:09");
    EXPECT_EQ(rt::toStoredText(QDate()), "");
    EXPECT_EQ(rt::toStoredText(QDateTime()), "");

    const QDateTime moment(QDate(2020, 2, 29), QTime(7, 8, 9));
    // The round trip is exact because the moment has whole seconds; the stored form has no place
    // for milliseconds.
    EXPECT_EQ(rt::parseDateTimeText(rt::toStoredText(moment)), moment);
    // The time must be readable but is left out of the result.
    EXPECT_EQ(rt::parseDateText(u"2014-4-1 12:00"), QDate(2014, 4, 1));
    // 31 April is refused, not carried over to 1 May.
    EXPECT_FALSE(rt::parseDateText(u"2014-4-31").has_value());
}

TEST(DateText, PlainTextsOfDatesAndTimes)
{
    struct DateCase {
        QDate date;
        const char* text;
    };
    // Years outside four digits take the sign or the extra digit Qt gives them.
    const std::vector<DateCase> dates = {
        {QDate(2014, 4, 1), "2014-04-01"},
        {QDate(1, 3, 5), "0001-03-05"},
        {QDate(999, 12, 31), "0999-12-31"},
        {QDate(9999, 12, 31), "9999-12-31"},
        {QDate(10000, 3, 5), "10000-03-05"},
        {QDate(-44, 3, 15), "-0044-03-15"},
        {QDate(), ""},
    };
    for (const DateCase& c : dates) {
        EXPECT_EQ(rt::toDateText(c.date).toStdString(), c.text);
        EXPECT_EQ(rt::Value(c.date).toString().toStdString(), c.text);
        // The stored text is the plain one with midnight added, "0001-03-05" giving "0001-03-05
        // 00:00:00"; a null date stays empty and gets no time.
        const std::string stored = *c.text ? std::string(c.text) + " 00:00:00" : std::string();
        EXPECT_EQ(rt::toStoredText(c.date).toStdString(), stored) << c.text;
    }

    struct TimeCase {
        QTime time;
        const char* text;
    };
    // Milliseconds are cut, not rounded: 09:05:07.999 stays 09:05:07.
    const std::vector<TimeCase> times = {
        {QTime(0, 0), "00:00:00"},
        {QTime(9, 5, 7, 999), "09:05:07"},
        {QTime(23, 59, 59), "23:59:59"},
        {QTime(), ""},
    };
    for (const TimeCase& c : times) {
        EXPECT_EQ(rt::toTimeText(c.time).toStdString(), c.text);
        EXPECT_EQ(rt::Value(c.time).toString().toStdString(), c.text);
    }
}

TEST(DateText, ReadAndWrittenWithoutTheLocalClock)
{
    // São Paulo's clocks went from 23:59:59 on 2018-11-03 straight to 01:00 on 2018-11-04.
    const TimeZoneGuard zone("America/Sao_Paulo");
    const QDate day(2018, 11, 4);
    // Without the zone's data midnight would exist on this day, and the checks below would pass
    // without proving anything.
    if (!localClockSkipsMidnight(day))
        GTEST_SKIP() << "no zone data for America/Sao_Paulo";

    EXPECT_EQ(rt::normalisedDateText(u"2018-11-04").value_or("none").toStdString(), "2018-11-04 00:00:00");
    EXPECT_EQ(rt::normalisedDateText(u"2018/11/4 0:30").value_or("none").toStdString(), "2018-11-04 00:30:00");
    EXPECT_EQ(rt::parseDateText(u"2018-11-04 00:00:00"), day);
    EXPECT_EQ(rt::toStoredText(day).toStdString(), "2018-11-04 00:00:00");
    EXPECT_EQ(rt::Value("2018-11-04 00:00:00").toDate(), day);
    EXPECT_EQ(rt::Value("2018-11-04 00:30:00").toTime(), QTime(0, 30));
    // Date and time come back as separate values, since 00:30 on this day is no moment of the
    // local clock and a local QDateTime could not hold it.
    const std::optional<rt::DateAndTime> read = rt::parseDateAndTimeText(u"2018-11-04 00:30");
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->date, day);
    EXPECT_EQ(read->time, QTime(0, 30));
}

TEST(DateText, TimesAlone)
{
    EXPECT_EQ(rt::parseTimeText(u"9:05"), QTime(9, 5));
    EXPECT_EQ(rt::parseTimeText(u"23:59:59"), QTime(23, 59, 59));
    EXPECT_FALSE(rt::parseTimeText(u"25:00").has_value());
    // A lone hour is not a time, just as it is not one after a date.
    EXPECT_FALSE(rt::parseTimeText(u"12").has_value());
    EXPECT_FALSE(rt::parseTimeText(u"12:00 pm").has_value());
}

TEST(DateText, RelativeDatesCrossMonthsAndLeapDays)
{
    EXPECT_EQ(rt::relativeDate(QDate(2016, 2, 28), 1), QDate(2016, 2, 29));
    EXPECT_EQ(rt::relativeDate(QDate(2015, 2, 28), 1), QDate(2015, 3, 1));
    EXPECT_EQ(rt::relativeDate(QDate(2014, 1, 1), -1), QDate(2013, 12, 31));
    // 31 days of January and 28 of February make 59; the count runs from the first date to the
    // second, so swapping them turns the sign.
    EXPECT_EQ(rt::daysAfter(QDate(2014, 1, 1), QDate(2014, 3, 1)), 59);
    EXPECT_EQ(rt::daysAfter(QDate(2014, 3, 1), QDate(2014, 1, 1)), -59);
}

TEST(Clock, ManualClockShowsWhatItWasSetTo)
{
    rt::ManualClock clock(QDateTime(QDate(2014, 4, 1), QTime(23, 59, 30)));
    EXPECT_EQ(clock.today(), QDate(2014, 4, 1));
    // 30 seconds from 23:59:30 reach 00:00:00 of the next day, so today has to follow the time and
    // not just the day it was set to.
    clock.advanceSeconds(30);
    EXPECT_EQ(clock.today(), QDate(2014, 4, 2));
    EXPECT_EQ(rt::toStoredText(clock.now()), "2014-04-02 00:00:00");
    // Two days back from 2 April crosses the month's start to 31 March.
    clock.advanceDays(-2);
    EXPECT_EQ(clock.today(), QDate(2014, 3, 31));
}

TEST(Clock, SystemClockIsInWholeSeconds)
{
    const QDateTime now = rt::SystemClock::instance().now();
    EXPECT_EQ(now.time().msec(), 0);
    // The clock's moment lacks its fraction and the other is read a little later, so the two may
    // differ by a second or so.
    EXPECT_LE(qAbs(now.secsTo(QDateTime::currentDateTime())), 2);
}

} // namespace
