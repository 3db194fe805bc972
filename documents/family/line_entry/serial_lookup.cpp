/*
 * Answers questions about a handset's serial from the stored lines in ywdjmx, with at most one
 * query per call and nothing kept between calls. Typed text is trimmed and, in match mode 0,
 * looked for as a part of wb1, while the functions that take a plain serial compare it as given.
 * Except in lookUpSerialReceived, a failed read gives the same answer as finding nothing.
 */
#include "serial_lookup.h"

#include "db/sqlca.h"
#include "list/expr/literal_quoting.h"

namespace documents {

namespace {

// The one distinct (product, serial) pair the statement finds for the bound `serial`.
std::optional<StoredSerial> oneStoredSerial(const QString& sql, const QString& serial)
{
    rt::SqlCursor rows = rt::sqlca().query(sql, {{QStringLiteral("serial"), serial}});
    std::optional<StoredSerial> found;
    int matches = 0;
    while (rows.next()) {
        ++matches;
        found = StoredSerial{rows.value(0).toString(), rows.value(1).toString()};
    }
    // Two rows are enough to prove the text ambiguous, hence LIMIT 2. The count is tested before
    // found is dereferenced, because found is empty when no row came.
    if (rows.status().failed() || matches != 1 || found->spdm.isEmpty())
        return std::nullopt;
    return found;
}

} // namespace

std::optional<StoredSerial> findStoredSerial(const QString& typed, int matchMode)
{
    const QString text = typed.trimmed();
    // In mode 0 a blank text would become the pattern %%, which fits every stored serial.
    if (text.isEmpty())
        return std::nullopt;
    if (matchMode != 0)
        return oneStoredSerial(QStringLiteral("SELECT DISTINCT spdm, wb1 FROM ywdjmx WHERE wb1 = :serial LIMIT 2"), text);
    return oneStoredSerial(QStringLiteral("SELECT DISTINCT spdm, wb1 FROM ywdjmx WHERE wb1 LIKE :serial ESCAPE '\\' LIMIT 2"),
                           u'%' + rt::expr::likeLiteral(text) + u'%');
}

bool typedSerialSold(const QString& typed, int matchMode)
{
    const QString text = typed.trimmed();
    if (text.isEmpty())
        return false;
    const bool exact = matchMode != 0;
    rt::SqlCursor rows = rt::sqlca().query(
        exact ? QStringLiteral("SELECT DISTINCT spdm FROM ywdjmx WHERE wb1 = :serial AND lx = 2 LIMIT 2")
              : QStringLiteral("SELECT DISTINCT spdm FROM ywdjmx WHERE wb1 LIKE :serial ESCAPE '\\' AND lx = 2 LIMIT 2"),
        {{QStringLiteral("serial"), exact ? text : u'%' + rt::expr::likeLiteral(text) + u'%'}});
    // Only products are counted: a text that fits two sold serials of one product still passes,
    // where findStoredSerial sees two pairs and finds none.
    int products = 0;
    QString spdm;
    while (rows.next()) {
        ++products;
        spdm = rows.value(0).toString();
    }
    return !rows.status().failed() && products == 1 && !spdm.isEmpty();
}

bool serialSold(const QString& serial)
{
    rt::Value count;
    return rt::sqlca()
               .selectInto(u"SELECT count(*) FROM ywdjmx WHERE wb1 = :serial AND lx = 2",
                           {{QStringLiteral("serial"), serial}}, {&count})
               .ok()
        && count.toInteger() > 0;
}

std::optional<bool> lookUpSerialReceived(const QString& serial)
{
    rt::Value found;
    const rt::SqlStatus read = rt::sqlca().selectInto(
        u"SELECT count(*) FROM ywdjmx WHERE wb1 = :serial AND lx = 1",
        {{QStringLiteral("serial"), rt::Value(serial)}}, {&found});
    if (!read.ok())
        return std::nullopt;
    return !found.isNull() && found.toInteger() > 0;
}

bool serialReceived(const QString& serial)
{
    return lookUpSerialReceived(serial).value_or(false);
}

rt::Decimal serialCost(const QString& serial)
{
    // max over no lines yields a null, not a missing row, so a serial without such lines ends at
    // the isNull test.
    rt::Value cost;
    if (!rt::sqlca()
             .selectInto(u"SELECT max(zkdj) FROM ywdjmx WHERE wb1 = :serial AND lx IN (1, 111)",
                         {{QStringLiteral("serial"), serial}}, {&cost})
             .ok()
        || cost.isNull())
        return rt::Decimal(0);
    return cost.toDecimal();
}

} // namespace documents
