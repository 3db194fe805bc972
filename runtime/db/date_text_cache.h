#pragma once

#include <QDateTime>

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace rt::sqlite {

// Dates and date-times read from stored text, remembered by their text: a local QDateTime
// costs microseconds to build, a date a conversion of the text and its parse, and a column of
// dates holds the same few hundred texts over and over. Bounded; forgets everything when full.
class DateTextCache {
public:
    // The date-time that the UTF-8 `text` stands for, or no value when it is none.
    std::optional<QDateTime> dateTime(const char* text, int length);
    // The date, as parseDateText reads it.
    std::optional<QDate> date(const char* text, int length);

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

    static constexpr size_t kCapacity = 4096;
    Known<QDateTime> m_dateTimes;
    Known<QDate> m_dates;
};

} // namespace rt::sqlite
