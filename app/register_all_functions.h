#pragma once

namespace rt::expr {
class FunctionRegistry;
}

namespace app {

// Every global function of the program that list expressions call (uf_money2string,
// f_printrow …). Runs before the first list definition is read.
void registerAllFunctions(rt::expr::FunctionRegistry& functions);

} // namespace app
