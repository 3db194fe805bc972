/*
 * Reads and sets a picker's date-time through a small service object that holds a reference to the
 * picker.
 */
#include "date_picker.h"

#include "ui/unit_geometry.h"

namespace common {

QDateTime DateTimeService::selectedDateTime() const
{
    return m_picker.dateTime();
}

void DateTimeService::setDateTime(const QDateTime& value)
{
    if (value.isValid())
        m_picker.setDateTime(value);
}

// Starts at today, midnight, so an untouched picker has no stray time of day.
DatePicker::DatePicker(const QString& name, const rt::UnitRect& rect, QWidget* parent)
    : QDateTimeEdit(QDateTime(QDate::currentDate(), QTime(0, 0)), parent)
{
    setObjectName(name);
    setCalendarPopup(true);
    setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    rt::layout::setGeometry(this, rect);
}

} // namespace common
