#include "w_ysd.h"

#include "purchase_lists.h"
#include "purchase_member.h"
#include "purchase_query.h"

#include "common/lists/uo_dwsort.h"
#include "documents/family/cash_part/cash_part.h"
#include "documents/family/header/document_header_host.h"
#include "documents/family/header/header_refusals.h"
#include "documents/family/numbering/document_number_rule.h"
#include "documents/purchase/line_entry/purchase_line_entry.h"
#include "documents/purchase/print/purchase_print.h"

#include "list/views/list_control.h"
#include "ui/window_functions.h"

namespace documents::purchase {

w_ysd::w_ysd(const rt::Clock& clock)
    : DocumentWindow(purchaseMember(), clock)
    , m_hosts(std::make_unique<DocumentHeaderHost>(*this))
{
    m_header = std::make_unique<HeaderEntry>(*this, *m_hosts, headerEntryValues(member()));
    m_lines = std::make_unique<PurchaseLineEntry>(*this);
    m_payment = std::make_unique<CashPart>(*this, *m_hosts);
    on(QStringLiteral("cb_7"), QStringLiteral("clicked"), [this] { print(); });
    on(QStringLiteral("cb_8"), QStringLiteral("clicked"), [] { openPurchaseQuery(); });
    on(QStringLiteral("cb_16"), QStringLiteral("clicked"), [this] { importSerials(); });
    // The header and the payment part answer every refusal themselves: an emptied date or
    // amount is told and keeps the cursor.
    tellEveryHeaderRefusal(*this);
    tellEveryRefusal(*this, QStringLiteral("dw_3"));
}

w_ysd::~w_ysd() = default;

int w_ysd::wf_checkch()
{
    return m_lines->wf_checkch();
}

void w_ysd::uo_setch(int row)
{
    m_lines->uo_setch(row);
}

void w_ysd::print()
{
    printReceipt(*dw_1, *dw_2, *dw_3, unsavedChanges(), QStringLiteral("w_preview_dj"));
}

void w_ysd::importSerials()
{
    // The import writes into the lines itself: whatever it did, the receipt counts as changed.
    rt::open(QStringLiteral("w_sjdr_ysd"));
    if_changed = true;
}

} // namespace documents::purchase
