#include "w_htxx.h"

namespace queries {

w_htxx::w_htxx()
    : RecordListWindow(
          QStringLiteral("w_htxx"),
          {QStringLiteral("合同信息管理"),
           3566,
           2116,
           {41, 20, 3451, 276},
           {QStringLiteral("cb_1"), QStringLiteral("增加(&N)"), {69, 76, 338, 96}},
           {QStringLiteral("cb_3"), QStringLiteral("修改(&M)"), {407, 76, 338, 96}},
           {QStringLiteral("cb_2"), QStringLiteral("删除(&D)"), {745, 76, 338, 96}},
           {QStringLiteral("cb_6"), QStringLiteral("保存(&S)"), {1083, 76, 338, 96}},
           {QStringLiteral("cb_8"), QStringLiteral("查询(&F)"), {1417, 76, 338, 96}},
           {QStringLiteral("cb_4"), QStringLiteral("返回(&W)"), {1755, 76, 338, 96}},
           QStringLiteral("双击记录行查看记录"),
           {91, 196, 549, 64},
           {{QStringLiteral("st_1"), QStringLiteral("按需方检索："), {2501, 92, 430, 64}, QStringLiteral("sle_1"),
             {2962, 80, 512, 80}, QStringLiteral("xf")}},
           QStringLiteral("dw_khxx"),
           {18, 316, 3483, 1652},
           QStringLiteral("d_htxx"),
           QStringLiteral("合同信息维护"),
           QStringLiteral("提示"),
           QStringLiteral("提示框"),
           {20, 40, 30, 50, 40, 40, 50}})
{
}

} // namespace queries
