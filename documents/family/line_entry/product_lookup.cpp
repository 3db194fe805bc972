/*
 * Reads product and stock figures from the database and turns product data into the column values
 * of a line. Nothing is written here: the returned lists are in the form writeLine takes, which
 * stores them together or not at all.
 */
#include "product_lookup.h"

#include "common/pricing/sales_line_prices.h"

#include "db/sqlca.h"
#include "list/store/list_store.h"

namespace documents {

namespace {

rt::SqlParams byProduct(const QString& spdm)
{
    return {{QStringLiteral("spdm"), spdm}};
}

} // namespace

ProductForSale readProductForSale(const QString& spdm)
{
    ProductForSale product;
    // Every status but ok ends here, a missing row as well as a failed statement, so callers
    // cannot tell the two apart.
    if (!rt::sqlca()
             .selectInto(u"SELECT yssj1, yssj2, spmc, xh, dw FROM spxx WHERE spdm = :spdm", byProduct(spdm),
                         {&product.yssj1, &product.yssj2, &product.spmc, &product.xh, &product.dw})
             .ok())
        return {rt::Decimal(0), rt::Decimal(0), QString(), QString(), QString()};
    return product;
}

std::vector<LineValue> boughtProductValues(const rt::list::ListStore& rows, int row, const QString& spdm,
                                           common::NullRate nullRate)
{
    const ProductForSale product = readProductForSale(spdm);
    return productValues(rows, row, product, product.yssj2, nullRate);
}

std::vector<LineValue> productValues(const rt::list::ListStore& rows, int row, const ProductForSale& product,
                                     const rt::Value& price, common::NullRate nullRate)
{
    // The net price uses the rate the row holds at this moment, so a caller changing both must
    // store the rate first.
    return {{u"zkdj", price},
            {u"dj", common::netPrice(price, rows.item(row, u"zk"), common::PriceSource::LookedUp, nullRate)},
            {u"spxx_spmc", product.spmc},
            {u"spxx_xh", product.xh},
            {u"spxx_dw", product.dw}};
}

rt::Value stockOnHand(const QString& spdm)
{
    rt::Value quantity;
    // A sum over no rows still returns one row holding null, so a successful read needs its own
    // null test.
    if (!rt::sqlca().selectInto(u"SELECT sum(sl) FROM spkc WHERE spdm = :spdm", byProduct(spdm), {&quantity}).ok()
        || quantity.isNull())
        return {};
    // A sum of stored quantities read as a double: 0.1 + 0.2 must compare as 0.3.
    return rt::Decimal::fromDouble(quantity.toReal(), 3);
}

} // namespace documents
