/*
 * Builds one tab page with its list for each entry of baseCodeLists(), in that order; the
 * protected constructor lets a derived window choose another window kind.
 */
#include "w_brelundsz.h"

#include "code_list_members.h"
#include "code_list_page.h"

#include "widgets/tab_control.h"

namespace masterdata {

w_brelundsz::w_brelundsz()
    : w_brelundsz(rt::WindowKind::Popup)
{
}

w_brelundsz::w_brelundsz(rt::WindowKind kind)
    : CodeTablesWindow(kind, QStringLiteral("基础信息设置"))
{
    for (const CodeListMember& member : baseCodeLists())
        addCodeList(new CodeListPage(*this, addTab(member.page, member.caption), member));
    tab_1->setCurrentIndex(0);
}

} // namespace masterdata
