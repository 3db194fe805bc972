#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QHash>

#include <optional>

namespace rt::sqlite {

// Date-times read from stored text, remembered by their text: a local QDateTime costs
// microseconds to build, and a column of dates holds the same few hundred texts over
// and over. Bounded; forgets everything when full.
class DateTextCache {
public:
    // The date-time that the UTF-8 `text` stands for, or no value when it is none.
    std::optional<QDateTime> dateTime(const char* text, int length);

private:
    static constexpr qsizetype kCapacity = 4096;
    QHash<QByteArray, std::optional<QDateTime>> m_known;
};

} // namespace rt::sqlite
