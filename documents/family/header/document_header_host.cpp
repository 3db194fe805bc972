/*
 * Passes the requests of the header entry and the cash part on to one document window. Flags and
 * the date are set on the window directly, while the layout change, the save question and the load
 * go to existing routines, so no state is kept here.
 */
#include "document_header_host.h"

#include "documents/family/lines/line_layout.h"
#include "documents/family/window/document_window.h"

#include "common/lists/uo_dwsort.h"

#include "list/def/program_definitions.h"

namespace documents {

void DocumentHeaderHost::markChanged()
{
    m_window.if_changed = true;
}

void DocumentHeaderHost::markReceiptChanged()
{
    m_window.if_xjchanged = true;
}

void DocumentHeaderHost::setDocumentDate(const QDate& date)
{
    m_window.ld_rq = date;
}

void DocumentHeaderHost::showLineLayout(const QString& definition)
{
    switchLineLayout(*m_window.dw_2, rt::list::programDefinitions(), definition);
}

bool DocumentHeaderHost::offerSave()
{
    return m_window.offerSave(false);
}

void DocumentHeaderHost::loadDocument(const QString& djhm)
{
    m_window.loadDocument(djhm);
}

// Raises the same flag as markReceiptChanged, so the window does not distinguish which interface
// reported the change.
void DocumentHeaderHost::markCashPartChanged()
{
    m_window.if_xjchanged = true;
}

} // namespace documents
