#include "w_ysd_v.h"

#include "purchase_view_lines.h"
#include "purchase_view_member.h"

#include "documents/family/view/view_steps.h"
#include "documents/purchase/print/purchase_print.h"
#include "documents/purchase/window/purchase_query.h"

#include "common/lists/uo_dwsort.h"

#include "list/store/list_store.h"
#include "list/views/list_control.h"

namespace documents::purchase {

namespace {

void printShownReceipt(DocumentView& view)
{
    printReceipt(*view.dw_1, *view.dw_2, *view.dw_3, view.unsavedChanges(), QStringLiteral("w_preview"));
}

// The payment row is numbered on the working day, whatever the receipt's own date. The lines
// follow every load, the look-up's and 单据修改's too.
const DocumentViewMember& receiptView()
{
    static const DocumentViewMember member{
        .window = purchaseViewMember(),
        .editable = DocumentViewMember::Editable::Nothing,
        // A new receipt for a number not stored takes the date and the number, and no due date.
        .dueAtOpening = [](const QDate&) { return QDateTime(); },
        .cashOnWorkingDay = true,
        .closing = DocumentViewMember::Closing::OffersSave,
        .following = DocumentViewMember::Following::EveryLoad,
        .print = printShownReceipt,
    };
    return member;
}

} // namespace

w_ysd_v::~w_ysd_v() = default;

w_ysd_v::w_ysd_v(const rt::Clock& clock)
    : DocumentView(receiptView(), clock)
    , m_lines(std::make_unique<PurchaseViewLines>(*this))
{
    on(QStringLiteral("dw_1"), QStringLiteral("itemchanged"), [this] {
        const rt::list::ListEventArgs& args = dw_1->eventArgs();
        if_changed = true;
        // The payment row carries the number too; a typed number is taken as typed.
        if (args.objectName == u"djhm")
            if_xjchanged = true;
        return 0L;
    });
    on(QStringLiteral("dw_1"), QStringLiteral("buttonclicked"), [this] { return headerButtonClicked(); });
    on(QStringLiteral("dw_3"), QStringLiteral("itemchanged"), [this] {
        if_xjchanged = true;
        return 0L;
    });
    on(QStringLiteral("cb_8"), QStringLiteral("clicked"), [] { openPurchaseQuery(); });
}

long w_ysd_v::headerButtonClicked()
{
    const rt::list::ListEventArgs& args = dw_1->eventArgs();
    if (args.objectName == u"b_1")
        showPickedPartner(*dw_1, int(args.row), QStringLiteral("w_sel_khxx"));
    else if (args.objectName == u"b_dh")
        triggerEvent(QStringLiteral("cb_9"), QStringLiteral("clicked"));
    return 0;
}

} // namespace documents::purchase
