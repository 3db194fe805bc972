/*
 * Hashes a typed password and writes it to one row, leaving the commit to the caller.
 */
#include "store_password_hash.h"

#include "hash_password.h"

#include "db/transaction.h"

namespace common {

rt::SqlStatus storePasswordHash(rt::Transaction& transaction, const rt::Value& id, const QString& typed)
{
    const QString hash = hashPassword(typed);
    // Checked before the update, so a failed hash leaves the stored password as it was instead of
    // overwriting it with null.
    if (hash.isNull())
        return rt::SqlStatus::error(0, QStringLiteral("no password hash could be made"));
    return transaction.execute(u"UPDATE password SET password = :hash WHERE id = :id",
                               {{QStringLiteral("hash"), hash}, {QStringLiteral("id"), id}});
}

} // namespace common
