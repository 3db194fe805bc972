#include "stock_in_print.h"

#include "documents/family/print/document_print.h"

#include "common/globals/app_globals.h"

#include "list/store/list_store.h"
#include "list/views/list_control.h"

namespace documents::stock_in {

namespace {

// A value of row 1 as text; a list without a row 1 gives the empty text.
QString rowOneText(const rt::list::ListControl& list, QStringView column)
{
    const rt::list::ListStore* rows = list.store();
    return rows && rows->rowCount() > 0 ? rows->item(1, column).toString() : QString();
}

} // namespace

bool printStockIn(rt::list::ListControl& dw_1, rt::list::ListControl& dw_2, rt::list::ListControl& dw_3,
                  const std::function<bool()>& unsavedChanges)
{
    return printDocument({dw_1, &dw_2, &dw_3}, unsavedChanges, QStringLiteral("d_cprkd_print_new"), [&] {
        const common::AppGlobals& g = common::globals();
        return PageTexts{g.ugsmc,
                         rowOneText(dw_3, u"zh"),
                         rowOneText(dw_3, u"fkje"),
                         g.ugsmc,
                         g.ugsdz.trimmed() + g.ulxdh.trimmed(),
                         g.udwsh.trimmed(),
                         g.ukhyh.trimmed() + g.uyhzh.trimmed(),
                         rowOneText(dw_1, u"jsr")};
    });
}

} // namespace documents::stock_in
