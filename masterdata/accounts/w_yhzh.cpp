#include "w_yhzh.h"

namespace masterdata {

w_yhzh::w_yhzh()
    : KeyedListWindow(QStringLiteral("w_yhzh"),
                      {QStringLiteral("银行帐户录入"), 2651, 1664, {27, 28, 2565, 184}, {69, 430, 791, 1152, 2185},
                       {27, 240, 2565, 1288}, QStringLiteral("d_yhzh"), QStringLiteral("帐户信息"), QString(), QString()})
{
}

} // namespace masterdata
