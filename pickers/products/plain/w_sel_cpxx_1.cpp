/*
 * Turns the shared picker into one that answers with a single code: it passes an adapted look to
 * the base constructor and overrides the handlers to close with a string instead of transferring a
 * product.
 */
#include "w_sel_cpxx_1.h"

#include "common/lists/uo_dwsort.h"

#include "ui/window_functions.h"

#include <algorithm>
#include <iterator>

namespace pickers {

namespace {

PlainProductPickerLook singleProductLook()
{
    PlainProductPickerLook look = PlainProductPickerLook::standard();
    look.width = 3003;
    look.height = 2536;
    // The standard look uses st_2 for its hint. Here the labels take st_1 to st_5, so the hint
    // moves to st_6 and the names stay distinct.
    const char* names[5] = {"st_1", "st_2", "st_3", "st_4", "st_5"};
    std::copy(std::begin(names), std::end(names), std::begin(look.labelNames));
    look.labels[0].text = "检索(按型号):";
    look.labels[3].text = "按商品助记码:";
    look.hintName = "st_6";
    look.hint = {"双击记录进行选择", {1714, 284, 745, 60}};
    look.cb_3 = {""};
    look.cb_4 = {""};
    look.cb_1 = {"确定[&Y]", {2596, 48, 352, 96}};
    look.cb_1Visible = true;
    look.cb_2 = {"取消[&Q]", {2596, 160, 352, 96}};
    look.exitIsCancel = false;
    look.gb_1 = {"商品库存", {23, 1700, 2940, 800}};
    look.dw_1 = {27, 388, 2930, 1280};
    look.dw_2 = {46, 1760, 2895, 712};
    look.list = "d_cpxx_1";
    look.rb_4Caption = "按助记码";
    return look;
}

} // namespace

w_sel_cpxx_1::w_sel_cpxx_1()
    : PlainProductPicker(singleProductLook())
{
    // The close box hands back "-1", as cancel does: an opener acts on nothing else.
    setExitButton(QStringLiteral("cb_2"));
}

// The base does the retrieving and binding first; this picker only adds that its list cannot be
// edited.
long w_sel_cpxx_1::open()
{
    PlainProductPicker::open();
    dw_1->setReadOnly(true);
    return 0;
}

void w_sel_cpxx_1::cb_1_clicked()
{
    const QString code = currentCode();
    if (code.isEmpty())
        return;
    rt::closeWithReturn(this, code);
}

void w_sel_cpxx_1::cb_2_clicked()
{
    rt::closeWithReturn(this, "-1");
}

// Stricter than the base: a double-click outside a data cell must not confirm whichever row
// happens to be current.
void w_sel_cpxx_1::dw_1_doubleclicked()
{
    const rt::list::ListEventArgs& args = dw_1->eventArgs();
    if (args.row < 1 || args.objectType != u"column")
        return;
    cb_1_clicked();
}

} // namespace pickers
