#include "w_ysd_cktz_v.h"

#include "documents/family/cash/cash_row.h"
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
        m.cashRow = nullptr;   // the view numbers its cash row itself (wf_fksj)
        m.className = "w_ysd_cktz_v";
        // The view's save asks for no right and leaves wb9 as it was.
        m.stampsSave = false;
        m.saveNeedsModifyRight = false;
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

bool w_ysd_cktz_v::wf_fksj(rt::list::ListControl& dw_khxx, rt::list::ListControl& dw_fkxx)
{
    // The view numbers the payment row as a purchase's, JFK numbers counted among the JFK rows
    // of the working day (the view's date, which no edit changes).
    return fillCashRow(*dw_khxx.store(), *dw_fkxx.store(), cash_rows::purchasePayment(), common::globals().unyr);
}

QString w_ysd_cktz_v::summary(const QString&) const
{
    return QString::fromUtf8(member().texts.summaryPrefix);
}

bool w_ysd_cktz_v::linesAcceptable()
{
    return countLinesAcceptable(*dw_2->store());
}

long w_ysd_cktz_v::open()
{
    return openFromNumberLocked(QDateTime(dueOnThe28th(common::globals().unyr), QTime(0, 0)));
}

} // namespace documents::stock_count
