#pragma once

#include <QDateTime>
#include <QString>
#include <QStringView>

#include <vector>

namespace rt::text {

// A date and time display mask such as "yyyy-mm-dd", "yymmdd", "yy-mm-dd hh:mm" or
// "yyyy年mm月", read once and applied to many values. Letters in any case:
//   yyyy (three or more y) the year in four digits, yy (or y) its last two;
//   mm / m   the month with / without a leading zero, or the minutes when it follows
//            an hour (hh:mm) or comes right before seconds (mm:ss);
//   dd / d   the day; hh / h the hour, 0 to 23; ss / s the seconds.
// "[shortdate]" and "[date]" stand for yyyy-mm-dd, "[time]" for hh:mm:ss; other
// bracketed sections are left out. Any other character prints as it stands. An
// invalid date prints as "".
class DateMask {
public:
    explicit DateMask(QStringView mask);

    QString format(const QDateTime& value) const;
    QString format(const QDate& value) const;  // at 00:00:00
    // A date and a time of day given apart, so that no local date-time is made.
    QString format(const QDate& date, const QTime& time) const;

    // True when the mask holds a date or time field, so it is meant for a date.
    static bool isDateMask(QStringView mask);
    bool hasFields() const;  // isDateMask of the mask read

private:
    enum class Field { Literal, Year, Month, Day, Hour, Minute, Second };
    struct Token {
        Field field;
        int width;      // digits: 2 pads with a zero, 1 does not; 4 only for the year
        QChar literal;
    };

    static Field fieldOf(QChar letter);
    void resolveMinutes();

    std::vector<Token> m_tokens;
};

} // namespace rt::text
