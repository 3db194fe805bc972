/*
 * Describes the receipt view w_ysd_v as one table of values and registers a factory that builds a
 * DocumentView from it. Layouts, captions, pickers, number rule and print function all travel in
 * that table, so the window needs no class of its own here. Printing goes back from the view to
 * the receipt's shared print with the view's own three lists.
 */
#include "purchase_view.h"

#include "documents/family/numbering/document_number_rule.h"
#include "documents/family/view/document_view.h"
#include "documents/purchase/print/purchase_print.h"
#include "documents/purchase/window/purchase_lists.h"

#include "common/lists/uo_dwsort.h"

#include "ui/window_classes.h"

#include <memory>

namespace documents::purchase {

namespace {

void printShownReceipt(DocumentView& view)
{
    // The view holds no unsaved change: its lists are locked. The common preview fills the
    // last page to a whole multiple of the rows per page.
    printReceipt(*view.dw_1, *view.dw_2, *view.dw_3, [] { return false; }, QStringLiteral("w_preview"));
}

const DocumentViewMember& purchaseView()
{
    // Static because the factory and the views it makes are given this object by reference.
    static const DocumentViewMember member{
        .className = QStringLiteral("w_ysd_v"),
        .title = QStringLiteral("进货单查看"),
        .headerList = QString::fromLatin1(kHeaderList),
        .lineList = QString::fromLatin1(kPlainLineList),
        .cashList = QString::fromLatin1(kPaymentList),
        .headerCaption = QStringLiteral("进货单信息:"),
        .linesCaption = QStringLiteral("进货商品明细:"),
        .queryCaption = QStringLiteral("进货查询"),
        .pickList = QStringLiteral("w_sel_ysd"),
        .partnerPicker = QStringLiteral("w_sel_khxx"),
        .numberRule = number_rules::purchaseReceiptView(),
        .print = &printShownReceipt,
    };
    return member;
}

} // namespace

void registerPurchaseView(rt::WindowClasses& classes)
{
    const DocumentViewMember& member = purchaseView();
    // The capture refers to the static table, not to a local copy, so it stays valid after this
    // function returns.
    classes.add(member.className, [&member] { return std::make_unique<DocumentView>(member); });
}

} // namespace documents::purchase
