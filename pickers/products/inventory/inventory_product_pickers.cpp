#include "inventory_product_pickers.h"

#include "pickers/products/tree/category_tree_picker.h"

#include "ui/window_classes.h"

#include <memory>

namespace pickers {

namespace {

// The stock-in's picker: the product list alone under the boxes, the focus starting there.
CategoryTreePickerLook stockInLook()
{
    CategoryTreePickerLook look;
    look.width = 3118;
    look.height = 2420;
    look.labels[0] = {QStringLiteral("检索(按型号):"), {50, 112, 421, 64}};
    look.labels[1] = {QStringLiteral("商品名称:"), {50, 200, 334, 64}};
    look.labels[2] = {QStringLiteral("商品代码:"), {46, 292, 334, 64}};
    look.labels[3] = {QStringLiteral("商品助记码:"), {1321, 112, 334, 64}};
    look.labels[4] = {QStringLiteral("厂家助记码:"), {1326, 200, 334, 64}};
    look.boxes[0] = {439, 112, 759, 84};
    look.boxes[1] = {439, 200, 759, 84};
    look.boxes[2] = {439, 288, 759, 84};
    look.boxes[3] = {1714, 112, 759, 84};
    look.boxes[4] = {1714, 200, 759, 84};
    look.hint = {46, 28, 2331, 60};
    look.hintPoints = 9;
    look.cb_3 = {2734, 44, 320, 96};
    look.cb_4 = {2734, 144, 320, 96};
    look.cbx_1 = {1321, 372, 608, 76};
    look.cb_5 = {2222, 340, 407, 108};
    look.cb_2 = {2624, 340, 357, 108};
    look.cb_1 = {960, 1636, 361, 108};
    look.dw_1 = {23, 464, 3081, 1076};
    // 3118 wide from x 9 would run past the window's right edge.
    look.gb_1 = {9, 1568, 3090, 764};
    look.dw_2 = {46, 1632, 3035, 676};
    look.gb_1Caption = QStringLiteral("库存情况");
    look.rb_5Caption = QStringLiteral("按厂家助记码");
    look.radios[0] = {1381, 436, 485, 80};
    look.radios[1] = {1381, 512, 485, 80};
    look.radios[2] = {1385, 592, 485, 80};
    look.radios[3] = {1856, 440, 485, 80};
    look.radios[4] = {1851, 520, 485, 80};
    look.listTakesEnter = true;
    look.hasTree = false;
    return look;
}

// The count's picker: the stock-in's, with the category tree left of the list, reached last by
// Tab. A product the count already holds is left out and named.
CategoryTreePickerLook stockCountLook()
{
    CategoryTreePickerLook look = stockInLook();
    look.hasTree = true;
    look.st_8 = {9, 388, 457, 72};
    look.tv_1 = {0, 460, 480, 1104};
    look.st_7 = {480, 456, 32, 1124};
    look.dw_1 = {512, 464, 2592, 1076};
    look.treeTabOrder = 140;
    look.alreadyOnLines = QStringLiteral("商品[%1]已在盘点单中,不能重复盘点!");
    return look;
}

// The material issue's picker: its own places and captions, the boxes in their own font, and a
// name fragment handed at the open filters the list.
CategoryTreePickerLook materialIssueLook()
{
    CategoryTreePickerLook look = stockInLook();
    look.width = 3017;
    look.height = 2628;
    look.labels[0] = {QStringLiteral("检索按型号:"), {27, 108, 421, 64}};
    look.labels[1] = {QStringLiteral("按商品名称:"), {27, 200, 421, 64}};
    look.labels[2] = {QStringLiteral("按商品代码:"), {27, 288, 421, 64}};
    look.labels[3] = {QStringLiteral("商品助记码:"), {1248, 120, 421, 64}};
    look.labels[4] = {QStringLiteral("按厂家助记码:"), {1248, 192, 421, 64}};
    look.boxes[0] = {471, 100, 745, 84};
    look.boxes[1] = {471, 188, 745, 84};
    look.boxes[2] = {471, 276, 745, 84};
    look.boxes[3] = {1714, 104, 745, 84};
    look.boxes[4] = {1714, 192, 745, 84};
    look.captionsRightAligned = true;
    look.boxesInArial = false;
    look.hint = {69, 20, 2309, 60};
    look.hintPoints = 8;
    look.cb_3 = {2661, 88, 320, 88};
    look.cb_4 = {2661, 188, 320, 88};
    look.cbx_1 = {1298, 348, 608, 76};
    look.cb_5 = {1989, 316, 375, 112};
    look.cb_2 = {2368, 316, 375, 112};
    look.cb_1 = {681, 1876, 361, 108};
    look.dw_1 = {27, 452, 2930, 1272};
    look.gb_1 = {23, 1776, 2962, 772};
    look.dw_2 = {46, 1836, 2917, 696};
    look.gb_1Caption = QStringLiteral("对应商品库存");
    look.rb_5Caption = QStringLiteral("按厂家");
    look.radios[0] = {1518, 388, 485, 80};
    look.radios[1] = {1518, 464, 485, 80};
    look.radios[2] = {1522, 544, 485, 80};
    look.radios[3] = {1961, 396, 485, 80};
    look.radios[4] = {1961, 480, 485, 80};
    look.opensWithNameFilter = true;
    return look;
}

void add(rt::WindowClasses& classes, const char* name, CategoryTreePickerLook (*look)())
{
    classes.add(QString::fromLatin1(name), [look] { return std::make_unique<CategoryTreePicker>(look()); });
}

} // namespace

void registerInventoryProductPickers(rt::WindowClasses& classes)
{
    add(classes, "w_sel_cpxx_cprkd", stockInLook);
    add(classes, "w_sel_cpxx_kcpd", stockCountLook);
    add(classes, "w_sel_cpxx_lyd", materialIssueLook);
}

} // namespace pickers
