#include "w_ysd_cktz_v.h"

#include "documents/family/cash_part/cash_row.h"
#include "documents/stock_count/line_entry/count_line_rules.h"
#include "documents/stock_count/line_entry/line_amounts.h"
#include "documents/stock_count/print/stock_count_print.h"
#include "documents/stock_count/window/count_member.h"
#include "documents/stock_count/window/w_ysd_cktz.h"

#include "common/lists/uo_dwsort.h"

#include "list/store/list_store.h"
#include "list/views/list_control.h"

namespace documents::stock_count {

namespace {

const DocumentMember& windowMember()
{
    static const DocumentMember member = [] {
        DocumentMember m = stockCountMember();
        // The view numbers its payment row as a purchase's: JFK numbers counted among the
        // day's JFK rows.
        m.cashRow = cash_rows::purchasePayment;
        m.className = "w_ysd_cktz_v";
        // The header is the entry window's: its save stamp wb9 stays out of sight here too.
        // The view's save asks for no right and leaves wb9 as it was.
        m.stampsSave = false;
        m.saveNeedsModifyRight = false;
        m.productLines = {};   // a view takes no products from a picker
        return m;
    }();
    return member;
}

void printShownCount(DocumentView& view)
{
    printStockCount(*view.dw_1, *view.dw_2, *view.dw_3, view.unsavedChanges());
}

// The view's date, on which its payment row is numbered, is the working day.
const DocumentViewMember& countView()
{
    static const DocumentViewMember member{
        .window = windowMember(),
        .dueAtOpening = dueOnThe28thAtMidnight,
        .cashOnWorkingDay = true,
        .closing = DocumentViewMember::Closing::AsksNothing,
        .following = DocumentViewMember::Following::AtOpening,
        .print = printShownCount,
    };
    return member;
}

} // namespace

w_ysd_cktz_v::w_ysd_cktz_v(const rt::Clock& clock)
    : DocumentView(countView(), clock)
    , m_lines(std::make_unique<CountLineRules>(*this, [this] { if_changed = true; },
                                               CountLineRules::Recomputes::DifferenceOnly))
{
}

w_ysd_cktz_v::~w_ysd_cktz_v() = default;

rt::Value w_ysd_cktz_v::summary(const rt::Value&) const
{
    return QString::fromUtf8(member().texts.summaryPrefix);
}

bool w_ysd_cktz_v::linesAcceptable()
{
    return countLinesAcceptable(*dw_2->store());
}

void w_ysd_cktz_v::completeLines()
{
    roundAmountsForStoring(*dw_2->store());
}

} // namespace documents::stock_count
