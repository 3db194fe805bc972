#include "last_line.h"

#include "list/store/list_store.h"
#include "list/views/list_control.h"

#include <memory>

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

void followLastLineOnEveryRead(rt::list::ListControl& lines)
{
    rt::list::ListStore& rows = *lines.store();
    // A read replaces the rows (rowsReset; rowsReread when they read back as held) and then
    // sets its current row; only that setting is followed, not a row the operator or a script
    // chooses later.
    auto read = std::make_shared<bool>(false);
    QObject::connect(&rows, &rt::list::ListStore::rowsReset, &lines, [read] { *read = true; });
    QObject::connect(&rows, &rt::list::ListStore::rowsReread, &lines, [read] { *read = true; });
    QObject::connect(&rows, &rt::list::ListStore::currentRowChanged, &lines, [read, &lines](int) {
        if (!*read)
            return;
        *read = false;
        followLastLine(lines);
    });
}

} // namespace documents
