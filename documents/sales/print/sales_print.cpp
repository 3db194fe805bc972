/*
 * Prints a sales document in one of three forms, each a table row that pairs a layout with the
 * source of the second page text. printSale looks up the row and passes its layout to
 * printDocument, with a callback that composes the texts.
 */
#include "sales_print.h"

#include "documents/family/print/document_print.h"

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

// The first and last rows share a layout and differ only in the second text.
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
    // A value without a row prints as WithSerials.
    return kPrints.front();
}

PageTexts salesPageTexts(SecondText second, const rt::list::ListControl& dw_1, const rt::list::ListControl& dw_3)
{
    PageTexts texts = cashDocumentPageTexts(QStringLiteral("销售单"), dw_1, dw_3, u"skje");
    // Index 1 is the text that SalesPrint's comments count as text[2]; the notes from the header's
    // bz replace the receipt account there.
    if (second == SecondText::DocumentNotes)
        texts[1] = rowOneText(&dw_1, u"bz");
    return texts;
}

} // namespace

bool printSale(SalesPrint print, rt::list::ListControl& dw_1, rt::list::ListControl& dw_2,
               rt::list::ListControl& dw_3, const std::function<bool()>& unsavedChanges)
{
    const SalesPrintMember& member = memberOf(print);
    return printDocument({dw_1, &dw_2, &dw_3}, unsavedChanges, QString::fromUtf16(member.layout),
                         [&] { return salesPageTexts(member.second, dw_1, dw_3); });
}

} // namespace documents::sales
