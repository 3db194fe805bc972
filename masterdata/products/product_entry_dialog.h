#pragma once

#include "ui/window.h"

namespace common {
class uo_dwsort;
}
namespace rt::list {
class ListStore;
}
namespace rt::widgets {
class CommandButton;
}

namespace masterdata {

// The product entry dialogs (w_spxxlr from the product list, w_spxxlr_sel from the product
// pickers): the product form with its field rules, the save with its checks and log, the
// maker picker (b_1), the origins (b_2) and the categories (cb_3). A member says how it opens
// and what follows a save.
class ProductEntryDialog : public rt::Window {
    Q_OBJECT

public:
    ProductEntryDialog();

    rt::widgets::CommandButton* cb_3;
    rt::widgets::CommandButton* cb_2;
    rt::widgets::CommandButton* cb_1;
    common::uo_dwsort* dw_1;

protected:
    // After the save of the current row was committed, reported and logged.
    virtual void afterSave() = 0;

    // A new row at the end of the form, holding `source`'s row of a list with the same columns
    // (none: the form's initial values), without its minor category, own code, code and
    // maker; it becomes the current row.
    int appendProduct(const rt::list::ListStore* source = nullptr, int sourceRow = 0);
    // The minor-category drop-down read again, showing the minor categories of `spdl` only.
    void showMinorCategoriesOf(const QString& spdl);
    void focusProductCode();

private:
    void cb_1_clicked();
    void cb_2_clicked();
    void dw_1_buttonclicked();
    long dw_1_itemchanged();
    void chooseMaker(int row);
};

} // namespace masterdata
