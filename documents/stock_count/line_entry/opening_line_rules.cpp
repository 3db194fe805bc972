/*
 * Fills and prices the lines of an opening stock as they are edited. The constructor gives spdm
 * its own handler, which reads the product and writes the whole line from it, and sends edits of
 * other columns to the shared applyAmountEdit. Both ways keep three decimal places in yfje, except
 * for an sl edit, which rounds to two. The window's dw_2 must exist before construction, since it
 * is looked up and dereferenced there.
 */
#include "opening_line_rules.h"

#include "line_amounts.h"

#include "documents/family/line_entry/line_writes.h"

#include "db/sqlca.h"
#include "list/store/list_store.h"
#include "list/views/list_control.h"
#include "ui/window.h"

namespace documents::stock_count {

OpeningLineRules::OpeningLineRules(rt::Window& window, std::function<void()> markChanged)
    : LineRules(window, *window.control<rt::list::ListControl>(QStringLiteral("dw_2")), std::move(markChanged))
{
    handle({u"spdm"}, [this](const LineEdit& edit) { return fillFromProduct(edit.row, edit.data); });
    handleOtherColumns(
        [this](const LineEdit& edit) { return applyAmountEdit(rows(), edit.row, edit.column, typedNumber(edit.data), 3); });
}

long OpeningLineRules::fillFromProduct(int row, const QString& spdm)
{
    // These defaults stay when the select does not succeed: the price is then 0, so yfje comes to
    // qtje alone if sl and qtje are filled.
    rt::Value yssj2 = rt::Decimal(), spmc = QString(), xh = QString(), dw = QString(), gg = QString();
    rt::Value found[5];
    if (rt::sqlca()
            .selectInto(u"SELECT yssj2, spmc, xh, dw, gg FROM spxx WHERE spdm = :spdm", {{QStringLiteral("spdm"), spdm}},
                        {&found[0], &found[1], &found[2], &found[3], &found[4]})
            .ok()) {
        yssj2 = found[0];
        spmc = found[1];
        xh = found[2];
        dw = found[3];
        gg = found[4];
    }
    // The quantity, qtje and rate already on the line are kept and priced anew. The cursor moves
    // on after a successful write; a refused one returns first and leaves it where it was.
    rt::list::ListStore& line = rows();
    if (!writeLine(line, row,
                   {{u"zkdj", yssj2},
                    {u"dj", withoutRate(yssj2, line.item(row, u"zk"))},
                    {u"spxx_spmc", spmc},
                    {u"spxx_xh", xh},
                    {u"spxx_dw", dw},
                    {u"spxx_gg", gg},
                    {u"yfje", amount(yssj2, line.item(row, u"sl"), line.item(row, u"qtje"), 3)}}))
        return kLineNotHeld;
    (void)lines().setColumn(u"sl");   // itemchanged is taking the cell's text: nothing pends to refuse
    return 0;
}

} // namespace documents::stock_count
