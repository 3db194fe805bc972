/*
 * Sets up the stock ledger that opens with its period and product code taken from the shared
 * globals and shows its rows at once. The table of controls goes to LedgerWindow, which builds
 * them and does the reading and the balances; this class supplies the product condition and the
 * scope of the opening. A blank product code is allowed, and the ledger then covers all products
 * of the period, each with its own balance.
 */
#include "w_sfcmx.h"

#include "common/globals/app_globals.h"
#include "common/lists/uo_dwsort.h"

#include "db/sql_params.h"
#include "widgets/command_button.h"
#include "widgets/edit_mask.h"
#include "widgets/single_line_edit.h"
#include "widgets/static_text.h"

namespace reports {

namespace {

using K = LedgerControl::Kind;
using F = LedgerControl::Flag;

// The buttons are bold but 查商品; the maker and model boxes and their buttons take input
// that nothing reads.
constexpr LedgerControl kControls[] = {
    {"gb_1", K::GroupBox, "查询控制台", {41, 28, 3401, 408}},
    {"st_2", K::Label, "日期：", {210, 96, 197, 52}},
    {"em_1", K::Date, "", {425, 76, 457, 92}, 10},
    {"st_3", K::Label, "至", {905, 92, 96, 52}},
    {"em_2", K::Date, "", {1029, 76, 457, 92}, 20},
    {"ln_5", K::Line, "", {896, 100, 1061, 244}},
    {"st_4", K::Label, "生产厂家：", {773, 224, 311, 52}},
    {"sle_3", K::Edit, "", {1051, 208, 709, 80}, 50},
    {"cb_6", K::Button, "...", {1760, 204, 105, 84}, 51, F::Small | F::Bold},
    {"st_5", K::Label, "商品代码：", {2057, 104, 311, 52}},
    {"sle_1", K::Edit, "", {2382, 92, 681, 80}, 30},
    {"cb_2", K::Button, "查商品", {3077, 84, 283, 92}, 40, F::Small},
    {"st_6", K::Label, "商品型号：", {2057, 212, 311, 52}},
    {"sle_2", K::Edit, "", {2386, 200, 681, 80}, 52},
    {"cb_7", K::Button, "...", {3072, 196, 105, 84}, 53, F::Small | F::Bold},
    {"cbx_1", K::Check, "仓库: 所有仓库", {224, 196, 677, 72}, 0, F::Hidden | F::Disabled | F::Checked},
    {"st_1", K::Label, "注:双击记录行可以查看单据凭证", {229, 332, 859, 72}, 0, F::Arial | F::Small | F::Bold},
    {"cb_3", K::Button, "检索[&F]", {1787, 312, 357, 92}, 70, F::Small | F::Bold},
    {"cb_1", K::Button, "单据查看[&V]", {2144, 312, 357, 92}, 80, F::Small | F::Bold},
    {"cb_4", K::Button, "打印[&P]", {2496, 312, 357, 92}, 90, F::Small | F::Bold},
    {"cb_5", K::Button, "退出[&W]", {2853, 312, 357, 92}, 100, F::Small | F::Bold},
    {"dw_cx", K::Grid, "d_sfcmx", {23, 460, 4055, 1616}, 110},
    {"dw_1", K::HiddenList, "d_cx_ysd", {1070, 676, 1129, 432}},
    {"dw_3", K::HiddenList, "", {270, 780, 873, 352}},
};

} // namespace

// The lookups work because the base constructor has already built every control in kControls; a
// name changed there must change here too.
w_sfcmx::w_sfcmx()
    : LedgerWindow(rt::WindowKind::Response, QStringLiteral("商品库存细帐"), ledger::LedgerKinds::oneProduct(), kControls)
{
    setSize(4110, 2380);
    st_4 = control<rt::widgets::StaticText>(QStringLiteral("st_4"));
    sle_3 = control<rt::widgets::SingleLineEdit>(QStringLiteral("sle_3"));
    cb_6 = control<rt::widgets::CommandButton>(QStringLiteral("cb_6"));
    st_5 = control<rt::widgets::StaticText>(QStringLiteral("st_5"));
    st_6 = control<rt::widgets::StaticText>(QStringLiteral("st_6"));
    sle_2 = control<rt::widgets::SingleLineEdit>(QStringLiteral("sle_2"));
    cb_7 = control<rt::widgets::CommandButton>(QStringLiteral("cb_7"));
}

// The order matters: the three fields are filled first, as retrieve reads them for its conditions,
// and bindLists comes before retrieve so that dw_1 has a transaction. retrieve also writes the
// dates back to the same globals.
long w_sfcmx::open()
{
    w_autosize::open();
    f_center();
    em_1->setText(common::globals().udate_begin.toString(QStringLiteral("yyyy-MM-dd")));
    em_2->setText(common::globals().udate_end.toString(QStringLiteral("yyyy-MM-dd")));
    sle_1->setText(common::globals().us_spdm);
    bindLists();
    retrieve();
    dw_cx->setReadOnly(true);
    return 0;
}

void w_sfcmx::addConditions(QStringList& conditions, rt::SqlParams& values) const
{
    // Every product whose code contains the code as typed; a quote in it is a character.
    if (!sle_1->text().trimmed().isEmpty()) {
        conditions << QStringLiteral("ywdjmx.spdm LIKE :ledger_spdm");
        // The code A1 becomes %A1%, which also finds BA12. Blanks are trimmed only for the test
        // above; the pattern keeps the text as typed.
        values.set(QStringLiteral("ledger_spdm"), rt::Value(u'%' + sle_1->text() + u'%'));
    }
}

ledger::OpeningScope w_sfcmx::openingScope() const
{
    // With no start date, no earlier receipts or issues enter the opening. The empty pattern takes
    // in every warehouse, which matches the lines read, as addConditions sets no warehouse
    // condition.
    return {isDateText(em_1->text()) ? em_1->date() : QDate(), QString()};
}

} // namespace reports
