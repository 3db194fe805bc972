#include "sales_return_line_entry.h"

#include "documents/family/line_entry/line_writes.h"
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
    // A typed % or _ stands for itself: as a wildcard it would find another customer's handset.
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
    : LineRules(window, *window.dw_2, [&window] { window.if_changed = true; })
    , m_window(window)
{
    handle({u"ywdjmx_wb1"}, [this](const LineEdit& edit) { return serialEntered(edit.row, edit.data); });
    handle({u"spdm"}, [this](const LineEdit& edit) {
        const long answer = returns::fillProduct(rows(), edit.row, edit.data, true, kAmount);
        if (answer == kAccept)
            (void)lines().setColumn(u"sl");   // itemchanged is taking the cell's text: nothing pends to refuse
        return answer;
    });
    handleOtherColumns([this](const LineEdit& edit) {
        return returns::applyPriceEdit(rows(), edit.row, edit.column, typed(edit.column, edit.data), kAmount);
    });
}

rt::Value SalesReturnLineEntry::typed(const QString& column, const QString& data) const
{
    return typedValue(rows(), column, data);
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
    rt::list::ListStore& rows = this->rows();
    // The cost the handset was bought at replaces the product's purchase price in uo_ch.
    if (!returns::fillFromSerial(rows, row, sold->spdm, sold->zkdj, kAmount)
        || !writeLine(rows, row, {{u"cbdj", readProductForSale(sold->spdm).yssj2}}))
        return kLineNotHeld;
    (void)lines().setColumn(u"sl");   // itemchanged is taking the cell's text: nothing pends to refuse
    m_window.crow = row;
    m_window.uo_ch(sold->serial);
    return kKeepWritten;
}

void SalesReturnLineEntry::uo_ch(const QString& ch)
{
    rt::list::ListStore& rows = this->rows();
    const int row = int(m_window.crow);
    if (row < 1 || row > rows.rowCount() || ch.trimmed().isEmpty())
        return;
    // The serial's text, and the cost it was received at, read from a column alike: both hold.
    (void)writeLine(rows, row, {{u"ywdjmx_wb1", ch}, {u"cbdj", serialCost(ch)}});
}

} // namespace documents::sales_return
