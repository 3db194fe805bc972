/*
 * Reads partner and product particulars by code and writes them into contract rows, and works out
 * line amounts. Reading and writing are separate steps joined by plain structs, so a caller can
 * fetch first and then fill the row it chooses. Nulls from the database are replaced on the way.
 */
#include "contract_lookups.h"

#include "db/transaction.h"
#include "list/store/list_store.h"
#include "value/decimal.h"

namespace queries {

namespace {

QString textOf(const rt::Value& value)
{
    return value.isNull() ? QStringLiteral("") : value.toString();
}

// Commas are dropped before parsing, so "1,234.50" gives 1234.50, while "abc" fails to parse and
// gives the default Decimal.
rt::Decimal decimalOf(const QString& text)
{
    QString plain = text.trimmed();
    plain.remove(QLatin1Char(','));
    return rt::Decimal::parse(plain.toStdString()).value_or(rt::Decimal());
}

} // namespace

rt::Value joinedBankAccount(const rt::Value& bank, const rt::Value& account)
{
    if (bank.isNull() || account.isNull())
        return rt::Value(QString());
    // Nothing is put between the two: "AB " and " 123" give "AB123".
    return rt::Value(bank.toString().trimmed() + account.toString().trimmed());
}

BuyerParticulars readBuyer(rt::Transaction& transaction, const QString& orderno)
{
    // The targets are filled by position, so they must stay in the order of the selected columns.
    rt::Value unit, address, phone, fax, representative, bank, account, tax, postcode, agent;
    transaction.selectInto(u"SELECT unit, address, phone, chuanz, frdb, bank, account, tax, postcode, deputy "
                           u"FROM yhda WHERE orderno = :orderno",
                           {{QStringLiteral("orderno"), orderno}},
                           {&unit, &address, &phone, &fax, &representative, &bank, &account, &tax, &postcode, &agent});
    // Ten columns become nine fields, as bank and account are joined; the order must follow the
    // members of BuyerParticulars.
    return {textOf(unit),  textOf(address),  textOf(phone), textOf(fax), textOf(representative),
            textOf(joinedBankAccount(bank, account)), textOf(tax), textOf(postcode), textOf(agent)};
}

void writeBuyer(rt::list::ListStore& header, int row, const BuyerParticulars& buyer)
{
    // The buyer's texts, into text columns.
    (void)header.setItem(row, u"xf", buyer.unit);
    (void)header.setItem(row, u"xfdz", buyer.address);
    (void)header.setItem(row, u"xfdh", buyer.phone);
    (void)header.setItem(row, u"xfzz", buyer.fax);
    (void)header.setItem(row, u"xffr", buyer.representative.left(10));
    (void)header.setItem(row, u"xfkhhzh", buyer.bankAccount);
    (void)header.setItem(row, u"xfswdjh", buyer.tax);
    (void)header.setItem(row, u"xfyb", buyer.postcode);
    (void)header.setItem(row, u"xfwtr", buyer.agent.left(10));
}

LineProduct readProduct(rt::Transaction& transaction, const QString& spdm)
{
    rt::Value name, model, unit, price;
    transaction.selectInto(u"SELECT spmc, xh, dw, yssj1 FROM spxx WHERE spdm = :spdm", {{QStringLiteral("spdm"), spdm}},
                           {&name, &model, &unit, &price});
    // Model comes before name, as in LineProduct, although the query reads the name first.
    return {textOf(model), textOf(name), textOf(unit), price.isNull() ? rt::Value(rt::Decimal()) : price};
}

void writeLineProduct(rt::list::ListStore& lines, int row, const QString& spdm, const LineProduct& product)
{
    // The product's texts and its price, read from columns of the same types.
    (void)lines.setItem(row, u"spxx_xh", product.model);
    (void)lines.setItem(row, u"spxx_spmc", product.name);
    (void)lines.setItem(row, u"htsp_dw", product.unit);
    (void)lines.setItem(row, u"htsp_dj", product.price);
    (void)lines.setItem(row, u"htsp_spdm", spdm);
}

// Rounds once, after multiplying: "3" typed against a stored 0.333 gives 0.999 and so 1.00.
rt::Value lineAmount(const QString& typed, const rt::Value& otherFactor)
{
    const rt::Decimal factor = otherFactor.isNull() ? rt::Decimal() : otherFactor.toDecimal();
    return rt::Value((decimalOf(typed) * factor).rounded(2));
}

} // namespace queries
