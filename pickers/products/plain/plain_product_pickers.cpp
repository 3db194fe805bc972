#include "plain_product_pickers.h"

#include "plain_product_picker.h"
#include "w_sel_cpxx_1.h"

#include "ui/window_classes.h"

#include <memory>

namespace pickers {

namespace {

using Look = PlainProductPickerLook;

// The transfer's picker: the shape as it first stands, placed beside its opener, its hint in
// 10 points and its stock panel's frame in plain type.
Look transferLook()
{
    Look look = Look::standard();
    look.besideOpener = true;
    look.hintPoints = 10;
    look.gb_1.bold = false;
    return look;
}

// The price adjustment's and the purchase return's wider, lower window.
Look purchaseLook(bool priceAdjustment)
{
    Look look = transferLook();
    look.width = 3150;
    look.height = 2300;
    const int top = priceAdjustment ? 28 : 32;
    look.labels[0] = {"检索(按型号):", {50, 44, 380, 64}};
    look.labels[1] = {"商品名称:", {50, 152, 380, 64}};
    look.labels[2] = {"商品代码:", {46, 260, 380, 64}};
    look.labels[3] = {"商品助记码:", {1321, 44, 380, 64}};
    look.labels[4] = {"厂家助记码:", {1326, 152, 380, 64}};
    for (int box = 0; box < 3; ++box)
        look.boxes[box] = {439, 32 + 108 * box, 759, 84};
    look.boxes[3] = {1714, 32, 759, 84};
    look.boxes[4] = {1714, 140, 759, 84};
    look.hint = priceAdjustment ? Look::Caption{"双击记录可选择商品", {1289, 264, 905, 60}}
                                : Look::Caption{"双击记录可选择", {1719, 272, 905, 60}};
    look.cb_3 = {"增加", {2789, top, 315, 96}};
    look.cb_4 = {"刷新", {2789, top + 108, 315, 96}};
    look.cb_2 = {"退出[&Q]", {2789, top + 216, 315, 96}};
    look.cb_1 = {"确定[&Y]", {960, 1636, 361, 108}};
    look.gb_1 = {priceAdjustment ? "库存情况" : "对应商品库存情况", {9, 1460, 3118, 764}, false};
    look.dw_2TabOrder = 30;
    look.dw_1 = {27, 368, 3081, priceAdjustment ? 1044 : 1040};
    look.dw_2 = {46, 1524, 3035, 676};
    look.rb_5Caption = "按厂家助记码";
    look.besideOpener = priceAdjustment;
    return look;
}

// The sales return's picker: centred, its exit button under the list, no cancel button.
Look salesReturnLook()
{
    Look look = Look::standard();
    look.hint = {"双击记录可选择", {1714, 284, 526, 60}};
    look.cb_3.rect = {2615, 48, 338, 88};
    look.cb_4.rect = {2615, 148, 338, 88};
    look.cb_2.rect = {1207, 1684, 361, 108};
    look.gb_1.text = "商品库存";
    look.dw_1.height = 1276;
    look.exitIsCancel = false;
    look.besideOpener = false;
    return look;
}

// The exchange's two pickers: the transfer's shape, its frame in bold, the buttons at `buttonsX`.
Look exchangeLook(int buttonsX, bool givenOut)
{
    Look look = transferLook();
    look.gb_1.bold = true;
    look.cb_3.rect.x = look.cb_4.rect.x = look.cb_2.rect.x = buttonsX;
    if (givenOut) {
        look.lines = "dw_5";
        look.closesAfterTransfer = true;
    }
    return look;
}

void addPicker(rt::WindowClasses& classes, const char* name, const Look& look)
{
    classes.add(QString::fromLatin1(name), [look] { return std::unique_ptr<rt::Window>(new PlainProductPicker(look)); });
}

} // namespace

void registerPlainProductPickers(rt::WindowClasses& classes)
{
    addPicker(classes, "w_sel_cpxx_ckdb", transferLook());
    addPicker(classes, "w_sel_cpxx_tc", purchaseLook(true));
    addPicker(classes, "w_sel_cpxx_th", purchaseLook(false));
    addPicker(classes, "w_sel_cpxx_xsd_th", salesReturnLook());
    addPicker(classes, "w_sel_cpxx_xshj", exchangeLook(2606, false));
    addPicker(classes, "w_sel_cpxx_xshj_1", exchangeLook(2619, true));
    RT_WINDOW(classes, w_sel_cpxx_1);
}

} // namespace pickers
