#include "w_ckdb_pl_v.h"

#include "transfer_view.h"

#include "documents/family/line_entry/stock_line_rules.h"
#include "documents/family/window/document_messages.h"
#include "documents/transfer/line_entry/transfer_line_entry.h"
#include "documents/transfer/print/transfer_print.h"
#include "documents/transfer/window/transfer_member.h"
#include "documents/transfer/window/w_ckdb_pl.h"

#include "common/lists/uo_dwsort.h"

#include "list/store/list_store.h"
#include "list/views/list_control.h"
#include "ui/window_classes.h"
#include "value/system_clock.h"

namespace documents::transfer {

namespace {

void printShownTransfer(DocumentView& view)
{
    printTransfer(*view.dw_1, *view.dw_2, *view.dw_3, view.unsavedChanges());
}

// The edits of the lines are dropped on closing: the view stores nothing.
const DocumentViewMember& transferView()
{
    static const DocumentViewMember member{
        // The in-lines are the shared list d_ckdbmx_rk as it stands: the current line marked in
        // 备注 alone (the entry window marks four more of its cells).
        .window = transferViewMember(),
        .dueAtOpening = dueOnThe28thAtMidnight,
        .closing = DocumentViewMember::Closing::TakesTypingAsksNothing,
        .following = DocumentViewMember::Following::AtOpening,
        .print = printShownTransfer,
    };
    return member;
}

} // namespace

w_ckdb_pl_v::w_ckdb_pl_v(const rt::Clock& clock)
    : DocumentView(transferView(), clock)
    , m_lines(std::make_unique<TransferLineEntry>(*this, TransferLineEntry::Serials::Trimmed))
{
    on(QStringLiteral("dw_2"), QStringLiteral("losefocus"), [this] { takeLinesTotal(*dw_1, *dw_2); });
}

w_ckdb_pl_v::~w_ckdb_pl_v() = default;

long w_ckdb_pl_v::open()
{
    const QString partner = defaultPartner();
    if (partner.isEmpty()) {
        // The view stays, with empty lists.
        notice(QStringLiteral("无往来单位，请先输入往来单位信息"));
        dw_1->setEnabled(false);
        return 0;
    }
    DocumentView::open();
    if (if_add)
        (void)dw_1->store()->setItem(1, u"orderno", partner);   // Text columns take any text.
    fillDocumentList();
    return 0;
}

void registerTransferView(rt::WindowClasses& classes)
{
    registerTransferView(classes, rt::SystemClock::instance());
}

void registerTransferView(rt::WindowClasses& classes, const rt::Clock& clock)
{
    classes.add(QStringLiteral("w_ckdb_pl_v"), [&clock] { return std::make_unique<w_ckdb_pl_v>(clock); });
}

} // namespace documents::transfer
