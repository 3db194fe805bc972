/*
 * Sets up the sales return window: the family's window gets the return's values, and the header,
 * line entry and refund parts are built over it. The window's own buttons then lead to the print
 * and the serial import, while uo_ch() hands its text on to the line entry.
 */
#include "w_xsd_th.h"

#include "sales_return_lists.h"
#include "sales_return_member.h"

#include "common/lists/uo_dwsort.h"
#include "documents/family/cash_part/cash_part.h"
#include "documents/family/header/document_header_host.h"
#include "documents/family/numbering/document_number_rule.h"
#include "documents/returns/print/return_print.h"
#include "documents/sales_return/line_entry/sales_return_line_entry.h"

#include "list/views/list_control.h"
#include "ui/window_functions.h"

namespace documents::sales_return {

w_xsd_th::w_xsd_th(const rt::Clock& clock)
    : DocumentWindow(salesReturnMember(), clock)
    , m_hosts(std::make_unique<DocumentHeaderHost>(*this))
{
    HeaderEntryValues header = headerEntryValues(member());
    header.cutsAddressInBytes = true;
    header.testsTypedNumber = false;
    // m_hosts must exist before the header entry and the refund part, which both take it by
    // reference. It is declared first among the members, so it is also destroyed last and outlives
    // them.
    m_header = std::make_unique<HeaderEntry>(*this, *m_hosts, header);
    m_lines = std::make_unique<SalesReturnLineEntry>(*this);
    m_refund = std::make_unique<CashPart>(*this, *m_hosts);
    // The return query is designed in but never offered; its command would open the sales query.
    control(QStringLiteral("cb_8"))->setEnabled(false);
    on(QStringLiteral("cb_8"), QStringLiteral("clicked"), [] { rt::open(QStringLiteral("w_cx_xs")); });
    on(QStringLiteral("cb_7"), QStringLiteral("clicked"), [this] { print(); });
    on(QStringLiteral("cb_17"), QStringLiteral("clicked"), [this] { importSerials(); });
}

// Defined here, where the parts' classes are complete: the header only declares them, and
// unique_ptr needs the full type to delete.
w_xsd_th::~w_xsd_th() = default;

void w_xsd_th::uo_ch(const QString& ch)
{
    m_lines->uo_ch(ch);
}

void w_xsd_th::print()
{
    returns::printReturn(returns::ReturnPrint::SalesReturn, *dw_1, *dw_2, *dw_3, unsavedChanges());
}

void w_xsd_th::importSerials()
{
    // The import writes lines of its own: whatever it took, the return counts as changed.
    if (rt::open(QStringLiteral("w_sjdr_xsd_th")) == 1)
        if_changed = true;
}

} // namespace documents::sales_return
