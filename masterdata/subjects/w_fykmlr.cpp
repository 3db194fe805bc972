/*
 * Configures the shared entry dialog for single rows of fykm keyed by kmdm and shown through
 * d_fykmlr; the behaviour comes from EntryDialog.
 */
#include "w_fykmlr.h"

namespace masterdata {

w_fykmlr::w_fykmlr()
    : EntryDialog({QStringLiteral("fykm"), QStringLiteral("kmdm"), common::ReceivedKey::Trimmed,
                   QStringLiteral("d_fykmlr"), QStringLiteral("费用科目信息"), 2281, 1152, {46, 164, 2139, 628},
                   {626, 860, 347, 100}, QStringLiteral("退出[&W]"), {1262, 860, 347, 100},
                   QStringLiteral("该费用代码已存在"), QStringLiteral("费用科目信息")})
{
}

} // namespace masterdata
