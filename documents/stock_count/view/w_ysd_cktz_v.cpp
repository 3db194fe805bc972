#include "w_ysd_cktz_v.h"

#include "documents/stock_count/line_entry/count_line_rules.h"
#include "documents/stock_count/print/stock_count_print.h"
#include "documents/stock_count/window/count_member.h"
#include "documents/stock_count/window/w_ysd_cktz.h"

#include "common/globals/app_globals.h"
#include "common/lists/uo_dwsort.h"

#include "list/store/list_store.h"
#include "list/views/list_control.h"
#include "ui/message.h"

namespace documents::stock_count {

namespace {

const DocumentMember& viewMember()
{
    static const DocumentMember member = [] {
        DocumentMember m = stockCountMember();
        m.cashRow = nullptr;   // the view fills no cash row
        m.className = "w_ysd_cktz_v";
        return m;
    }();
    return member;
}

} // namespace

w_ysd_cktz_v::w_ysd_cktz_v(const rt::Clock& clock)
    : DocumentWindow(viewMember(), clock)
    , m_lines(std::make_unique<CountLineRules>(*this, [this] { if_changed = true; },
                                               CountLineRules::Recomputes::DifferenceOnly))
{
    on(QStringLiteral("dw_2"), QStringLiteral("doubleclicked"), [] { return 0; });
    on(QStringLiteral("cb_7"), QStringLiteral("clicked"),
       [this] { printStockCount(*dw_1, *dw_2, *dw_3, unsavedChanges()); });
    disableAllButPrintAndExit();
}

w_ysd_cktz_v::~w_ysd_cktz_v() = default;

long w_ysd_cktz_v::open()
{
    return openFromNumberLocked(QDateTime(dueOnThe28th(common::globals().unyr), QTime(0, 0)));
}

} // namespace documents::stock_count
