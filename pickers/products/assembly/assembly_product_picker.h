#pragma once

#include "ui/window.h"

namespace common {
class sle_filter;
class uo_dwsort;
}

namespace pickers {

// 商品选择 of the split and assembly windows: every product with its maker, one search box
// over the column its radio button chose (the model at first). "确定[&Y]", hidden and the
// default button, or a double-click hands the current product to the line list `lines` of the
// window that opened the picker, which stays open for the next one; "退出[&Q]" hands back
// st_spdm "-1". The two pickers differ in that list and in where their exit button stands.
class AssemblyProductPicker : public rt::Window {
    Q_OBJECT

public:
    AssemblyProductPicker(const char* lines, bool exitBelowList);

    common::sle_filter* sle_1 = nullptr;
    common::uo_dwsort* dw_1 = nullptr;

protected:
    long open() override;

private:
    void transfer();

    const char* m_lines;
};

} // namespace pickers
