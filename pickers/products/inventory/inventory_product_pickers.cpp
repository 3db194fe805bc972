#include "inventory_product_pickers.h"

#include "pickers/products/tree/category_tree_looks.h"

#include "ui/window_classes.h"

#include <memory>

namespace pickers {

namespace {

// The stock-in's picker: the opening-stock picker's boxes over the product list alone.
CategoryTreePickerLook stockInLook()
{
    CategoryTreePickerLook look = openingStockLook();
    look.hasTree = false;
    look.hintPoints = 9;
    look.cb_1 = {960, 1636, 361, 108};
    look.dw_1 = {23, 464, 3081, 1076};
    look.gb_1 = {9, 1568, 3118, 764};
    look.rb_5Caption = QStringLiteral("按厂家助记码");
    look.radios[0] = {1381, 436, 485, 80};
    look.radios[1] = {1381, 512, 485, 80};
    look.radios[2] = {1385, 592, 485, 80};
    look.radios[3] = {1856, 440, 485, 80};
    look.radios[4] = {1851, 520, 485, 80};
    return look;
}

// The count's picker: the stock-in's, with the category tree left of the list, reached last by
// Tab. A product the count already holds is left out and named.
CategoryTreePickerLook stockCountLook()
{
    CategoryTreePickerLook look = stockInLook();
    const CategoryTreePickerLook tree = openingStockLook();
    look.hasTree = true;
    look.dw_1 = tree.dw_1;
    look.treeTabOrder = 140;
    look.treeCaptionRightAligned = true;
    look.alreadyOnLines = QStringLiteral("商品[%1]已在盘点单中,不能重复盘点!");
    return look;
}

// The material issue's picker: the repair picker's dialog and captions, right-aligned, over the
// list alone; products can be added, and a name fragment handed at the open filters the list.
CategoryTreePickerLook materialIssueLook()
{
    CategoryTreePickerLook look = repairLook();
    look.hasTree = false;
    look.canAddProducts = true;
    look.listTakesEnter = true;
    look.captionsRightAligned = true;
    look.boxesInArial = false;
    look.cbx_1InTitleColour = false;
    look.labels[1].rect = {27, 200, 421, 64};
    look.labels[4].rect = {1248, 192, 421, 64};
    look.boxes[4] = {1714, 192, 745, 84};
    look.hint = {69, 20, 2309, 60};
    look.hintPoints = 8;
    look.cb_3 = {2661, 88, 320, 88};
    look.cb_4 = {2661, 188, 320, 88};
    look.cbx_1 = {1298, 348, 608, 76};
    look.cb_5 = {1989, 316, 375, 112};
    look.cb_2 = {2368, 316, 375, 112};
    look.dw_1 = {27, 452, 2930, 1272};
    look.rb_5Caption = QStringLiteral("按厂家");
    look.radios[0] = {1518, 388, 485, 80};
    look.radios[1] = {1518, 464, 485, 80};
    look.radios[2] = {1522, 544, 485, 80};
    look.radios[3] = {1961, 396, 485, 80};
    look.radios[4] = {1961, 480, 485, 80};
    look.opensWithNameFilter = true;
    // The repair picker's tab numbers, 增加新商品 with the first boxes; the check box takes no tab
    // stop.
    look.tabs.cb_3 = 10;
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
