#include "material_issue_print.h"

#include "common/globals/app_globals.h"

#include "list/store/list_store.h"
#include "list/views/list_control.h"

namespace documents::material_issue {

namespace {

// A value of row 1 as text; null when the value is null or the list has no row 1.
QString rowOneText(const rt::list::ListControl& list, QStringView column)
{
    const rt::list::ListStore* rows = list.store();
    if (!rows || rows->rowCount() < 1)
        return QString();
    const rt::Value value = rows->item(1, column);
    return value.isNull() ? QString() : value.toString();
}

// Without its surrounding blanks; a text without a value stays without one.
QString trimmed(const QString& text)
{
    return text.isNull() ? QString() : text.trimmed();
}

// Both texts trimmed and joined with nothing between; without a value when either has none.
QString joined(const QString& first, const QString& second)
{
    if (first.isNull() || second.isNull())
        return QString();
    return first.trimmed() + second.trimmed();
}

} // namespace

PageTexts materialIssuePageTexts(const rt::list::ListControl& dw_1, const rt::list::ListControl& dw_3)
{
    const common::AppGlobals& g = common::globals();
    return PageTexts{g.ugsmc,
                     rowOneText(dw_3, u"zh"),
                     rowOneText(dw_3, u"skje"),
                     g.ugsmc,
                     joined(g.ugsdz, g.ulxdh),
                     trimmed(g.udwsh),
                     joined(g.ukhyh, g.uyhzh),
                     rowOneText(dw_1, u"jsr")};
}

bool printMaterialIssue(rt::list::ListControl& dw_1, rt::list::ListControl& dw_2, rt::list::ListControl& dw_3,
                        const std::function<bool()>& unsavedChanges)
{
    return printDocument({dw_1, &dw_2, &dw_3}, unsavedChanges, QStringLiteral("d_lyd_print_new"),
                         [&] { return materialIssuePageTexts(dw_1, dw_3); });
}

} // namespace documents::material_issue
