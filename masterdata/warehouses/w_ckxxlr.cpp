/*
 * Configures the shared entry dialog for single rows of ckxx keyed by ckdm and shown through
 * d_ckxxlr; the behaviour comes from EntryDialog.
 */
#include "w_ckxxlr.h"

namespace masterdata {

w_ckxxlr::w_ckxxlr()
    : EntryDialog({QStringLiteral("ckxx"), QStringLiteral("ckdm"), common::ReceivedKey::Trimmed,
                   QStringLiteral("d_ckxxlr"), QStringLiteral("仓库信息"), 2213, 828, {46, 164, 2080, 500},
                   {46, 32, 347, 100}, QStringLiteral("返回[&W]"), {686, 32, 347, 100},
                   QStringLiteral("该仓库代码已存在"), QStringLiteral("仓库信息")})
{
}

} // namespace masterdata
