/*
 * Prints both kinds of return along one path: a table row gives the layout, title word and amount
 * column, and the family's printDocument gets the three lists, the caller's test for unsaved
 * changes and a callback that composes the page texts.
 */
#include "return_print.h"

#include "documents/family/print/document_print.h"

#include "list/views/list_control.h"

namespace documents::returns {

namespace {

struct ReturnPrintMember {
    ReturnPrint print;
    const char16_t* layout;
    const char16_t* titleWord;
    const char16_t* refundAmount;   // the cash part's amount column
};

constexpr ReturnPrintMember kPrints[] = {
    {ReturnPrint::SalesReturn, u"d_xsd_print_new_yx_yb_th", u"销售退货", u"skje"},
    {ReturnPrint::PurchaseReturn, u"d_jhd_print_new_th", u"退货单", u"fkje"},
};

const ReturnPrintMember& memberOf(ReturnPrint print)
{
    for (const ReturnPrintMember& member : kPrints)
        if (member.print == print)
            return member;
    // Reached only by a value that has no row in the table; it prints as a sales return.
    return kPrints[0];
}

} // namespace

bool printReturn(ReturnPrint print, rt::list::ListControl& dw_1, rt::list::ListControl& dw_2,
                 rt::list::ListControl& dw_3, const std::function<bool()>& unsavedChanges)
{
    const ReturnPrintMember& member = memberOf(print);
    return printDocument({dw_1, &dw_2, &dw_3}, unsavedChanges, QString::fromUtf16(member.layout), [&] {
        return cashDocumentPageTexts(QString::fromUtf16(member.titleWord), dw_1, dw_3,
                                            QString::fromUtf16(member.refundAmount));
    });
}

} // namespace documents::returns
