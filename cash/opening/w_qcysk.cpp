/*
 * Takes the shared opening balance look for d_qcysk, with true as the last argument to show the
 * partner name filter.
 */
#include "w_qcysk.h"

#include "opening_balance_list.h"

namespace cash {

w_qcysk::w_qcysk()
    : KeyedListWindow(QStringLiteral("w_qcysk"), openingBalanceList(QStringLiteral("期初应收,应付款"), QStringLiteral("d_qcysk"),
                                                                 QStringLiteral("期初应收款信息"), QStringLiteral("期初应收款"), true))
{
}

} // namespace cash
