#include "hidden_characters.h"
#include "serial_import_run.h"

#include "documents/family/line_entry/serial_lookup.h"

#include "list/store/list_store.h"
#include "list/views/list_control.h"
#include "ui/message_box.h"

namespace documents::serial_import {

ImportRun importIncoming(const QStringList& serials, rt::list::ListControl& lines)
{
    ImportRun run;
    rt::list::ListStore& rows = *lines.store();
    for (int i = 1; i <= serials.size(); ++i) {
        // A line that is no serial is told and left; line i keeps what it holds.
        if (toldHidingCharacters(serials[i - 1]))
            continue;
        const QString serial = serials[i - 1].trimmed();
        // A handset is taken into stock once: what a purchase line holds stops the run.
        if (serialReceived(serial)) {
            rt::messageBox(QStringLiteral("提示"), QStringLiteral("手机串号:") + serial + QStringLiteral("已经入库,请检查"));
            return run;
        }
        if (i > rows.rowCount())
            return run;
        // Text columns take any text.
        (void)rows.setItem(i, u"ywdjmx_wb1", serial);
        ++run.linesWritten;
    }
    run.completed = true;
    return run;
}

} // namespace documents::serial_import
