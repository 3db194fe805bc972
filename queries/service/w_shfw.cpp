/*
 * Describes the service record list to the shared keyed list window: its layout, buttons, search
 * boxes, grid definition and message titles. The constructor passes the finished look to the base
 * class. The one behaviour added here is completeModifyRequest, which puts the current row's kind
 * into the request so that w_shfwlr opens on the matching form.
 */
#include "w_shfw.h"

#include "common/lists/uo_dwsort.h"
#include "common/records/st_appstyle.h"

#include "list/store/list_store.h"

namespace queries {

namespace {

// Position 2775 and size 681 by 80 are fixed here, so the three boxes stand in one column and
// differ only in y. The caption holds Chinese text and needs fromUtf8.
masterdata::ListSearchBox box(const char* label, const char* caption, const rt::UnitRect& labelRect,
                              const char* name, int y, const char* column, int tabOrder)
{
    return {QString::fromLatin1(label), QString::fromUtf8(caption), labelRect, QString::fromLatin1(name),
            {2775, y, 681, 80}, QString::fromLatin1(column), true, tabOrder};
}

masterdata::KeyedListLook serviceList()
{
    using masterdata::ListCommand;
    masterdata::KeyedListLook look;
    look.title = QStringLiteral("售后服务单录入");
    look.width = 3602;
    look.height = 2240;
    look.groupBox = {59, 16, 3438, 384};
    look.groupBoxTabOrder = 0;
    // The buttons stand edge to edge: one at 430, 315 wide, ends at 745, where the next begins.
    const auto at = [](int x) { return rt::UnitRect{x, 72, 315, 96}; };
    look.buttons = {{QStringLiteral("cb_1"), QStringLiteral("增加[&N]"), ListCommand::Add, at(114), 20},
                    {QStringLiteral("cb_3"), QStringLiteral("修改[&M]"), ListCommand::Modify, at(430), 30},
                    {QStringLiteral("cb_2"), QStringLiteral("删除[&D]"), ListCommand::Delete, at(745), 40},
                    {QStringLiteral("cb_4"), QStringLiteral("保存[&S]"), ListCommand::Save, at(1061), 50},
                    {QStringLiteral("cb_6"), QStringLiteral("查询[&F]"), ListCommand::Filter, at(1376), 60},
                    {QStringLiteral("cb_5"), QStringLiteral("返回[&W]"), ListCommand::Close, at(1691), 70}};
    look.hint = masterdata::ListHint{QStringLiteral("双击记录行查看凭证"), {137, 252, 600, 64}};
    look.searchBoxes = {box("st_1", "客户名称检索", {2382, 80, 380, 64}, "sle_1", 72, "yhda_unit", 80),
                        box("st_3", "客户助记码检索", {2322, 176, 440, 64}, "sle_2", 168, "yhda_zjm", 90),
                        box("st_4", "产品型号检索", {2373, 268, 380, 64}, "sle_3", 264, "spxx_xh", 100)};
    look.list = {23, 428, 3502, 1680};
    look.definition = QStringLiteral("d_fwjl");
    look.logSubject = QStringLiteral("售后服务单");
    look.deleteTitle = QStringLiteral("提示");
    look.saveTitle = QStringLiteral("提示");
    masterdata::followThePartnerList(look);
    return look;
}

} // namespace

w_shfw::w_shfw()
    : KeyedListWindow(QStringLiteral("w_shfw"), serviceList())
{
}

void w_shfw::completeModifyRequest(st_appstyle& request, int row) const
{
    // An empty kind hands on no kind, which the dialog shows as the installation sheet.
    const rt::Value kind = dw_1->store()->item(row, u"fwjl_lb");
    // The dialog opens the field-service form for 0 and the other sheet for any other number. Null
    // needs its own value because toLongLong gives 0 for text that is no number, which would
    // select the field-service form.
    request.id = kind.isNull() ? -1 : kind.toString().toLongLong();
}

} // namespace queries
