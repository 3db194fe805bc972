/*
 * Builds a ledger window from a table of controls and supplies the parts of its search that differ
 * from other ledgers. The table and the ledger kinds go to the LedgerWindow constructor, and this
 * constructor then looks up the controls it declares itself by name. open() sets the starting
 * period and fills the lists. addConditions() and openingScope() both read the boxes as they stand
 * when called: the first narrows the ledger lines, the second says from which date and for which
 * warehouses the opening quantity is counted.
 */
#include "w_sfcmx_v.h"

#include "console/console_pickers.h"

#include "common/globals/app_globals.h"
#include "common/lists/uo_dwsort.h"

#include "db/sql_params.h"
#include "widgets/command_button.h"
#include "widgets/drop_down_list_box.h"
#include "widgets/edit_mask.h"
#include "widgets/line.h"
#include "widgets/single_line_edit.h"
#include "widgets/static_text.h"

namespace reports {

namespace {

using K = LedgerControl::Kind;
using F = LedgerControl::Flag;

// In declaration order. The labels stand right-aligned, the buttons at normal weight; the
// maker and model filters are hidden for good and stay empty. The print is 商品库存细帐's:
// its warehouse and stock take the rows' colour, and no "至" stands between the dates.
constexpr LedgerControl kControls[] = {
    {"dw_cx", K::Grid, "d_sfcmx", {23, 460, 4046, 1812}, 20},
    {"em_1", K::Date, "", {425, 76, 457, 92}, 20, F::AutoSkip},
    {"em_2", K::Date, "", {1029, 76, 457, 92}, 20, F::AutoSkip},
    {"sle_1", K::Edit, "", {1989, 92, 681, 80}, 30},
    {"cb_2", K::Button, "查商品", {2670, 84, 283, 92}, 40, F::Small},
    {"st_2", K::Label, "日期：", {210, 96, 197, 52}, 0, F::Right},
    {"st_3", K::Label, "至", {905, 92, 96, 52}, 0, F::Right},
    {"st_4", K::Label, "商品代码：", {1664, 104, 311, 52}, 0, F::Right},
    {"cb_3", K::Button, "检索[&F]", {1787, 312, 357, 92}, 40, F::Small},
    {"cb_4", K::Button, "打印[&P]", {2496, 312, 357, 92}, 50, F::Small},
    {"cb_5", K::Button, "退出[&W]", {2853, 312, 357, 92}, 50, F::Small},
    {"dw_1", K::HiddenList, "d_cx_ysd", {1070, 676, 1129, 432}, 50},
    {"cbx_1", K::Check, "仓库: 所有仓库", {1100, 320, 677, 72}, 0, F::Bold | F::Hidden | F::Disabled | F::Checked},
    {"dw_3", K::HiddenList, "", {270, 780, 1929, 728}, 60},
    {"cb_1", K::Button, "单据查看[&V]", {2144, 312, 357, 92}, 50, F::Small},
    {"st_1", K::Label, "注:双击记录行可以查看单据凭证", {229, 332, 859, 72}, 0, F::Arial | F::Small | F::Bold},
    {"st_5", K::Label, "仓库：", {1664, 212, 311, 52}, 0, F::Right},
    {"sle_3", K::Edit, "", {1051, 208, 709, 80}, 60, F::Small | F::Hidden},
    {"cb_6", K::Button, "...", {1760, 204, 105, 84}, 60, F::Small | F::Bold | F::Hidden},
    {"sle_2", K::Edit, "", {1989, 200, 681, 80}, 50, F::Hidden},
    {"st_6", K::Label, "商品型号：", {1664, 212, 311, 52}, 0, F::Right | F::Hidden},
    {"cb_7", K::Button, "...", {2775, 196, 105, 84}, 70, F::Small | F::Bold | F::Hidden},
    {"st_7", K::Label, "注:加上检索条件,可加快检索速度.", {3461, 48, 425, 248}, 0, F::Navy},
    {"ddlb_1", K::DropDown, "", {1989, 200, 681, 608}, 70, F::Small},
    {"dw_2", K::HiddenList, "d_ck", {2300, 700, 800, 400}, 30},
    {"cb_8", K::Button, "...", {2670, 196, 105, 84}, 80, F::Small | F::Bold},
    {"gb_1", K::GroupBox, "查询控制台", {41, 28, 3401, 408}, 10},
    {"ln_5", K::Line, "", {896, 100, 1061, 244}},
};

} // namespace

w_sfcmx_v::w_sfcmx_v()
    : LedgerWindow(rt::WindowKind::Popup, QStringLiteral("商品收,发,存细帐"), ledger::LedgerKinds::filtered(), kControls)
{
    setResizable(true);
    setSize(4105, 2380);
    // The lookups go by name and type, so each name here needs an entry of the matching kind in
    // kControls. Renaming a control means changing both places.
    st_4 = control<rt::widgets::StaticText>(QStringLiteral("st_4"));
    st_5 = control<rt::widgets::StaticText>(QStringLiteral("st_5"));
    ddlb_1 = control<rt::widgets::DropDownListBox>(QStringLiteral("ddlb_1"));
    cb_8 = control<rt::widgets::CommandButton>(QStringLiteral("cb_8"));
    st_7 = control<rt::widgets::StaticText>(QStringLiteral("st_7"));
    // The stroke beside "至" lies under the other controls, above the group box alone.
    ln_5->lower();
    // lower() sends a widget beneath all its siblings, so the last one lowered ends up at the
    // bottom. The group box must therefore follow the stroke, or it would lie over it.
    control(QStringLiteral("gb_1"))->lower();
    on("cb_8", "clicked", [this] { pickWarehouseInto(*ddlb_1); });
}

long w_sfcmx_v::open()
{
    // Names w_autosize directly, so an open() in a class between it and this one does not run. The
    // period, the lists and the read-only state are set below instead.
    w_autosize::open();
    f_center();
    // The period ends on the program's working date, not on the computer's clock, and starts 30
    // days earlier: a working date of 2024-03-31 gives 2024-03-01 to 2024-03-31.
    const QDate workingDate = common::globals().unyr;
    em_1->setText(workingDate.addDays(-30).toString(QStringLiteral("yyyy-MM-dd")));
    em_2->setText(workingDate.toString(QStringLiteral("yyyy-MM-dd")));
    sle_1->setText(QString());
    bindLists();
    fillWarehouseBox(*ddlb_1, cb_8);
    dw_cx->setReadOnly(true);
    return 0;
}

void w_sfcmx_v::addConditions(QStringList& conditions, rt::SqlParams& values) const
{
    // The code as typed, blanks included.
    if (!sle_1->text().trimmed().isEmpty()) {
        // An exact match on the code, with the text passed as a parameter instead of being joined
        // into the SQL. The placeholder and the name given to values.set() must stay the same. An
        // empty box adds no condition.
        conditions << QStringLiteral("ywdjmx.spdm = :ledger_spdm");
        values.set(QStringLiteral("ledger_spdm"), rt::Value(sle_1->text()));
    }
    const QString warehouse = ddlb_1->text().trimmed();
    // Both an empty box and the word none stand for no choice of warehouse, so no condition is
    // added and the lines of all warehouses stay in.
    if (!warehouse.isEmpty() && warehouse != u"none") {
        conditions << QStringLiteral("ckxx.ckmc = :ledger_ckmc");
        values.set(QStringLiteral("ledger_ckmc"), rt::Value(warehouse));
    }
}

ledger::OpeningScope w_sfcmx_v::openingScope() const
{
    const QString warehouse = ddlb_1->text().trimmed();
    // Text that is no date gives a null QDate instead of a misread one. The warehouse becomes a
    // LIKE pattern, so 东库 turns into %东库% and also takes in a name such as 城东库二部, while an empty
    // box gives %%, which fits every name.
    return {isDateText(em_1->text()) ? em_1->date() : QDate(),
            warehouse.isEmpty() ? QStringLiteral("%%") : u'%' + warehouse + u'%'};
}

} // namespace reports
