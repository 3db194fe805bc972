#include "subject_codes.h"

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
    return common::nextCode(transaction, u"SELECT kmdm FROM fykm WHERE trim(dm) = :dm", params, {3, 3, prefix});
}

} // namespace masterdata
