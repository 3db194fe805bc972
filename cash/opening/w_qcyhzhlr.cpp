/*
 * Sets up the shared opening balance dialog for table qcyhzh, with zh as the required column.
 */
#include "w_qcyhzhlr.h"

#include "opening_balance_dialog.h"

namespace cash {

w_qcyhzhlr::w_qcyhzhlr()
    : EntryDialog(openingBalanceDialog(QStringLiteral("qcyhzh"), QStringLiteral("d_qcyhzhlr"), QStringLiteral("zh"),
                                       QStringLiteral("银行帐户不能为空!"), QStringLiteral("期初银行帐户")))
{
}

} // namespace cash
