// The sales window's everyday operations on a database of three years of a busy shop
// (100,000 documents, 1,000,000 lines, serial numbers and cash rows), each beside its
// floor, the same SQL run by a plain SQLite client: proposing a new sale's number, saving a
// sale, loading one and stepping to the next; the load and the step also beside the Qt
// document floor, a plain Qt window that shows the same rows as text. The price adjustment
// w_jhtj is measured the same way beside its own floor: its number, the save of 50 lines
// with a payment row, a load by number and the step to the next; and so is the repair w_wxd,
// its number, the save of 50 lines with their fees, a load by number and the step; so is the
// quotation w_bjd, its save of 50 lines with a receipt row. Three query consoles search beside
// the same statements run raw (console_searches.h); and the handset exchange w_xshj, its
// number, the save of 25 pairs with a receipt, a load and the step.
//
//     document_scale_bench [--database=FILE] [--documents=N] [--lines=N] [--days=N]
//                          [--iterations=N] [--trace-sql] [benchmark options]
//
// --database names the generated database: made there when the file is missing and kept,
// so later runs skip the generation; without it a new one is made in a temporary folder.
// --documents, --lines and --days set what a new database holds (100,000 documents with
// 1,000,000 lines over the three years up to today unless given); a kept file stays as made.
// --iterations fixes the iterations of every task (otherwise the library chooses), so that
// two runs of one task, one per side, can be timed as whole processes and compared.
#include "posted_events.h"
#include "checked_steps.h"
#include "console_searches.h"
#include "purchase_documents.h"
#include "database_option.h"
#include "document_generator.h"
#include "generated_days.h"
#include "ratio_reporter.h"
#include "sale_form_floor.h"
#include "sales_floor.h"
#include "sales_window_driver.h"
#include "sql_trace.h"

#include "common/lists/uo_dwsort.h"
#include "documents/family/window/document_window.h"
#include "documents/price_adjustment/window/adjustment_lists.h"
#include "documents/purchase/window/purchase_lists.h"
#include "documents/repair/window/repair_lists.h"
#include "documents/quotation/window/quotation_lists.h"
#include "documents/sales/window/sales_lists.h"

#include "list/store/list_store.h"
#include "list/views/list_control.h"

#include "db/library_setup.h"
#include "db/sqlca.h"
#include "list/def/program_definitions.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <QApplication>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

namespace {

using bench::handlePostedEvents;

// The working date of the measured operations: 13 days before the last day of the
// generated years (a day with as many sales as any other), read once the database is open.
QDate workingDate;

// The window's document list starts 90 days before the computer's date.
QDate documentListStart()
{
    return QDate::currentDate().addDays(-90);
}

struct Options {
    QString database;
    bench::DocumentVolume volume;
    int iterations = 0;
    bool traceSql = false;
};

Options options;

// Statements are traced, when asked for, only while an operation is timed.
void timing(bool on)
{
    bench::setTracing(on && options.traceSql);
}

// Takes this program's own options out of argv, leaving the library's.
Options takeOptions(int& argc, char** argv)
{
    Options taken;
    taken.database = bench::takeDatabaseOption(argc, argv);
    int kept = 1;
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], "--documents=", 12) == 0)
            taken.volume.documents = std::max(1, std::atoi(argv[i] + 12));
        else if (std::strncmp(argv[i], "--lines=", 8) == 0)
            taken.volume.lines = std::max(1, std::atoi(argv[i] + 8));
        else if (std::strncmp(argv[i], "--days=", 7) == 0)
            taken.volume.firstDay = taken.volume.lastDay.addDays(1 - std::max(1, std::atoi(argv[i] + 7)));
        else if (std::strncmp(argv[i], "--iterations=", 13) == 0)
            taken.iterations = std::atoi(argv[i] + 13);
        else if (std::strcmp(argv[i], "--trace-sql") == 0)
            taken.traceSql = true;
        else
            argv[kept++] = argv[i];
    }
    argc = kept;
    return taken;
}

QString databasePath;
std::unique_ptr<bench::SalesFloor> floorConnection;
// The sales of the last 90 days, newest first, as the window's document list holds them.
std::vector<QByteArray> recentSales;
// Those of them whose lines show in the plain layout: loading one after the other never
// switches the line list's definition.
std::vector<QByteArray> recentPlainSales;

QString queryOf(const char* list)
{
    QString error;
    const auto definition = rt::list::programDefinitions().definition(QString::fromLatin1(list), &error);
    if (!definition) {
        std::fprintf(stderr, "%s: %s\n", list, qPrintable(error));
        std::exit(1);
    }
    return definition->query;
}

// The numbers document list `list` holds, read by the floor's connection: d_sel_xsd from 90
// days before today, d_sel_tc (which takes no argument) all of them; `argument` in place of
// the start day where the list takes another (d_sel_hj its warehouse pattern).
std::vector<QByteArray> readListedNumbers(const char* list, const QByteArray& argument = {})
{
    std::vector<QByteArray> numbers;
    const QByteArray query = queryOf(list).toUtf8();
    sqlite3_stmt* statement = bench::preparedOrExit(floorConnection->db(), query.constData());
    const QByteArray since = argument.isNull()
        ? documentListStart().toString(QStringLiteral("yyyy-MM-dd 00:00:00")).toLatin1()
        : argument;
    sqlite3_bind_text(statement, 1, since.constData(), int(since.size()), SQLITE_TRANSIENT);
    while (bench::nextRowOrExit(statement))
        numbers.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(statement, 1)));
    sqlite3_finalize(statement);
    return numbers;
}

// The exchanges and price adjustments whose total je is not what their window works out from
// their lines (the sum of ysje over the exchange's handsets taken in, kind 45, and over every
// line of an adjustment): a step onto one would take the window's total and ask to save it.
int totalsUnlikeTheWindows()
{
    sqlite3_stmt* statement = bench::preparedOrExit(
        floorConnection->db(),
        "SELECT count(*) FROM ywdj h WHERE (h.lx = 45 OR h.lx = 444) AND round(ifnull(h.je, 0), 2) <>"
        " (SELECT round(ifnull(sum(m.ysje), 0), 2) FROM ywdjmx m WHERE m.djhm = h.djhm AND (h.lx = 444 OR m.lx = 45))");
    const int unlike = bench::nextRowOrExit(statement) ? sqlite3_column_int(statement, 0) : 0;
    sqlite3_finalize(statement);
    return unlike;
}

std::vector<QByteArray> plainLayoutOnes(const std::vector<QByteArray>& numbers)
{
    std::vector<QByteArray> plain;
    sqlite3_stmt* statement = bench::preparedOrExit(floorConnection->db(), "SELECT kpqk FROM ywdj WHERE djhm = ?1");
    for (const QByteArray& number : numbers) {
        sqlite3_bind_text(statement, 1, number.constData(), int(number.size()), SQLITE_TRANSIENT);
        const QString kpqk = bench::nextRowOrExit(statement)
            ? QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)))
            : QString();
        if (documents::sales::lineListFor(kpqk) == QLatin1String(documents::sales::kPlainLineList))
            plain.push_back(number);
        sqlite3_reset(statement);
    }
    sqlite3_finalize(statement);
    return plain;
}

// A new document of the working date with the next `prefix` number (its day written in
// `dateFormat`), entered by 管理员 in the main warehouse, settled on account 001.
bench::NewDocument ofTheWorkingDate(bench::SalesFloor& floor, const char* prefix, const char* dateFormat = "yyyyMMdd")
{
    bench::NewDocument document;
    document.djhm = floor.proposeNumber("ywdj", "djhm", prefix, workingDate, dateFormat);
    document.day = workingDate;
    document.jsr = "管理员";
    document.warehouse = "01";
    document.account = "001";
    document.stamp = workingDate.toString(QStringLiteral("yy-MM-dd")).toUtf8() + " 09:05【管理员】";
    return document;
}

// Fifty handsets in the main warehouse, received and not sold since, with the price the
// line entry gives them (the product's sale price) and their cost (the highest purchase or
// opening price of the serial).
bench::NewSale fiftyHandsets()
{
    bench::NewSale sale;
    static_cast<bench::NewDocument&>(sale) = ofTheWorkingDate(*floorConnection, "XS");
    sale.orderno = "K0001";
    sale.settled = 100000;
    sqlite3_stmt* statement = bench::preparedOrExit(floorConnection->db(),
                       "WITH last AS (SELECT wb1, max(id) AS id FROM ywdjmx WHERE wb1 IS NOT NULL GROUP BY wb1)\n"
                       "SELECT m.wb1, m.spdm, s.yssj1,\n"
                       "       (SELECT max(p.zkdj) FROM ywdjmx p WHERE p.wb1 = m.wb1 AND p.lx IN (1, 111))\n"
                       "  FROM last JOIN ywdjmx m ON m.id = last.id JOIN spxx s ON s.spdm = m.spdm\n"
                       " WHERE m.lx IN (1, 111) AND m.ckdm = '01' ORDER BY m.wb1 LIMIT 50");
    while (bench::nextRowOrExit(statement)) {
        sale.lines.push_back({QByteArray(reinterpret_cast<const char*>(sqlite3_column_text(statement, 1))),
                              QByteArray(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0))),
                              qint64(sqlite3_column_double(statement, 2) * 100.0 + 0.5),
                              qint64(sqlite3_column_double(statement, 3) * 100.0 + 0.5)});
    }
    sqlite3_finalize(statement);
    return sale;
}

// Read the first time a save is timed: the search is the slowest part of the set-up.
const bench::NewSale& saleToSave()
{
    static const bench::NewSale sale = [] {
        bench::NewSale fifty = fiftyHandsets();
        if (fifty.lines.size() != 50) {
            std::fprintf(stderr, "fewer than 50 handsets in stock in %s\n", qPrintable(databasePath));
            std::exit(1);
        }
        return fifty;
    }();
    return sale;
}

// A kind of document measured: its window, its floor and what both save and read.
struct Measured {
    QByteArray prefix;  // of its numbers
    const char* dateFormat;  // of the day in its numbers
    std::function<bench::SalesWindowDriver&()> window;
    bench::SalesFloor* floor = nullptr;
    std::vector<QByteArray>* listed = nullptr;  // the window's document list, newest first
    std::function<QByteArray()> prepare;        // reads what is saved; gives its number
    std::function<void(bench::SalesWindowDriver&)> enter;
    std::function<int()> floorSave;  // gives the rows read back
};

std::unique_ptr<bench::SalesFloor> adjustmentFloor;
// Every adjustment, newest first, as the adjustment window's document list holds them.
std::vector<QByteArray> adjustments;

// Fifty products of the working date's first supplier of an adjustment, each re-priced one
// yuan below its purchase price, and half the adjustment paid on account 001.
bench::NewAdjustment fiftyRepricedProducts()
{
    bench::NewAdjustment adjustment;
    static_cast<bench::NewDocument&>(adjustment) = ofTheWorkingDate(*adjustmentFloor, "TC");
    sqlite3_stmt* statement = bench::preparedOrExit(adjustmentFloor->db(), "SELECT orderno FROM ywdj WHERE lx = 444 ORDER BY djhm LIMIT 1");
    if (bench::nextRowOrExit(statement))
        adjustment.orderno = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
    sqlite3_finalize(statement);
    statement = bench::preparedOrExit(adjustmentFloor->db(), "SELECT spdm, yssj2 FROM spxx ORDER BY spdm LIMIT 50");
    qint64 total = 0;
    while (bench::nextRowOrExit(statement)) {
        const qint64 price = qint64(sqlite3_column_double(statement, 1) * 100.0 + 0.5);
        adjustment.lines.push_back({QByteArray(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0))), 2,
                                    price, price - 100});
        total += adjustment.lines.back().difference();
    }
    sqlite3_finalize(statement);
    adjustment.settled = total / 2;
    return adjustment;
}

const bench::NewAdjustment& adjustmentToSave()
{
    static const bench::NewAdjustment adjustment = [] {
        bench::NewAdjustment fifty = fiftyRepricedProducts();
        if (fifty.lines.size() != 50 || fifty.orderno.isEmpty()) {
            std::fprintf(stderr, "no supplier of an adjustment or fewer than 50 products in %s\n",
                         qPrintable(databasePath));
            std::exit(1);
        }
        return fifty;
    }();
    return adjustment;
}

std::unique_ptr<bench::SalesFloor> purchaseFloor;

// Fifty handsets bought on the working date, half paid on account 001.
const bench::NewPurchase& purchaseToSave()
{
    static const bench::NewPurchase purchase =
        bench::handsetPurchase(purchaseFloor->db(), ofTheWorkingDate(*purchaseFloor, "JH"), 50, "BENCH-JH50");
    return purchase;
}

// A purchase of one, two or three handsets, in turn at each call: the counter's everyday
// purchase. All three take one number, as each is removed before the next is saved.
const bench::NewPurchase& fewHandsetsInTurn()
{
    static const std::vector<bench::NewPurchase> purchases = [] {
        const bench::NewDocument document = ofTheWorkingDate(*purchaseFloor, "JH");
        std::vector<bench::NewPurchase> made;
        for (int handsets = 1; handsets <= 3; ++handsets)
            made.push_back(bench::handsetPurchase(purchaseFloor->db(), document, handsets,
                                                  "BENCH-JH3-" + QByteArray::number(handsets)));
        return made;
    }();
    static std::size_t turn = 0;
    return purchases[turn++ % purchases.size()];
}

std::unique_ptr<bench::SalesFloor> repairFloor;
// Every repair, newest first, as the repair window's document list holds them.
std::vector<QByteArray> repairs;

// Fifty products taken in for repair on the working date, each at its sale price and cost
// with a fee of 30.00.
const bench::NewRepair& repairToSave()
{
    static const bench::NewRepair repair = [] {
        bench::NewRepair fifty;
        static_cast<bench::NewDocument&>(fifty) = ofTheWorkingDate(*repairFloor, "WX", "yyMMdd");
        sqlite3_stmt* statement = bench::preparedOrExit(repairFloor->db(), "SELECT spdm, yssj1, yssj2 FROM spxx ORDER BY spdm LIMIT 50");
        while (bench::nextRowOrExit(statement))
            fifty.lines.push_back({QByteArray(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0))),
                                   qint64(sqlite3_column_double(statement, 1) * 100.0 + 0.5),
                                   qint64(sqlite3_column_double(statement, 2) * 100.0 + 0.5), 3000});
        sqlite3_finalize(statement);
        if (fifty.lines.size() != 50) {
            std::fprintf(stderr, "fewer than 50 products in %s\n", qPrintable(databasePath));
            std::exit(1);
        }
        return fifty;
    }();
    return repair;
}

std::unique_ptr<bench::SalesFloor> quotationFloor;
// Every quotation, newest first, as the quotation window's document list holds them.
std::vector<QByteArray> quotations;

// Fifty products for the first customer at their sale prices, two of each at a factor of
// 0.9, and 100.00 received on account 001.
const bench::NewQuotation& quotationToSave()
{
    static const bench::NewQuotation quotation = [] {
        bench::NewQuotation fifty;
        static_cast<bench::NewDocument&>(fifty) = ofTheWorkingDate(*quotationFloor, "BJ");
        fifty.orderno = "K0001";
        fifty.settled = 10000;
        sqlite3_stmt* statement = bench::preparedOrExit(quotationFloor->db(), "SELECT spdm, yssj1 FROM spxx ORDER BY spdm LIMIT 50");
        while (bench::nextRowOrExit(statement))
            fifty.lines.push_back({QByteArray(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0))), 2,
                                   qint64(sqlite3_column_double(statement, 1) * 100.0 + 0.5), 90});
        sqlite3_finalize(statement);
        if (fifty.lines.size() != 50) {
            std::fprintf(stderr, "fewer than 50 products in %s\n", qPrintable(databasePath));
            std::exit(1);
        }
        return fifty;
    }();
    return quotation;
}

std::unique_ptr<bench::SalesFloor> exchangeFloor;
// Every exchange, newest first, as the exchange window's document list holds them.
std::vector<QByteArray> exchanges;

// Twenty-five handsets taken back on the working date, each for the product after it in the
// list of products, its current price 100.00 above its price; the differences received in cash.
const bench::NewExchange& exchangeToSave()
{
    static const bench::NewExchange exchange = [] {
        bench::NewExchange pairs;
        static_cast<bench::NewDocument&>(pairs) = ofTheWorkingDate(*exchangeFloor, "HJ-", "yyMMdd");
        pairs.orderno = "K0001";
        sqlite3_stmt* statement = bench::preparedOrExit(exchangeFloor->db(), "SELECT spdm, yssj1, yssj2 FROM spxx ORDER BY spdm LIMIT 50");
        std::vector<bench::NewExchange::Handset> handsets;
        while (bench::nextRowOrExit(statement)) {
            const QByteArray spdm(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)));
            handsets.push_back({spdm, "HJ" + spdm + "0000000",
                                qint64(sqlite3_column_double(statement, 1) * 100.0 + 0.5),
                                qint64(sqlite3_column_double(statement, 2) * 100.0 + 0.5)});
        }
        sqlite3_finalize(statement);
        if (handsets.size() != 50) {
            std::fprintf(stderr, "fewer than 50 products in %s\n", qPrintable(databasePath));
            std::exit(1);
        }
        for (std::size_t i = 0; i < handsets.size(); i += 2) {
            pairs.pairs.push_back({handsets[i], handsets[i].price + 10000, handsets[i + 1]});
            pairs.settled += pairs.pairs.back().difference();
        }
        return pairs;
    }();
    return exchange;
}

// Every save is removed again, untimed, so each one meets the database as generated.
// The time the save's write lock was held, in milliseconds a save.
void countWriteLock(benchmark::State& state, qint64 nanoseconds)
{
    state.counters["write lock ms"] = benchmark::Counter(double(nanoseconds) / 1e6, benchmark::Counter::kAvgIterations);
}

void floorSave(benchmark::State& state, const Measured* measured)
{
    const QByteArray saved = measured->prepare();
    int rows = 0;
    qint64 locked = 0;
    for (auto _ : state) {
        bench::takeWriteLockNanoseconds();
        timing(true);
        rows += measured->floorSave();
        timing(false);
        locked += bench::takeWriteLockNanoseconds();
        state.PauseTiming();
        measured->floor->deleteSale(saved);
        state.ResumeTiming();
    }
    state.counters["rows read back"] = benchmark::Counter(rows, benchmark::Counter::kAvgIterations);
    countWriteLock(state, locked);
}

// The Qt document floor, shown from the start: the values of the sales it loads as text.
std::unique_ptr<bench::SaleFormFloor> saleForm;


// With `form` the floor shows what it reads in the Qt document floor.
void floorLoadByNumber(benchmark::State& state, const Measured* measured, const std::vector<QByteArray>* numbers,
                       bench::SaleFormFloor* form)
{
    std::size_t next = 0;
    int rows = 0;
    timing(true);
    for (auto _ : state) {
        rows += measured->floor->loadSale((*numbers)[next], form);
        if (form)
            handlePostedEvents();
        next = (next + 1) % numbers->size();
    }
    timing(false);
    state.counters["rows"] = benchmark::Counter(rows, benchmark::Counter::kAvgIterations);
}

void floorProposeNumber(benchmark::State& state, const Measured* measured)
{
    timing(true);
    for (auto _ : state)
        benchmark::DoNotOptimize(
            measured->floor->proposeNumber("ywdj", "djhm", measured->prefix, workingDate, measured->dateFormat));
    timing(false);
}

// Every window is opened before the first task runs, in this order: a window opened later, in
// a task, would be opened over the window shown then (a console, which its next search
// closes and opens anew, closing the window opened over it), whichever order the tasks run in.
std::unique_ptr<bench::SalesWindowDriver> salesWindow;
std::unique_ptr<bench::SalesWindowDriver> purchaseWindow;
std::unique_ptr<bench::SalesWindowDriver> adjustmentWindow;
std::unique_ptr<bench::SalesWindowDriver> repairWindow;
std::unique_ptr<bench::SalesWindowDriver> quotationWindow;
std::unique_ptr<bench::SalesWindowDriver> exchangeWindow;

// A refusal or failure of the window stops its task with the messages it showed.
void skipWithMessages(benchmark::State& state, bench::SalesWindowDriver& window, const char* what)
{
    const QString why = QString::fromLatin1(what) + QStringLiteral(": ") + window.takeMessages().join(u" | ");
    state.SkipWithError(qPrintable(why));
}

void windowProposeNumber(benchmark::State& state, const Measured* measured)
{
    bench::SalesWindowDriver& window = measured->window();
    window.settle();
    timing(true);
    for (auto _ : state) {
        const QString number = window.window().wf_djhm();
        if (number.isEmpty()) {
            skipWithMessages(state, window, "no number");
            break;
        }
        benchmark::DoNotOptimize(number);
    }
    timing(false);
}

void windowSave(benchmark::State& state, const Measured* measured)
{
    bench::SalesWindowDriver& window = measured->window();
    window.settle();
    const QByteArray saved = measured->prepare();
    qint64 locked = 0;
    for (auto _ : state) {
        state.PauseTiming();
        measured->enter(window);
        window.takeMessages();
        bench::takeWriteLockNanoseconds();
        state.ResumeTiming();
        timing(true);
        const bool stored = window.save();
        timing(false);
        state.PauseTiming();
        locked += bench::takeWriteLockNanoseconds();
        if (!stored) {
            skipWithMessages(state, window, "not saved");
            break;
        }
        measured->floor->deleteSale(saved);
        state.ResumeTiming();
    }
    countWriteLock(state, locked);
}

void windowLoadByNumber(benchmark::State& state, const Measured* measured, const std::vector<QByteArray>* numbers)
{
    bench::SalesWindowDriver& window = measured->window();
    window.settle();
    std::size_t next = 0;
    timing(true);
    for (auto _ : state) {
        window.load(QString::fromLatin1((*numbers)[next]));
        handlePostedEvents();
        next = (next + 1) % numbers->size();
    }
    timing(false);
}

// From the newest document to older ones, as "<" steps; at the end of the list back to the
// newest, untimed.
void windowStepToNext(benchmark::State& state, const Measured* measured)
{
    bench::SalesWindowDriver& window = measured->window();
    const int questionsBefore = window.questions();
    window.stepToNewest();
    window.settle();
    timing(true);
    for (auto _ : state) {
        if (!window.stepOlder()) {
            timing(false);
            state.PauseTiming();
            window.takeMessages();
            window.stepToNewest();
            state.ResumeTiming();
            timing(true);
        }
        handlePostedEvents();
    }
    timing(false);
    // A step asks whether to save only when the document on screen was changed; none is.
    state.counters["save questions"] = window.questions() - questionsBefore;
}

// The floor of a step: the next number of the document list, as the window holds it, loaded
// (with `form`, into the Qt document floor).
void floorStepToNext(benchmark::State& state, const Measured* measured, bench::SaleFormFloor* form)
{
    const std::vector<QByteArray>& listed = *measured->listed;
    std::size_t next = 0;
    timing(true);
    for (auto _ : state) {
        next = (next + 1) % listed.size();
        benchmark::DoNotOptimize(measured->floor->loadSale(listed[next], form));
        if (form)
            handlePostedEvents();
    }
    timing(false);
}

} // namespace

int main(int argc, char** argv)
{
    // Both sides under the settings the program's connections make, whichever opens first.
    rt::sqlite::setUpLibrary();
    options = takeOptions(argc, argv);
    // Every connection traced, so that the saves' write lock is clocked; the statements are
    // printed only with --trace-sql.
    bench::traceConnectionsOpenedFromNowOn();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);

    QTemporaryDir folder;
    databasePath = bench::generatedDatabase(options.database, folder, options.volume);
    namespace sales = documents::sales;
    floorConnection = std::make_unique<bench::SalesFloor>(
        databasePath, bench::SalesFloor::Queries{queryOf(sales::kHeaderList), queryOf(sales::kPlainLineList),
                                                 queryOf(sales::kTaxedLineList), queryOf(sales::kReceiptList),
                                                 queryOf("d_sel_xsd")});
    workingDate = bench::lastGeneratedDay(floorConnection->db()).addDays(-13);
    recentSales = readListedNumbers("d_sel_xsd");
    recentPlainSales = plainLayoutOnes(recentSales);
    if (recentSales.empty()) {
        std::fprintf(stderr, "no sales in the last 90 days of %s: a database of earlier years; make it anew\n",
                     qPrintable(databasePath));
        return 1;
    }
    if (!rt::sqlca().connect(databasePath).ok()) {
        std::fprintf(stderr, "cannot connect to %s\n", qPrintable(databasePath));
        return 1;
    }

    namespace adjustment = documents::price_adjustment;
    adjustmentFloor = std::make_unique<bench::SalesFloor>(
        databasePath, bench::SalesFloor::Queries{queryOf(adjustment::kHeaderList), queryOf(adjustment::kLineList),
                                                 queryOf(adjustment::kLineList), queryOf(adjustment::kPaymentList),
                                                 queryOf(adjustment::kSavedList)});
    adjustments = readListedNumbers(adjustment::kSavedList);
    if (adjustments.empty()) {
        std::fprintf(stderr, "no price adjustments in %s: a database of an earlier generator; make it anew\n",
                     qPrintable(databasePath));
        return 1;
    }

    namespace purchase = documents::purchase;
    purchaseFloor = std::make_unique<bench::SalesFloor>(
        databasePath, bench::SalesFloor::Queries{queryOf(purchase::kHeaderList), queryOf(purchase::kPlainLineList),
                                                 queryOf(purchase::kTaxedLineList), queryOf(purchase::kPaymentList),
                                                 queryOf("d_sel_ysd")});

    namespace repair = documents::repair;
    repairFloor = std::make_unique<bench::SalesFloor>(
        databasePath, bench::SalesFloor::Queries{queryOf(repair::kHeaderList), queryOf(repair::kLineList),
                                                 queryOf(repair::kLineList), queryOf(repair::kReceiptList),
                                                 queryOf(repair::kSavedList)});
    repairs = readListedNumbers(repair::kSavedList);
    if (repairs.empty()) {
        std::fprintf(stderr, "no repairs in %s: a database of an earlier generator; make it anew\n",
                     qPrintable(databasePath));
        return 1;
    }

    namespace quotation = documents::quotation;
    quotationFloor = std::make_unique<bench::SalesFloor>(
        databasePath, bench::SalesFloor::Queries{queryOf(quotation::kHeaderList), queryOf(quotation::kLineList),
                                                 queryOf(quotation::kLineList), queryOf(quotation::kReceiptList),
                                                 queryOf(quotation::kSavedList)});
    quotations = readListedNumbers(quotation::kSavedList);
    if (quotations.empty()) {
        std::fprintf(stderr, "no quotations in %s: a database of an earlier generator; make it anew\n",
                     qPrintable(databasePath));
        return 1;
    }
    exchangeFloor = std::make_unique<bench::SalesFloor>(
        databasePath, bench::SalesFloor::Queries{queryOf("d_xshj"), queryOf("d_hjmx"), queryOf("d_hjmx"),
                                                 queryOf("d_xssk"), queryOf("d_sel_hj"), queryOf("d_hjmx_1")});
    exchanges = readListedNumbers("d_sel_hj", "%%");
    if (exchanges.empty()) {
        std::fprintf(stderr, "no exchanges in %s: a database of an earlier generator; make it anew\n",
                     qPrintable(databasePath));
        return 1;
    }
    if (const int unlike = totalsUnlikeTheWindows(); unlike > 0) {
        std::fprintf(stderr, "%d exchanges and adjustments in %s total otherwise than their windows: a database of an"
                     " earlier generator; make it anew\n", unlike, qPrintable(databasePath));
        return 1;
    }

    salesWindow = std::make_unique<bench::SalesWindowDriver>(workingDate);
    purchaseWindow = std::make_unique<bench::SalesWindowDriver>(workingDate, "w_ysd");
    adjustmentWindow = std::make_unique<bench::SalesWindowDriver>(workingDate, "w_jhtj");
    repairWindow = std::make_unique<bench::SalesWindowDriver>(workingDate, "w_wxd");
    quotationWindow = std::make_unique<bench::SalesWindowDriver>(workingDate, "w_bjd");
    exchangeWindow = std::make_unique<bench::SalesWindowDriver>(workingDate, "w_xshj");
    saleForm = std::make_unique<bench::SaleFormFloor>();
    QCoreApplication::processEvents();

    const Measured sale{
        "XS",
        "yyyyMMdd",
        [] () -> bench::SalesWindowDriver& { return *salesWindow; },
        floorConnection.get(),
        &recentSales,
        [] { return saleToSave().djhm; },
        [](bench::SalesWindowDriver& window) { window.enterSale(saleToSave()); },
        [] { return floorConnection->saveSale(saleToSave(), documentListStart()); },
    };
    const auto purchased = [](const bench::NewPurchase& (*document)()) {
        return Measured{
            "JH",
            "yyyyMMdd",
            [] () -> bench::SalesWindowDriver& { return *purchaseWindow; },
            purchaseFloor.get(),
            nullptr,
            [document] { return document().djhm; },
            [document](bench::SalesWindowDriver& window) { window.enterPurchase(document()); },
            [document] { return purchaseFloor->savePurchase(document(), documentListStart()); },
        };
    };
    const Measured fiftyHandsets = purchased(purchaseToSave);
    const Measured fewHandsets = purchased(fewHandsetsInTurn);
    const Measured priceAdjustment{
        "TC",
        "yyyyMMdd",
        [] () -> bench::SalesWindowDriver& { return *adjustmentWindow; },
        adjustmentFloor.get(),
        &adjustments,
        [] { return adjustmentToSave().djhm; },
        [](bench::SalesWindowDriver& window) { window.enterAdjustment(adjustmentToSave()); },
        [] { return adjustmentFloor->saveAdjustment(adjustmentToSave()); },
    };
    const Measured repairDocument{
        "WX",
        "yyMMdd",
        [] () -> bench::SalesWindowDriver& { return *repairWindow; },
        repairFloor.get(),
        &repairs,
        [] { return repairToSave().djhm; },
        [](bench::SalesWindowDriver& window) { window.enterRepair(repairToSave()); },
        [] { return repairFloor->saveRepair(repairToSave()); },
    };
    const Measured quoted{
        "BJ",
        "yyyyMMdd",
        [] () -> bench::SalesWindowDriver& { return *quotationWindow; },
        quotationFloor.get(),
        &quotations,
        [] { return quotationToSave().djhm; },
        [](bench::SalesWindowDriver& window) { window.enterQuotation(quotationToSave()); },
        [] { return quotationFloor->saveQuotation(quotationToSave()); },
    };
    const Measured exchange{
        "HJ-",
        "yyMMdd",
        [] () -> bench::SalesWindowDriver& { return *exchangeWindow; },
        exchangeFloor.get(),
        &exchanges,
        [] { return exchangeToSave().djhm; },
        [](bench::SalesWindowDriver& window) { window.enterExchange(exchangeToSave()); },
        [] { return exchangeFloor->saveExchange(exchangeToSave()); },
    };

    std::vector<benchmark::internal::Benchmark*> tasks;
    const auto add = [&](const char* name, auto&&... arguments) {
        tasks.push_back(benchmark::RegisterBenchmark(name, arguments...));
    };
    add("Window/Propose a sale number", windowProposeNumber, &sale);
    add("Floor/Propose a sale number", floorProposeNumber, &sale);
    add("Window/Save a 50-line sale", windowSave, &sale);
    add("Floor/Save a 50-line sale", floorSave, &sale);
    add("Window/Load a sale by number", windowLoadByNumber, &sale, &recentSales);
    add("Floor/Load a sale by number", floorLoadByNumber, &sale, &recentSales, nullptr);
    add("Qt floor/Load a sale by number", floorLoadByNumber, &sale, &recentSales, saleForm.get());
    add("Window/Load a plain-layout sale by number", windowLoadByNumber, &sale, &recentPlainSales);
    add("Floor/Load a plain-layout sale by number", floorLoadByNumber, &sale, &recentPlainSales, nullptr);
    add("Qt floor/Load a plain-layout sale by number", floorLoadByNumber, &sale, &recentPlainSales, saleForm.get());
    add("Window/Step to the next sale", windowStepToNext, &sale);
    add("Floor/Step to the next sale", floorStepToNext, &sale, nullptr);
    add("Qt floor/Step to the next sale", floorStepToNext, &sale, saleForm.get());
    // The purchases' serial checks, before the write and under its lock.
    add("Window/Save a 50-handset purchase with a payment", windowSave, &fiftyHandsets);
    add("Floor/Save a 50-handset purchase with a payment", floorSave, &fiftyHandsets);
    add("Window/Save a purchase of one to three handsets with a payment", windowSave, &fewHandsets);
    add("Floor/Save a purchase of one to three handsets with a payment", floorSave, &fewHandsets);
    // The adjustment's load and step are reported beside their floor with no bound.
    add("Window/Propose an adjustment number", windowProposeNumber, &priceAdjustment);
    add("Floor/Propose an adjustment number", floorProposeNumber, &priceAdjustment);
    add("Window/Save a 50-line adjustment with a payment", windowSave, &priceAdjustment);
    add("Floor/Save a 50-line adjustment with a payment", floorSave, &priceAdjustment);
    add("Window/Load an adjustment by number", windowLoadByNumber, &priceAdjustment, &adjustments);
    add("Floor/Load an adjustment by number", floorLoadByNumber, &priceAdjustment, &adjustments, nullptr);
    add("Window/Step to the next adjustment", windowStepToNext, &priceAdjustment);
    add("Floor/Step to the next adjustment", floorStepToNext, &priceAdjustment, nullptr);
    for (benchmark::internal::Benchmark* task : bench::registerConsoleSearches(databasePath, workingDate.addDays(13)))
        tasks.push_back(task);
    // So are the repair's.
    add("Window/Propose a repair number", windowProposeNumber, &repairDocument);
    add("Floor/Propose a repair number", floorProposeNumber, &repairDocument);
    add("Window/Save a 50-line repair", windowSave, &repairDocument);
    add("Floor/Save a 50-line repair", floorSave, &repairDocument);
    add("Window/Load a repair by number", windowLoadByNumber, &repairDocument, &repairs);
    add("Floor/Load a repair by number", floorLoadByNumber, &repairDocument, &repairs, nullptr);
    add("Window/Step to the next repair", windowStepToNext, &repairDocument);
    add("Floor/Step to the next repair", floorStepToNext, &repairDocument, nullptr);
    // The quotation's load and step are reported beside their floor with no bound.
    add("Window/Propose a quotation number", windowProposeNumber, &quoted);
    add("Floor/Propose a quotation number", floorProposeNumber, &quoted);
    add("Window/Save a 50-line quotation with a receipt", windowSave, &quoted);
    add("Floor/Save a 50-line quotation with a receipt", floorSave, &quoted);
    add("Window/Load a quotation by number", windowLoadByNumber, &quoted, &quotations);
    add("Floor/Load a quotation by number", floorLoadByNumber, &quoted, &quotations, nullptr);
    add("Window/Step to the next quotation", windowStepToNext, &quoted);
    add("Floor/Step to the next quotation", floorStepToNext, &quoted, nullptr);
    // And the exchange's.
    add("Window/Propose an exchange number", windowProposeNumber, &exchange);
    add("Floor/Propose an exchange number", floorProposeNumber, &exchange);
    add("Window/Save a 25-pair exchange with a receipt", windowSave, &exchange);
    add("Floor/Save a 25-pair exchange with a receipt", floorSave, &exchange);
    add("Window/Load an exchange by number", windowLoadByNumber, &exchange, &exchanges);
    add("Floor/Load an exchange by number", floorLoadByNumber, &exchange, &exchanges, nullptr);
    add("Window/Step to the next exchange", windowStepToNext, &exchange);
    add("Floor/Step to the next exchange", floorStepToNext, &exchange, nullptr);
    for (benchmark::internal::Benchmark* task : tasks) {
        task->Unit(benchmark::kMicrosecond);
        if (options.iterations > 0)
            task->Iterations(options.iterations);
    }
    bench::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    saleForm.reset();
    // Closed in the reverse order of their opening, each before the window it was opened over.
    exchangeWindow.reset();
    quotationWindow.reset();
    repairWindow.reset();
    adjustmentWindow.reset();
    purchaseWindow.reset();
    salesWindow.reset();
    rt::sqlca().disconnect();
    exchangeFloor.reset();
    repairFloor.reset();
    quotationFloor.reset();
    adjustmentFloor.reset();
    purchaseFloor.reset();
    floorConnection.reset();
    return 0;
}
