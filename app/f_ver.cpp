/*
 * Reads the stored schema version and compares it with the given one.
 */
#include "f_ver.h"

#include "db/transaction.h"

namespace app {

int f_ver(rt::Transaction& transaction, const QString& version)
{
    if (version.isNull())
        return 1;
    rt::Value stored(QStringLiteral(""));
    transaction.selectInto(u"SELECT bz FROM yhda WHERE orderno = 'zzsys'", {}, {&stored});
    const QString old = stored.isNull() ? QStringLiteral("V5.0.0") : stored.toString();
    // With "V8.M.4" expected, a stored "V8.M.4" gives 1 and "v8.m.4" gives 0.
    return old == version ? 1 : 0;
}

} // namespace app
