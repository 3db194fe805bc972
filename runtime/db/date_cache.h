#pragma once

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QHash>

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace rt::sqlite {

// The dates and date-times one connection's reads have made, remembered for the reads to
// come: a local QDateTime costs microseconds to build, a date a conversion of the text and
// its parse, and a column of dates holds the same few hundred days over and over. Each map is
// bounded and forgets everything when full. A local time holds only in the time zone it was
// made in, so the cache forgets everything when asked at a change of zone.
class DateCache {
public:
    // The date-time that the UTF-8 `text` stands for, or no value when it is none.
    std::optional<QDateTime> dateTime(const char* text, int length);
    // The date, as parseDateText reads it.
    std::optional<QDate> date(const char* text, int length);
    // The start of `day` in local time, as QDate::startOfDay gives it.
    QDateTime startOfDay(QDate day);

    // Forgets everything when the system's time zone is not the one of the last call.
    void forgetOnZoneChange();
    void clear();
    bool isEmpty() const;

private:
    // Found by the text where SQLite holds it, without a copy, and with a plain hash:
    // the lookup runs for every date of every row read.
    struct TextHash {
        using is_transparent = void;
        size_t operator()(std::string_view text) const { return std::hash<std::string_view>()(text); }
    };

    template <class T>
    using Known = std::unordered_map<std::string, std::optional<T>, TextHash, std::equal_to<>>;

    template <class T, class Parse>
    static std::optional<T> remembered(Known<T>& known, const char* text, int length, Parse parse);

    static constexpr qsizetype kCapacity = 4096;
    Known<QDateTime> m_dateTimes;
    Known<QDate> m_dates;
    QHash<qint64, QDateTime> m_startsOfDays;   // by Julian day
    QByteArray m_zone;
};

} // namespace rt::sqlite
