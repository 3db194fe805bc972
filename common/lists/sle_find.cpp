#include "sle_find.h"

#include "search_expressions.h"

#include "list/store/list_store.h"
#include "list/views/list_control.h"

namespace common {

int sle_find::search(const QString& text)
{
    rt::list::ListControl* list = idw_search();
    const int rows = list->store()->rowCount();
    const int found = rows > 0 ? list->store()->find(beginsWithExpression(is_colname(), text), 1, rows) : 0;
    if (found > 0) {
        // A refused text is told and keeps the cursor: nothing more to do here.
        (void)list->scrollToRow(found);
        return found;
    }
    refuseLastCharacter(text);
    return 0;
}

int sle_find::searchNothing()
{
    rt::list::ListControl* list = idw_search();
    // The row last found loses its highlight; before any find (0) every row loses it.
    (void)list->store()->selectRow(lastRow(), false);
    if (list->store()->rowCount() > 0)
        (void)list->scrollToRow(1);   // A refused text is told and keeps the cursor: nothing more to do here.
    return 0;
}

} // namespace common
