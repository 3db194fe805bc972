#include "w_shfw.h"

#include "common/lists/uo_dwsort.h"
#include "common/records/st_appstyle.h"

#include "list/store/list_store.h"

namespace queries {

namespace {

SearchBox box(const char* label, const char* caption, const rt::UnitRect& labelRect, const char* name, int y,
              const char* column)
{
    return {QString::fromLatin1(label), QString::fromUtf8(caption), labelRect, QString::fromLatin1(name),
            {2775, y, 681, 80}, QString::fromLatin1(column)};
}

} // namespace

w_shfw::w_shfw()
    : RecordListWindow(QStringLiteral("w_shfw"),
                       {QStringLiteral("售后服务单录入"),
                        3602,
                        2240,
                        {59, 16, 3438, 384},
                        {QStringLiteral("cb_1"), QStringLiteral("增加[&N]"), {114, 72, 315, 96}},
                        {QStringLiteral("cb_3"), QStringLiteral("修改[&M]"), {430, 72, 315, 96}},
                        {QStringLiteral("cb_2"), QStringLiteral("删除[&D]"), {745, 72, 315, 96}},
                        {QStringLiteral("cb_4"), QStringLiteral("保存[&S]"), {1061, 72, 315, 96}},
                        {QStringLiteral("cb_6"), QStringLiteral("查询[&F]"), {1376, 72, 315, 96}},
                        {QStringLiteral("cb_5"), QStringLiteral("返回[&W]"), {1691, 72, 315, 96}},
                        QStringLiteral("双击记录行查看凭证"),
                        {137, 252, 600, 64},
                        {box("st_1", "客户名称检索", {2382, 80, 380, 64}, "sle_1", 72, "yhda_unit"),
                         box("st_3", "客户助记码检索", {2322, 176, 440, 64}, "sle_2", 168, "yhda_zjm"),
                         box("st_4", "产品型号检索", {2373, 268, 380, 64}, "sle_3", 264, "spxx_xh")},
                        QStringLiteral("dw_1"),
                        {23, 428, 3502, 1680},
                        QStringLiteral("d_fwjl"),
                        QStringLiteral("售后服务单维护"),
                        QStringLiteral("提示"),
                        QStringLiteral("提示")})
{
}

void w_shfw::completeModifyRequest(st_appstyle& request, int row) const
{
    // An empty kind hands on no kind, which the dialog shows as the installation sheet.
    const rt::Value kind = grid->store()->item(row, u"fwjl_lb");
    request.id = kind.isNull() ? -1 : kind.toString().toLongLong();
}

} // namespace queries
