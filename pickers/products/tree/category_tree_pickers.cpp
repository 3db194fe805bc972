/*
 * Describes five variants of the one picker dialog as data and registers each under its window
 * class name. The looks form two chains of copies: the receipt's starts from the opening stock's
 * and the quotation's from the receipt's, while the sales look starts from the repair one. A value
 * changed in a base therefore reaches the looks built on it, unless they set it again. Nothing is
 * built at registration; the look function runs each time a window is created.
 */
#include "category_tree_pickers.h"
#include "category_tree_looks.h"

#include "category_tree_picker.h"

#include "ui/window_classes.h"

#include <memory>

namespace pickers {

// The opening-stock picker: the focus starts in the list, where Enter chooses.
CategoryTreePickerLook openingStockLook()
{
    // Starts from the struct's defaults, so whatever is not set here, such as the tree, the tab
    // orders and the Arial boxes, is as the struct gives it.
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
    look.cb_3 = {2734, 44, 320, 96};
    look.cb_4 = {2734, 144, 320, 96};
    look.cbx_1 = {1321, 372, 608, 76};
    look.cb_5 = {2222, 340, 407, 108};
    look.cb_2 = {2624, 340, 357, 108};
    look.st_8 = {9, 388, 457, 72};
    look.tv_1 = {0, 460, 480, 1104};
    // Rectangles read x, y, width, height. The tree ends at 480, where the bar begins, and the
    // bar's 32 units end at 512, where dw_1 begins.
    look.st_7 = {480, 456, 32, 1124};
    look.dw_1 = {512, 464, 2592, 1076};
    // 3118 wide in the design, as wide as the dialog: from x 9 it would run past the right edge.
    look.gb_1 = {9, 1568, 3090, 764};
    // Lies inside the group box: its right edge is 46 + 3035 = 3081 against 3099, its bottom 1632
    // + 676 = 2308 against 2332.
    look.dw_2 = {46, 1632, 3035, 676};
    // This place falls within the stock list, which does not show because the constructor hides
    // the button.
    look.cb_1 = {681, 1876, 361, 108};
    look.gb_1Caption = QStringLiteral("库存情况");
    look.listTakesEnter = true;
    return look;
}

namespace {

// The purchase receipt's picker (also opened by the transfer and the views that read a code).
CategoryTreePickerLook receiptLook()
{
    CategoryTreePickerLook look = openingStockLook();
    look.width = 3150;
    look.height = 2400;
    look.firstLabelBold = true;
    // The product code box is shorter than the other boxes.
    look.boxes[2] = {439, 288, 530, 84};
    // Ends at 464 + 1112 = 1576, 12 units above the group box, so a taller list needs the box and
    // dw_2 moved down too.
    look.dw_1 = {512, 464, 2592, 1112};
    look.gb_1 = {9, 1588, 3122, 764};
    look.dw_2 = {46, 1652, 3067, 676};
    // Has to be switched off again, since the opening-stock look this one copies turns it on.
    look.listTakesEnter = false;
    look.hintInTitleColour = true;
    look.cbx_1InTitleColour = true;
    // An opener of one of these classes gets the code back as a string; for any other opener the
    // picker writes lines.
    look.codeReaders = {QStringLiteral("w_bjd_v"), QStringLiteral("w_addckdb_v"), QStringLiteral("w_addcktz_v"),
                        QStringLiteral("w_addqccpkc")};
    return look;
}

CategoryTreePickerLook quotationLook()
{
    CategoryTreePickerLook look = receiptLook();
    look.width = 3159;
    look.height = 2448;
    look.firstLabelBold = false;
    // The first three labels change only their captions and keep the inherited places; the two
    // after them get wider places as well.
    look.labels[0].caption = QStringLiteral("检索按型号:");
    look.labels[1].caption = QStringLiteral("检索按品名:");
    look.labels[2].caption = QStringLiteral("检索按代码:");
    // Ends at 1221 + 480 = 1701, just short of the box at 1714.
    look.labels[3] = {QStringLiteral("检索按商品助记码:"), {1221, 112, 480, 64}};
    look.labels[4] = {QStringLiteral("检索按厂家助记码:"), {1221, 200, 480, 64}};
    look.tv_1 = {0, 460, 480, 1144};
    look.st_7 = {480, 456, 32, 1164};
    look.dw_1 = {512, 464, 2633, 1164};
    look.gb_1 = {9, 1640, 3131, 764};
    look.dw_2 = {46, 1704, 3076, 676};
    look.gb_1Caption = QStringLiteral("商品库存");
    // Without this the receipt's list would be inherited, and those openers would get a code back
    // here instead of lines.
    look.codeReaders.clear();
    return look;
}

} // namespace

CategoryTreePickerLook repairLook()
{
    // Begins from the struct's defaults and not from the opening-stock look, so changes there do
    // not reach this one.
    CategoryTreePickerLook look;
    look.width = 3017;
    look.height = 2628;
    look.labels[0] = {QStringLiteral("检索按型号:"), {27, 108, 421, 64}};
    look.labels[1] = {QStringLiteral("按商品名称:"), {27, 196, 421, 64}};
    look.labels[2] = {QStringLiteral("按商品代码:"), {27, 288, 421, 64}};
    look.labels[3] = {QStringLiteral("商品助记码:"), {1248, 120, 421, 64}};
    look.labels[4] = {QStringLiteral("按厂家助记码:"), {1248, 220, 421, 64}};
    look.boxes[0] = {471, 100, 745, 84};
    look.boxes[1] = {471, 188, 745, 84};
    look.boxes[2] = {471, 276, 745, 84};
    look.boxes[3] = {1714, 104, 745, 84};
    look.boxes[4] = {1714, 200, 745, 84};
    look.hint = {46, 16, 2331, 60};
    look.cb_3 = {2665, 4, 315, 88};
    look.cb_4 = {2665, 92, 315, 88};
    look.cbx_1 = {1349, 316, 608, 76};
    look.cb_5 = {2176, 292, 407, 108};
    look.cb_2 = {2583, 292, 407, 108};
    look.st_8 = {9, 352, 457, 72};
    look.tv_1 = {0, 428, 480, 1300};
    look.st_7 = {480, 412, 32, 1124};
    look.dw_1 = {521, 416, 2478, 1336};
    look.gb_1 = {23, 1776, 2962, 772};
    look.dw_2 = {46, 1836, 2917, 696};
    look.cb_1 = {681, 1876, 361, 108};
    look.gb_1Caption = QStringLiteral("对应商品库存");
    look.canAddProducts = false;
    look.hintInTitleColour = true;
    look.cbx_1InTitleColour = true;
    // Its own tab values; the check box takes no focus.
    look.tabs = {.boxes = {10, 10, 20, 20, 20}, .cb_3 = 0, .cb_4 = 10, .cbx_1 = 0, .cb_5 = 30, .cb_2 = 20, .dw_1 = 20, .dw_2 = 40};
    look.treeTabOrder = 30;
    return look;
}

namespace {

// The sales document's picker: the repair picker's dialog with its own places, its search
// boxes in their own font, and products can be added from it.
CategoryTreePickerLook salesLook()
{
    CategoryTreePickerLook look = repairLook();
    // Only the places of the labels are replaced; their captions stay the repair look's.
    look.labels[0].rect = {27, 100, 421, 64};
    look.labels[1].rect = {27, 188, 421, 64};
    look.labels[2].rect = {27, 280, 421, 64};
    look.labels[3].rect = {1248, 108, 421, 64};
    look.labels[4].rect = {1248, 192, 421, 64};
    look.boxes[0] = {471, 88, 745, 84};
    look.boxes[1] = {471, 180, 745, 84};
    look.boxes[2] = {471, 272, 530, 84};
    look.boxes[3] = {1714, 92, 745, 84};
    look.boxes[4] = {1714, 192, 745, 84};
    look.cb_3 = {2674, 32, 315, 88};
    look.cb_4 = {2674, 124, 315, 88};
    look.cb_5 = {2153, 312, 375, 100};
    look.cb_2 = {2528, 312, 375, 100};
    look.st_8 = {14, 368, 457, 72};
    look.tv_1 = {5, 440, 480, 1296};
    look.st_7 = {485, 436, 32, 1124};
    look.dw_1 = {517, 424, 2473, 1336};
    // From here on the repair look's own settings are turned back one by one. Another setting
    // changed there would need its counterpart here if sales should not follow it.
    look.canAddProducts = true;
    look.boxesInArial = false;
    look.hintInTitleColour = false;
    look.cbx_1InTitleColour = false;
    // Empty braces bring back the defaults written in the struct, 10 to 50 for the boxes and 60
    // onwards for the rest, not zeros. The tree's order lies outside tabs and is reset separately.
    look.tabs = {};
    look.treeTabOrder = 110;
    return look;
}

void add(rt::WindowClasses& classes, const char* name, CategoryTreePickerLook (*look)())
{
    // Captures the function, not its result, so each window gets a freshly built look. That look
    // is a temporary which lasts until the picker's constructor has finished.
    classes.add(QString::fromLatin1(name), [look] { return std::make_unique<CategoryTreePicker>(look()); });
}

} // namespace

// All five names create the same C++ class and differ only in the look: w_sel_cpxx_bjd, for
// example, gives a picker laid out by quotationLook.
void registerCategoryTreePickers(rt::WindowClasses& classes)
{
    add(classes, "w_sel_cpxx_qckc", openingStockLook);
    add(classes, "w_sel_cpxx", receiptLook);
    add(classes, "w_sel_cpxx_bjd", quotationLook);
    add(classes, "w_sel_cpxx_wxd", repairLook);
    add(classes, "w_sel_cpxx_xsd", salesLook);
}

} // namespace pickers
