/*
 * Makes the window that shows a stored sale available under its class name. One static set of
 * values turns the family's general view into the sales view: its lists, captions, pickers, number
 * rule and print function. Registration reads the class name from that set and leaves a factory
 * that builds the view from it.
 */
#include "register_sales_view_windows.h"

#include "documents/family/numbering/document_number_rule.h"
#include "documents/family/view/bare_document_view.h"
#include "documents/sales/print/sales_print.h"
#include "documents/sales/window/sales_lists.h"
#include "documents/sales/window/sales_numbers.h"

#include "common/lists/uo_dwsort.h"

#include "ui/window_classes.h"

#include <memory>

namespace documents::sales {

namespace {

void printShownSale(BareDocumentView& view)
{
    // The view holds no unsaved change: its lists are locked.
    printSale(SalesPrint::ViewWithSerials, *view.dw_1, *view.dw_2, *view.dw_3, [] { return false; });
}

// Built at the first call and kept until the program ends, so a reference to it may be held for as
// long as needed.
const BareViewMember& salesView()
{
    static const BareViewMember member{
        .className = QStringLiteral("w_xsd_v"),
        .title = QStringLiteral("销售单查看"),
        .headerList = QString::fromLatin1(kHeaderList),
        .lineList = QString::fromLatin1(kPlainLineList),
        .cashList = QString::fromLatin1(kReceiptList),
        .headerCaption = QStringLiteral("销售单信息:"),
        .linesCaption = QStringLiteral("销售商品明细:"),
        .queryCaption = QStringLiteral("销售查询"),
        .pickList = QStringLiteral("w_sel_xsd"),
        .partnerPicker = QStringLiteral("w_sel_khxx"),
        .numberRule = viewNumbers(),
        .print = &printShownSale,
    };
    return member;
}

} // namespace

void registerSalesViewWindows(rt::WindowClasses& classes)
{
    const BareViewMember& member = salesView();
    // The lambda keeps a reference, not a copy: it would dangle if the values were a local.
    classes.add(member.className, [&member] { return std::make_unique<BareDocumentView>(member); });
}

} // namespace documents::sales
