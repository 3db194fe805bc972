#include "purchase_print.h"

#include "documents/family/print/document_print.h"

#include "common/globals/app_globals.h"

#include "list/store/list_store.h"
#include "list/views/list_control.h"

namespace documents::purchase {

namespace {

// A value of row 1 as text; a list without a row 1 gives the empty text.
QString rowOneText(const rt::list::ListControl& list, QStringView column)
{
    const rt::list::ListStore* rows = list.store();
    if (!rows || rows->rowCount() < 1)
        return QString();
    return rows->item(1, column).toString();
}

// Only t_1 (the title), t_5 and t_8 print on the layout; the others are handed over all the same.
PageTexts receiptPageTexts(const rt::list::ListControl& dw_1, const rt::list::ListControl& dw_3)
{
    const common::AppGlobals& g = common::globals();
    PageTexts texts;
    texts[0] = g.ugsmc;
    texts[1] = rowOneText(dw_3, u"zh");
    texts[2] = rowOneText(dw_3, u"fkje");
    texts[3] = g.ugsmc;
    texts[4] = g.ugsdz.trimmed() + g.ulxdh.trimmed();
    texts[5] = g.udwsh.trimmed();
    texts[6] = g.ukhyh.trimmed() + g.uyhzh.trimmed();
    texts[7] = rowOneText(dw_1, u"jsr");
    return texts;
}

} // namespace

bool printReceipt(rt::list::ListControl& dw_1, rt::list::ListControl& dw_2, rt::list::ListControl& dw_3,
                  const std::function<bool()>& unsavedChanges, const QString& previewClass)
{
    return printDocument({dw_1, &dw_2, &dw_3}, unsavedChanges, QStringLiteral("d_jhd_print_new"),
                         [&] { return receiptPageTexts(dw_1, dw_3); }, previewClass);
}

} // namespace documents::purchase
