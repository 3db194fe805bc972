#include "user_rights_rows.h"

#include "common/rights/store_password_hash.h"

#include "db/transaction.h"
#include "list/store/list_store.h"

namespace common {

QStringList storedRights(rt::Transaction& transaction, const QString& name)
{
    QStringList rights;
    rt::SqlCursor rows = transaction.query(u"SELECT cdqx FROM qxb WHERE trim(dm) = trim(:dm)",
                                           {{QStringLiteral("dm"), name}});
    while (rows.next())
        rights.append(rows.value(0).toString());
    return rights;
}

rt::SqlStatus deleteRights(rt::Transaction& transaction, const QString& name)
{
    return transaction.execute(u"DELETE FROM qxb WHERE trim(dm) = trim(:dm)", {{QStringLiteral("dm"), name}});
}

rt::SqlStatus replaceRights(rt::Transaction& transaction, const QString& name, const QStringList& rights)
{
    const rt::SqlStatus deleted = deleteRights(transaction, name);
    if (deleted.failed())
        return deleted;
    const QString dm = name.trimmed();
    for (const QString& right : rights) {
        const rt::SqlStatus inserted = transaction.execute(u"INSERT INTO qxb (dm, cdqx) VALUES (:dm, :cdqx)",
                                                           {{QStringLiteral("dm"), dm}, {QStringLiteral("cdqx"), right}});
        if (inserted.failed())
            return inserted;
    }
    return rt::SqlStatus::success();
}

rt::SqlStatus storeTypedPasswords(rt::Transaction& transaction, const rt::list::ListStore& users)
{
    for (int row = 1; row <= users.rowCount(); ++row) {
        const QString typed = users.item(row, u"password").toString();
        if (typed.isEmpty())
            continue;
        const rt::SqlStatus written = storePasswordHash(transaction, users.item(row, u"id"), typed);
        if (written.failed())
            return written;
    }
    return rt::SqlStatus::success();
}

} // namespace common
