/*
 * Maps window names to factories for the daily, history, ledger, stock and sales reports.
 * Registering only stores the factories; a window is built each time one is called, and most
 * factories then pass it the clock they refer to. Several names lead to one class with a different
 * configuration, so the name of a window does not always tell its class.
 */
#include "register_report_windows.h"

#include "stock_balance/w_sfcbb.h"
#include "branches/w_fgsxx.h"
#include "daily/daily_report.h"
#include "history/history_window.h"
#include "ledger/w_cxsj.h"
#include "ledger/w_sfcmx.h"
#include "ledger/w_sfcmx_v.h"
#include "money/w_xszjrb.h"
#include "profit/w_xslr.h"
#include "salesmen/w_ywyyj.h"
#include "serials/w_sjch_cx.h"
#include "statistics/w_xssptj.h"
#include "stock_alarm/w_kcbj.h"

#include "ui/window_classes.h"
#include "value/system_clock.h"

#include <memory>

namespace reports {

void registerReportWindows(rt::WindowClasses& classes)
{
    // Goes through the other overload, so the list of windows is kept in a single place and both
    // ways of registering stay alike.
    registerReportWindows(classes, rt::SystemClock::instance());
}

void registerReportWindows(rt::WindowClasses& classes, const rt::Clock& clock)
{
    // Three names share DailyReport and differ only in the configuration passed: a change to that
    // class reaches all of them.
    classes.add(QStringLiteral("w_xsrb"), [&clock] { return std::make_unique<DailyReport>(clock, DailyReport::sales()); });
    classes.add(QStringLiteral("w_jhrb"), [&clock] { return std::make_unique<DailyReport>(clock, DailyReport::purchases()); });
    // Not to be confused with w_xslr further down, which is a class of its own; this name opens a
    // daily report.
    classes.add(QStringLiteral("w_xslr1"),
                [&clock] { return std::make_unique<DailyReport>(clock, DailyReport::salesPreviewed()); });
    // Business history and cash journal are likewise one class under two configurations.
    classes.add(QStringLiteral("w_jylc"), [&clock] { return std::make_unique<HistoryWindow>(clock, HistoryWindow::business()); });
    classes.add(QStringLiteral("w_xjlsz"),
                [&clock] { return std::make_unique<HistoryWindow>(clock, HistoryWindow::cashJournal()); });
    classes.add(QStringLiteral("w_xssptj"), [&clock] { return std::make_unique<w_xssptj>(clock); });
    classes.add(QStringLiteral("w_kcbj"), [&clock] { return std::make_unique<w_kcbj>(clock); });
    classes.add(QStringLiteral("w_sjch_cx"), [&clock] { return std::make_unique<w_sjch_cx>(clock); });
    classes.add(QStringLiteral("w_ywyyj"), [&clock] { return std::make_unique<w_ywyyj>(clock); });
    classes.add(QStringLiteral("w_xslr"), [&clock] { return std::make_unique<w_xslr>(clock); });
    classes.add(QStringLiteral("w_xszjrb"), [&clock] { return std::make_unique<w_xszjrb>(clock); });
    classes.add(QStringLiteral("w_sfcbb"), [&clock] { return std::make_unique<w_sfcbb>(clock); });
    // This window and the next two are built without a clock, so their factories capture nothing.
    classes.add(QStringLiteral("w_sfcmx_v"), [] { return std::make_unique<w_sfcmx_v>(); });
    classes.add(QStringLiteral("w_sfcmx"), [] { return std::make_unique<w_sfcmx>(); });
    classes.add(QStringLiteral("w_fgsxx"), [] { return std::make_unique<w_fgsxx>(); });
    classes.add(QStringLiteral("w_cxsj"), [&clock] { return std::make_unique<w_cxsj>(clock); });
}

} // namespace reports
