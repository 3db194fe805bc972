#pragma once

#include <QDateTime>

namespace common {

class DatePicker;

// The date-time selected in a date picker, read through its date-time service; a null
// (invalid) date-time when no picker is given.
QDateTime gf_getdate(DatePicker* auodatetime);

// Sets the picker's date-time through its service; nothing without a picker.
void gf_setdate(DatePicker* auodatetime, const QDateTime& ld_date);

} // namespace common
