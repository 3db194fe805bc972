#include "return_line_edits.h"

#include "common/pricing/sales_line_prices.h"
#include "documents/family/line_entry/product_lookup.h"
#include "documents/family/line_entry/return_line_prices.h"

#include "common/pricing/line_price_rules.h"

#include "list/store/list_store.h"

namespace documents::returns {

bool applyPriceEdit(rt::list::ListStore& rows, int row, const QString& column, const rt::Value& typed,
                    QStringView amount)
{
    if (column == u"sl") {
        rows.setItem(row, amount, common::lineAmount(rows.item(row, u"zkdj"), typed, rows.item(row, u"qtje")));
    } else if (column == u"zkdj") {
        rows.setItem(row, u"dj", reducedPrice(typed, rows.item(row, u"zk")));
        rows.setItem(row, amount, common::lineAmount(typed, rows.item(row, u"sl"), rows.item(row, u"qtje")));
    } else if (column == u"zk") {
        rows.setItem(row, u"dj", priceForRate(rows.item(row, u"zkdj"), typed));
        setAmount(rows, row, amount);
    } else if (column == u"qtje") {
        rows.setItem(row, amount, common::amountWithOther(rows.item(row, u"zkdj"), rows.item(row, u"sl"), typed));
    } else {
        return false;
    }
    return true;
}

void fillProduct(rt::list::ListStore& rows, int row, const QString& spdm, bool withSalePrice, QStringView amount)
{
    const ProductForSale product = readProductForSale(spdm);
    const rt::Value price = withSalePrice ? product.yssj1 : product.yssj2;
    rows.setItem(row, u"zkdj", price);
    rows.setItem(row, u"dj", reducedPrice(price, rows.item(row, u"zk")));
    rows.setItem(row, u"cbdj", product.yssj2);
    rows.setItem(row, u"spxx_spmc", product.spmc);
    rows.setItem(row, u"spxx_xh", product.xh);
    rows.setItem(row, u"spxx_dw", product.dw);
    setAmount(rows, row, amount);
}

void fillFromSerial(rt::list::ListStore& rows, int row, const QString& spdm, const rt::Value& price, QStringView amount)
{
    const ProductForSale product = readProductForSale(spdm);
    rows.setItem(row, u"spdm", spdm);
    rows.setItem(row, u"zkdj", price);
    rows.setItem(row, u"dj", priceFromSerial(price, rows.item(row, u"zk")));
    rows.setItem(row, u"spxx_spmc", product.spmc);
    rows.setItem(row, u"spxx_xh", product.xh);
    rows.setItem(row, u"spxx_dw", product.dw);
    setAmount(rows, row, amount);
}

void setAmount(rt::list::ListStore& rows, int row, QStringView amount)
{
    rows.setItem(row, amount, common::lineAmount(rows.item(row, u"zkdj"), rows.item(row, u"sl"), rows.item(row, u"qtje")));
}

} // namespace documents::returns
