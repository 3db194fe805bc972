#include "repair_line_entry.h"

#include "documents/family/line_entry/product_lookup.h"
#include "documents/family/lines/line_values.h"
#include "documents/family/window/document_window.h"

#include "common/pricing/line_price_rules.h"

#include "common/lists/uo_dwsort.h"

#include "list/store/list_store.h"
#include "list/views/list_control.h"

namespace documents::repair {

RepairLineEntry::RepairLineEntry(DocumentWindow& window)
    : m_window(window)
    , m_lines(*window.dw_2)
{
    window.on(QStringLiteral("dw_2"), QStringLiteral("itemchanged"), [this] { return itemchanged(); });
}

long RepairLineEntry::itemchanged()
{
    const rt::list::ListEventArgs& args = m_lines.eventArgs();
    m_window.if_changed = true;
    rt::list::ListStore& rows = *m_lines.store();
    if (args.objectName == u"spdm") {
        productEntered(args.row, args.data);
    } else if (args.objectName == u"sl") {
        rows.setItem(args.row, u"ysje",
                     common::lineAmount(rows.item(args.row, u"zkdj"), typedValue(rows, args.objectName, args.data),
                                         rows.item(args.row, u"qtje")));
    }
    return 0;
}

void RepairLineEntry::productEntered(int row, const QString& spdm)
{
    rt::list::ListStore& rows = *m_lines.store();
    const ProductForSale product = readProductForSale(spdm);
    fillProduct(rows, row, product, product.yssj1);
    rows.setItem(row, u"cbdj", product.yssj2);
    rows.setItem(row, u"ysje", common::lineAmount(product.yssj1, rows.item(row, u"sl"), rows.item(row, u"qtje")));
    m_lines.setColumn(u"sl");
}

} // namespace documents::repair
