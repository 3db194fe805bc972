#include "purchase_line_entry.h"

#include "common/pricing/sales_line_prices.h"
#include "documents/family/line_entry/product_lookup.h"
#include "documents/family/line_entry/serial_check.h"
#include "documents/family/line_entry/serial_lookup.h"
#include "documents/family/line_entry/line_writes.h"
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
    : PurchaseAmountRules(window, *window.dw_2, [&window] { window.if_changed = true; })
    , m_window(window)
{
    const auto item = [this](const LineEdit& edit, const char16_t* name) { return rows().item(edit.row, name); };
    handle({u"ywdjmx_wb1"}, [this](const LineEdit& edit) { return serialEntered(edit.row, edit.data); });
    handle({u"spdm"}, [this](const LineEdit& edit) { return productEntered(edit.row, edit.data); });
    handle({u"zkdj"}, [this, item](const LineEdit& edit) {
        const rt::Value price = typed(edit.column, edit.data);
        // A line whose rate is empty takes the price as its net price, as at the rate 1.
        return lineWriteAnswer(writeLine(rows(), edit.row,
                                {{u"dj", common::netPrice(price, item(edit, u"zk"), common::PriceSource::Typed,
                                                          common::NullRate::CountsAsOne)},
                                 {u"yfje", common::lineAmount(price, item(edit, u"sl"), item(edit, u"qtje"))}}));
    });
    handle({u"zk"}, [this, item](const LineEdit& edit) {
        return lineWriteAnswer(writeLine(rows(), edit.row,
                                {{u"dj", common::netPriceForRate(item(edit, u"zkdj"), typed(edit.column, edit.data))},
                                 {u"yfje", common::lineAmount(item(edit, u"zkdj"), item(edit, u"sl"), item(edit, u"qtje"))}}));
    });
}

long PurchaseLineEntry::serialEntered(int row, const QString& typedSerial)
{
    if (typedSerial.trimmed().isEmpty())
        return kAccept;
    const rt::list::ListStore& rows = this->rows();
    if (row > 1 && rows.item(row - 1, u"ywdjmx_wb1").toString() == typedSerial) {
        tell(QStringLiteral("串号不能连续扫描，请检查！"));
        uo_setch(row);
        return kRefuseAndMoveOn;
    }
    // Any handset a purchase ever took in is refused, sold since or not: it would enter
    // stock twice. The typed text's blanks do not count; the stored serial is taken as it is.
    if (serialReceived(typedSerial.trimmed())) {
        tell(QStringLiteral("手机串号:") + typedSerial + QStringLiteral("已经入库,请检查"));
        return kRefuse;
    }
    return kAccept;
}

long PurchaseLineEntry::productEntered(int row, const QString& spdm)
{
    rt::list::ListStore& rows = this->rows();
    std::vector<LineValue> values = boughtProductValues(rows, row, spdm, common::NullRate::CountsAsOne);
    values.push_back({u"yfje", common::lineAmount(values.front().second, rows.item(row, u"sl"), rows.item(row, u"qtje"))});
    if (!writeLine(rows, row, values))
        return kLineNotHeld;
    (void)lines().setColumn(u"sl");   // itemchanged is taking the cell's text: nothing pends to refuse
    return kAccept;
}

void PurchaseLineEntry::uo_setch(int row)
{
    emptySerial(rows(), row);
}

int PurchaseLineEntry::wf_checkch()
{
    return checkSerials(lines(), *m_window.dw_5, m_window.if_add, receivedSerials());
}

const StoredSerialRefusal& receivedSerials()
{
    static const StoredSerialRefusal refusal{
        lookUpSerialReceived,
        [](const QString& serial) { return QStringLiteral("该手机串号[") + serial + QStringLiteral("已经入库，请检查是否输入正确！"); },
    };
    return refusal;
}

} // namespace documents::purchase
