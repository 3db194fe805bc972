/*
 * Counts the qxb rows that give the current operator one right, and turns the count into 1, or
 * into a message and 0.
 */
#include "gf_qx_find.h"

#include "common/globals/app_globals.h"

#include "db/sqlca.h"
#include "db/transaction.h"
#include "ui/message_box.h"

namespace common {

int gf_qx_find(rt::Transaction& transaction, const QString& key)
{
    rt::Value count;
    // Only the column is trimmed, not the key, so a key passed with a blank at either end finds no
    // row.
    const rt::SqlStatus read = transaction.selectInto(
        u"SELECT count(*) FROM qxb WHERE trim(dm) = trim(:uname) AND trim(cdqx) = :key",
        {{QStringLiteral("uname"), globals().uname}, {QStringLiteral("key"), key}}, {&count});
    // Duplicate rows are harmless, since one is enough; a failed read ends in the same refusal as
    // a count of 0.
    if (read.ok() && count.toInteger() > 0)
        return 1;
    rt::messageBox(QStringLiteral("请注意:"), QStringLiteral("你没有 ") + key + QStringLiteral("  的权限!"),
                   rt::MessageIcon::Information, rt::MessageButtons::OK);
    return 0;
}

int gf_qx_find(const QString& key)
{
    return gf_qx_find(rt::sqlca(), key);
}

} // namespace common
