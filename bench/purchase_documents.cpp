/*
 * Puts a purchase together in memory from rows it only reads; saving it is left to the caller. A
 * database without a supplier or with too few products ends the program, so a returned purchase
 * has exactly the lines asked for.
 */
#include "purchase_documents.h"

#include "checked_steps.h"

#include <cstdio>
#include <cstdlib>

namespace bench {

NewPurchase handsetPurchase(sqlite3* db, const NewDocument& base, int handsets, const QByteArray& stem)
{
    NewPurchase purchase;
    static_cast<NewDocument&>(purchase) = base;
    sqlite3_stmt* supplier = preparedOrExit(db, "SELECT orderno FROM ywdj WHERE lx = 1 AND orderno IS NOT NULL "
                                                "ORDER BY djhm LIMIT 1");
    if (nextRowOrExit(supplier))
        purchase.orderno = reinterpret_cast<const char*>(sqlite3_column_text(supplier, 0));
    sqlite3_finalize(supplier);

    sqlite3_stmt* products = preparedOrExit(db, "SELECT spdm, yssj2 FROM spxx WHERE spdm LIKE 'SJ%' ORDER BY spdm LIMIT ?1");
    sqlite3_bind_int(products, 1, handsets);
    qint64 total = 0;
    while (nextRowOrExit(products)) {
        // Money is kept in whole hundredths. The added 0.5 rounds to the nearest: 19.99 * 100
        // comes out just under 1999 as a double, and a bare cast would give 1998.
        const qint64 price = qint64(sqlite3_column_double(products, 1) * 100.0 + 0.5);
        // Numbered before the line is added, so the first serial ends in -1.
        const QByteArray serial = stem + '-' + QByteArray::number(qsizetype(purchase.lines.size()) + 1);
        purchase.lines.push_back({QByteArray(reinterpret_cast<const char*>(sqlite3_column_text(products, 0))), serial, price});
        total += price;
    }
    sqlite3_finalize(products);
    if (purchase.orderno.isEmpty() || int(purchase.lines.size()) != handsets) {
        std::fprintf(stderr, "no purchase or fewer than %d handset products in the database\n", handsets);
        std::exit(1);
    }
    // Whole division drops an odd hundredth: a total of 199999 settles 99999.
    purchase.settled = total / 2;
    return purchase;
}

} // namespace bench
