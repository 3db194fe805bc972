#include "value/date_text.h"
#include "value/manual_clock.h"
#include "value/system_clock.h"

#include <gtest/gtest.h>

namespace {

struct NormaliseCase {
    const char* typed;
    const char* stored;  // nullptr: not a date
};

TEST(DateText, NormalisesTypedDatesToTheStoredForm)
{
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
        if (!c.stored) {
            EXPECT_FALSE(stored.has_value()) << c.typed << " -> " << stored.value_or("").toStdString();
            continue;
        }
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
    EXPECT_EQ(rt::parseDateTimeText(rt::toStoredText(moment)), moment);
    EXPECT_EQ(rt::parseDateText(u"2014-4-1 12:00"), QDate(2014, 4, 1));
    EXPECT_FALSE(rt::parseDateText(u"2014-4-31").has_value());
}

TEST(DateText, TimesAlone)
{
    EXPECT_EQ(rt::parseTimeText(u"9:05"), QTime(9, 5));
    EXPECT_EQ(rt::parseTimeText(u"23:59:59"), QTime(23, 59, 59));
    EXPECT_FALSE(rt::parseTimeText(u"25:00").has_value());
    EXPECT_FALSE(rt::parseTimeText(u"12").has_value());
    EXPECT_FALSE(rt::parseTimeText(u"12:00 pm").has_value());
}

TEST(DateText, RelativeDatesCrossMonthsAndLeapDays)
{
    EXPECT_EQ(rt::relativeDate(QDate(2016, 2, 28), 1), QDate(2016, 2, 29));
    EXPECT_EQ(rt::relativeDate(QDate(2015, 2, 28), 1), QDate(2015, 3, 1));
    EXPECT_EQ(rt::relativeDate(QDate(2014, 1, 1), -1), QDate(2013, 12, 31));
    EXPECT_EQ(rt::daysAfter(QDate(2014, 1, 1), QDate(2014, 3, 1)), 59);
    EXPECT_EQ(rt::daysAfter(QDate(2014, 3, 1), QDate(2014, 1, 1)), -59);
}

TEST(Clock, ManualClockShowsWhatItWasSetTo)
{
    rt::ManualClock clock(QDateTime(QDate(2014, 4, 1), QTime(23, 59, 30)));
    EXPECT_EQ(clock.today(), QDate(2014, 4, 1));
    clock.advanceSeconds(30);
    EXPECT_EQ(clock.today(), QDate(2014, 4, 2));
    EXPECT_EQ(rt::toStoredText(clock.now()), "2014-04-02 00:00:00");
    clock.advanceDays(-2);
    EXPECT_EQ(clock.today(), QDate(2014, 3, 31));
}

TEST(Clock, SystemClockIsInWholeSeconds)
{
    const QDateTime now = rt::SystemClock::instance().now();
    EXPECT_EQ(now.time().msec(), 0);
    EXPECT_LE(qAbs(now.secsTo(QDateTime::currentDateTime())), 2);
}

} // namespace
