#include "sales_return_line_entry.h"

#include "documents/family/line_entry/product_lookup.h"
#include "documents/family/line_entry/serial_lookup.h"
#include "documents/family/lines/line_values.h"
#include "documents/family/window/document_window.h"
#include "documents/returns/return_line_edits.h"

#include "common/lists/uo_dwsort.h"

#include "db/sqlca.h"
#include "list/expr/literal_quoting.h"
#include "list/store/list_store.h"
#include "list/views/list_control.h"
#include "ui/message_box.h"

namespace documents::sales_return {

namespace {

// itemchanged: 0 takes the typed text; 2 keeps what the event wrote into the cell itself.
constexpr long kAccept = 0;
constexpr long kKeepWritten = 2;

constexpr QStringView kAmount = u"ysje";

// The one distinct pair the query gives, or none when it gives none, several or fails.
std::optional<std::pair<rt::Value, rt::Value>> onePair(const QString& sql, const QString& pattern)
{
    rt::SqlCursor rows = rt::sqlca().query(sql, {{QStringLiteral("serial"), pattern}});
    std::optional<std::pair<rt::Value, rt::Value>> found;
    int matches = 0;
    while (rows.next()) {
        ++matches;
        found = std::pair{rows.value(0), rows.value(1)};
    }
    if (rows.status().failed() || matches != 1)
        return std::nullopt;
    return found;
}

} // namespace

std::optional<SoldSerial> findSoldSerial(const QString& typed)
{
    const QString text = typed.trimmed();
    if (text.isEmpty())
        return std::nullopt;
    const QString pattern = u'%' + rt::expr::likeLiteral(text) + u'%';
    const auto sale = onePair(QStringLiteral("SELECT DISTINCT spdm, zkdj FROM ywdjmx WHERE lx = 2 AND wb1 LIKE :serial "
                                             "ESCAPE '\\' LIMIT 2"),
                              pattern);
    if (!sale || sale->first.isNull() || sale->first.toString().isEmpty())
        return std::nullopt;
    const auto serial = onePair(QStringLiteral("SELECT DISTINCT spdm, wb1 FROM ywdjmx WHERE lx = 2 AND wb1 LIKE :serial "
                                               "ESCAPE '\\' LIMIT 2"),
                                pattern);
    if (!serial)
        return std::nullopt;
    return SoldSerial{sale->first.toString(), sale->second, serial->second.toString()};
}

SalesReturnLineEntry::SalesReturnLineEntry(DocumentWindow& window)
    : m_window(window)
    , m_lines(*window.dw_2)
{
    window.on(QStringLiteral("dw_2"), QStringLiteral("itemchanged"), [this] { return itemchanged(); });
}

long SalesReturnLineEntry::itemchanged()
{
    const rt::list::ListEventArgs& args = m_lines.eventArgs();
    m_window.if_changed = true;
    rt::list::ListStore& rows = *m_lines.store();
    const QString& column = args.objectName;
    if (column == u"ywdjmx_wb1")
        return serialEntered(args.row, args.data);
    if (column == u"spdm") {
        returns::fillProduct(rows, args.row, args.data, true, kAmount);
        m_lines.setColumn(u"sl");
    } else {
        returns::applyPriceEdit(rows, args.row, column, typed(column, args.data), kAmount);
    }
    return kAccept;
}

rt::Value SalesReturnLineEntry::typed(const QString& column, const QString& data) const
{
    return typedValue(*m_lines.store(), column, data);
}

long SalesReturnLineEntry::serialEntered(int row, const QString& typedSerial)
{
    if (typedSerial.trimmed().isEmpty())
        return kAccept;
    const std::optional<SoldSerial> sold = findSoldSerial(typedSerial);
    if (!sold) {
        rt::messageBox(QStringLiteral("提示"), QStringLiteral("手机串号:") + typedSerial + QStringLiteral("未销售出库,请检查"));
        return kAccept;
    }
    rt::list::ListStore& rows = *m_lines.store();
    returns::fillFromSerial(rows, row, sold->spdm, sold->zkdj, kAmount);
    // The cost the handset was bought at replaces the product's purchase price in uo_ch.
    rows.setItem(row, u"cbdj", readProductForSale(sold->spdm).yssj2);
    m_lines.setColumn(u"sl");
    m_window.crow = row;
    m_window.uo_ch(sold->serial);
    return kKeepWritten;
}

void SalesReturnLineEntry::uo_ch(const QString& ch)
{
    rt::list::ListStore& rows = *m_lines.store();
    const int row = int(m_window.crow);
    if (row < 1 || row > rows.rowCount() || ch.trimmed().isEmpty())
        return;
    rows.setItem(row, u"ywdjmx_wb1", ch);
    rows.setItem(row, u"cbdj", serialCost(ch));
}

} // namespace documents::sales_return
