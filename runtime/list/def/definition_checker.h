#pragma once

#include "list_definition.h"

#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace rt::list {

// Finds a child definition (drop-down or nested report) by name: the definition,
// or null with the reason in `error`.
using DefinitionLookup =
    std::function<std::shared_ptr<const ListDefinition>(const QString& name, QString* error)>;

// The check a definition passes when it loads, and the completion of what follows
// from the whole of it:
// - names: columns, computed fields and objects are identifiers, none given twice;
// - the query reads (QueryShape), selects one item per column, uses only declared
//   arguments; a column's database name is its select item when that names a
//   table column, and a `db=` that says otherwise is refused;
// - update: the update table occurs in the query, has key columns of that table,
//   at most one identity; columns of other tables, computed items and the
//   identity are not written unless `update=yes` says so (never the identity);
// - expressions (computed fields, group keys, the filter, the sort, property
//   expressions "default\texpr", arguments of nested reports) compile against the
//   columns and computed fields, and no computed field depends on itself;
// - drop-down and nested-report children exist and have the columns and
//   arguments asked of them;
// - layout objects have a known kind and band; x, y, width and height are numbers
//   or property expressions. Every column heading becomes the text object <col>_t.
// The reason is "<name>, line <n>: <what>", or "<name>: <what>".
class DefinitionChecker {
public:
    // `children` may be empty: then children are not looked up.
    static std::optional<QString> check(ListDefinition& definition, const DefinitionLookup& children);
};

} // namespace rt::list
