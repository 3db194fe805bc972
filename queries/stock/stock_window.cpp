/*
 * Runs the stock list from one look of captions and rectangles. stockWindowMember turns the look
 * into the console member, the base window makes the controls from that, and the constructor looks
 * them up by name. open() reads the stock once into dw_1's store; searching and the filter dialog
 * then work on the rows held there. The pick buttons only fill boxes and ls_orderno, which take
 * effect when cb_7_clicked builds its filter. wf_kcbd alone writes stock, using dw_1's own store
 * as its target.
 */
#include "stock_window.h"

#include "stock_rebuild.h"

#include "queries/consoles/kit/console_category_tree.h"

#include "common/globals/app_globals.h"
#include "common/lists/uo_dwsort.h"
#include "common/windows/centre_on_screen.h"
#include "pickers/products/plain/pick_one_product.h"

#include "db/sqlca.h"
#include "list/def/program_definitions.h"
#include "list/expr/literal_quoting.h"
#include "list/instance/list_instance.h"
#include "list/store/list_store.h"
#include "ui/message.h"
#include "ui/message_box.h"
#include "ui/unit_geometry.h"
#include "ui/window_functions.h"
#include "value/system_clock.h"
#include "widgets/command_button.h"
#include "widgets/drop_down_list_box.h"
#include "widgets/group_box.h"
#include "widgets/single_line_edit.h"
#include "widgets/static_text.h"

#include <QTreeWidget>

#include <any>

namespace queries {

namespace {

// `key` is bound as the statement's one parameter, never joined into the text. A value still null
// after the select comes back as empty text, so a caller cannot tell a null column from an empty
// one.
QString selectText(const QString& sql, const QString& key)
{
    rt::Value value;
    rt::sqlca().selectInto(sql, rt::SqlParams::positional({key}), {&value});
    return value.isNull() ? QString() : value.toString();
}

// Decides whether a box adds a condition to the search. Blanks alone do not count, nor does
// exactly "none"; that word is compared untrimmed, so " none " does count.
bool filled(const QString& text)
{
    return !text.trimmed().isEmpty() && text != u"none";
}

// A value compared in the list's filter: whatever it holds stays one literal.
QString literal(const QString& value)
{
    return rt::expr::quoteLiteral(value, u'"');
}

// Gives null when the definition cannot be made. The error text is dropped here, so the caller has
// only the pointer to test.
std::unique_ptr<rt::list::ListInstance> workingList(const char* definition)
{
    QString error;
    return rt::list::ListInstance::create(rt::list::programDefinitions(), QString::fromLatin1(definition), &error);
}

} // namespace

ConsoleMember stockWindowMember(const StockWindowLook& look)
{
    using K = PanelControl::Kind;
    ConsoleMember m;
    m.title = look.title;
    m.width = 4242;
    m.height = 2112;
    m.consoleFont = false;
    // The last number of an entry is its place in the tab order: the panel runs from 10 to 110,
    // the list has 120 and the tree 130. w_cx_cpkc adds its own controls at 5 and from 140 to 152,
    // so renumbering here must leave those ends free.
    m.panel = {
        {K::GroupBox, "gb_1", "", look.gb_1},
        {K::Label, "st_1", "选择仓库:", look.st_1},
        {K::DropDown, "ddlb_1", "", look.ddlb_1, 10},
        {K::Label, "st_5", "选择厂家:", look.st_5},
        {K::Edit, "sle_3", "", look.sle_3, 20},
        {K::Button, "cb_9", "....", look.cb_9, 30},
        {K::Button, "cb_5", look.filterCaption, look.cb_5, 40},
        {K::Button, "cb_4", "打印[&P]", look.cb_4, 50},
        {K::Button, "cb_2", "退出[&W]", look.cb_2, 60},
        {K::Button, "cb_1", "库存明细帐", look.cb_1, 0, PanelControl::Hidden},
        {K::Label, "st_4", "商品类别:", look.st_4},
        {K::Edit, "sle_2", "", look.sle_2, 70},
        {K::Button, "cb_8", "....", look.cb_8, 80},
        {K::Label, "st_2", "商品名称:", look.st_2},
        {K::Edit, "sle_1", "", look.sle_1, 90},
        {K::Button, "cb_6", "....", look.cb_6, 100},
        {K::Button, "cb_7", "检索", look.cb_7, 110},
    };
    m.listName = QStringLiteral("dw_1");
    m.listDefinition = look.list;
    m.listRect = look.dw_1;
    m.listTabOrder = 120;
    m.openingDaysBack = -1;
    m.treeRect = look.tv_1;
    // The tree writes to the same box the operator types in, which is why the search has to ask
    // minorCategoryChosen() what the text stands for.
    m.treeBox = "sle_2";
    m.treeTabOrder = 130;
    m.treeFont = std::nullopt;
    m.pickers = {{"cb_8", PickerAction::CategoryTree}};
    // 检索 narrows the rows held by the window's own rule, and the window sizes its list itself.
    m.searchButton = "";
    // cb_4 gets its work through this name, as cb_8 does through the pickers; the constructor
    // therefore binds neither.
    m.printButton = "cb_4";
    m.sortButton = "";
    m.advancedButton = "";
    m.printLayout = look.printLayout;
    m.printTitle = QStringLiteral("[商品库存]");
    m.preview = QStringLiteral("w_preview");
    return m;
}

// The base is built first and makes the controls, so each name looked up here must match one in
// stockWindowMember. `look` is kept by reference and must outlive the window. dw_1 is a second
// name for the base's list dw_cx_qd, not another control.
StockWindow::StockWindow(const ConsoleMember& member, const StockWindowLook& look)
    : QueryConsole(member, rt::SystemClock::instance())
    , gb_1(control<rt::widgets::GroupBox>(QStringLiteral("gb_1")))
    , st_1(control<rt::widgets::StaticText>(QStringLiteral("st_1")))
    , ddlb_1(control<rt::widgets::DropDownListBox>(QStringLiteral("ddlb_1")))
    , st_5(control<rt::widgets::StaticText>(QStringLiteral("st_5")))
    , sle_3(control<rt::widgets::SingleLineEdit>(QStringLiteral("sle_3")))
    , cb_9(control<rt::widgets::CommandButton>(QStringLiteral("cb_9")))
    , cb_5(control<rt::widgets::CommandButton>(QStringLiteral("cb_5")))
    , cb_4(control<rt::widgets::CommandButton>(QStringLiteral("cb_4")))
    , cb_2(control<rt::widgets::CommandButton>(QStringLiteral("cb_2")))
    , cb_1(control<rt::widgets::CommandButton>(QStringLiteral("cb_1")))
    , st_4(control<rt::widgets::StaticText>(QStringLiteral("st_4")))
    , sle_2(control<rt::widgets::SingleLineEdit>(QStringLiteral("sle_2")))
    , cb_8(control<rt::widgets::CommandButton>(QStringLiteral("cb_8")))
    , st_2(control<rt::widgets::StaticText>(QStringLiteral("st_2")))
    , sle_1(control<rt::widgets::SingleLineEdit>(QStringLiteral("sle_1")))
    , cb_6(control<rt::widgets::CommandButton>(QStringLiteral("cb_6")))
    , cb_7(control<rt::widgets::CommandButton>(QStringLiteral("cb_7")))
    , dw_1(dw_cx_qd)
    , m_look(look)
{
    // In both looks the tree's rectangle overlaps the list's, so it has to start hidden.
    tv_1->setVisible(false);
    // The stock windows' tree, unlike the consoles', draws the pictures of its own list.
    categoryTree()->setPictures({QStringLiteral("Structure5!"), QStringLiteral("Custom039!"),
                                 QStringLiteral("Custom038!"), QStringLiteral("DataWindow5!")});
    dw_1->setHorizontalScrollBar(false);   // the stock list scrolls up and down only

    on("cb_1", "clicked", [this] { cb_1_clicked(); });
    on("cb_7", "clicked", [this] { cb_7_clicked(); });
    on("cb_9", "clicked", [this] { cb_9_clicked(); });
    on("cb_5", "clicked", [this] { cb_5_clicked(); });
    // A code of "-1" means no pick and leaves the box alone. Only the name is kept, not the code,
    // so the search lists every product that shares the name.
    on("cb_6", "clicked", [this] {
        const QString code = pickers::pickOneProduct();
        if (code != u"-1")
            sle_1->setText(selectText(QStringLiteral("SELECT spmc FROM spxx WHERE spdm = ?"), code));
    });
}

StockWindow::~StockWindow() = default;

long StockWindow::open()
{
    common::centreOnScreen(*this);
    QString error;
    // A warehouse list that cannot be made does not stop the window: the box then offers the blank
    // entry alone.
    if (const std::unique_ptr<rt::list::ListStore> warehouses =
            rt::list::ListStore::create(rt::list::programDefinitions(), QStringLiteral("d_ck"), &error)) {
        warehouses->setTransaction(&rt::sqlca());
        warehouses->retrieve();
        for (int row = 1; row <= warehouses->rowCount(); ++row)
            ddlb_1->addItem(warehouses->item(row, u"ckmc").toString());
    }
    // The blank entry is the way back to all warehouses, since cb_7_clicked adds no condition for
    // an empty text.
    ddlb_1->addItem(QString());
    dw_1->setTransaction(&rt::sqlca());
    dw_1->setReadOnly(true);
    dw_1->store()->retrieve();
    categoryTree()->fill();
    return 0;
}

long StockWindow::resize(unsigned long, int, int)
{
    const rt::UnitRect panel = rt::layout::geometry(gb_1);
    // Across, the list takes the window's width less 100 units: a width of 4242 gives 4142, dw_1's
    // own width in the stock look.
    rt::layout::resize(dw_1, width() - 100, height() - panel.x - panel.height - 150);
    if (m_look.panelFollowsWidth)
        rt::layout::setWidth(gb_1, width() - 100);
    return 0;
}

void StockWindow::cb_1_clicked()
{
    rt::list::ListStore& rows = *dw_1->store();
    if (rows.rowCount() < 1) {
        rt::messageBox(QStringLiteral("提示框"), QStringLiteral("无库存明细帐!"));
        return;
    }
    // With no current row the first one is taken; the count test above guarantees that it exists.
    // The product code travels in a global, so it is set before the window opens.
    common::globals().us_spdm = rows.item(qMax(1, rows.getRow()), u"spdm").toString();
    rt::open(QStringLiteral("w_cxsj"));
}

// Each filled box adds one condition and all must hold: warehouse A with product B gives
// ckxx_ckmc="A" and spxx_spmc="B". With no box filled the filter text is empty. Nothing is read
// from the database.
void StockWindow::cb_7_clicked()
{
    QStringList pieces;
    if (ddlb_1->text() != u"none" && !ddlb_1->text().isEmpty())
        pieces << QStringLiteral("ckxx_ckmc=") + literal(ddlb_1->text());
    if (filled(sle_1->text()))
        pieces << QStringLiteral("spxx_spmc=") + literal(sle_1->text());
    const QString category = sle_2->text();
    if (filled(category)) {
        // A minor category from the tree is found by its joined names: no major category's name
        // contains the major and minor names run together, so that text would find nothing. A
        // major category and typed text are found by containment in the major category's name.
        if (minorCategoryChosen())
            pieces << QStringLiteral("splbmc=") + literal(category);
        else
            pieces << QStringLiteral("(spdl_lbmc like ") + literal(u'%' + rt::expr::likePatternKeepingWildcards(category) + u'%') + u')';
    }
    // The box only decides whether to narrow by maker; the value compared is the code cb_9_clicked
    // kept. Emptying the box is enough to drop the condition.
    if (filled(sle_3->text()))
        pieces << QStringLiteral("spxx_orderno=") + literal(ls_orderno);
    rt::list::ListStore& rows = *dw_1->store();
    // filter() runs only once setFilter has accepted the text; a refusal by either shows the
    // store's last error.
    if (rows.setFilter(pieces.join(QStringLiteral(" and "))) != 1 || rows.filter() != 1)
        rt::messageBox(QStringLiteral("警告"), QStringLiteral("过滤条件不能执行：\n") + rows.lastError(),
                       rt::MessageIcon::StopSign);
}

void StockWindow::cb_9_clicked()
{
    rt::message().stringParm = QStringLiteral("-1");
    rt::openWithParm(QStringLiteral("w_sel_khxx"), QStringLiteral("gys"));
    // The pick comes back in the shared message object, so it is copied before anything else runs.
    // "-1" leaves both the name and the code of the last pick.
    const QString code = rt::message().stringParm;
    if (code == u"-1")
        return;
    sle_3->setText(selectText(QStringLiteral("SELECT unit FROM yhda WHERE orderno = ?"), code));
    ls_orderno = code;
}

void StockWindow::cb_5_clicked()
{
    rt::list::ListStore& rows = *dw_1->store();
    // The search's filter is dropped first, so the dialog starts from all the rows held; the texts
    // in the boxes stay.
    rows.setFilter(QString());
    rows.filter();
    // std::any gives a value back only under the exact type it holds, hence the cast to the base
    // pointer.
    rt::openWithParm(QStringLiteral("w_filter"), std::any(static_cast<rt::list::ListControl*>(dw_1)));
}

bool StockWindow::wf_kcbd()
{
    if (!dw_jh) {
        dw_jh = workingList("d_kcpd_jh");
        dw_ck = workingList("d_kcpd_xs");
        dw_dbrk = workingList("d_kcpd_dbrk");
        dw_cbdj = workingList("d_kcpd_cbdj");
        if (!dw_jh || !dw_ck || !dw_dbrk || !dw_cbdj)
            return false;
    }
    const rt::SqlStatus rebuilt = rebuildStock(*dw_1->store(), *dw_jh, *dw_ck, *dw_dbrk, *dw_cbdj);
    // Needed on success and failure alike: the rebuild resets this store and fills it with rows
    // carrying only codes, quantity and cost. Without a fresh read the list would lack its names
    // and, after a failure, show stock that was never saved. The result still reports the rebuild
    // alone.
    dw_1->store()->retrieve();
    return rebuilt.ok();
}

} // namespace queries
