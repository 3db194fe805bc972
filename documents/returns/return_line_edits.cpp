/*
 * Works out the dependent cells of a return line when a cell is edited or a product or serial
 * fills the line. Each function reads the line's other cells from the store, computes price and
 * amount, and hands all results to writeLine in one call. Two of them turn its outcome into an
 * itemchanged answer; the serial one returns it as a bool.
 */
#include "return_line_edits.h"

#include "common/pricing/sales_line_prices.h"
#include "documents/family/line_entry/product_lookup.h"
#include "documents/family/line_entry/return_line_prices.h"
#include "documents/family/line_entry/line_writes.h"

#include "common/pricing/line_price_rules.h"

#include "list/store/list_store.h"

namespace documents::returns {

long applyPriceEdit(rt::list::ListStore& rows, int row, const QString& column, const rt::Value& typed,
                    QStringView amount)
{
    // These are the stored values, so the branch for an edited column uses `typed` in place of its
    // stored one: a new sl is multiplied with the zkdj and qtje read here.
    const rt::Value zkdj = rows.item(row, u"zkdj");
    const rt::Value sl = rows.item(row, u"sl");
    const rt::Value qtje = rows.item(row, u"qtje");
    std::vector<LineValue> values;
    if (column == u"sl")
        values = {{amount, common::lineAmount(zkdj, typed, qtje)}};
    else if (column == u"zkdj")
        values = {{u"dj", reducedPrice(typed, rows.item(row, u"zk"))}, {amount, common::lineAmount(typed, sl, qtje)}};
    else if (column == u"zk")
        values = {{u"dj", priceForRate(zkdj, typed)}, {amount, common::lineAmount(zkdj, sl, qtje)}};
    else if (column == u"qtje")
        values = {{amount, common::amountWithOther(zkdj, sl, typed)}};
    else
        return 0;
    return lineWriteAnswer(writeLine(rows, row, values));
}

long fillProduct(rt::list::ListStore& rows, int row, const QString& spdm, bool withSalePrice, QStringView amount)
{
    const ProductForSale product = readProductForSale(spdm);
    // cbdj below takes yssj2 either way, so without the sale price zkdj and cbdj start out equal.
    const rt::Value price = withSalePrice ? product.yssj1 : product.yssj2;
    return lineWriteAnswer(writeLine(rows, row,
                                     {{u"zkdj", price},
                                      {u"dj", reducedPrice(price, rows.item(row, u"zk"))},
                                      {u"cbdj", product.yssj2},
                                      {u"spxx_spmc", product.spmc},
                                      {u"spxx_xh", product.xh},
                                      {u"spxx_dw", product.dw},
                                      {amount, common::lineAmount(price, rows.item(row, u"sl"), rows.item(row, u"qtje"))}}));
}

bool fillFromSerial(rt::list::ListStore& rows, int row, const QString& spdm, const rt::Value& price, QStringView amount)
{
    const ProductForSale product = readProductForSale(spdm);
    // Unlike fillProduct this writes spdm too, since the code came from the handset found and was
    // not typed.
    return writeLine(rows, row,
                     {{u"spdm", spdm},
                      {u"zkdj", price},
                      {u"dj", priceFromSerial(price, rows.item(row, u"zk"))},
                      {u"spxx_spmc", product.spmc},
                      {u"spxx_xh", product.xh},
                      {u"spxx_dw", product.dw},
                      {amount, common::lineAmount(price, rows.item(row, u"sl"), rows.item(row, u"qtje"))}});
}

} // namespace documents::returns
