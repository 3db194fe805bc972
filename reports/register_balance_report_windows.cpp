/*
 * Enters the balance, settlement, price and statement windows under the names by which they are
 * opened, and passes on to the receivables registration for its own. Each entry is a factory that
 * runs when a window is wanted, so registering builds none.
 */
#include "register_balance_report_windows.h"

#include "customer_statement/w_skjsmxb.h"
#include "due/w_dqdj.h"
#include "settlement/settlement_window.h"
#include "settlement/w_cgfk_print.h"
#include "prices/price_inquiry_window.h"
#include "receivables/register_receivables_windows.h"
#include "statements/w_xhqd.h"
#include "summary/w_yskbb.h"

#include "ui/window_classes.h"
#include "value/system_clock.h"

#include <memory>

namespace reports {

void registerBalanceReportWindows(rt::WindowClasses& classes)
{
    registerBalanceReportWindows(classes, rt::SystemClock::instance());
}

void registerBalanceReportWindows(rt::WindowClasses& classes, const rt::Clock& clock)
{
    // The same clock is handed on, so a test or caller that supplies one governs these windows
    // too.
    registerReceivablesWindows(classes, clock);
    classes.add(QStringLiteral("w_dqdj"), [&clock] { return std::make_unique<w_dqdj>(clock); });
    // One class serves two names; the side passed in decides whether sales or purchases are
    // narrowed. It takes no clock, so nothing is captured.
    classes.add(QStringLiteral("w_xjxt"), [] { return std::make_unique<PriceInquiryWindow>(NarrowedSide::Sale); });
    classes.add(QStringLiteral("w_xjxt_jh"), [] { return std::make_unique<PriceInquiryWindow>(NarrowedSide::Purchase); });
    classes.add(QStringLiteral("w_xhqd"), [&clock] { return std::make_unique<w_xhqd>(clock); });
    classes.add(QStringLiteral("w_skjsmxb"), [&clock] { return std::make_unique<w_skjsmxb>(clock); });
    // Payments and receipts also share a class and differ in the look they are given; a change to
    // SettlementWindow affects both names.
    classes.add(QStringLiteral("w_cgfk"), [&clock] { return std::make_unique<SettlementWindow>(kPurchasePaymentLook, clock); });
    classes.add(QStringLiteral("w_xssk"), [&clock] { return std::make_unique<SettlementWindow>(kSalesReceiptLook, clock); });
    classes.add(QStringLiteral("w_cgfk_print"), [&clock] { return std::make_unique<w_cgfk_print>(clock); });
    classes.add(QStringLiteral("w_yskbb"), [&clock] { return std::make_unique<w_yskbb>(clock); });
}

} // namespace reports
