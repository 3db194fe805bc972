#pragma once

#include "list/expr/function_registry.h"

namespace rt::list::test {

// The system's global functions that definitions call, as stand-ins: f_printrow()
// gives 4 rows a printed page, uf_money2string(x) the amount's plain text, f_views_tally()
// 0 until a test that counts the reads of a list registers its own.
void addSystemFunctions(rt::expr::FunctionRegistry& registry);

} // namespace rt::list::test
