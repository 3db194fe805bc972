#include "w_bjd.h"

#include "quotation_member.h"
#include "quotation_numbers.h"

#include "documents/family/cash_part/cash_row.h"
#include "documents/family/header/document_header_host.h"
#include "documents/family/header/header_entry.h"
#include "documents/family/header/header_refusals.h"
#include "documents/family/view/view_steps.h"
#include "documents/quotation/line_entry/quotation_line_entry.h"
#include "documents/quotation/print/quotation_print.h"

#include "common/globals/app_globals.h"
#include "common/lists/uo_dwsort.h"

#include "db/sqlca.h"
#include "list/store/list_store.h"
#include "list/views/list_control.h"
#include "ui/window_functions.h"

namespace documents::quotation {

namespace {

// A quotation's typed number is not compared with the stored ones: a number another document
// holds is left to the save, which cannot store it.
HeaderEntryValues takesTypedNumberAsTyped(HeaderEntryValues values)
{
    values.testsTypedNumber = false;
    return values;
}

} // namespace

w_bjd::w_bjd(const rt::Clock& clock)
    : w_bjd(quotationMember(), headerEntryValues(quotationMember()), clock)
{
    // Enter stays in the header's field rather than moving on to the next.
    control<common::uo_dwsort>(QStringLiteral("dw_1"))->replaceEvent(QStringLiteral("key_enter"));
}

w_bjd::w_bjd(const DocumentMember& member, const HeaderEntryValues& header, const rt::Clock& clock)
    : DocumentWindow(member, clock)
    , m_hosts(std::make_unique<DocumentHeaderHost>(*this))
{
    m_header = std::make_unique<HeaderEntry>(*this, *m_hosts, takesTypedNumberAsTyped(header));
    m_lines = std::make_unique<QuotationLineEntry>(*this);
    tellEveryHeaderRefusal(*this);
    on(QStringLiteral("cb_7"), QStringLiteral("clicked"),
       [this] { printQuotation(*dw_1, *dw_2, *dw_3, unsavedChanges()); });
    // The sales query, hidden and disabled for good; a window not registered opens nothing.
    on(QStringLiteral("cb_8"), QStringLiteral("clicked"), [] { rt::open(QStringLiteral("w_cx_xs")); });
    control(QStringLiteral("cb_8"))->setEnabled(false);
}

w_bjd::~w_bjd() = default;

bool w_bjd::wf_fksj(rt::list::ListControl& dw_khxx, rt::list::ListControl& dw_fkxx)
{
    return fillCashRow(*dw_khxx.store(), *dw_fkxx.store(), receiptRow(), common::globals().unyr);
}

void w_bjd::documentLoaded(const QString&)
{
    followLastLine(*dw_2);
}

} // namespace documents::quotation
