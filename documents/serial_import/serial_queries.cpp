/*
 * Looks up for the import which product a serial was received under, at what price it was sold,
 * and what the product master holds. A failed read gives none, just as a missing row does.
 */
#include "serial_queries.h"

#include "db/sqlca.h"

namespace documents::serial_import {

namespace {

rt::SqlParams bySerial(const QString& serial)
{
    return {{QStringLiteral("serial"), serial}};
}

} // namespace

std::optional<QString> receivedProduct(const QString& serial)
{
    // Two distinct rows already prove the serial ambiguous, hence LIMIT 2. One product on three
    // receipt lines is still one row and is found; two products give none.
    rt::SqlCursor rows = rt::sqlca().query(
        QStringLiteral("SELECT DISTINCT spdm FROM ywdjmx WHERE wb1 = :serial AND lx = 1 LIMIT 2"), bySerial(serial));
    std::optional<QString> found;
    int products = 0;
    while (rows.next()) {
        ++products;
        found = rows.value(0).toString();
    }
    if (rows.status().failed() || products != 1 || found->trimmed().isEmpty())
        return std::nullopt;
    return found;
}

std::optional<rt::Value> soldPrice(const QString& serial)
{
    // DISTINCT covers spdm and zkdj together, so two products sold at the same price make two rows
    // and give none.
    rt::SqlCursor rows = rt::sqlca().query(
        QStringLiteral("SELECT DISTINCT spdm, zkdj FROM ywdjmx WHERE wb1 = :serial AND lx = 2 LIMIT 2"),
        bySerial(serial));
    std::optional<rt::Value> price;
    int sales = 0;
    while (rows.next()) {
        ++sales;
        price = rows.value(1);
    }
    if (rows.status().failed() || sales != 1)
        return std::nullopt;
    return price;
}

std::optional<ImportedProduct> readImportedProduct(const QString& spdm)
{
    ImportedProduct product;
    if (!rt::sqlca()
             .selectInto(u"SELECT yssj1, yssj2, spmc, xh, dw, gg FROM spxx WHERE spdm = :spdm",
                         {{QStringLiteral("spdm"), spdm}},
                         {&product.yssj1, &product.yssj2, &product.spmc, &product.xh, &product.dw, &product.gg})
             .ok())
        return std::nullopt;
    return product;
}

} // namespace documents::serial_import
