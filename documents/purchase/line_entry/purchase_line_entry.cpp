#include "purchase_line_entry.h"

#include "common/pricing/sales_line_prices.h"
#include "documents/family/line_entry/product_lookup.h"
#include "documents/family/line_entry/serial_check.h"
#include "documents/family/line_entry/serial_lookup.h"
#include "documents/family/lines/line_values.h"
#include "documents/family/window/document_window.h"

#include "common/pricing/line_price_rules.h"

#include "common/lists/uo_dwsort.h"

#include "db/sqlca.h"
#include "list/store/list_store.h"
#include "list/views/list_control.h"
#include "ui/message_box.h"

namespace documents::purchase {

namespace {


// itemchanged: 0 takes the typed text, 1 refuses it and keeps the cursor, 2 refuses it and
// lets the cursor move on.
constexpr long kAccept = 0;
constexpr long kRefuse = 1;
constexpr long kRefuseAndMoveOn = 2;

void tell(const QString& text)
{
    rt::messageBox(QStringLiteral("提示"), text);
}

} // namespace

PurchaseLineEntry::PurchaseLineEntry(DocumentWindow& window)
    : m_window(window)
    , m_lines(*window.dw_2)
{
    window.on(QStringLiteral("dw_2"), QStringLiteral("itemchanged"), [this] { return itemchanged(); });
}

long PurchaseLineEntry::itemchanged()
{
    const rt::list::ListEventArgs& args = m_lines.eventArgs();
    m_window.if_changed = true;
    rt::list::ListStore& rows = *m_lines.store();
    const QString& column = args.objectName;
    const int row = args.row;
    if (column == u"ywdjmx_wb1")
        return serialEntered(row, args.data);
    if (column == u"spdm") {
        productEntered(row, args.data);
    } else if (column == u"sl") {
        rows.setItem(row, u"yfje", common::lineAmount(rows.item(row, u"zkdj"), typed(column, args.data), rows.item(row, u"qtje")));
    } else if (column == u"zkdj") {
        const rt::Value price = typed(column, args.data);
        rows.setItem(row, u"dj", common::netPrice(price, rows.item(row, u"zk"), common::PriceSource::Typed));
        rows.setItem(row, u"yfje", common::lineAmount(price, rows.item(row, u"sl"), rows.item(row, u"qtje")));
    } else if (column == u"zk") {
        rows.setItem(row, u"dj", common::netPriceForRate(rows.item(row, u"zkdj"), typed(column, args.data)));
        setAmount(row);
    } else if (column == u"qtje") {
        rows.setItem(row, u"yfje", common::amountWithOther(rows.item(row, u"zkdj"), rows.item(row, u"sl"), typed(column, args.data)));
    }
    return kAccept;
}

rt::Value PurchaseLineEntry::typed(const QString& column, const QString& data) const
{
    return typedValue(*m_lines.store(), column, data);
}

long PurchaseLineEntry::serialEntered(int row, const QString& typedSerial)
{
    if (typedSerial.trimmed().isEmpty())
        return kAccept;
    const rt::list::ListStore& rows = *m_lines.store();
    if (row > 1 && rows.item(row - 1, u"ywdjmx_wb1").toString() == typedSerial) {
        tell(QStringLiteral("串号不能连续扫描，请检查！"));
        uo_setch(row);
        return kRefuseAndMoveOn;
    }
    // Any handset a purchase ever took in is refused, sold since or not: it would enter
    // stock twice.
    if (serialReceived(typedSerial)) {
        tell(QStringLiteral("手机串号:") + typedSerial + QStringLiteral("已经入库,请检查"));
        return kRefuse;
    }
    return kAccept;
}

void PurchaseLineEntry::productEntered(int row, const QString& spdm)
{
    fillBoughtProduct(*m_lines.store(), row, spdm);
    setAmount(row);
    m_lines.setColumn(u"sl");
}

void PurchaseLineEntry::setAmount(int row)
{
    rt::list::ListStore& rows = *m_lines.store();
    rows.setItem(row, u"yfje", common::lineAmount(rows.item(row, u"zkdj"), rows.item(row, u"sl"), rows.item(row, u"qtje")));
}

void PurchaseLineEntry::uo_setch(int row)
{
    rt::list::ListStore& rows = *m_lines.store();
    // An emptied serial is stored as none, never as an empty text.
    if (row >= 1 && row <= rows.rowCount())
        rows.setItem(row, u"ywdjmx_wb1", rt::Value());
}

int PurchaseLineEntry::wf_checkch()
{
    return checkSerials(m_lines, *m_window.dw_5, m_window.if_add, [](const QString& serial) {
        if (!serialReceived(serial))
            return true;
        tell(QStringLiteral("该手机串号[") + serial + QStringLiteral("已经入库，请检查是否输入正确！"));
        return false;
    });
}

} // namespace documents::purchase
