/*
 * Fetches one photo from ygxx with a single select.
 */
#include "personnel_photo.h"

#include "db/sqlca.h"

namespace legacy {

std::optional<QByteArray> readPersonnelPhoto(long long id)
{
    std::optional<QByteArray> photo;
    rt::Value stored;
    rt::Transaction& sqlca = rt::sqlca();
    if (sqlca.selectInto(u"SELECT photo FROM ygxx WHERE id = :id", {{QStringLiteral("id"), rt::Value(id)}}, {&stored})
            .ok()
        && !stored.isNull())
        photo = stored.toBlob();
    // Runs after a failed read too, and also commits whatever the caller had pending on the shared
    // sqlca.
    sqlca.commit();
    return photo;
}

} // namespace legacy
