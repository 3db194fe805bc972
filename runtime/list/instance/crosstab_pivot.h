#pragma once

#include "list/def/list_definition.h"
#include "list/expr/eval_context.h"

#include <QString>

#include <memory>

namespace rt::list {

// The rows a crosstab shows, made from the rows its query retrieved. A definition of
// the style crosstab names in its [list] section:
//   crosstab.rows     = the row columns, "spdm,spmc,xh": one shown row per distinct
//                       combination, in ascending order;
//   crosstab.columns  = the column key, a column or computed field: one value column per
//                       distinct key, in ascending order;
//   crosstab.values   = the computed field of the cell, "sum(sl for crosstab)" over the
//                       lines of its row and key;
//   crosstab.suppress = row columns shown only where they differ from the row above (a
//                       change in one shows every later one again); may be absent.
// The cell is laid out once, in the detail band; every object standing over its width in
// any band (its heading, its total in the summary) is repeated once per key, side by side,
// the first under its own name and the others under the name followed by _1, _2 …; objects
// right of it move right. In a repeated object the cell's name stands for its own column
// and "@<key>" in a text for the key. A computed field of the detail band that reads
// "for crosstab" or crosstabsum(n) is worked out per shown row: crosstabsum(1) is the sum
// of the row's cells.
//
// The result is a grid list of its own rows, with the crosstab's name and [list]
// settings; its computed fields outside the detail band are evaluated over it.
class CrosstabPivot {
public:
    // The shown list of `source`, rows of the crosstab's own columns; null with the
    // reason when the settings do not fit.
    static std::shared_ptr<const ListDefinition> pivot(const ListDefinition& crosstab,
                                                       const rt::expr::EvalContext& source, QString* error);
};

} // namespace rt::list
