#pragma once

#include "list/def/list_definition.h"

#include <QString>
#include <QStringView>

#include <optional>

namespace rt {
class Transaction;
}

namespace rt::list {

// Changes made at run time to a copy of a definition, for what the store itself
// must see: a column's code table, a drop-down's allowedit, the SELECT. Each gives
// the reason it refuses, or none; a refused change may leave the copy half
// changed, so the caller drops it.

std::optional<QString> reviseCodeTable(ListDefinition& definition, int column, QStringView text);
std::optional<QString> reviseAllowEdit(ListDefinition& definition, int column, bool allowEdit);
// The copy is checked as a definition is when it loads (the statement reads, selects
// one item per column, names only the retrieval arguments and the update table);
// with a connected `transaction` it must also prepare on the database and return
// one column per list column.
std::optional<QString> reviseQuery(ListDefinition& definition, const QString& sql, rt::Transaction* transaction);

} // namespace rt::list
