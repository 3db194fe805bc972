/*
 * Builds the 辅助信息设置 window from a table. Each kPages entry names a tab, its list, buttons, picture
 * and group box, and the constructor turns it into one CodeListPage on the tab control inherited
 * from CodeTablesWindow. The pages share fzxx and differ in the list definition they show;
 * handling the rows is left to CodeListPage.
 */
#include "w_fzxxsz.h"

#include "masterdata/codes/code_list_page.h"

#include "ui/control_builder.h"
#include "ui/unit_geometry.h"
#include "widgets/color_code.h"
#include "widgets/font_faces.h"
#include "widgets/group_box.h"
#include "widgets/picture_library.h"
#include "widgets/static_text.h"
#include "widgets/tab_control.h"

#include <QIcon>

#include <array>

namespace legacy {

namespace {

using Captions = std::array<const char*, 4>;
// The two caption sets differ only in the access key of 退出: Q on the first two pages, E on the
// last two.
constexpr Captions kQuitQ{"增加[&A]", "删除[&D]", "保存[&Y]", "退出[&Q]"};
constexpr Captions kQuitE{"增加[&A]", "删除[&D]", "保存[&Y]", "退出[&E]"};

// Each page shows its picture at its left, the list on the right. Only the position and speciality
// pages log their saves.
const std::array<masterdata::CodeListMember, 4> kPages{{
    {"fzxx", "tabpage_1", "  文化程度", "dw_1", "d_dw_whcd", {"cb_1", "cb_2", "cb_3", "cb_4"}, "p_6", "Rkth.bmp", "gb_2",
     nullptr, 0, nullptr, kQuitQ, nullptr, true},
    {"fzxx", "tabpage_2", "   部门  ", "dw_2", "d_dw_bm", {"cb_5", "cb_6", "cb_7", "cb_8"}, "p_4", "Xsbj.bmp", "gb_3",
     nullptr, 0, nullptr, kQuitQ, nullptr, true},
    {"fzxx", "tabpage_6", "   职位  ", "dw_6", "d_dw_zw", {"cb_21", "cb_22", "cb_23", "cb_24"}, "p_5", "SC0312.gif",
     "gb_7", nullptr, 0, nullptr, kQuitE, "职位信息", true},
    {"fzxx", "tabpage_3", "  从事专业  ", "dw_3", "d_dw_sxzy", {"cb_31", "cb_32", "cb_33", "cb_34"}, "p_61", "40.jpg",
     "gb_37", nullptr, 0, nullptr, kQuitE, "从事专业信息", true},
}};

} // namespace

w_fzxxsz::w_fzxxsz()
    : CodeTablesWindow(rt::WindowKind::Popup, QStringLiteral("辅助信息设置"))
{
    // The heading stands above the tab control's frame.
    setSize(2578, 1596);
    // The base class has already built gb_1 and tab_1, so they are only moved down: the heading
    // ends at 24 + 88 = 112, above the frame at 128.
    rt::layout::setY(gb_1, 128);
    rt::layout::setY(tab_1, 168);
    rt::ControlBuilder build(*this);
    st_2 = build.add(new rt::widgets::StaticText(QStringLiteral("st_2"), QStringLiteral("辅助信息设置"), {18, 24, 2542, 88}),
                     0);
    st_2->setFont(rt::widgets::systemFont({QStringLiteral("Arial"), 14, 700}));
    st_2->setTextColor(rt::widgets::rgb(0, 0, 255));
    st_2->setTextAlignment(rt::widgets::StaticText::Alignment::Centre);
    // Tabs follow the order of kPages, not their names: tabpage_6 stands third, and index 0 below
    // is the education page.
    for (const masterdata::CodeListMember& member : kPages)
        addCodeList(new masterdata::CodeListPage(*this, addTab(member.page, member.caption), member, false));
    // Only the education levels' tab carries a picture.
    tab_1->setTabIcon(0, QIcon(rt::pictures::load(u"inst.ico", QSize(16, 16))));
    tab_1->setCurrentIndex(0);
}

} // namespace legacy
