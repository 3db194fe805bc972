/*
 * Replaces the shared errtext with the first 100 characters of the reason.
 */
#include "errtext.h"

#include "app_globals.h"

namespace common {

void keepErrtext(const QString& reason)
{
    globals().errtext = reason.left(100);
}

} // namespace common
