/*
 * Reads typed dates and times and writes them in the fixed-width stored form. Reading runs a
 * TextCursor through readDate and readTime, and parseDateAndTimeText joins the two; the other date
 * readers take what they need from its result. Writing fills a text of known length digit by
 * digit. normalisedDateText ties both halves together, going from text to text without a local
 * date-time in between.
 */
#include "date_text.h"

namespace rt {
namespace {

// A cursor over the typed text; each read advances only when it succeeds.
class TextCursor {
public:
    explicit TextCursor(QStringView text) : m_text(text) {}

    bool atEnd() const { return m_at >= m_text.size(); }
    // At the end this is a null character, so skip() and the separator test fail there without a
    // check of their own.
    QChar peek() const { return atEnd() ? QChar() : m_text[m_at]; }

    // A run of between minDigits and maxDigits ASCII digits.
    std::optional<int> readNumber(int minDigits, int maxDigits)
    {
        // With the widest call, nine digits, the value stays below 10^9 and fits an int. Digits
        // beyond maxDigits are left for the next read, which usually refuses them.
        int value = 0;
        int count = 0;
        while (count < maxDigits && !atEnd() && isAsciiDigit(peek())) {
            value = value * 10 + (peek().unicode() - '0');
            ++m_at;
            ++count;
        }
        if (count < minDigits) {
            // Too short a run is given back, so the cursor stands where it did before the call.
            m_at -= count;
            return std::nullopt;
        }
        return value;
    }

    bool skip(QChar c)
    {
        if (peek() != c)
            return false;
        ++m_at;
        return true;
    }

    int skipBlanks()
    {
        int count = 0;
        while (!atEnd() && (peek() == u' ' || peek() == u'\t')) {
            ++m_at;
            ++count;
        }
        return count;
    }

    int digitsAhead() const
    {
        int count = 0;
        while (m_at + count < m_text.size() && isAsciiDigit(m_text[m_at + count]))
            ++count;
        return count;
    }

private:
    static bool isAsciiDigit(QChar c) { return c >= u'0' && c <= u'9'; }

    QStringView m_text;
    qsizetype m_at = 0;
};

std::optional<QDate> readDate(TextCursor& cursor)
{
    // Exactly eight digits are the packed form: 20140401 splits into 2014, 4 and 1. A run of nine
    // falls through and fails below, where a digit stands in place of the separator.
    if (cursor.digitsAhead() == 8) {
        const std::optional<int> packed = cursor.readNumber(8, 8);
        const QDate date(*packed / 10000, *packed / 100 % 100, *packed % 100);
        return date.isValid() ? std::optional(date) : std::nullopt;
    }
    const std::optional<int> year = cursor.readNumber(4, 4);
    if (!year)
        return std::nullopt;
    // The first separator is kept and asked for again after the month, so "2014-4/1" is refused.
    const QChar separator = cursor.peek();
    if (separator != u'-' && separator != u'/' && separator != u'.')
        return std::nullopt;
    cursor.skip(separator);
    const std::optional<int> month = cursor.readNumber(1, 2);
    if (!month || !cursor.skip(separator))
        return std::nullopt;
    const std::optional<int> day = cursor.readNumber(1, 2);
    if (!day)
        return std::nullopt;
    const QDate date(*year, *month, *day);
    return date.isValid() ? std::optional(date) : std::nullopt;
}

std::optional<QTime> readTime(TextCursor& cursor)
{
    const std::optional<int> hour = cursor.readNumber(1, 2);
    if (!hour || !cursor.skip(u':'))
        return std::nullopt;
    const std::optional<int> minute = cursor.readNumber(1, 2);
    if (!minute)
        return std::nullopt;
    int second = 0;
    if (cursor.skip(u':')) {
        const std::optional<int> seconds = cursor.readNumber(1, 2);
        if (!seconds)
            return std::nullopt;
        second = *seconds;
        // A point must be followed by one to nine digits. They are dropped without rounding:
        // 10:20:30.999 is read as 10:20:30.
        if (cursor.skip(u'.') && !cursor.readNumber(1, 9))
            return std::nullopt;
    }
    // The range check is left to QTime, which refuses hour 24 and second 60.
    const QTime time(*hour, *minute, second);
    return time.isValid() ? std::optional(time) : std::nullopt;
}

// Fixed-width fields written straight into the text: QDate::toString and
// QTime::toString read their format pattern again on every call.
void putDigits(QChar* at, int value, int width)
{
    // Fills from the right, so 7 in width 2 becomes "07". Digits that do not fit the width would
    // be lost, which is why callers check for a four-digit year first.
    for (int i = width - 1; i >= 0; --i, value /= 10)
        at[i] = QChar(char16_t(u'0' + value % 10));
}

// Qt writes a year before 1 with a sign and one after 9999 with more digits; only
// four-digit years are written here.
bool hasFourDigitYear(const QDate& date)
{
    return date.year() >= 1 && date.year() <= 9999;
}

void putDate(QChar* at, const QDate& date)
{
    int year = 0, month = 0, day = 0;
    date.getDate(&year, &month, &day);
    putDigits(at, year, 4);
    at[4] = u'-';
    putDigits(at + 5, month, 2);
    at[7] = u'-';
    putDigits(at + 8, day, 2);
}

void putTime(QChar* at, const QTime& time)
{
    putDigits(at, time.hour(), 2);
    at[2] = u':';
    putDigits(at + 3, time.minute(), 2);
    at[5] = u':';
    putDigits(at + 6, time.second(), 2);
}

QString storedText(const QDate& date, const QTime& time)
{
    if (!date.isValid() || !time.isValid())
        return QString();
    if (!hasFourDigitYear(date))
        return toDateText(date) + u' ' + toTimeText(time);
    // 19 is 10 for the date, 1 for the blank and 8 for the time. The text starts uninitialised, so
    // each position has to be written: 0 to 9, 10, and 11 to 18.
    QString text(19, Qt::Uninitialized);
    putDate(text.data(), date);
    text[10] = u' ';
    putTime(text.data() + 11, time);
    return text;
}

} // namespace

QString toDateText(const QDate& date)
{
    if (!date.isValid())
        return QString();
    if (!hasFourDigitYear(date))
        return date.toString(u"yyyy-MM-dd");
    QString text(10, Qt::Uninitialized);
    putDate(text.data(), date);
    return text;
}

QString toTimeText(const QTime& time)
{
    if (!time.isValid())
        return QString();
    QString text(8, Qt::Uninitialized);
    putTime(text.data(), time);
    return text;
}

QString toStoredText(const QDate& date)
{
    return storedText(date, QTime(0, 0));
}

QString toStoredText(const QDateTime& dateTime)
{
    return dateTime.isValid() ? storedText(dateTime.date(), dateTime.time()) : QString();
}

std::optional<DateAndTime> parseDateAndTimeText(QStringView text)
{
    // The cursor only views the caller's text; nothing is copied.
    TextCursor cursor(text.trimmed());
    const std::optional<QDate> date = readDate(cursor);
    if (!date)
        return std::nullopt;
    QTime time(0, 0);
    if (!cursor.atEnd()) {
        // Blanks or a capital T, not both: "2014-04-01 T10:00" fails because readTime then meets
        // the T.
        if (cursor.skipBlanks() == 0 && !cursor.skip(u'T'))
            return std::nullopt;
        const std::optional<QTime> typed = readTime(cursor);
        // Text left over after the time refuses the whole input instead of being ignored.
        if (!typed || !cursor.atEnd())
            return std::nullopt;
        time = *typed;
    }
    return DateAndTime{*date, time};
}

std::optional<QDateTime> parseDateTimeText(QStringView text)
{
    const std::optional<DateAndTime> read = parseDateAndTimeText(text);
    return read ? std::optional(QDateTime(read->date, read->time)) : std::nullopt;
}

std::optional<QDate> parseDateText(QStringView text)
{
    const std::optional<DateAndTime> read = parseDateAndTimeText(text);
    return read ? std::optional(read->date) : std::nullopt;
}

std::optional<QTime> parseTimeText(QStringView text)
{
    TextCursor cursor(text.trimmed());
    const std::optional<QTime> time = readTime(cursor);
    return time && cursor.atEnd() ? time : std::nullopt;
}

std::optional<QString> normalisedDateText(QStringView text)
{
    const std::optional<DateAndTime> read = parseDateAndTimeText(text);
    // Gives "2014-04-01 00:00:00" for "2014/4/1". Built from the date and time apart, so a
    // midnight that the local clock skips is kept too.
    return read ? std::optional(storedText(read->date, read->time)) : std::nullopt;
}

QDate relativeDate(const QDate& date, int days)
{
    return date.addDays(days);
}

qint64 daysAfter(const QDate& from, const QDate& to)
{
    // Counts calendar days, so 2014-02-28 to 2014-03-01 is 1.
    return from.daysTo(to);
}

} // namespace rt
