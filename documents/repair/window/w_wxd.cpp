#include "w_wxd.h"

#include "repair_member.h"

#include "documents/family/header/document_header_host.h"
#include "documents/family/header/header_entry.h"
#include "documents/family/header/header_refusals.h"
#include "documents/family/print/document_print.h"
#include "documents/family/view/view_steps.h"
#include "documents/repair/line_entry/repair_line_entry.h"

#include "common/lists/uo_dwsort.h"

#include "list/store/list_store.h"
#include "list/views/list_control.h"
#include "ui/window_functions.h"

namespace documents::repair {

namespace {

// The header entry's hold on the entry window: a typed number marks the repair changed and
// leaves its receipt as it is.
class EntryHeaderHost : public DocumentHeaderHost {
public:
    using DocumentHeaderHost::DocumentHeaderHost;
    void markReceiptChanged() override {}
};

} // namespace

w_wxd::w_wxd(const rt::Clock& clock)
    : w_wxd(repairMember(), clock, TypedNumber::KeepsReceipt)
{
    // The view, built on the same class, keeps the sortable list's silent refusal of an emptied
    // field.
    tellEveryHeaderRefusal(*this);
}

w_wxd::w_wxd(const DocumentMember& values, const rt::Clock& clock, TypedNumber typed)
    : DocumentWindow(values, clock)
    , m_hosts(typed == TypedNumber::KeepsReceipt ? std::unique_ptr<DocumentHeaderHost>(new EntryHeaderHost(*this))
                                                 : std::make_unique<DocumentHeaderHost>(*this))
{
    HeaderEntryValues header = headerEntryValues(member());
    // A typed number stands as typed; a taken one is told by the save, which cannot store it.
    header.testsTypedNumber = false;
    m_header = std::make_unique<HeaderEntry>(*this, *m_hosts, header);
    m_lines = std::make_unique<RepairLineEntry>(*this);
    // As the lines are read, each one arriving becomes current: after a read the last is.
    followLastLineOnEveryRead(*dw_2);
    // A double-click on a line starts nothing: products come through 商品选择 or a typed code.
    on(QStringLiteral("dw_2"), QStringLiteral("doubleclicked"), [] { return 0; });
    on(QStringLiteral("cb_7"), QStringLiteral("clicked"), [this] { print(); });
    // The repair query; a window not registered opens nothing.
    on(QStringLiteral("cb_8"), QStringLiteral("clicked"), [] { rt::open(QStringLiteral("w_cx_wxd")); });
}

w_wxd::~w_wxd() = default;

void w_wxd::print()
{
    // Its text 3 is what the receipt part received.
    printDocument({*dw_1, dw_2, dw_3}, unsavedChanges(), QStringLiteral("d_wxd_print_bxcd"),
                  [this] { return companyPageTexts(*dw_1, dw_3, u"skje"); });
}

rt::Value w_wxd::summary(const rt::Value&) const
{
    const rt::list::ListStore& header = *dw_1->store();
    const rt::Value customer = header.item(1, u"wb1");
    const rt::Value state = header.item(1, u"wb3");
    if (state.isNull())
        return rt::Value();   // text joined to a null is null
    return state.toString().trimmed() + QStringLiteral(": [")
           + (customer.isNull() ? QStringLiteral("未填") : customer.toString()) + QStringLiteral("]");
}

} // namespace documents::repair
