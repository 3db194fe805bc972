#include "transfer_line_entry.h"

#include "common/pricing/sales_line_prices.h"
#include "documents/family/line_entry/line_writes.h"
#include "documents/family/line_entry/product_lookup.h"
#include "documents/family/line_entry/return_line_prices.h"
#include "documents/family/line_entry/stock_line_rules.h"
#include "documents/family/lines/line_values.h"
#include "documents/family/window/document_messages.h"
#include "documents/family/window/document_window.h"

#include "common/pricing/line_price_rules.h"

#include "common/lists/uo_dwsort.h"

#include "db/sqlca.h"
#include "list/store/list_store.h"
#include "list/views/list_control.h"

namespace documents::transfer {

namespace {

// The size gg the line shows; empty when the product cannot be read.
rt::Value sizeOf(const QString& spdm)
{
    rt::Value gg;
    if (rt::sqlca().selectInto(u"SELECT gg FROM spxx WHERE spdm = :spdm", {{QStringLiteral("spdm"), spdm}}, {&gg}).ok())
        return gg;
    return QString();
}

// The line's price, names and amount from the product `spdm`; `zkdj` is the price booked.
// The size is written only where `writesSize` says so; `values` are the caller's own. All are
// written as one, or none (writeLine).
bool fillLine(rt::list::ListStore& rows, int row, const QString& spdm, const rt::Value& zkdj, bool writesSize,
              std::vector<LineValue> values = {})
{
    const ProductForSale product = readProductForSale(spdm);
    values.insert(values.end(), {{u"zkdj", zkdj},
                                 {u"dj", priceFromSerial(zkdj, rows.item(row, u"zk"))},
                                 {u"spxx_spmc", product.spmc},
                                 {u"spxx_xh", product.xh},
                                 {u"spxx_dw", product.dw},
                                 {u"yfje", common::lineAmount(zkdj, rows.item(row, u"sl"), rows.item(row, u"qtje"))}});
    if (writesSize)
        values.push_back({u"spxx_gg", sizeOf(spdm)});
    return writeLine(rows, row, values);
}

} // namespace

TransferLineEntry::TransferLineEntry(DocumentWindow& window, Serials serials, std::function<void(int)> emptySerial)
    : LineRules(window, *window.dw_2, [&window] { window.if_changed = true; })
    , m_serials(serials)
    , m_emptySerial(std::move(emptySerial))
{
    ignoreRowsOutside();
    const auto item = [this](const LineEdit& edit, const char16_t* name) { return rows().item(edit.row, name); };
    const auto typed = [this](const LineEdit& edit) { return typedValue(rows(), edit.column, edit.data); };
    handle({u"ywdjmx_wb1"}, [this](const LineEdit& edit) -> long {
        if (edit.data.trimmed().isEmpty())
            return 0;
        if (scannedTwice(edit.row, edit.data)) {
            notice(QStringLiteral("串号不能连续扫描，请检查！"));
            m_emptySerial(edit.row);
            return 2;
        }
        return serialEntered(edit.row, edit.data);
    });
    handle({u"spdm"}, [this](const LineEdit& edit) { return productEntered(edit.row, edit.data); });
    handle({u"sl"}, [this, item, typed](const LineEdit& edit) {
        return lineWriteAnswer(writeLine(rows(), edit.row,
            {{u"yfje", common::lineAmount(item(edit, u"zkdj"), typed(edit), item(edit, u"qtje"))}}));
    });
    handle({u"zkdj"}, [this, item, typed](const LineEdit& edit) {
        return lineWriteAnswer(writeLine(rows(), edit.row,
            {{u"dj", priceFromSerial(typed(edit), item(edit, u"zk"))},
             {u"yfje", common::lineAmount(typed(edit), item(edit, u"sl"), item(edit, u"qtje"))}}));
    });
    handle({u"qtje"}, [this, item, typed](const LineEdit& edit) {
        return lineWriteAnswer(writeLine(rows(), edit.row,
            {{u"yfje", common::amountWithOther(item(edit, u"zkdj"), item(edit, u"sl"), typed(edit))}}));
    });
}

bool TransferLineEntry::writesSize() const
{
    // The view's look-ups leave 规格 as it showed.
    return m_serials == Serials::AsTyped;
}

bool TransferLineEntry::scannedTwice(int row, const QString& typed) const
{
    return m_serials == Serials::AsTyped && row > 1
        && rows().item(row - 1, u"ywdjmx_wb1").toString() == typed;
}

long TransferLineEntry::serialEntered(int row, const QString& typed)
{
    const std::optional<QString> spdm = productOfSerial(m_serials == Serials::Trimmed ? typed.trimmed() : typed, std::nullopt);
    if (!spdm) {
        notice(QStringLiteral("手机串号:") + typed + QStringLiteral("未入库,请检查"));
        return 0;
    }
    // A handset moves at the price it was bought at, which is also its cost.
    const rt::Value price = readProductForSale(*spdm).yssj2;
    if (!fillLine(rows(), row, *spdm, price, writesSize(), {{u"spdm", *spdm}, {u"cbdj", price}}))
        return kLineNotHeld;
    (void)lines().setColumn(u"sl");   // itemchanged is taking the cell's text: nothing pends to refuse
    return 0;
}

long TransferLineEntry::productEntered(int row, const QString& spdm)
{
    if (!fillLine(rows(), row, spdm, readProductForSale(spdm).yssj2, writesSize()))
        return kLineNotHeld;
    (void)lines().setColumn(u"sl");   // itemchanged is taking the cell's text: nothing pends to refuse
    return 0;
}

} // namespace documents::transfer
