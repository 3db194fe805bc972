/*
 * Verifies a typed password against each row of a name, gathering the number of matches and the
 * greatest qxsz. Rows that matched in clear text are noted during the read and rewritten as hashes
 * afterwards, once the query is known to have succeeded.
 */
#include "login_check.h"

#include "is_password_hash.h"
#include "password_matches.h"
#include "store_password_hash.h"

#include "db/transaction.h"

#include <QList>

namespace common {

QString LoginCheck::modifyRight() const
{
    return rights == QLatin1String("1") ? QStringLiteral("1") : QStringLiteral("0");
}

namespace {

// Writes a fresh hash over each clear-text password that just verified; the log-in goes
// on whatever the outcome, since the clear text still verifies next time.
void replaceClearTexts(rt::Transaction& transaction, const QList<qint64>& ids, const QString& typed)
{
    bool written = false;
    // The |= evaluates its right side every time, so each row is tried even after one was written;
    // a single success is enough to commit.
    for (const qint64 id : ids)
        written |= storePasswordHash(transaction, id, typed).ok();
    if (written)
        transaction.commit();
}

} // namespace

LoginCheck checkLogin(rt::Transaction& transaction, const QString& name, const QString& typed)
{
    LoginCheck check;
    QList<qint64> clearTexts;
    rt::SqlCursor users = transaction.query(
        u"SELECT id, password, qxsz FROM password WHERE trim(xm) = trim(:name)",
        {{QStringLiteral("name"), name}});
    while (users.next()) {
        const QString stored = users.value(1).toString();
        if (!passwordMatches(typed, stored))
            continue;
        ++check.matches;
        const rt::Value qxsz = users.value(2);
        // Compared as text, not as numbers: "9" beats "10". Rows with "0", null and "1" give "0",
        // stay at "0", then end at "1".
        if (!qxsz.isNull() && (check.rights.isNull() || qxsz.toString() > check.rights))
            check.rights = qxsz.toString();
        if (!isPasswordHash(stored))
            clearTexts.append(users.value(0).toInteger());
    }
    check.status = users.status();
    // Matches counted before the read broke off are dropped, so a partial read cannot log anyone
    // in, and no password is rewritten.
    if (check.status.failed()) {
        check.matches = 0;
        check.rights = QString();
        return check;
    }
    replaceClearTexts(transaction, clearTexts, typed);
    return check;
}

} // namespace common
