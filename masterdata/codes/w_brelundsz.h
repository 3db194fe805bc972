#pragma once

#include "ui/window.h"

#include <vector>

namespace rt::widgets {
class GroupBox;
class TabControl;
}

namespace masterdata {

class CodeListPage;

// 基础信息设置: the five general code lists, each on its code-list page: units, payment
// methods, regions, partner categories and industries. Every page reads its rows when the
// window opens; closing by the close box drops unsaved rows without a question.
class w_brelundsz : public rt::Window {
    Q_OBJECT

public:
    w_brelundsz();

    rt::widgets::TabControl* tab_1;
    rt::widgets::GroupBox* gb_1;

    // The page of a list by its table ("dqdm"); null for another.
    CodeListPage* page(const char* table) const;

protected:
    explicit w_brelundsz(rt::WindowKind kind);
    long open() override;

private:
    std::vector<CodeListPage*> m_pages;
};

} // namespace masterdata
