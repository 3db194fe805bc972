#include "w_cprk_v.h"

#include "documents/family/line_entry/stock_line_rules.h"
#include "documents/stock_in/print/stock_in_print.h"
#include "documents/stock_in/window/stock_in_member.h"
#include "documents/stock_in/window/w_cprk.h"

#include "common/lists/uo_dwsort.h"
#include "documents/family/window/document_rows.h"

#include "list/views/list_control.h"

namespace documents::stock_in {

namespace {

void printShownStockIn(DocumentView& view)
{
    printStockIn(*view.dw_1, *view.dw_2, *view.dw_3, view.unsavedChanges());
}

const DocumentViewMember& stockInView()
{
    static const DocumentViewMember member{
        .window = stockInViewMember(),
        .dueAtOpening = dueDateOf,
        .closing = DocumentViewMember::Closing::OffersSave,
        .following = DocumentViewMember::Following::AtOpening,
        .print = printShownStockIn,
    };
    return member;
}

} // namespace

w_cprk_v::w_cprk_v(const rt::Clock& clock)
    : DocumentView(stockInView(), clock)
    , m_lines(std::make_unique<StockLineRules>(*this, StockLineRules::Serials::Ignored,
                                                 [this] { if_changed = true; }))
{
    on(QStringLiteral("dw_2"), QStringLiteral("losefocus"), [this] { takeLinesTotal(*dw_1, *dw_2); });
}

w_cprk_v::~w_cprk_v() = default;

// The line the empty list adds as it takes the focus stands in the operator's warehouse, as
// one 增行 adds in the stock-in window does.
void w_cprk_v::lineAdded(int row)
{
    takeOperatorsWarehouse(*dw_2->store(), row);
}

} // namespace documents::stock_in
