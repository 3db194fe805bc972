/*
 * Supplies the settings for a warehouse grid and leaves opening, editing and saving to
 * MaterialGridWindow.
 */
#include "w_ylck.h"

namespace masterdata {

w_ylck::w_ylck()
    : MaterialGridWindow({QStringLiteral("原料仓库信息录入"), QStringLiteral("d_ck"),
                          QStringLiteral("[仓库代码=两位自定义代码 如:d1,d2,da....]"), QStringLiteral("仓库信息"), false,
                          QStringLiteral("ckdm"), QStringLiteral("01"), QStringLiteral("必须保留01号主仓库"), 20})
{
}

} // namespace masterdata
