#include "w_yhzhlr.h"

namespace masterdata {

w_yhzhlr::w_yhzhlr()
    : EntryDialog({QStringLiteral("yhzh"), QStringLiteral("zh"), common::ReceivedKey::AsReceived,
                   QStringLiteral("d_yhzhxxlr"), QStringLiteral("银行帐户信息"), 2089, 752, {41, 36, 1979, 464},
                   {1198, 532, 347, 100}, QStringLiteral("退出[&W]"), {1600, 532, 347, 100},
                   QStringLiteral("该帐户代码已存在"), QStringLiteral("帐户信息")})
{
}

} // namespace masterdata
