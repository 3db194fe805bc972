#pragma once

#include "ui/window.h"

#include <vector>

namespace rt::widgets {
class GroupBox;
class TabControl;
}

namespace masterdata {

class CodeListPage;

// 商品类别设置 from the menu: the major categories, with the minor categories, industries,
// units and payment methods on pages built hidden. Closing reloads the category drop-downs
// of an open product entry dialog.
class w_splbsz : public rt::Window {
    Q_OBJECT

public:
    w_splbsz();

    rt::widgets::GroupBox* gb_1;
    rt::widgets::TabControl* tab_1;

    CodeListPage* page(const char* table) const;

protected:
    explicit w_splbsz(rt::WindowKind kind);

    long open() override;
    long close() override;

private:
    std::vector<CodeListPage*> m_pages;
};

// The same window, modal, opened from the product entry dialogs' "类别".
class w_splbsz_sel : public w_splbsz {
    Q_OBJECT

public:
    w_splbsz_sel();
};

} // namespace masterdata
