/*
 * Describes the opening stock list as a KeyedListLook and passes it to KeyedListWindow, which gets
 * its behaviour from these settings; the class adds no handlers of its own.
 */
#include "w_qccpkc.h"

namespace cash {

namespace {

masterdata::KeyedListLook listLook()
{
    using masterdata::ListCommand;
    masterdata::KeyedListLook look;
    look.title = QStringLiteral("期初商品库存");
    look.width = 3346;
    look.height = 1952;
    look.groupBoxName = QStringLiteral("gb_2");
    look.groupBox = {23, 20, 3246, 320};
    look.list = {23, 360, 3273, 1452};
    look.definition = QStringLiteral("d_qccpkc");
    look.logSubject = QStringLiteral("期初库存");
    look.failureLog = masterdata::FailureLog::Plain;
    // Each button is 366 wide and the next starts where it ends, give or take one unit: 69 + 366 =
    // 435 against 434, then 434 + 366 = 800.
    const auto at = [](int x) { return rt::UnitRect{x, 84, 366, 100}; };
    // The control names follow neither the order on screen nor the opening balance lists: here
    // cb_5 modifies and cb_3 saves, while there cb_3 modifies and cb_4 saves.
    look.buttons = {{QStringLiteral("cb_1"), QStringLiteral("增加[&N]"), ListCommand::Add, at(69)},
                    {QStringLiteral("cb_5"), QStringLiteral("修改[&M]"), ListCommand::Modify, at(434)},
                    {QStringLiteral("cb_2"), QStringLiteral("删除[&D]"), ListCommand::Delete, at(800)},
                    {QStringLiteral("cb_3"), QStringLiteral("保存[&S]"), ListCommand::Save, at(1166)},
                    {QStringLiteral("cb_4"), QStringLiteral("退出[&W]"), ListCommand::Close, at(1531)}};
    // Both boxes end at 2455 + 741 = 3196, inside the group box's right edge at 3269.
    look.searchBoxes = {{QStringLiteral("st_1"), QStringLiteral("检索（商品名称）"), {1934, 112, 526, 64},
                         QStringLiteral("sle_1"), {2455, 104, 741, 84}, QStringLiteral("spxx_spmc")},
                        {QStringLiteral("st_2"), QStringLiteral("检索（厂家助记码）"), {1874, 224, 549, 64},
                         QStringLiteral("sle_2"), {2455, 212, 741, 84}, QStringLiteral("yhda_zjm")}};
    look.focusesFirstSearchBox = false;
    look.deleteTitle = QStringLiteral("提示");
    look.saveTitle = QStringLiteral("提示框");
    look.saveSuccess = QStringLiteral("存盘成功!");
    look.saveFailure = QStringLiteral("存盘失败!");
    look.deleteSaves = true;
    look.handOver.modifyRight = masterdata::DialogHandOver::ModifyRight::AtTheDialog;
    look.asksToSaveOnClose = false;
    look.resize = masterdata::ListResize{80, 540};
    look.typedColumns = {QStringLiteral("qckc_sl")};
    return look;
}

} // namespace

w_qccpkc::w_qccpkc()
    : KeyedListWindow(QStringLiteral("w_qccpkc"), listLook())
{
}

} // namespace cash
