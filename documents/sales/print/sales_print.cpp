#include "sales_print.h"

#include "documents/family/print/document_print.h"

#include "common/globals/app_globals.h"

#include "list/store/list_store.h"
#include "list/views/list_control.h"

#include <array>

namespace documents::sales {

namespace {

enum class SecondText { ReceiptAccount, DocumentNotes };

struct SalesPrintMember {
    SalesPrint print;
    const char16_t* layout;
    SecondText second;
};

constexpr std::array<SalesPrintMember, 3> kPrints{{
    {SalesPrint::WithSerials, u"d_xsd_print_new_yx_yb", SecondText::ReceiptAccount},
    {SalesPrint::PerProduct, u"d_xsd_print_new_wch", SecondText::DocumentNotes},
    {SalesPrint::ViewWithSerials, u"d_xsd_print_new_yx_yb", SecondText::DocumentNotes},
}};

const SalesPrintMember& memberOf(SalesPrint print)
{
    for (const SalesPrintMember& member : kPrints)
        if (member.print == print)
            return member;
    return kPrints.front();
}

// A value of row 1 as text; a list without a row 1 gives the empty text.
QString rowOneText(const rt::list::ListControl& list, QStringView column)
{
    const rt::list::ListStore* rows = list.store();
    if (!rows || rows->rowCount() < 1)
        return QString();
    return rows->item(1, column).toString();
}

PageTexts salesPageTexts(SecondText second, const rt::list::ListControl& dw_1, const rt::list::ListControl& dw_3)
{
    PageTexts texts = cashDocumentPageTexts(QStringLiteral("销售单"), dw_1, dw_3, u"skje");
    if (second == SecondText::DocumentNotes)
        texts[1] = rowOneText(dw_1, u"bz");
    return texts;
}

} // namespace

PageTexts cashDocumentPageTexts(const QString& titleWord, const rt::list::ListControl& dw_1,
                                const rt::list::ListControl& dw_3, QStringView amountColumn)
{
    const common::AppGlobals& g = common::globals();
    PageTexts texts;
    texts[0] = g.ugsmc + titleWord;
    texts[1] = rowOneText(dw_3, u"zh");
    texts[2] = rowOneText(dw_3, amountColumn);
    texts[3] = g.uyw1;
    texts[4] = g.ugsdz.trimmed() + g.ulxdh.trimmed();
    texts[5] = g.uyw2;
    texts[6] = g.uyw3;
    texts[7] = rowOneText(dw_1, u"jsr");
    return texts;
}

bool printSale(SalesPrint print, rt::list::ListControl& dw_1, rt::list::ListControl& dw_2,
               rt::list::ListControl& dw_3, const std::function<bool()>& unsavedChanges)
{
    const SalesPrintMember& member = memberOf(print);
    return printDocument({dw_1, &dw_2, &dw_3}, unsavedChanges, QString::fromUtf16(member.layout),
                         [&] { return salesPageTexts(member.second, dw_1, dw_3); });
}

} // namespace documents::sales
