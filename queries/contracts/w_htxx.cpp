/*
 * Describes the contract list window as data and leaves its behaviour to KeyedListWindow.
 * contractList fills one KeyedListLook with the title, buttons, search box, list definition and
 * log subject, and the constructor hands it to the base class.
 */
#include "w_htxx.h"

namespace queries {

namespace {

masterdata::KeyedListLook contractList()
{
    using masterdata::ListCommand;
    masterdata::KeyedListLook look;
    look.title = QStringLiteral("合同信息管理");
    look.width = 3566;
    look.height = 2116;
    look.groupBox = {41, 20, 3451, 276};
    look.groupBoxTabOrder = 0;
    // The buttons share one top and size, so only the left edge varies: the first ends at 69 + 338
    // = 407, where the second begins.
    const auto at = [](int x) { return rt::UnitRect{x, 76, 338, 96}; };
    look.buttons = {{QStringLiteral("cb_1"), QStringLiteral("增加(&N)"), ListCommand::Add, at(69), 20},
                    {QStringLiteral("cb_3"), QStringLiteral("修改(&M)"), ListCommand::Modify, at(407), 40},
                    {QStringLiteral("cb_2"), QStringLiteral("删除(&D)"), ListCommand::Delete, at(745), 30},
                    {QStringLiteral("cb_6"), QStringLiteral("保存(&S)"), ListCommand::Save, at(1083), 50},
                    {QStringLiteral("cb_8"), QStringLiteral("查询(&F)"), ListCommand::Filter, at(1417), 40},
                    {QStringLiteral("cb_4"), QStringLiteral("返回(&W)"), ListCommand::Close, at(1755), 40}};
    look.hint = masterdata::ListHint{QStringLiteral("双击记录行查看记录"), {91, 196, 549, 64}};
    // The search goes by xf, the header column into which writeBuyer puts the buyer's unit.
    look.searchBoxes = {{QStringLiteral("st_1"), QStringLiteral("按需方检索："), {2501, 92, 430, 64},
                         QStringLiteral("sle_1"), {2962, 80, 512, 80}, QStringLiteral("xf"), true, 50}};
    look.listName = QStringLiteral("dw_khxx");
    look.list = {18, 316, 3483, 1652};
    look.definition = QStringLiteral("d_htxx");
    look.logSubject = QStringLiteral("合同信息");
    look.deleteTitle = QStringLiteral("提示");
    look.saveTitle = QStringLiteral("提示框");
    masterdata::followThePartnerList(look);
    return look;
}

} // namespace

w_htxx::w_htxx()
    : KeyedListWindow(QStringLiteral("w_htxx"), contractList())
{
}

} // namespace queries
