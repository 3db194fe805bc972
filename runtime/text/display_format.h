#pragma once

#include "date_mask.h"
#include "number_mask.h"
#include "string_mask.h"

#include "value/value.h"

#include <QString>

namespace rt::text {

// String(value, mask): the one formatter of grids, forms, reports and exports.
// A null prints as "". Numbers use NumberMask, dates and times DateMask; text
// holding a date (as SQLite returns a date column) takes a date mask too, other
// text prints as it stands. The empty mask and "[general]" print a value's plain
// text: numbers without trailing zeros ("12.5"), dates as "yyyy-mm-dd", date-times
// as "yyyy-mm-dd hh:mm:ss", times as "hh:mm:ss".
QString formatValue(const rt::Value& value, const QString& mask);

QString formatNumber(const rt::Decimal& number, const QString& mask);
QString formatDateTime(const QDateTime& dateTime, const QString& mask);
QString formatDate(const QDate& date, const QString& mask);

// A mask read once, as a number mask and as a date mask, for formatting many
// values of any kind with it as formatValue does: reading a mask costs about as
// much as applying it.
class DisplayFormat {
public:
    explicit DisplayFormat(const QString& mask);

    QString format(const rt::Value& value) const;

    bool isGeneral() const { return m_general; }
    const NumberMask& number() const { return m_number; }
    const DateMask& date() const { return m_date; }
    const StringMask& text() const { return m_text; }

private:
    bool m_general;
    NumberMask m_number;
    DateMask m_date;
    StringMask m_text;
};

} // namespace rt::text
