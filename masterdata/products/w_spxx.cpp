/*
 * Builds the product list from a filled-in KeyedListLook, which the KeyedListWindow base turns
 * into a window, and adds a print button and a search by major category. On opening, the base goes
 * first; then the major categories are read into a hidden list and their names copied into the
 * drop-down. The search turns the chosen name into a code and sets that code as the filter of the
 * product rows already loaded. Printing passes the live list instance on to the preview window.
 */
#include "w_spxx.h"

#include "common/lists/uo_dwsort.h"
#include "common/preview/st_preview.h"

#include "db/sqlca.h"
#include "list/def/program_definitions.h"
#include "list/expr/literal_quoting.h"
#include "list/store/list_store.h"
#include "list/views/list_control.h"
#include "ui/control_builder.h"
#include "ui/window_functions.h"
#include "widgets/command_button.h"
#include "widgets/drop_down_list_box.h"
#include "widgets/static_text.h"

#include <any>

namespace masterdata {

namespace {

// The search boxes share top 212, width 535 and height 76, so a caller gives only x. The caption
// goes through fromUtf8 because it holds Chinese text; the control and column names are plain
// Latin-1.
ListSearchBox box(const char* label, const char* caption, const rt::UnitRect& labelPlace, const char* name, int x,
                  const char* column, int tabOrder)
{
    return {QString::fromLatin1(label), QString::fromUtf8(caption), labelPlace, QString::fromLatin1(name),
            {x, 212, 535, 76}, QString::fromLatin1(column), true, tabOrder};
}

// The tab orders leave room for the controls the constructor adds: 70 for printing fits between 60
// and 80, and 90 and 100 for the category search come before the list's 110.
KeyedListLook productList()
{
    KeyedListLook look;
    look.title = QStringLiteral("商品信息管理");
    look.width = 3973;
    look.height = 2132;
    look.groupBox = {41, 20, 3840, 300};
    look.groupBoxTabOrder = 0;
    // The buttons share one row and one size. The gap between 1417 and 2089 is where the
    // constructor puts the print button, at 1751.
    const auto at = [](int x) { return rt::UnitRect{x, 76, 338, 96}; };
    look.buttons = {{QStringLiteral("cb_1"), QStringLiteral("增加(&N)"), ListCommand::Add, at(69), 20},
                    {QStringLiteral("cb_3"), QStringLiteral("修改(&M)"), ListCommand::Modify, at(407), 30},
                    {QStringLiteral("cb_2"), QStringLiteral("删除(&D)"), ListCommand::Delete, at(745), 40},
                    {QStringLiteral("cb_6"), QStringLiteral("保存(&S)"), ListCommand::Save, at(1083), 50},
                    {QStringLiteral("cb_8"), QStringLiteral("过滤(&F)"), ListCommand::Filter, at(1417), 60},
                    {QStringLiteral("cb_4"), QStringLiteral("返回(&W)"), ListCommand::Close, at(2089), 80}};
    look.hint = ListHint{QStringLiteral("双击记录行查看记录"), {3237, 220, 549, 64}, true};
    look.searchBoxes = {box("st_1", "商品名称检索：", {78, 220, 421, 64}, "sle_1", 475, "spmc", 10),
                        box("st_3", "商品型号检索：", {1074, 220, 430, 64}, "sle_2", 1472, "xh", 11),
                        box("st_4", "商品助记码检索：", {2043, 220, 489, 64}, "sle_3", 2501, "zjm", 12)};
    look.boldTexts = false;
    look.listName = QStringLiteral("dw_khxx");
    look.list = {41, 352, 3840, 1620};
    look.listTabOrder = 110;
    look.definition = QStringLiteral("d_spxx");
    // The log names the file that changed: a product deletion is not logged as 客户信息维护.
    look.logSubject = QStringLiteral("商品信息");
    look.deleteTitle = QStringLiteral("商品信息");
    look.saveTitle = QStringLiteral("提示框");
    look.deleteRefusalIcon = rt::MessageIcon::StopSign;
    // Called before the assignments to resize and handOver below, so that those have the last
    // word.
    followThePartnerList(look);
    look.resize->groupBoxFollowsWidth = true;
    // The modify right is asked before anything else: the rights tree offers it, and without
    // the question an operator it is taken from could still change stored products. Whether
    // the dialog saved or not, the list is read again and finds the product.
    look.handOver = {};
    return look;
}

} // namespace

w_spxx::w_spxx()
    : KeyedListWindow(QStringLiteral("w_spxx"), productList())
{
    setWindowState(rt::WindowState::Maximized);
    rt::ControlBuilder build(*this);
    build.add(new rt::widgets::CommandButton(QStringLiteral("cb_7"), QStringLiteral("打印[&P]"), {1751, 76, 338, 96}),
              70);
    build.add(new rt::widgets::StaticText(QStringLiteral("st_5"), QStringLiteral("商品类别检索："),
                                          {2473, 96, 489, 64}),
              0);
    ddlb_1 = build.add(new rt::widgets::DropDownListBox(QStringLiteral("ddlb_1"), {2885, 88, 786, 764}), 90);
    build.add(new rt::widgets::CommandButton(QStringLiteral("cb_9"), QStringLiteral("确定"), {3680, 84, 178, 92}), 100);
    // Mind the names: the control called dw_1 is this hidden category list, held in categories,
    // while the inherited member dw_1 used further down is the product list, whose control name is
    // dw_khxx.
    categories = build.add(new rt::list::ListControl(QStringLiteral("dw_1"), {471, 256, 686, 400}), 0);
    categories->hide();
    on("cb_7", "clicked", [this] { cb_7_clicked(); });
    on("cb_9", "clicked", [this] { cb_9_clicked(); });
}

long w_spxx::open()
{
    KeyedListWindow::open();
    categories->setDataObject(rt::list::programDefinitions(), QStringLiteral("d_spdl"));
    categories->setTransaction(&rt::sqlca());
    const int count = categories->store()->retrieve();
    // Rows count from 1. With a count of zero or less the loop does not run, and the drop-down
    // holds just the empty entry added below.
    for (int row = 1; row <= count; ++row)
        ddlb_1->addItem(categories->store()->item(row, u"lbmc").toString());
    // The empty entry is the way back to all products: cb_9_clicked builds no condition for an
    // empty name.
    ddlb_1->addItem(QString());
    return 0;
}

void w_spxx::cb_9_clicked()
{
    const QString name = ddlb_1->text();
    QString filter;
    if (!name.isEmpty()) {
        // A name that matches no category, or several, finds no code and so no product.
        rt::Value code(QStringLiteral(""));
        rt::Value found;
        if (rt::sqlca().selectInto(u"SELECT lbdm FROM spdl WHERE lbmc = :lbmc", {{QStringLiteral("lbmc"), name}},
                                   {&found})
                .ok())
            code = found;
        // The filter compares codes, not names: a category with code 012 gives spdl = followed by
        // 012 as a quoted literal. For an empty name this step is skipped and the filter text
        // stays empty.
        filter = QStringLiteral("spdl = ") + rt::expr::quoteLiteral(code.toString());
    }
    rt::list::ListStore& rows = *dw_1->store();
    // Setting the expression and applying it are two steps; it replaces the expression set before.
    rows.setFilter(filter);
    rows.filter();
}

void w_spxx::cb_7_clicked()
{
    // The record travels inside a std::any, so the receiver has to unpack it as exactly
    // common::st_preview.
    common::st_preview preview;
    preview.s_dataname = QStringLiteral("d_spxx_p");
    preview.d_dataname = dw_1->instance();
    preview.bz = 0;
    rt::openWithParm(QStringLiteral("w_preview_selcol"), std::any(preview));
}

} // namespace masterdata
