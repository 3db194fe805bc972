/*
 * Passes accepted dw_3 edits to the host; the handler captures this, so the part must outlive its
 * calls.
 */
#include "cash_part.h"

#include "ui/window.h"

namespace documents {

CashPart::CashPart(rt::Window& window, CashPartHost& host)
    : m_host(host)
{
    window.on(QStringLiteral("dw_3"), QStringLiteral("itemchanged"), [this] { return itemchanged(); });
}

long CashPart::itemchanged()
{
    m_host.markCashPartChanged();
    return 0;
}

} // namespace documents
