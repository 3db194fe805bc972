#include "w_gysxx.h"

namespace masterdata {

namespace {

KeyedListLook supplierList()
{
    KeyedListLook look;
    look.title = QStringLiteral("供应商信息");
    look.width = 3406;
    look.height = 1872;
    look.groupBox = {27, 12, 3342, 192};
    look.groupBoxTabOrder = 0;
    const auto at = [](int x) { return rt::UnitRect{x, 64, 329, 100}; };
    look.buttons = {{QStringLiteral("cb_1"), QStringLiteral("增加[&A]"), ListCommand::Add, at(64), 20},
                    {QStringLiteral("cb_3"), QStringLiteral("修改[&X]"), ListCommand::Modify, at(402), 30},
                    {QStringLiteral("cb_2"), QStringLiteral("删除[&D]"), ListCommand::Delete, at(740), 40},
                    {QStringLiteral("cb_5"), QStringLiteral("保存[&S]"), ListCommand::Save, at(1078), 50},
                    {QStringLiteral("cb_4"), QStringLiteral("返回[&E]"), ListCommand::Close, at(1416), 60}};
    look.searchBoxes = {{QStringLiteral("st_1"), QStringLiteral("供应商名称检索："), {1810, 82, 480, 64},
                         QStringLiteral("sle_1"), {2300, 72, 1000, 84}, QStringLiteral("gysmc"), true, 10}};
    look.boldTexts = false;
    look.captionsAlignRight = true;
    look.list = {27, 224, 3342, 1620};
    look.listTabOrder = 70;
    look.definition = QStringLiteral("d_gysxx");
    look.logSubject = QStringLiteral("供应商信息");
    look.deleteTitle = QStringLiteral("客户信息");
    look.saveTitle = QStringLiteral("提示框");
    followThePartnerList(look);
    // The older file: a window of fixed size, the modify right asked before anything (the
    // rights tree offers it, and without the question an operator it is taken from could still
    // change stored suppliers), the list left unread when the dialog closes without saving, the
    // database's refusal told by the list.
    look.resize.reset();
    look.handOver = {};
    look.handOver.rereadWhenLeft = false;
    look.reportsCodeInUse = false;
    look.showsRowFocus = false;
    return look;
}

} // namespace

w_gysxx::w_gysxx()
    : KeyedListWindow(QStringLiteral("w_gysxx"), supplierList())
{
}

} // namespace masterdata
