#include "view_steps.h"

#include "list/store/list_store.h"
#include "list/views/list_control.h"
#include "ui/message.h"
#include "ui/window_functions.h"

#include <memory>

namespace documents {

void lockForReading(rt::list::ListControl& header, rt::list::ListControl& lines, rt::list::ListControl& cash)
{
    header.setEnabled(true);
    for (rt::list::ListControl* list : {&header, &lines, &cash})
        list->setReadOnly(true);
}

void showPickedPartner(rt::list::ListControl& header, int row, const QString& picker)
{
    rt::message() = {};
    rt::open(picker);
    const QString orderno = rt::message().stringParm.trimmed();
    if (orderno == u"-1")
        return;
    rt::list::ListStore& rows = *header.store();
    if (row < 1 || row > rows.rowCount())
        return;
    // Codes, names and texts: their text columns take any text, and a refused text is told and keeps the cursor.
    (void)rows.setItem(row, u"orderno", rt::Value(orderno));
    (void)header.setColumn(u"ckdm");
}

} // namespace documents
