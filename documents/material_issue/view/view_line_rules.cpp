/*
 * Recalculates an issue line while it is edited in the view. The constructor binds the handler to
 * dw_2; the handler marks the document changed, branches on the edited column and writes the
 * dependent values straight into the list's store. The edited value comes from the event's text,
 * the other operands from the store. A product code takes a longer path: one read of spxx, then a
 * refill of the whole line.
 */
#include "view_line_rules.h"

#include "documents/family/lines/line_values.h"
#include "documents/sales/line_entry/sales_line_prices.h"
#include "pickers/products/transfer/line_price_rules.h"

#include "db/sqlca.h"
#include "list/store/list_store.h"
#include "list/views/list_control.h"
#include "ui/window.h"

namespace documents::material_issue {

namespace {

using sales::PriceSource;

// What an issue line takes from spxx. A code that names no row, or cannot be read, gives
// prices of 0 and empty texts.
struct Product {
    rt::Value yssj1 = rt::Decimal();
    rt::Value yssj2 = rt::Decimal();
    rt::Value spmc = QStringLiteral(""), xh = QStringLiteral(""), dw = QStringLiteral(""), gg = QStringLiteral("");
};

Product readProduct(const QString& spdm)
{
    rt::Value yssj1, yssj2, spmc, xh, dw, gg;
    const rt::SqlStatus read = rt::sqlca().selectInto(
        u"SELECT yssj1, yssj2, spmc, xh, dw, gg FROM spxx WHERE spdm = :spdm", {{QStringLiteral("spdm"), spdm}},
        {&yssj1, &yssj2, &spmc, &xh, &dw, &gg});
    // No row and a failed read end alike: the defaults overwrite whatever the previous product
    // left in the line.
    if (!read.ok())
        return {};
    // A row that was found is passed on as read, so a null column stays null here and does not
    // become 0 or an empty text.
    return {yssj1, yssj2, spmc, xh, dw, gg};
}

// The line's rate; a line without one counts as having none, the rate 1.
rt::Value rateOf(const rt::list::ListStore& line, int row)
{
    const rt::Value zk = line.item(row, u"zk");
    return zk.isNull() ? rt::Value(rt::Decimal(1)) : zk;
}

} // namespace

// The window must already hold dw_2, since the control is dereferenced at once. The bound handler
// keeps `this`, so the object must stay alive and in place for as long as the window can raise the
// event.
ViewLineRules::ViewLineRules(rt::Window& window, std::function<void()> markChanged)
    : m_lines(*window.control<rt::list::ListControl>(QStringLiteral("dw_2")))
    , m_markChanged(std::move(markChanged))
{
    window.on(QStringLiteral("dw_2"), QStringLiteral("itemchanged"), [this] { return itemchanged(); });
}

long ViewLineRules::itemchanged()
{
    const rt::list::ListEventArgs& args = m_lines.eventArgs();
    const QString& column = args.objectName;
    const int row = int(args.row);
    // Comes before the branches, so an edit in a column that has no branch still marks the
    // document.
    m_markChanged();
    rt::list::ListStore& line = *m_lines.store();
    const auto item = [&](const char16_t* name) { return line.item(row, name); };
    const auto typed = [&] { return typedValue(line, column, args.data); };

    if (column == u"spdm") {
        fillFromProduct(row, args.data);
    } else if (column == u"sl") {
        line.setItem(row, u"ysje", pickers::lineAmount(item(u"zkdj"), typed(), item(u"qtje")));
    } else if (column == u"zkdj") {
        const rt::Value price = typed();
        line.setItem(row, u"dj", sales::netPrice(price, rateOf(line, row), PriceSource::Typed));
        line.setItem(row, u"ysje", pickers::lineAmount(price, item(u"sl"), item(u"qtje")));
    } else if (column == u"qtje") {
        line.setItem(row, u"ysje", sales::amountWithOther(item(u"zkdj"), item(u"sl"), typed()));
    } else if (column == u"spxx_spmc") {
        line.setItem(row, u"spxx_xh", QStringLiteral(""));
    }
    return 0;
}

void ViewLineRules::fillFromProduct(int row, const QString& spdm)
{
    rt::list::ListStore& line = *m_lines.store();
    const Product product = readProduct(spdm);
    line.setItem(row, u"zkdj", product.yssj1);
    // The rate is the zk already in the line; the product row supplies none.
    line.setItem(row, u"dj", sales::netPrice(product.yssj1, rateOf(line, row), PriceSource::LookedUp));
    line.setItem(row, u"cbdj", product.yssj2);
    line.setItem(row, u"spxx_spmc", product.spmc);
    line.setItem(row, u"spxx_xh", product.xh);
    line.setItem(row, u"spxx_dw", product.dw);
    line.setItem(row, u"spxx_gg", product.gg);
    // Must follow the write of zkdj, which is read back here, while sl and qtje keep the line's
    // earlier values. A price of 12.50 with sl 4 and qtje 3 gives 50 + 3 = 53.
    line.setItem(row, u"ysje", pickers::lineAmount(line.item(row, u"zkdj"), line.item(row, u"sl"), line.item(row, u"qtje")));
    m_lines.setColumn(u"sl");
}

} // namespace documents::material_issue
