/*
 * Prints a material issue by handing the shared printDocument its three lists, the layout name and
 * a callback for the page texts.
 */
#include "material_issue_print.h"

#include "list/store/list_store.h"
#include "list/views/list_control.h"

namespace documents::material_issue {

PageTexts materialIssuePageTexts(const rt::list::ListControl& dw_1, const rt::list::ListControl& dw_3)
{
    return companyPageTexts(dw_1, &dw_3, u"skje");
}

bool printMaterialIssue(rt::list::ListControl& dw_1, rt::list::ListControl& dw_2, rt::list::ListControl& dw_3,
                        const std::function<bool()>& unsavedChanges)
{
    // Passing a callback leaves it to printDocument when dw_1 and dw_3 are read.
    return printDocument({dw_1, &dw_2, &dw_3}, unsavedChanges, QStringLiteral("d_lyd_print_new"),
                         [&] { return materialIssuePageTexts(dw_1, dw_3); });
}

} // namespace documents::material_issue
