#include "subject_codes.h"

#include <algorithm>

namespace masterdata {

common::CodeProposal nextCategoryCode(rt::Transaction& transaction)
{
    return common::nextCode(transaction, u"SELECT dm FROM fzxx WHERE flag = 50", {}, {3, 3, {}});
}

common::CodeProposal nextSubjectCode(rt::Transaction& transaction, const QString& category)
{
    const QString prefix = category.trimmed();
    rt::SqlParams params;
    params.set(QStringLiteral("dm"), prefix);
    // The sequence grows past three digits as kmdm (char(15)) leaves room: after 001999 comes
    // 0011000.
    const int room = std::max(3, 15 - int(prefix.size()));
    return common::nextCode(transaction, u"SELECT kmdm FROM fykm WHERE trim(dm) = :dm", params, {3, room, prefix});
}

} // namespace masterdata
