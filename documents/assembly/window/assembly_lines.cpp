// The two line lists of the split and assembly windows: the line buttons, a typed product or
// quantity, and the double-click that opens the list's product picker.
#include "assembly_window.h"

#include "assembly_controls.h"
#include "line_pricing.h"

#include "documents/family/line_entry/line_writes.h"
#include "documents/family/window/document_messages.h"

#include "common/lists/uo_dwsort.h"

#include "list/store/list_store.h"
#include "ui/window_functions.h"

namespace documents::assembly {

void AssemblyWindow::addLine(common::uo_dwsort& lines)
{
    if (!numberAllowsNewLine(*dw_1))
        return;
    // An empty line is no edit yet: closing after it asks nothing.
    const int row = lines.store()->insertRow(0);
    // A refused text is told and keeps the cursor: nothing more to do here.
    (void)lines.setRow(row);
    (void)lines.scrollToRow(row);
    (void)lines.setColumn(u"spdm");
    lines.setFocus();
}

void AssemblyWindow::deleteLine(common::uo_dwsort& lines)
{
    if (ask(QStringLiteral("提示"), QStringLiteral("请确认是否删除当前行?"), false) != 1)
        return;
    const int row = lines.getRow();
    if (row > 0 && row <= lines.store()->rowCount())
        lines.store()->deleteRow(row);
    if_changed = true;
}

long AssemblyWindow::lineChanged(common::uo_dwsort& lines)
{
    const rt::list::ListEventArgs& args = lines.eventArgs();
    if_changed = true;
    if (args.objectName == u"spdm") {
        if (!priceLineForProduct(*lines.store(), args.row, args.data))
            return kLineNotHeld;
        (void)lines.setColumn(u"sl");   // itemchanged is taking the cell's text: nothing pends to refuse
    } else if (args.objectName == u"sl") {
        if (!priceLineForQuantity(*lines.store(), args.row, args.data))
            return kLineNotHeld;
    }
    return 0;
}

void AssemblyWindow::lineDoubleClicked(common::uo_dwsort& lines, const char* picker)
{
    const QString column = lines.eventArgs().objectName;
    if (column != u"spdm" && column != u"spxx_xh")
        return;
    // The picker writes lines: what is being typed is taken before them.
    takePendingText(typedLists());
    rt::open(QString::fromLatin1(picker));
}

} // namespace documents::assembly
