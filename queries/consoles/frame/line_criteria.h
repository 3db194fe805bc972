#pragma once

#include "queries/criteria/criteria_table.h"

namespace queries {

class QueryConsole;

// The criteria of the consoles over the lines of sold and purchased goods, in the order they
// join: dates, partner, warehouse (not while a current warehouse holds it disabled), product
// name, maker, model, note, handler, category, serial, and, where the member offers cbx_2, only
// the serials not yet sold. The member says how the handler is compared.
CriteriaTable goodsLineCriteria(const QueryConsole& console);

} // namespace queries
