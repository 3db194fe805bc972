#include "line_writes.h"

#include "list/store/list_store.h"

namespace documents {

bool writeLine(rt::list::ListStore& rows, int row, const std::vector<LineValue>& values)
{
    return rows.setItems(row, values) == 1;
}

void emptySerial(rt::list::ListStore& rows, int row)
{
    if (row >= 1 && row <= rows.rowCount())
        (void)rows.setItem(row, u"ywdjmx_wb1", QString());   // A text column takes any text.
}

} // namespace documents
