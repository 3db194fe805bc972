#include "count_line_rules.h"

#include "line_amounts.h"

#include "documents/family/line_entry/line_writes.h"

#include "documents/family/window/document_messages.h"

#include "db/sqlca.h"
#include "list/store/list_store.h"
#include "list/views/list_control.h"
#include "ui/window.h"

#include <optional>

namespace documents::stock_count {

namespace {

// The line's amount keeps a third place as the line works it out (a typed difference alone
// gives two, applyAmountEdit); the save stores it at the two places of an amount.
constexpr int kAmountPlaces = 3;

} // namespace

CountLineRules::CountLineRules(rt::Window& window, std::function<void()> markChanged, Recomputes recomputes)
    : LineRules(window, *window.control<rt::list::ListControl>(QStringLiteral("dw_2")), std::move(markChanged))
    , m_header(*window.control<rt::list::ListControl>(QStringLiteral("dw_1")))
    , m_recomputes(recomputes)
{
    handle({u"spdm"}, [this](const LineEdit& edit) { return fillFromProduct(edit.row, edit.data.trimmed()); });
    handle({u"ywdjmx_je2"}, [this](const LineEdit& edit) {
        rt::list::ListStore& line = rows();
        const rt::Value sl = difference(typedNumber(edit.data), line.item(edit.row, u"ywdjmx_je1"));
        std::vector<LineValue> values{{u"sl", sl}};
        if (m_recomputes == Recomputes::All)
            values.push_back({u"yfje", amount(line.item(edit.row, u"zkdj"), sl, line.item(edit.row, u"qtje"), kAmountPlaces)});
        return lineWriteAnswer(writeLine(line, edit.row, values));
    });
    handleOtherColumns([this](const LineEdit& edit) {
        return applyAmountEdit(rows(), edit.row, edit.column, typedNumber(edit.data), kAmountPlaces);
    });
}

long CountLineRules::fillFromProduct(int row, const QString& spdm)
{
    rt::list::ListStore& line = rows();
    // A product is counted once: a second line of it would book its difference twice.
    for (int other = 1; other <= line.rowCount(); ++other)
        if (other != row && !spdm.isEmpty() && line.item(other, u"spdm").toString().trimmed() == spdm) {
            notice(QStringLiteral("商品[%1]已在第%2行盘点,不能重复盘点!").arg(spdm).arg(other));
            return 1;
        }
    rt::Value yssj2 = rt::Decimal(), spmc = QString(), xh = QString(), dw = QString(), gg = QString();
    rt::Value found_yssj2, found_spmc, found_xh, found_dw, found_gg;
    if (rt::sqlca()
            .selectInto(u"SELECT yssj2, spmc, xh, dw, gg FROM spxx WHERE spdm = :spdm", {{QStringLiteral("spdm"), spdm}},
                        {&found_yssj2, &found_spmc, &found_xh, &found_dw, &found_gg})
            .ok()) {
        yssj2 = found_yssj2;
        spmc = found_spmc;
        xh = found_xh;
        dw = found_dw;
        gg = found_gg;
    }
    // The book quantity is the stock of the header's warehouse at this moment.
    rt::Value book;
    const QString warehouse = m_header.store()->rowCount() > 0 ? m_header.store()->item(1, u"ckdm").toString() : QString();
    // A book that cannot be read is none: the count's difference is then the quantity counted.
    if (!rt::sqlca()
             .selectInto(u"SELECT sl FROM spkc WHERE spdm = :spdm AND ckdm = :ckdm",
                         {{QStringLiteral("spdm"), spdm}, {QStringLiteral("ckdm"), warehouse}}, {&book})
             .ok()
        || book.isNull())
        book = rt::Decimal();
    // The difference of the book as the line holds it, so that sl = je2 − je1 on the line;
    // the view keeps the line's difference and prices it anew.
    const rt::Value sl = m_recomputes == Recomputes::All ? difference(line.item(row, u"ywdjmx_je2"), book)
                                                         : line.item(row, u"sl");
    if (!writeLine(line, row,
                   {{u"ywdjmx_je1", book},
                    {u"zkdj", yssj2},
                    {u"dj", withoutRate(yssj2, line.item(row, u"zk"))},
                    {u"spxx_spmc", spmc},
                    {u"spxx_xh", xh},
                    {u"spxx_dw", dw},
                    {u"spxx_gg", gg},
                    {u"sl", sl},
                    {u"yfje", amount(yssj2, sl, line.item(row, u"qtje"), kAmountPlaces)}}))
        return kLineNotHeld;
    (void)lines().setColumn(u"ywdjmx_je2");   // itemchanged is taking the cell's text: nothing pends to refuse
    return 0;
}

} // namespace documents::stock_count
