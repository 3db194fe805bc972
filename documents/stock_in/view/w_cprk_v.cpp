#include "w_cprk_v.h"

#include "documents/family/line_entry/stock_line_rules.h"
#include "documents/stock_in/print/stock_in_print.h"
#include "documents/stock_in/window/stock_in_member.h"
#include "documents/stock_in/window/w_cprk.h"

#include "common/globals/app_globals.h"
#include "common/lists/uo_dwsort.h"

#include "list/store/list_store.h"
#include "list/views/list_control.h"
#include "ui/message.h"

namespace documents::stock_in {

w_cprk_v::w_cprk_v(const rt::Clock& clock)
    : DocumentWindow(stockInViewMember(), clock)
    , m_lines(std::make_unique<StockLineRules>(*this, StockLineRules::Serials::Ignored,
                                                 [this] { if_changed = true; }))
{
    on(QStringLiteral("cb_7"), QStringLiteral("clicked"),
       [this] { printStockIn(*dw_1, *dw_2, *dw_3, unsavedChanges()); });
    on(QStringLiteral("dw_2"), QStringLiteral("doubleclicked"), [] { return 0; });
    on(QStringLiteral("dw_2"), QStringLiteral("losefocus"), [this] { takeLinesTotal(*dw_1, *dw_2); });
    disableAllButPrintAndExit();
}

w_cprk_v::~w_cprk_v() = default;

long w_cprk_v::open()
{
    const long opened = openFromNumberLocked(dueDateOf(common::globals().unyr));
    lastLineCurrent();
    return opened;
}

} // namespace documents::stock_in
