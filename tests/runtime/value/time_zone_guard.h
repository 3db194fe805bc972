#pragma once

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QTime>
#include <QtGlobal>

#include <ctime>

// Makes `zone` the local time zone for one test and puts the old one back after it.
class TimeZoneGuard {
public:
    explicit TimeZoneGuard(const char* zone)
        : m_wasSet(qEnvironmentVariableIsSet("TZ")), m_old(qgetenv("TZ"))
    {
        qputenv("TZ", zone);
        tzset();
    }
    ~TimeZoneGuard()
    {
        if (m_wasSet)
            qputenv("TZ", m_old);
        else
            qunsetenv("TZ");
        tzset();
    }
    TimeZoneGuard(const TimeZoneGuard&) = delete;
    TimeZoneGuard& operator=(const TimeZoneGuard&) = delete;

private:
    bool m_wasSet;
    QByteArray m_old;
};

// True when the local clock has no 00:00 on `day` (summer time beginning at midnight),
// so that a local date-time made for that midnight is invalid; false where the zone
// data is missing.
inline bool localClockSkipsMidnight(const QDate& day)
{
    return !QDateTime(day, QTime(0, 0)).isValid();
}
