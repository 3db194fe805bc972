/*
 * Configures the shared keyed list window for warehouses over d_ck, passing 01 as the code to keep
 * and the message saying so.
 */
#include "w_ck.h"

namespace masterdata {

w_ck::w_ck()
    : KeyedListWindow(QStringLiteral("w_ck"),
                      {QStringLiteral("仓库信息录入"), 2610, 1580, {27, 28, 2542, 184}, {73, 439, 805, 1170, 2167},
                       {27, 232, 2542, 1232}, QStringLiteral("d_ck"), QStringLiteral("仓库信息"), QStringLiteral("01"),
                       QStringLiteral("必须保留01号主仓库")})
{
}

} // namespace masterdata
