/*
 * Passes the account list's definition and texts to the shared look; the closing false leaves out
 * the partner name filter.
 */
#include "w_qcyhzh.h"

#include "opening_balance_list.h"

namespace cash {

w_qcyhzh::w_qcyhzh()
    : KeyedListWindow(QStringLiteral("w_qcyhzh"), openingBalanceList(QStringLiteral("期初银行帐户"), QStringLiteral("d_qcyhzh"),
                                                                  QStringLiteral("期初银行帐户信息"), QStringLiteral("期初银行帐户"), false))
{
}

} // namespace cash
