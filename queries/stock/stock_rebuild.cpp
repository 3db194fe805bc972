/*
 * Recomputes the stock table from the opening stock and the recorded movements. rebuildStock first
 * lets wf_kcbd read everything and fill d_kc in memory, with wf_cbdj working out each unit cost,
 * and only then replaces the rows of spkc in one transaction. Product and warehouse code together
 * form the key that joins all the sources. A failed read therefore ends the rebuild before the
 * table is touched.
 */
#include "stock_rebuild.h"

#include "db/sqlca.h"
#include "db/transaction_guard.h"
#include "list/def/program_definitions.h"
#include "list/instance/list_instance.h"
#include "list/store/list_store.h"

#include <QHash>
#include <QSet>
#include <QString>

#include <memory>

namespace queries {

namespace {

constexpr int kQuantityPlaces = 3;
constexpr int kCostPlaces = 4;
// The opening amount and price are rounded to two places, coarser than the four of the running
// cost.
constexpr int kOpeningPlaces = 2;

using Key = QPair<QString, QString>;   // spdm, ckdm

Key keyOf(const rt::list::ListStore& rows, int row)
{
    return {rows.item(row, u"spdm").toString(), rows.item(row, u"ckdm").toString()};
}

// Null counts as zero, so a sum over empty values can still enter the arithmetic.
rt::Decimal decimalOf(const rt::Value& value)
{
    return value.isNull() ? rt::Decimal() : value.toDecimal();
}

// The summed quantity of each product and warehouse of a summary list.
QHash<Key, rt::Decimal> quantities(const rt::list::ListStore& rows)
{
    QHash<Key, rt::Decimal> sums;
    // insert replaces an earlier value of the same key, so the list must already hold one summed
    // row per product and warehouse.
    for (int row = 1; row <= rows.rowCount(); ++row)
        sums.insert(keyOf(rows, row), decimalOf(rows.item(row, u"sl")));
    return sums;
}

struct Opening {
    rt::Decimal sl;
    rt::Decimal je;
};

// Opening stock and the count of lines, by product and warehouse, each read once: the
// rebuild's per-combination counts and sums, answered from one grouped query each.
QHash<Key, Opening> openingStock(bool* ok)
{
    // The amount is summed as quantity times cost line by line, so the opening price derived from
    // it is a weighted average.
    QHash<Key, Opening> opening;
    rt::SqlCursor cursor = rt::sqlca().query(
        QStringLiteral("SELECT spdm, ckdm, sum(sl), sum(sl * cbdj) FROM qckc GROUP BY spdm, ckdm"));
    while (cursor.next())
        opening.insert({cursor.value(0).toString(), cursor.value(1).toString()},
                       {decimalOf(cursor.value(2)), decimalOf(cursor.value(3))});
    *ok = *ok && !cursor.status().failed();
    // next() also ends the loop on a failure, hence the status check after it; the flag is only
    // ever lowered, so an earlier failure survives.
    return opening;
}

QSet<Key> combinationsWithLines(bool* ok)
{
    QSet<Key> lines;
    rt::SqlCursor cursor = rt::sqlca().query(QStringLiteral("SELECT DISTINCT spdm, ckdm FROM ywdjmx"));
    while (cursor.next())
        lines.insert({cursor.value(0).toString(), cursor.value(1).toString()});
    *ok = *ok && !cursor.status().failed();
    return lines;
}

// An empty list is a success; only a negative result counts as failure.
bool retrieve(rt::list::ListInstance& list)
{
    list.setTransaction(&rt::sqlca());
    return list.retrieve() >= 0;
}

} // namespace

// Replays the movements in the order given, carrying quantity and unit cost along; only type 1
// changes the cost. With 10 in stock at 5 and a type 1 line of 10 for 70, the cost becomes (70 +
// 50) / 20 = 6. The order matters, because each blend uses the stock reached so far.
rt::Decimal wf_cbdj(const rt::Decimal& qcsl, const rt::Decimal& qcdj, const std::vector<StockMovement>& rows)
{
    rt::Decimal sl = qcsl.rounded(kQuantityPlaces);
    rt::Decimal dj = qcdj.rounded(kCostPlaces);
    for (const StockMovement& row : rows) {
        // The quantity stored on the line: the view negates it on returns.
        const rt::Decimal q = (row.lx == 41 || row.lx == 42) ? -row.sl : row.sl;
        switch (row.lx) {
        case 1: {
            // When the line brings the stock to exactly zero, the cost stays as it was.
            if (!(sl + q).isZero()) {
                // A zero cost means there is nothing to blend with, so the line's amount over its
                // own quantity sets the price. Otherwise the stock counts by its absolute value:
                // stock -5 with a line of -5 gives divisor 0 and falls through to the line's
                // price.
                const rt::Decimal divisor = dj.isZero() ? q : sl.abs() + q;
                const rt::Decimal amount = dj.isZero() ? row.yfje : row.yfje + (sl * dj).abs();
                if (std::optional<rt::Decimal> cost = amount.divided(divisor, kCostPlaces))
                    dj = *cost;
                else if (std::optional<rt::Decimal> price = row.yfje.divided(q, kCostPlaces))
                    dj = *price;   // no divisor for the blend: the line's own price, as the stock triggers take it
            }
            sl = (sl + q).rounded(kQuantityPlaces);
            break;
        }
        // These types add to the stock and the next group takes from it, both at the current cost.
        // A type 41 line listed as -3 has become q = 3 above and adds 3.
        case 3: case 5: case 31: case 33: case 41:
            sl = (sl + q).rounded(kQuantityPlaces);
            break;
        case 2: case 4: case 6: case 32: case 34: case 42:
            sl = (sl - q).rounded(kQuantityPlaces);
            break;
        default:
            break;
        }
    }
    return dj;
}

bool wf_kcbd(rt::list::ListStore& d_kc, rt::list::ListInstance& d_rk, rt::list::ListInstance& d_ck,
             rt::list::ListInstance& d_dbrk, rt::list::ListInstance& d_cbdj)
{
    QString error;
    const std::unique_ptr<rt::list::ListStore> combinations =
        rt::list::ListStore::create(rt::list::programDefinitions(), QStringLiteral("d_cpxx_kcpd"), &error);
    if (!combinations)
        return false;
    combinations->setTransaction(&rt::sqlca());
    bool ok = combinations->retrieve() >= 0;
    // retrieve stands before && so that every list is read even after one has failed.
    for (rt::list::ListInstance* list : {&d_rk, &d_ck, &d_dbrk, &d_cbdj})
        ok = retrieve(*list) && ok;
    const QHash<Key, Opening> opening = openingStock(&ok);
    const QSet<Key> withLines = combinationsWithLines(&ok);
    if (!ok)
        return false;
    // Emptied only once all reads have succeeded, so a failed read leaves the caller's rows in
    // place.
    d_kc.reset();

    // Each combination's rows of the four lists, found by its key rather than by a filter per
    // combination: the same rows, whatever characters the codes hold.
    const QHash<Key, rt::Decimal> purchased = quantities(*d_rk.store());
    const QHash<Key, rt::Decimal> issued = quantities(*d_ck.store());
    const QHash<Key, rt::Decimal> received = quantities(*d_dbrk.store());
    QHash<Key, std::vector<StockMovement>> movements;
    const rt::list::ListStore& history = *d_cbdj.store();
    // Appending keeps the order of the history list within each key, which is the order wf_cbdj
    // replays.
    for (int row = 1; row <= history.rowCount(); ++row)
        movements[keyOf(history, row)].push_back({history.item(row, u"lx").toInteger(),
                                                  decimalOf(history.item(row, u"sl")),
                                                  decimalOf(history.item(row, u"yfje"))});

    for (int row = 1; row <= combinations->rowCount(); ++row) {
        const Key key{combinations->item(row, u"spdm").toString(), combinations->item(row, u"ckxx_ckdm").toString()};
        const auto openingRow = opening.constFind(key);
        const bool hasOpening = openingRow != opening.constEnd();
        // A combination with neither opening stock nor any document line gets no row; one whose
        // opening quantity is zero still does.
        if (!hasOpening && !withLines.contains(key))
            continue;
        const rt::Decimal qckcsl = hasOpening ? openingRow->sl.rounded(kQuantityPlaces) : rt::Decimal();
        const rt::Decimal qckcje = hasOpening ? openingRow->je.rounded(kOpeningPlaces) : rt::Decimal();
        // An opening of 3 for 100.00 gives 33.33; a zero quantity gives price 0, which lets the
        // first type 1 line set the cost.
        const rt::Decimal qckcdj =
            qckcsl.isZero() ? rt::Decimal() : qckcje.divided(qckcsl, kOpeningPlaces).value_or(rt::Decimal());
        // A key missing from a list counts as zero: opening 10, purchased 5, issued 3, received 2
        // gives 14. The quantity wf_cbdj tracks serves only its blending and is not stored.
        const rt::Decimal sl =
            qckcsl + purchased.value(key) - issued.value(key) + received.value(key);
        const int added = d_kc.insertRow(0);
        // A stock or cost its column cannot hold would be stored as another figure: the rebuild
        // stops, and the stock stays as it was.
        if (d_kc.setItems(added, {{u"spdm", key.first},
                                  {u"ckdm", key.second},
                                  {u"sl", rt::decimalAtScale(sl, kQuantityPlaces)},
                                  {u"cbdj", rt::decimalAtScale(wf_cbdj(qckcsl, qckcdj, movements.value(key)), kCostPlaces)}})
            != 1)
            return false;
    }
    return true;
}

rt::SqlStatus rebuildStock(rt::list::ListStore& d_kc, rt::list::ListInstance& d_rk, rt::list::ListInstance& d_ck,
                           rt::list::ListInstance& d_dbrk, rt::list::ListInstance& d_cbdj)
{
    rt::Transaction& sqlca = rt::sqlca();
    // Runs before the transaction starts, so a failure here returns with spkc unchanged.
    if (!wf_kcbd(d_kc, d_rk, d_ck, d_dbrk, d_cbdj))
        return rt::SqlStatus::error(-1, QStringLiteral("the stock history could not be read"));
    rt::TransactionGuard guard(sqlca);
    // Must precede the update, which would otherwise have its new rows deleted too. Both run on
    // the same transaction, and the early returns below leave without committing.
    const rt::SqlStatus deleted = sqlca.execute(QStringLiteral("DELETE FROM spkc"));
    if (deleted.failed())
        return deleted;
    d_kc.setTransaction(&sqlca);
    if (d_kc.update() != 1)
        return rt::SqlStatus::error(d_kc.lastDbError().sqlDbCode, d_kc.lastDbError().sqlErrText);
    if (!guard.commit())
        return sqlca.lastFailure();
    return rt::SqlStatus();
}

} // namespace queries
