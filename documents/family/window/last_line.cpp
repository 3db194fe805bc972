#include "last_line.h"

#include "list/store/list_store.h"
#include "list/views/list_control.h"

namespace documents {

void followLastLine(rt::list::ListControl& lines)
{
    const int last = lines.store()->rowCount();
    if (last >= 1) {
        // A refused text is told and keeps the cursor: nothing more to do here.
        (void)lines.setRow(last);
        (void)lines.scrollToRow(last);
    }
}

} // namespace documents
