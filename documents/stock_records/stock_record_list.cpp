/*
 * Fills one KeyedListLook for both stock record lists: buttons, places, messages and closing
 * behaviour are fixed here, while title, size, definition, log subject and query window come from
 * the caller. A change to a fixed value therefore reaches both windows.
 */
#include "stock_record_list.h"

namespace documents::stock_records {

masterdata::KeyedListLook stockRecordList(const QString& title, int width, int height, const QString& definition,
                                          const QString& logSubject, const QString& queryWindow)
{
    using masterdata::ListCommand;
    masterdata::KeyedListLook look;
    look.title = title;
    look.width = width;
    look.height = height;
    look.groupBox = {59, 16, 3003, 172};
    look.list = {27, 212, 3653, 1424};
    look.definition = definition;
    look.logSubject = logSubject;
    // The buttons share top 72 and size 315 by 96, so only the left edge differs.
    const auto at = [](int x) { return rt::UnitRect{x, 72, 315, 96}; };
    look.buttons = {{QStringLiteral("cb_1"), QStringLiteral("增加[&N]"), ListCommand::Add, at(114)},
                    {QStringLiteral("cb_6"), QStringLiteral("修改[&M]"), ListCommand::Modify, at(425)},
                    {QStringLiteral("cb_2"), QStringLiteral("删除[&D]"), ListCommand::Delete, at(741)},
                    {QStringLiteral("cb_4"), QStringLiteral("保存[&S]"), ListCommand::Save, at(1056)},
                    {QStringLiteral("cb_3"), QStringLiteral("查询[&F]"), ListCommand::Query, at(1371)},
                    {QStringLiteral("cb_5"), QStringLiteral("返回[&W]"), ListCommand::Close, at(1682)}};
    // These places overlap 返回, which reaches 1682 + 315 = 1997, so they suit a box that stays
    // hidden.
    look.searchBoxes = {{QStringLiteral("st_1"), QStringLiteral("客户名称检索"), {1778, 84, 379, 72},
                         QStringLiteral("sle_1"), {2171, 68, 681, 84}, QStringLiteral("yhda_unit"), false}};
    look.deleteTitle = QStringLiteral("提示");
    look.saveTitle = title;
    look.saveSuccess = QStringLiteral("存盘成功!");
    look.saveFailure = QStringLiteral("存盘失败!");
    look.deleteSaves = true;
    look.handOver.modifyRight = masterdata::DialogHandOver::ModifyRight::AtTheDialog;
    look.asksToSaveOnClose = false;
    look.queryWindow = queryWindow;
    // A window of 3721 by 1852 gives a list of 3641 by 1514.
    look.resize = masterdata::ListResize{80, 338};
    return look;
}

} // namespace documents::stock_records
