#pragma once

#include "plain_product_picker.h"

namespace pickers {

// The single-product picker: the plain shape without refresh and add buttons, over d_cpxx_1.
// It hands the chosen product's code back as a string ("确定[&Y]", or a double-click on a
// data cell), "-1" on "取消[&Q]" or the close box; it writes into no window.
class w_sel_cpxx_1 : public PlainProductPicker {
    Q_OBJECT

public:
    w_sel_cpxx_1();

protected:
    long open() override;
    void cb_1_clicked() override;
    void cb_2_clicked() override;
    void dw_1_doubleclicked() override;
};

} // namespace pickers
