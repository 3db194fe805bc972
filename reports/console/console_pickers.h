#pragma once

class QLineEdit;
class QWidget;

namespace rt::widgets {
class DropDownListBox;
}

namespace reports {

// What the stock report consoles share: the warehouse box filled with every warehouse's
// name and one blank item for all warehouses, fixed to the current warehouse when the
// program has one; the warehouse picker and the product picker writing into their boxes.
void fillWarehouseBox(rt::widgets::DropDownListBox& box, QWidget* picker);
// "..." beside the warehouse box: the chosen warehouse's name, or blank for a code that no
// warehouse has; a cancelled picker leaves the box.
void pickWarehouseInto(rt::widgets::DropDownListBox& box);
// 查商品 or "..." beside the product box: the chosen code; a cancelled picker leaves the box.
void pickProductInto(QLineEdit& box);

} // namespace reports
