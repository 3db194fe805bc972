#include "w_ysd_cktz_v.h"

#include "documents/family/cash_part/cash_row.h"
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
        // The view numbers its payment row as a purchase's: JFK numbers counted among the
        // day's JFK rows.
        m.cashRow = cash_rows::purchasePayment;
        m.className = "w_ysd_cktz_v";
        // The view's save asks for no right and leaves wb9 as it was.
        m.stampsSave = false;
        m.saveNeedsModifyRight = false;
        m.productLines = {};   // a view takes no products from a picker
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
    linesEnterAsTab();
    on(QStringLiteral("cb_7"), QStringLiteral("clicked"),
       [this] { printStockCount(*dw_1, *dw_2, *dw_3, unsavedChanges()); });
    disableAllButPrintAndExit();
}

w_ysd_cktz_v::~w_ysd_cktz_v() = default;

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
    const long opened = openFromNumberLocked(QDateTime(dueOnThe28th(common::globals().unyr), QTime(0, 0)));
    lastLineCurrent();
    // The view's date, on which its payment row is numbered, is the working day.
    ld_rq = common::globals().unyr;
    return opened;
}

} // namespace documents::stock_count
