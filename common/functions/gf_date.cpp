/*
 * Null-checking wrappers around a picker's date-time service, so that callers may pass on a picker
 * that does not exist.
 */
#include "gf_date.h"

#include "date_picker.h"

namespace common {

QDateTime gf_getdate(DatePicker* auodatetime)
{
    if (!auodatetime)
        return {};
    return auodatetime->dateTimeService().selectedDateTime();
}

void gf_setdate(DatePicker* auodatetime, const QDateTime& ld_date)
{
    if (!auodatetime)
        return;
    auodatetime->dateTimeService().setDateTime(ld_date);
}

} // namespace common
