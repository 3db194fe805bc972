#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringView>
#include <QTime>

#include <optional>

namespace rt {

// The one text form of dates and date-times in the database: "yyyy-MM-dd HH:mm:ss",
// a date at 00:00:00. Texts of this form sort and compare in the order of time, so
// `rq >= :d` and strftime work on them. An invalid date gives the empty text.
QString toStoredText(const QDate& date);
QString toStoredText(const QDateTime& dateTime);
// The plain texts of a date ("yyyy-MM-dd") and of a time ("HH:mm:ss"); "" when invalid.
QString toDateText(const QDate& date);
QString toTimeText(const QTime& time);

// Reads a date as operators type it and as older rows hold it: year, month and day
// with one kind of separator throughout ('-', '/' or '.'), month and day with or
// without a leading zero ("2014-4-1", "2014/04/01", "2014.04.01"), or eight digits
// ("20140401"); optionally followed by blanks or 'T' and a time "h:mm" or "h:mm:ss"
// (a fraction of a second is read and dropped). The year has four digits. A
// date that does not exist (2014-02-30, the empty mask "0000-00-00") gives no value.
std::optional<QDateTime> parseDateTimeText(QStringView text);
// The same forms read into a date and a time of day (00:00:00 when none is typed),
// without making a local date-time: that conversion asks the time zone every time
// and fails for a time the local clock skips, such as a midnight when summer time begins.
struct DateAndTime {
    QDate date;
    QTime time;
};
std::optional<DateAndTime> parseDateAndTimeText(QStringView text);
// The same forms; a time after the date is read and dropped.
std::optional<QDate> parseDateText(QStringView text);
// "h:mm" or "h:mm:ss", hours 0 to 23.
std::optional<QTime> parseTimeText(QStringView text);
// Any form parseDateTimeText reads, in the stored form: every bound date parameter
// and every date literal put into SQL text goes through this.
std::optional<QString> normalisedDateText(QStringView text);

// The date `days` days after `date` (before it when negative).
QDate relativeDate(const QDate& date, int days);
// Days from `from` to `to`: positive when `to` is later.
qint64 daysAfter(const QDate& from, const QDate& to);

} // namespace rt
