/*
 * Holds the single AppGlobals instance, built on the first call.
 */
#include "app_globals.h"

namespace common {

AppGlobals& globals()
{
    static AppGlobals instance;
    return instance;
}

} // namespace common
