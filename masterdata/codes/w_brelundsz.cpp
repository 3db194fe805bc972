#include "w_brelundsz.h"

#include "code_list_members.h"
#include "code_list_page.h"

#include "common/windows/centre_on_screen.h"

#include "ui/control_builder.h"
#include "widgets/color_code.h"
#include "widgets/control_colors.h"
#include "widgets/group_box.h"
#include "widgets/tab_control.h"

#include <cstring>

namespace masterdata {

w_brelundsz::w_brelundsz()
    : w_brelundsz(rt::WindowKind::Popup)
{
}

w_brelundsz::w_brelundsz(rt::WindowKind kind)
    : Window(kind)
{
    setTitle(QStringLiteral("基础信息设置"));
    setMaximizeBox(false);
    setResizable(false);
    setSize(2578, 1476);
    rt::widgets::applyBackColor(*clientArea(), rt::widgets::colors::kButtonFace);

    rt::ControlBuilder build(*this);
    gb_1 = build.add(new rt::widgets::GroupBox(QStringLiteral("gb_1"), QString(), {18, 8, 2542, 1448}), 0);
    tab_1 = build.add(new rt::widgets::TabControl(QStringLiteral("tab_1"), {46, 48, 2487, 1380}), 10);
    for (const CodeListMember& member : baseCodeLists()) {
        QWidget* shown = tab_1->addPage(QString::fromLatin1(member.page), QString::fromUtf8(member.caption));
        rt::widgets::applyBackColor(*shown, rt::widgets::colors::kButtonFace);
        m_pages.push_back(new CodeListPage(*this, shown, member));
        m_pages.back()->load();
    }
    tab_1->setCurrentIndex(0);
}

long w_brelundsz::open()
{
    common::centreOnScreen(*this);
    return 0;
}

CodeListPage* w_brelundsz::page(const char* table) const
{
    for (CodeListPage* shown : m_pages)
        if (std::strcmp(shown->member().table, table) == 0)
            return shown;
    return nullptr;
}

} // namespace masterdata
