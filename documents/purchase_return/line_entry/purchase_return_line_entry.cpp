/*
 * Answers the edits in the lines of a purchase return. A typed serial is looked up in ywdjmx
 * twice, for its product and then for the price it was bought at, and both go to
 * returns::fillFromSerial. A typed product code goes to returns::fillProduct, and edits of the
 * remaining columns to returns::applyPriceEdit. All three are handed yfje as the amount column.
 */
#include "purchase_return_line_entry.h"

#include "documents/family/line_entry/line_writes.h"
#include "documents/family/line_entry/product_lookup.h"
#include "documents/family/lines/line_values.h"
#include "documents/family/window/document_window.h"
#include "documents/returns/return_line_edits.h"

#include "common/lists/uo_dwsort.h"

#include "db/sqlca.h"
#include "list/store/list_store.h"
#include "list/views/list_control.h"
#include "ui/message_box.h"

namespace documents::purchase_return {

namespace {

constexpr QStringView kAmount = u"yfje";

} // namespace

std::optional<QString> productOfSerial(const QString& typed)
{
    const QString text = typed.trimmed();
    if (text.isEmpty())
        return std::nullopt;
    // Two rows are enough to tell one product from several: a serial on five lines of one product
    // gives one row, on lines of two products two rows, and then none is returned.
    rt::SqlCursor rows = rt::sqlca().query(u"SELECT DISTINCT spdm FROM ywdjmx WHERE wb1 = :serial LIMIT 2",
                                           {{QStringLiteral("serial"), text}});
    std::optional<QString> found;
    int matches = 0;
    while (rows.next()) {
        ++matches;
        found = rows.value(0).toString();
    }
    // A serial under several products would give the line a handset the operator did not mean.
    if (rows.status().failed() || matches != 1 || found->isEmpty())
        return std::nullopt;
    return found;
}

rt::Value returnPriceOfSerial(const QString& typed, const QString& spdm)
{
    rt::Value price;
    // The highest id wins: a handset bought at 900, sent back and bought again at 850 is returned
    // at 850.
    const rt::SqlStatus read = rt::sqlca().selectInto(
        u"SELECT zkdj FROM ywdjmx WHERE wb1 = :serial AND lx = 1 ORDER BY id DESC LIMIT 1",
        {{QStringLiteral("serial"), typed.trimmed()}}, {&price});
    // A failed read, a serial without a purchase line and a null zkdj all fall back to yssj2. A
    // stored price of 0 is not null and is used as it is.
    if (read.ok() && !price.isNull())
        return price.toDecimal().rounded(2);
    return readProductForSale(spdm).yssj2;
}

PurchaseReturnLineEntry::PurchaseReturnLineEntry(DocumentWindow& window)
    : LineRules(window, *window.dw_2, [&window] { window.if_changed = true; })
{
    // The typed text is taken as it stands, a serial's blanks included.
    handle({u"ywdjmx_wb1"}, [this](const LineEdit& edit) {
        // An emptied serial is accepted without a lookup, so the product and prices an earlier
        // serial filled stay on the line.
        return edit.data.trimmed().isEmpty() ? 0 : serialEntered(edit.row, edit.data);
    });
    handle({u"spdm"}, [this](const LineEdit& edit) {
        const long answer = returns::fillProduct(rows(), edit.row, edit.data, false, kAmount);
        if (answer == 0)
            (void)lines().setColumn(u"sl");   // itemchanged is taking the cell's text: nothing pends to refuse
        return answer;
    });
    handleOtherColumns([this](const LineEdit& edit) {
        return returns::applyPriceEdit(rows(), edit.row, edit.column, typed(edit.column, edit.data), kAmount);
    });
}

rt::Value PurchaseReturnLineEntry::typed(const QString& column, const QString& data) const
{
    return typedValue(rows(), column, data);
}

long PurchaseReturnLineEntry::serialEntered(int row, const QString& typedSerial)
{
    const std::optional<QString> spdm = productOfSerial(typedSerial);
    // None also stands for a failed query and for a serial under several products, so the operator
    // reads the same message in those cases.
    if (!spdm) {
        rt::messageBox(QStringLiteral("提示"), QStringLiteral("手机串号:") + typedSerial + QStringLiteral("未入库,请检查"));
        return 0;
    }
    // When the fill fails, the answer goes back before the cursor is moved to sl.
    if (!returns::fillFromSerial(rows(), row, *spdm, returnPriceOfSerial(typedSerial, *spdm), kAmount))
        return kLineNotHeld;
    (void)lines().setColumn(u"sl");   // itemchanged is taking the cell's text: nothing pends to refuse
    return 0;
}

} // namespace documents::purchase_return
