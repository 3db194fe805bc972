/*
 * Fills a KeyedListLook from fixed measures and captions plus the few texts that differ between
 * the callers, which hand the result straight to the KeyedListWindow constructor.
 */
#include "opening_balance_list.h"

namespace cash {

masterdata::KeyedListLook openingBalanceList(const QString& title, const QString& definition,
                                             const QString& deleteTitle, const QString& logSubject,
                                             bool filtersOnPartnerName)
{
    using masterdata::ListCommand;
    masterdata::KeyedListLook look;
    look.title = title;
    look.width = 3040;
    look.height = 1700;
    look.groupBox = {27, 16, 1900, 176};
    look.list = {27, 212, 2960, 1360};
    look.definition = definition;
    look.logSubject = logSubject;
    // The buttons share their height and width and differ in x alone. They stand 366 apart and are
    // 350 wide, which leaves gaps of 16: 64, 430, 796, 1162, 1528. The last one ends at 1878,
    // inside the group box's right edge at 1927.
    const auto at = [](int x) { return rt::UnitRect{x, 64, 350, 100}; };
    look.buttons = {{QStringLiteral("cb_1"), QStringLiteral("增加[&A]"), ListCommand::Add, at(64)},
                    {QStringLiteral("cb_3"), QStringLiteral("修改[&X]"), ListCommand::Modify, at(430)},
                    {QStringLiteral("cb_2"), QStringLiteral("删除[&D]"), ListCommand::Delete, at(796)},
                    {QStringLiteral("cb_4"), QStringLiteral("保存[&S]"), ListCommand::Save, at(1162)},
                    {QStringLiteral("cb_5"), QStringLiteral("返回[&E]"), ListCommand::Close, at(1528)}};
    // The label starts at 1990, to the right of the group box.
    look.searchBoxes = {{QStringLiteral("st_1"), QStringLiteral("客户名称检索"), {1990, 88, 400, 64},
                         QStringLiteral("sle_1"), {2400, 76, 580, 84}, QStringLiteral("yhda_unit"),
                         filtersOnPartnerName}};
    look.deleteTitle = deleteTitle;
    look.saveTitle = QStringLiteral("期初应收款");
    look.saveSuccess = QStringLiteral("存盘成功!");
    look.saveFailure = QStringLiteral("存盘失败!");
    look.deleteSaves = true;
    look.handOver.modifyRight = masterdata::DialogHandOver::ModifyRight::AtTheDialog;
    look.asksToSaveOnClose = false;
    look.failureLog = masterdata::FailureLog::Plain;
    return look;
}

} // namespace cash
