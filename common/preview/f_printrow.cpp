/*
 * Clamps the application's setting anew at every call, and offers it to list expressions as a
 * function without arguments, widened to 64 bits.
 */
#include "f_printrow.h"

#include "common/globals/app_globals.h"
#include "list/expr/function_registry.h"

#include <algorithm>

namespace common {

qint16 f_printrow()
{
    return qint16(std::clamp(globals().u_printrow, 1, 70));
}

void registerPreviewFunctions(rt::expr::FunctionRegistry& functions)
{
    functions.add(QStringLiteral("f_printrow"), 0, 0,
                  [](std::span<const rt::Value>) { return rt::Value(qint64(f_printrow())); });
}

} // namespace common
