#include "line_writes.h"

#include "list/store/list_store.h"

namespace documents {

bool writeLine(rt::list::ListStore& rows, int row, const std::vector<LineValue>& values)
{
    return rows.setItems(row, values) == 1;
}

} // namespace documents
