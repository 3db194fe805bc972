/*
 * Overwrites the shared errtext with at most 100 characters of the database's message.
 */
#include "database_error_text.h"

#include "app_globals.h"

namespace common {

void keepDatabaseError(const QString& sqlErrText)
{
    globals().errtext = sqlErrText.left(100);
}

} // namespace common
