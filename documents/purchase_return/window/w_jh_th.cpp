#include "w_jh_th.h"

#include "purchase_return_lists.h"
#include "purchase_return_member.h"

#include "common/lists/uo_dwsort.h"
#include "documents/family/cash_part/cash_part.h"
#include "documents/family/header/document_header_host.h"
#include "documents/family/numbering/document_number_rule.h"
#include "documents/family/window/last_line.h"
#include "documents/purchase_return/line_entry/purchase_return_line_entry.h"
#include "documents/returns/print/return_print.h"

#include "list/views/list_control.h"

namespace documents::purchase_return {

w_jh_th::w_jh_th(const rt::Clock& clock)
    : DocumentWindow(purchaseReturnMember(), clock)
    , m_hosts(std::make_unique<DocumentHeaderHost>(*this))
{
    HeaderEntryValues header = headerEntryValues(member());
    header.testsTypedNumber = false;
    m_header = std::make_unique<HeaderEntry>(*this, *m_hosts, header);
    m_lines = std::make_unique<PurchaseReturnLineEntry>(*this);
    m_refund = std::make_unique<CashPart>(*this, *m_hosts);
    // Each line becomes current as it is read: after every read of the lines (a load, the
    // save's read back, 单据修改) the last line is current.
    followLastLineOnEveryRead(*dw_2);
    // The return query is designed in but never offered.
    control(QStringLiteral("cb_8"))->setEnabled(false);
    on(QStringLiteral("cb_7"), QStringLiteral("clicked"), [this] { print(); });
}

w_jh_th::~w_jh_th() = default;

void w_jh_th::print()
{
    returns::printReturn(returns::ReturnPrint::PurchaseReturn, *dw_1, *dw_2, *dw_3,
                         unsavedChanges());
}

} // namespace documents::purchase_return
