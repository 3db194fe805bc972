#include "document_rows.h"

#include "common/globals/app_globals.h"

#include "db/sqlca.h"
#include "list/def/list_definition.h"
#include "list/store/list_store.h"
#include "value/value.h"

namespace documents {

bool isStored(rt::list::RowStatus status)
{
    return status == rt::list::RowStatus::NotModified || status == rt::list::RowStatus::DataModified;
}

bool isBlank(const rt::Value& value)
{
    return value.isNull() || value.toString().trimmed().isEmpty();
}

void takeOperatorsWarehouse(rt::list::ListStore& lines, int row)
{
    const auto& g = common::globals();
    if (!g.uckmc.isEmpty())
        (void)lines.setItem(row, u"ywdjmx_ckdm", g.uckdm);   // Text columns take any text.
}

int retrieveOwnKind(rt::list::ListStore& header, const QString& number, bool* otherKind)
{
    const int headers = header.retrieve({number});
    if (otherKind)
        *otherKind = false;
    const rt::list::ListDefinition& list = header.definition();
    const int kind = list.columnIndex(u"lx");
    if (headers <= 0 || kind < 0 || !list.columns[size_t(kind)].initial)
        return headers;
    const rt::Value own = *list.columns[size_t(kind)].initial;
    const rt::Value stored = header.item(1, u"lx");
    if (!stored.isNull() && stored.toInteger() == own.toInteger())
        return headers;
    header.reset();
    if (otherKind)
        *otherKind = true;
    return 0;
}

bool moveCashRows(const QString& stored, const QString& number)
{
    return !rt::sqlca()
                .execute(u"UPDATE xjdj SET djhm = :number WHERE djhm = :stored",
                         {{QStringLiteral("number"), number}, {QStringLiteral("stored"), stored}})
                .failed();
}

void readCashPart(rt::list::ListStore& cash, const QString& number)
{
    cash.retrieve({number});
    // No blank row below stored ones: the cash row is filled in row 1 only, and an amount typed
    // into a second row would be written without the document's number.
    if (cash.rowCount() == 0)
        cash.insertRow(0);
}

} // namespace documents
