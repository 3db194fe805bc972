#include "w_splbsz.h"

#include "category_codes.h"
#include "category_pages.h"

#include "masterdata/codes/code_list_members.h"

#include "widgets/tab_control.h"

namespace masterdata {

w_splbsz::w_splbsz()
    : w_splbsz(rt::WindowKind::Popup)
{
}

w_splbsz::w_splbsz(rt::WindowKind kind)
    : CodeTablesWindow(kind, QStringLiteral("商品类别设置"))
{
    addCodeList(new MajorCategoryPage(*this, addTab("tabpage_3", "商品大类"), true));
    addCodeList(new MinorCategoryPage(*this, addTab("tabpage_4", "商品小类")));
    // The other code lists ride along as on the base code tables window, with the plain add.
    // The payment methods carry the shorter tab text "收款方式" here.
    const struct {
        const char* table;
        const char* caption;
    } riders[] = {{"hydm", nullptr}, {"jldw", nullptr}, {"skfs", "收款方式"}};
    for (const auto& rider : riders) {
        const CodeListMember& member = *baseCodeList(rider.table);
        const char* caption = rider.caption ? rider.caption : member.caption;
        addCodeList(new CodeListPage(*this, addTab(member.page, caption), member, false));
    }
    for (const QString& hidden : tab_1->pageOrder().mid(1))
        tab_1->setPageVisible(hidden, false);
    tab_1->setCurrentIndex(0);
}

long w_splbsz::close()
{
    reloadProductEntryCategoryLists();
    return 0;
}

w_splbsz_sel::w_splbsz_sel()
    : w_splbsz(rt::WindowKind::Response)
{
    setMinimizeBox(false);
}

} // namespace masterdata
