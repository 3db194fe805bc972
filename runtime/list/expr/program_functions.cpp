/*
 * Keeps one registry for the whole process, created on first use.
 */
#include "program_functions.h"

namespace rt::expr {

FunctionRegistry& programFunctions()
{
    static FunctionRegistry registry;
    return registry;
}

} // namespace rt::expr
