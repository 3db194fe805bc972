#include "w_splbsz.h"

#include "category_codes.h"
#include "category_pages.h"

#include "masterdata/codes/code_list_members.h"

#include "common/windows/centre_on_screen.h"

#include "ui/control_builder.h"
#include "widgets/color_code.h"
#include "widgets/control_colors.h"
#include "widgets/group_box.h"
#include "widgets/tab_control.h"

#include <cstring>

namespace masterdata {

w_splbsz::w_splbsz()
    : w_splbsz(rt::WindowKind::Popup)
{
}

w_splbsz::w_splbsz(rt::WindowKind kind)
    : Window(kind)
{
    setTitle(QStringLiteral("商品类别设置"));
    setMaximizeBox(false);
    setResizable(false);
    setSize(2578, 1476);
    rt::widgets::applyBackColor(*clientArea(), rt::widgets::colors::kButtonFace);

    rt::ControlBuilder build(*this);
    gb_1 = build.add(new rt::widgets::GroupBox(QStringLiteral("gb_1"), QString(), {18, 8, 2542, 1448}), 0);
    tab_1 = build.add(new rt::widgets::TabControl(QStringLiteral("tab_1"), {46, 48, 2487, 1380}), 10);
    const auto addPage = [&](const char* name, const char* caption) {
        QWidget* shown = tab_1->addPage(QString::fromLatin1(name), QString::fromUtf8(caption));
        rt::widgets::applyBackColor(*shown, rt::widgets::colors::kButtonFace);
        return shown;
    };
    m_pages.push_back(new MajorCategoryPage(*this, addPage("tabpage_3", "商品大类"), true));
    m_pages.push_back(new MinorCategoryPage(*this, addPage("tabpage_4", "商品小类")));
    // The other code lists ride along as on the base code tables window, with the plain add.
    for (const char* table : {"hydm", "jldw", "skfs"}) {
        const CodeListMember& member = *baseCodeList(table);
        m_pages.push_back(new CodeListPage(*this, addPage(member.page, member.caption), member, false));
    }
    for (CodeListPage* shown : m_pages) {
        shown->load();
        if (std::strcmp(shown->member().table, "spdl") != 0)
            tab_1->setPageVisible(QString::fromLatin1(shown->member().page), false);
    }
    tab_1->setCurrentIndex(0);
}

long w_splbsz::open()
{
    common::centreOnScreen(*this);
    return 0;
}

long w_splbsz::close()
{
    reloadProductEntryCategoryLists();
    return 0;
}

CodeListPage* w_splbsz::page(const char* table) const
{
    for (CodeListPage* shown : m_pages)
        if (std::strcmp(shown->member().table, table) == 0)
            return shown;
    return nullptr;
}

w_splbsz_sel::w_splbsz_sel()
    : w_splbsz(rt::WindowKind::Response)
{
    setMinimizeBox(false);
}

} // namespace masterdata
