#include "line_pricing.h"

#include "common/pricing/line_price_rules.h"
#include "documents/family/line_entry/line_writes.h"

#include "db/sqlca.h"
#include "list/store/list_store.h"
#include "value/decimal.h"

namespace documents::assembly {

namespace {

rt::Value timesRounded(const rt::Value& factor, const rt::Value& price)
{
    if (factor.isNull() || price.isNull())
        return {};
    return (factor.toDecimal() * price.toDecimal()).rounded(2);
}

} // namespace

bool priceLineForProduct(rt::list::ListStore& lines, int row, const QString& spdm)
{
    rt::Value price = rt::Decimal();
    rt::Value name = QString();
    rt::Value model = QString();
    rt::Value readPrice, readName, readModel;
    // The code as typed; a code without product (or a failed read) prices the line at 0.
    const rt::SqlStatus read = rt::sqlca().selectInto(u"SELECT yssj2, spmc, xh FROM spxx WHERE spdm = :spdm",
                                                      {{QStringLiteral("spdm"), spdm}},
                                                      {&readPrice, &readName, &readModel});
    if (read.ok()) {
        price = readPrice;
        name = readName.isNull() ? rt::Value(QString()) : readName;
        model = readModel.isNull() ? rt::Value(QString()) : readModel;
    }
    const rt::Value zkdj = timesRounded(lines.item(row, u"zk"), price);
    return writeLine(lines, row,
                     {{u"dj", price},
                      {u"zkdj", zkdj},
                      {u"spxx_spmc", name},
                      {u"spxx_xh", model},
                      {u"yfje", common::lineAmount(zkdj, lines.item(row, u"sl"), lines.item(row, u"qtje"))}});
}

bool priceLineForQuantity(rt::list::ListStore& lines, int row, const QString& typed)
{
    // The quantity enters the amount exactly as typed, never as a rounded binary figure: every
    // quantity and amount of a document is an exact decimal.
    const std::optional<rt::Decimal> quantity = rt::Decimal::parse(typed.trimmed().toStdString());
    const rt::Value sl = quantity ? rt::Value(*quantity) : rt::Value(rt::Decimal());
    return writeLine(lines, row, {{u"yfje", common::lineAmount(lines.item(row, u"zkdj"), sl, lines.item(row, u"qtje"))}});
}

} // namespace documents::assembly
