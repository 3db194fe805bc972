/*
 * Reads the ticks of a warehouse pick list into one value, which both report windows check with
 * tooMany() before using it.
 */
#include "ticked_warehouses.h"

#include "list/store/list_store.h"
#include "ui/message_box.h"

namespace production {

TickedWarehouses TickedWarehouses::of(const rt::list::ListStore& picks)
{
    TickedWarehouses ticked;
    for (int slot = 1; slot <= kSlots; ++slot)
        ticked.places << QStringLiteral("");
    // With rows 1 and 3 ticked, places begins code, "", code, while codes holds two entries. A
    // tick in row 31 sets beyondSlots.
    for (int row = 1; row <= picks.rowCount(); ++row) {
        if (picks.item(row, u"flag").toInteger() != 1)
            continue;
        const QString code = picks.item(row, u"ckdm").toString();
        if (row <= kSlots)
            ticked.places[row - 1] = code;
        else
            ticked.beyondSlots = true;
        ticked.codes << code;
        ticked.names += u'[' + picks.item(row, u"ckmc").toString() + QStringLiteral("],");
    }
    return ticked;
}

void TickedWarehouses::refuse()
{
    rt::messageBox(QStringLiteral("提示"), QStringLiteral("最多只能选择%1个仓库!").arg(kSlots),
                   rt::MessageIcon::Exclamation);
}

} // namespace production
