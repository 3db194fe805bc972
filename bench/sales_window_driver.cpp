/*
 * Plays an operator at a document window, so that entry, save, load and browsing can be run
 * through the program's own window code. The constructor prepares process-wide state (dialog
 * provider, registries, globals) and opens the window; the enter methods click cb_1, fill the list
 * stores directly and raise the changed flags, after which save() can run. The operations reach
 * the window through window(), which ends the process once it is closed. Boxes shown on the way
 * are answered by one provider shared by the drivers and read back with takeMessages() and
 * questions().
 */
#include "sales_window_driver.h"
#include "posted_events.h"

#include "app/register_all_functions.h"
#include "app/register_all_windows.h"
#include "common/globals/app_globals.h"
#include "common/lists/uo_dwsort.h"
#include "common/log/register_system_procedures.h"
#include "documents/family/window/document_window.h"

#include "db/sqlca.h"
#include "list/expr/program_functions.h"
#include "list/store/list_store.h"
#include "list/views/list_control.h"
#include "ui/dialog_provider.h"
#include "ui/window_classes.h"
#include "ui/window_functions.h"
#include "value/decimal.h"
#include "value/system_clock.h"

#include <QCoreApplication>

#include <cstdio>
#include <cstdlib>
#include <utility>

namespace bench {
namespace {

// Figures arrive as whole hundredths and become decimals of scale 2 here: 129950 gives 1299.50.
rt::Decimal amount(qint64 hundredths)
{
    return rt::Decimal::fromUnscaled(hundredths, 2);
}

// Answers every box of the drivers' windows: a message OK, a question No; keeps the texts.
class AnsweringDialogs : public rt::DialogProvider {
public:
    rt::DialogReply ask(const rt::DialogRequest& request) override
    {
        messages.append(request.text);
        // A question's text has been kept above like a plain message's, so a question shows up
        // both in the texts and in the count.
        const bool question =
            request.buttons == rt::MessageButtons::YesNo || request.buttons == rt::MessageButtons::YesNoCancel;
        if (question)
            ++questions;
        // The reply is a button's position counted from 1: 2 is No in both question layouts, 1 the
        // first button of any other box.
        return {question ? 2 : 1, QString()};
    }
    void beep() override {}

    QStringList messages;
    int questions = 0;
};

// Installed once, by the first driver, and left in force until the process ends: a scope
// of each driver's own would leave a closed driver in force when they close in another
// order than they opened.
AnsweringDialogs& answering()
{
    static AnsweringDialogs dialogs;
    // Declared after dialogs and therefore destroyed before it, so the installed scope does not
    // outlive the provider it refers to.
    static const rt::ScopedDialogProvider installed(dialogs);
    return dialogs;
}

} // namespace

SalesWindowDriver::SalesWindowDriver(const QDate& workingDate, const char* className)
    : m_className(QString::fromLatin1(className))
{
    answering();
    // Static, so that a reference to the clock kept beyond this constructor stays valid.
    static const rt::SystemClock logClock;
    app::registerAllFunctions(rt::expr::programFunctions());
    app::registerAllWindows(rt::windowClasses());
    common::registerSystemProcedures(rt::sqlca(), logClock);
    // Set before the open, so that the window's opening code finds them. They belong to the
    // process: a second driver with another workingDate changes the date for the first one's
    // window too.
    common::AppGlobals& globals = common::globals();
    globals.uname = QStringLiteral("管理员");
    globals.uxgqx = QStringLiteral("1");
    globals.unyr = workingDate;
    globals.u_printrow = 4;
    if (rt::open(m_className) != 1) {
        std::fprintf(stderr, "%s does not open\n", className);
        std::exit(1);
    }
    // The cast gives null for a window of another class as well as for no window at all; both end
    // the process below.
    m_window = qobject_cast<documents::DocumentWindow*>(rt::findWindow(m_className));
    if (!m_window) {
        std::fprintf(stderr, "%s is no document window\n", className);
        std::exit(1);
    }
    QCoreApplication::processEvents();
}

SalesWindowDriver::~SalesWindowDriver()
{
    // The QPointer turns null when the window is deleted, so one that went away earlier is neither
    // touched nor closed twice.
    if (m_window && m_window->isOpen()) {
        // An entry left unsaved is dropped: both flags are taken down before the close, so that it
        // finds no change marked.
        m_window->if_changed = false;
        m_window->if_xjchanged = false;
        rt::close(m_window);
        QCoreApplication::processEvents();
    }
}

// Checked at each call and not once per operation, because an event may close the window. The
// enter methods therefore take their store references after the click on cb_1, not before.
documents::DocumentWindow& SalesWindowDriver::window()
{
    // A closed window ignores its buttons, and its tasks would time nothing.
    if (!m_window || !m_window->isOpen()) {
        std::fprintf(stderr, "%s was closed while its tasks ran\n", qPrintable(m_className));
        std::exit(1);
    }
    return *m_window;
}

// Row 1 of dw_1 is written right after the click, so the click must have left a row there by then.
void SalesWindowDriver::startEntry(const NewDocument& document)
{
    window().triggerEvent(QStringLiteral("cb_1"), QStringLiteral("clicked"));
    // The generated shop's codes and figures, each within its column.
    (void)window().dw_1->store()->setItem(1, u"orderno", QString::fromUtf8(document.orderno));
}

// Fills row 1 of dw_3, which must exist already. The caller picks the column by the direction of
// the money: skje for a receipt, fkje for a payment. The settled amount is taken as given and not
// compared with the sum of the lines.
void SalesWindowDriver::finishEntry(const NewDocument& document, const char16_t* amountColumn)
{
    rt::list::ListStore& cash = *window().dw_3->store();
    // The generated shop's codes and figures, each within its column.
    (void)cash.setItem(1, u"zh", QString::fromUtf8(document.account));
    (void)cash.setItem(1, amountColumn, amount(document.settled));
    // The cells went straight into the stores, so the flags are raised by hand, last, when header,
    // lines and cash are in.
    window().if_changed = true;
    window().if_xjchanged = true;
}

// A line stands for one item and no quantity is written, so its price goes into zkdj and ysje
// alike: 129900 puts 1299.00 in both.
void SalesWindowDriver::enterSale(const NewSale& sale)
{
    startEntry(sale);
    rt::list::ListStore& lines = *window().dw_2->store();
    for (const NewSale::Line& line : sale.lines) {
        // The cells are addressed by the row number insertRow returns, not by a count of the loop,
        // so rows already in the list cannot shift them.
        const int row = lines.insertRow(0);
        // The generated shop's codes and figures, each within its column.
        (void)lines.setItem(row, u"spdm", QString::fromUtf8(line.spdm));
        (void)lines.setItem(row, u"zkdj", amount(line.price));
        (void)lines.setItem(row, u"ysje", amount(line.price));
        (void)lines.setItem(row, u"cbdj", amount(line.cost));
        (void)lines.setItem(row, u"ywdjmx_ckdm", QString::fromUtf8(sale.warehouse));
        (void)lines.setItem(row, u"ywdjmx_wb1", QString::fromUtf8(line.serial));
    }
    finishEntry(sale, u"skje");
}

// Differs from a sale in its columns: the price fills zkdj, dj and yfje, no cost is written, and
// the cash is a payment.
void SalesWindowDriver::enterPurchase(const NewPurchase& purchase)
{
    startEntry(purchase);
    rt::list::ListStore& lines = *window().dw_2->store();
    for (const NewPurchase::Line& line : purchase.lines) {
        const int row = lines.insertRow(0);
        // The generated shop's codes and figures, each within its column.
        (void)lines.setItem(row, u"spdm", QString::fromUtf8(line.spdm));
        (void)lines.setItem(row, u"zkdj", amount(line.price));
        (void)lines.setItem(row, u"dj", amount(line.price));
        (void)lines.setItem(row, u"yfje", amount(line.price));
        (void)lines.setItem(row, u"ywdjmx_ckdm", QString::fromUtf8(purchase.warehouse));
        (void)lines.setItem(row, u"ywdjmx_wb1", QString::fromUtf8(line.serial));
    }
    finishEntry(purchase, u"fkje");
}

void SalesWindowDriver::enterAdjustment(const NewAdjustment& adjustment)
{
    startEntry(adjustment);
    rt::list::ListStore& lines = *window().dw_2->store();
    for (const NewAdjustment::Line& line : adjustment.lines) {
        // The quantity is passed as it is, since it is no figure in hundredths; the old price
        // fills both zkdj and dj, and the new one stands apart in ywdjmx_je1.
        const int row = lines.insertRow(0);
        // The generated shop's codes and figures, each within its column.
        (void)lines.setItem(row, u"spdm", QString::fromUtf8(line.spdm));
        (void)lines.setItem(row, u"sl", line.quantity);
        (void)lines.setItem(row, u"zkdj", amount(line.oldPrice));
        (void)lines.setItem(row, u"dj", amount(line.oldPrice));
        (void)lines.setItem(row, u"ywdjmx_je1", amount(line.newPrice));
        (void)lines.setItem(row, u"ysje", amount(line.difference()));
        (void)lines.setItem(row, u"ywdjmx_ckdm", QString::fromUtf8(adjustment.warehouse));
    }
    finishEntry(adjustment, u"fkje");
}

// Does without startEntry and finishEntry: a repair gets no partner and no cash row here, so cb_1
// is clicked directly and if_xjchanged is left alone.
void SalesWindowDriver::enterRepair(const NewRepair& repair)
{
    window().triggerEvent(QStringLiteral("cb_1"), QStringLiteral("clicked"));
    rt::list::ListStore& lines = *window().dw_2->store();
    for (const NewRepair::Line& line : repair.lines) {
        const int row = lines.insertRow(0);
        // The generated shop's codes and figures, each within its column.
        (void)lines.setItem(row, u"spdm", QString::fromUtf8(line.spdm));
        (void)lines.setItem(row, u"zkdj", amount(line.price));
        (void)lines.setItem(row, u"dj", amount(line.price));
        (void)lines.setItem(row, u"ysje", amount(line.price));
        (void)lines.setItem(row, u"cbdj", amount(line.cost));
        (void)lines.setItem(row, u"ywdjmx_je1", amount(line.fee));
        (void)lines.setItem(row, u"ywdjmx_ckdm", QString::fromUtf8(repair.warehouse));
    }
    window().if_changed = true;
}

void SalesWindowDriver::enterQuotation(const NewQuotation& quotation)
{
    startEntry(quotation);
    // The generated shop's codes and figures, each within its column.
    (void)window().dw_1->store()->setItem(1, u"ckdm", QString::fromUtf8(quotation.warehouse));
    rt::list::ListStore& lines = *window().dw_2->store();
    for (const NewQuotation::Line& line : quotation.lines) {
        // The factor is in hundredths like the prices, so 95 is stored as 0.95. In the last cell
        // the inner amount() is the line's own method and the outer one the helper that scales its
        // result.
        const int row = lines.insertRow(0);
        // The generated shop's codes and figures, each within its column.
        (void)lines.setItem(row, u"spdm", QString::fromUtf8(line.spdm));
        (void)lines.setItem(row, u"sl", line.quantity);
        (void)lines.setItem(row, u"dj", amount(line.price));
        (void)lines.setItem(row, u"zk", amount(line.factorHundredths));
        (void)lines.setItem(row, u"zkdj", amount(line.discounted()));
        (void)lines.setItem(row, u"ysje", amount(line.amount()));
    }
    finishEntry(quotation, u"skje");
}

// Each pair adds one row to dw_2 for the old handset and one to dw_5 for the new one, in the same
// pass, so both lists receive the pairs in the same order.
void SalesWindowDriver::enterExchange(const NewExchange& exchange)
{
    startEntry(exchange);
    rt::list::ListStore& olds = *window().dw_2->store();
    rt::list::ListStore& news = *window().dw_5->store();
    for (const NewExchange::Pair& pair : exchange.pairs) {
        const int row = olds.insertRow(0);
        // The generated shop's codes and figures, each within its column.
        (void)olds.setItem(row, u"spdm", QString::fromUtf8(pair.old.spdm));
        (void)olds.setItem(row, u"zkdj", amount(pair.old.price));
        (void)olds.setItem(row, u"dj", amount(pair.old.price));
        (void)olds.setItem(row, u"qtje", amount(pair.currentPrice));
        (void)olds.setItem(row, u"ysje", amount(pair.difference()));
        (void)olds.setItem(row, u"cbdj", amount(pair.old.cost));
        (void)olds.setItem(row, u"ywdjmx_wb1", QString::fromUtf8(pair.old.serial));
        // Kept apart from row, because the two stores number their rows independently.
        const int taken = news.insertRow(0);
        // The generated shop's codes and figures, each within its column.
        (void)news.setItem(taken, u"spdm", QString::fromUtf8(pair.taken.spdm));
        (void)news.setItem(taken, u"zkdj", amount(pair.taken.price));
        (void)news.setItem(taken, u"dj", amount(pair.taken.price));
        (void)news.setItem(taken, u"cbdj", amount(pair.taken.cost));
        (void)news.setItem(taken, u"ywdjmx_wb1", QString::fromUtf8(pair.taken.serial));
    }
    finishEntry(exchange, u"skje");
}

// Boxes raised by the save are answered at once and can be read afterwards with takeMessages(),
// which tells why a save returned false.
bool SalesWindowDriver::save()
{
    return window().save();
}

void SalesWindowDriver::load(const QString& number)
{
    window().loadDocument(number);
}

bool SalesWindowDriver::stepOlder()
{
    // Read before the click, as the step is judged by the row alone: 5 before and 4 after is a
    // step, 5 and 5 is a refusal.
    const int before = window().dw_4->getRow();
    window().triggerEvent(QStringLiteral("cb_11"), QStringLiteral("clicked"));
    return window().dw_4->getRow() != before;
}

void SalesWindowDriver::stepToNewest()
{
    window().triggerEvent(QStringLiteral("cb_13"), QStringLiteral("clicked"));
}

void SalesWindowDriver::settle()
{
    handlePostedEvents();
}

// Empties the shared list, so it also takes the texts that other drivers' windows left there.
QStringList SalesWindowDriver::takeMessages()
{
    return std::exchange(answering().messages, {});
}

// Runs on for the whole process and is not reset by takeMessages(): to count one operation's
// questions, subtract the value read before it, as 4 - 3 = 1.
int SalesWindowDriver::questions() const
{
    return answering().questions;
}

} // namespace bench
