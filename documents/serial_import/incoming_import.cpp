#include "hidden_characters.h"
#include "serial_import_run.h"
#include "serial_width.h"

#include "documents/family/line_entry/serial_lookup.h"

#include "list/store/list_store.h"
#include "list/views/list_control.h"
#include "ui/message_box.h"

namespace documents::serial_import {

namespace {

void tellLinesShort(int lineCount, int serial)
{
    rt::messageBox(QStringLiteral("提示"),
                   QStringLiteral("单据只有%1行商品明细,从第%2个串号起未导入,请检查").arg(lineCount).arg(serial));
}

} // namespace

ImportRun importIncoming(const QStringList& serials, rt::list::ListControl& lines)
{
    ImportRun run;
    rt::list::ListStore& rows = *lines.store();
    const int width = serialWidth(rows);
    for (int i = 1; i <= serials.size(); ++i) {
        const QString& serial = serials[i - 1];
        // A line that is no serial is told and left; line i keeps what it holds.
        if (toldHidingCharacters(serial) || toldTooWide(serial, width))
            continue;
        // A handset is taken into stock once: what a purchase line holds stops the run.
        if (serialReceived(serial)) {
            rt::messageBox(QStringLiteral("提示"), QStringLiteral("手机串号:") + serial + QStringLiteral("已经入库,请检查"));
            return run;
        }
        // Serials the document has no lines for are told, not dropped without a word.
        if (i > rows.rowCount()) {
            tellLinesShort(rows.rowCount(), i);
            return run;
        }
        // The serial fits its column and a text column takes any text.
        (void)rows.setItem(i, u"ywdjmx_wb1", serial);
        ++run.linesWritten;
    }
    run.completed = true;
    return run;
}

} // namespace documents::serial_import
