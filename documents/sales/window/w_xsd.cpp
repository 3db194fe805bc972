/*
 * Joins the family's document window to the parts that work on a sale: header entry, line entry
 * and receipt. One host object gives them the window's changed flag and current line. Serial calls
 * made on the window go on to the line entry, while the buttons bound here print, query or import.
 */
#include "w_xsd.h"

#include "sales_member.h"

#include "common/globals/app_globals.h"
#include "common/lists/uo_dwsort.h"
#include "common/rights/gf_qx_find.h"
#include "documents/family/cash_part/cash_part.h"
#include "documents/family/header/document_header_host.h"
#include "documents/sales/line_entry/sales_line_entry.h"
#include "documents/sales/line_entry/sales_line_host.h"
#include "documents/sales/print/sales_print.h"

#include "list/views/list_control.h"
#include "ui/window_functions.h"

namespace documents::sales {

// What the header entry, the line entry and the receipt part are given of the window.
class w_xsd::Hosts : public DocumentHeaderHost, public SalesLineHost {
public:
    using DocumentHeaderHost::DocumentHeaderHost;

    void markLinesChanged() override { m_window.if_changed = true; }
    int serialMatchMode() const override { return common::globals().u_jq; }
    void setCrow(int row) override { m_window.crow = row; }
    int crow() const override { return int(m_window.crow); }
    // Fires the button's event instead of inserting a row, so a line added by the entry runs the
    // same handlers as a click.
    void addLine() override { m_window.triggerEvent(QStringLiteral("cb_5"), QStringLiteral("clicked")); }
    bool isNewDocument() const override { return m_window.if_add; }
};

w_xsd::w_xsd(const rt::Clock& clock)
    : DocumentWindow(salesMember(), clock)
    , m_hosts(std::make_unique<Hosts>(*this))
{
    // The parts are given the host, so it is made before them in the initializer list; declared
    // first, it is also destroyed after them.
    m_header = std::make_unique<HeaderEntry>(*this, *m_hosts, headerEntryValues(member()));
    m_lines = std::make_unique<SalesLineEntry>(*this, *m_hosts);
    m_receipt = std::make_unique<CashPart>(*this, *m_hosts);
    on(QStringLiteral("cb_7"), QStringLiteral("clicked"), [this] { print(true); });
    on(QStringLiteral("cb_16"), QStringLiteral("clicked"), [this] { print(false); });
    on(QStringLiteral("cb_8"), QStringLiteral("clicked"), [this] { openSalesQuery(); });
    on(QStringLiteral("cb_17"), QStringLiteral("clicked"), [this] { importSerials(); });
}

// Defined here because the header only declares the types its unique_ptr members hold, and
// deleting them needs the full types.
w_xsd::~w_xsd() = default;

void w_xsd::uo_ch(const QString& ch)
{
    m_lines->uo_ch(ch);
}

int w_xsd::wf_checkch()
{
    return m_lines->wf_checkch();
}

QStringList w_xsd::warningsUnderLock()
{
    // A handset another program sold since wf_checkch passed it: warned of, never refused.
    return m_lines->soldMeanwhile();
}

void w_xsd::print(bool withSerials)
{
    printSale(withSerials ? SalesPrint::WithSerials : SalesPrint::PerProduct, *dw_1, *dw_2, *dw_3,
              unsavedChanges());
}

void w_xsd::openSalesQuery()
{
    // Without a right above 0 the click opens nothing.
    if (common::gf_qx_find(QStringLiteral("销售查询")) > 0)
        rt::open(QStringLiteral("w_cx_xs"));
}

void w_xsd::importSerials()
{
    // The import writes lines of its own: whatever it took, the document counts as changed.
    if (rt::open(QStringLiteral("w_sjdr_xsd")) == 1)
        if_changed = true;
}

} // namespace documents::sales
