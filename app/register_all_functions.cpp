/*
 * Passes one function registry to the money and preview folders; app::run does this before it
 * registers the windows.
 */
#include "register_all_functions.h"

#include "common/functions/uf_money2string.h"
#include "common/preview/f_printrow.h"

namespace app {

void registerAllFunctions(rt::expr::FunctionRegistry& functions)
{
    common::registerMoneyFunctions(functions);
    common::registerPreviewFunctions(functions);
}

} // namespace app
