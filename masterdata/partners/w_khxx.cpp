/*
 * Describes the partner list as data and leaves running it to KeyedListWindow. partnerList fills a
 * KeyedListLook, and the constructor hands it to the base class with the window's name, then adds
 * two buttons with handlers of its own: one passes the list to the print preview, the other opens
 * w_cx_khxx. The window and list names also serve w_khxxlr, which finds this list by them after a
 * save.
 */
#include "w_khxx.h"

#include "common/lists/uo_dwsort.h"
#include "common/preview/st_preview.h"

#include "ui/control_builder.h"
#include "ui/window_functions.h"
#include "widgets/command_button.h"

#include <any>

namespace masterdata {

namespace {

// Lays out one label and its edit field from the left edge x. With x = 60 the label spans 60 to
// 460 and the field 465 to 985, just short of the next box at 1000. Captions are read as UTF-8
// because they hold Chinese text; control and column names are plain Latin.
ListSearchBox box(const char* label, const char* caption, int x, const char* name, const char* column, int tabOrder)
{
    return {QString::fromLatin1(label), QString::fromUtf8(caption), {x, 212, 400, 64}, QString::fromLatin1(name),
            {x + 405, 200, 520, 84}, QString::fromLatin1(column), true, tabOrder};
}

KeyedListLook partnerList()
{
    KeyedListLook look;
    look.title = QStringLiteral("往来单位信息管理");
    look.width = 4078;
    look.height = 2080;
    look.groupBox = {37, 12, 3968, 320};
    look.groupBoxTabOrder = 0;
    const auto at = [](int x) { return rt::UnitRect{x, 56, 329, 100}; };
    look.buttons = {{QStringLiteral("cb_1"), QStringLiteral("增加(&N)"), ListCommand::Add, at(82), 10},
                    {QStringLiteral("cb_3"), QStringLiteral("修改(&M)"), ListCommand::Modify, at(425), 20},
                    {QStringLiteral("cb_2"), QStringLiteral("删除(&D)"), ListCommand::Delete, at(768), 30},
                    {QStringLiteral("cb_6"), QStringLiteral("保存(&S)"), ListCommand::Save, at(1111), 40},
                    {QStringLiteral("cb_8"), QStringLiteral("查询(&F)"), ListCommand::Filter, at(1600), 50},
                    {QStringLiteral("cb_4"), QStringLiteral("返回(&W)"), ListCommand::Close, at(2286), 70}};
    look.hint = ListHint{QStringLiteral("双击记录行查看记录"), {2690, 76, 700, 64}, true};
    // The third box is sle_4 and the fourth sle_3; the tab orders follow the position on the
    // screen, not the names.
    look.searchBoxes = {box("st_1", "单位名称检索：", 60, "sle_1", "unit", 80),
                        box("st_3", "助记码检索：", 1000, "sle_2", "zjm", 90),
                        box("st_5", "主营业务检索：", 1940, "sle_4", "hkdz", 100),
                        box("st_4", "联系人检索：", 2880, "sle_3", "deputy", 110)};
    look.boldTexts = false;
    look.captionsAlignRight = true;
    // w_khxxlr looks this name up in the window w_khxx. If either name changes here alone,
    // partners added there no longer show up in the list behind the dialog.
    look.listName = QStringLiteral("dw_khxx");
    look.list = {37, 352, 3968, 1600};
    look.listTabOrder = 120;
    look.definition = QStringLiteral("d_yhda");
    look.logSubject = QStringLiteral("客户信息");
    look.deleteTitle = QStringLiteral("客户信息");
    look.saveTitle = QStringLiteral("提示框");
    followThePartnerList(look);
    // resize is an optional and must hold a value here, so this line has to stay after
    // followThePartnerList.
    look.resize->groupBoxFollowsWidth = true;
    // The modify right is asked before anything else: the rights tree offers it, and without
    // the question an operator it is taken from could still change stored partners.
    look.handOver = {};
    return look;
}

} // namespace

w_khxx::w_khxx()
    : KeyedListWindow(QStringLiteral("w_khxx"), partnerList())
{
    // The base constructor has already built the controls of the look. 打印 goes into the gap left
    // at 1943, between 查询 at 1600 and 返回 at 2286, and takes the free tab order 60.
    rt::ControlBuilder build(*this);
    build.add(new rt::widgets::CommandButton(QStringLiteral("cb_7"), QStringLiteral("打印[&P]"), {1943, 56, 329, 100}),
              60);
    // 查询(&C) is created hidden and nothing shows it: no control on the screen opens its console.
    auto* cb_5 = build.add(
        new rt::widgets::CommandButton(QStringLiteral("cb_5"), QStringLiteral("查询(&C)"), {1600, 900, 329, 100}), 0);
    cb_5->setVisible(false);
    on("cb_7", "clicked", [this] { cb_7_clicked(); });
    on("cb_5", "clicked", [] { rt::open(QStringLiteral("w_cx_khxx")); });
}

void w_khxx::cb_7_clicked()
{
    common::st_preview s_print;
    s_print.s_dataname = QStringLiteral("d_yhda_p");
    // The preview gets the live list instance beside the name of a separate print definition, not
    // a list read anew.
    s_print.d_dataname = dw_1->instance();
    s_print.bz = 0;
    rt::openWithParm(QStringLiteral("w_preview_selcol"), std::any(s_print));
}

} // namespace masterdata
