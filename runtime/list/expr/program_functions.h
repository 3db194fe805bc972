#pragma once

#include "function_registry.h"

namespace rt::expr {

// The global functions of the running program that list expressions may call
// (uf_money2string, f_printrow …). Register them at start-up, before the first definition
// that calls them is read: a definition whose expression names an unknown function fails.
FunctionRegistry& programFunctions();

} // namespace rt::expr
