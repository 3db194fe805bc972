#pragma once

#include "masterdata/keyed/keyed_list_window.h"

namespace rt::list {
class ListControl;
}
namespace rt::widgets {
class DropDownListBox;
}

namespace masterdata {

// 商品信息管理: every product with its category, narrowed by name, model, mnemonic or major
// category, filtered, printed and deleted; the entry dialog adds and changes products.
// Changing and deleting need the modify right. The window exists once.
class w_spxx : public KeyedListWindow {
    Q_OBJECT

public:
    w_spxx();

    rt::widgets::DropDownListBox* ddlb_1;
    rt::list::ListControl* categories;   // dw_1, hidden: the major categories for ddlb_1

protected:
    long open() override;

private:
    void cb_7_clicked();
    void cb_9_clicked();
};

} // namespace masterdata
