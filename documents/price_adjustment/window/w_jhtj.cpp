#include "w_jhtj.h"

#include "adjustment_member.h"

#include "documents/family/header/document_header_host.h"
#include "documents/family/header/header_entry.h"
#include "documents/family/header/header_refusals.h"
#include "documents/family/print/document_print.h"
#include "documents/family/view/view_steps.h"
#include "documents/price_adjustment/line_entry/adjustment_line_entry.h"

#include "common/lists/uo_dwsort.h"

#include "list/views/list_control.h"
#include "ui/window_functions.h"

namespace documents::price_adjustment {

w_jhtj::w_jhtj(const rt::Clock& clock)
    : DocumentWindow(adjustmentMember(), clock)
    , m_hosts(std::make_unique<DocumentHeaderHost>(*this))
{
    m_header = std::make_unique<HeaderEntry>(*this, *m_hosts, headerEntryValues(member()));
    m_lines = std::make_unique<AdjustmentLineEntry>(*this);
    // As the lines are read, each one arriving becomes current: after a read the last is.
    followLastLineOnEveryRead(*dw_2);
    tellEveryHeaderRefusal(*this);
    // A double-click on a line starts nothing: products come through 商品选择 or a typed code.
    on(QStringLiteral("dw_2"), QStringLiteral("doubleclicked"), [] { return 0; });
    on(QStringLiteral("cb_7"), QStringLiteral("clicked"), [this] { print(); });
    // The adjustment query; a window not registered opens nothing.
    on(QStringLiteral("cb_8"), QStringLiteral("clicked"), [] { rt::open(QStringLiteral("w_cx_jhtj")); });
}

w_jhtj::~w_jhtj() = default;

void w_jhtj::print()
{
    printDocument({*dw_1, dw_2, dw_3}, unsavedChanges(), QStringLiteral("d_jhd_print"),
                  [this] { return companyPageTexts(*dw_1, dw_3); }, QStringLiteral("w_preview"));
}

} // namespace documents::price_adjustment
