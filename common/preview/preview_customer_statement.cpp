/*
 * Hands the partner's code and name and the period from the record to showCustomerStatement, which
 * fills the layout in dw_pre.
 */
#include "preview_modes.h"
#include "preview_window.h"

#include "customer_statement.h"

#include "list/report/list_preview_control.h"

namespace common {

void prepareCustomerStatement(PreviewWindow& preview)
{
    const st_preview& record = preview.record();
    showCustomerStatement(*preview.dw_pre->instance(),
                          {record.text[2], record.text[3], record.date_begin, record.date_end});
}

} // namespace common
