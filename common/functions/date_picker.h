#pragma once

#include "ui/unit_rect.h"

#include <QDateTimeEdit>

namespace common {

class DatePicker;

// The date-time service of a date picker: what the shared functions read and set.
class DateTimeService {
public:
    explicit DateTimeService(DatePicker& picker) : m_picker(picker) {}
    QDateTime selectedDateTime() const;
    // An invalid (null) date-time leaves the picker as it is.
    void setDateTime(const QDateTime& value);

private:
    DatePicker& m_picker;
};

// A date picker control (uo_1) with a drop-down calendar; its date-time is read and set
// through its service.
class DatePicker : public QDateTimeEdit {
    Q_OBJECT
public:
    DatePicker(const QString& name, const rt::UnitRect& rect, QWidget* parent = nullptr);
    DateTimeService& dateTimeService() { return m_service; }

private:
    DateTimeService m_service{*this};
};

} // namespace common
