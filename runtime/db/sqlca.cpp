/*
 * Creates the shared Transaction on the first call and registers its session procedures just once.
 */
#include "sqlca.h"

#include "session_procedures.h"

namespace rt {

Transaction& sqlca()
{
    static Transaction transaction;
    [[maybe_unused]] static const bool registered = [] {
        registerSessionProcedures(transaction.procedures());
        return true;
    }();
    return transaction;
}

} // namespace rt
