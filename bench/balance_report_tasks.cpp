#include "balance_report_tasks.h"
#include "posted_events.h"

#include "page_floor.h"
#include "recorded_statements.h"
#include "window_opening.h"

#include "db/sqlca.h"
#include "db/transaction.h"
#include "list/report/list_preview_control.h"
#include "list/store/list_store.h"
#include "common/lists/uo_dwsort.h"
#include "ui/window.h"
#include "ui/window_functions.h"
#include "widgets/drop_down_list_box.h"
#include "widgets/edit_mask.h"
#include "widgets/tab_control.h"

#include <benchmark/benchmark.h>

#include <QAbstractButton>
#include <QCoreApplication>

#include <cstdio>
#include <functional>
#include <memory>
#include <string>

namespace bench {
namespace {

struct Report {
    const char* task;
    const char* window;
    int page;            // the tab page shown first
    const char* button;  // its 检索
    const char* list;    // that shows the rows
    bool period;         // em_1 and em_2 span the year; otherwise em_2 is the cut-off
    bool statement;      // the busiest customer is chosen first; its pages stand beside the Qt floor
    bool alternate = false;  // the statement of the busiest and of the next customer in turn, so
                             // that every search shows other pages
};

const Report kReports[] = {
    {"Receivables of a year", "w_yfkbb_ysk", 0, "cb_3", "dw_2", true, false},
    {"Payables of a year", "w_yfkbb_ysk", 1, "cb_2", "dw_3", true, false},
    {"Receivables and payables combined, a year", "w_yfkbb_ysk", 2, "cb_9", "dw_4", true, false},
    {"Receivables and payables report of a year", "w_yfkbb", 0, "cb_3", "dw_2", true, false},
    {"Bank funds of a year", "w_yhzhzjbb", 0, "cb_3", "dw_2", true, false},
    {"Due documents", "w_dqdj", 0, "cb_3", "dw_2", false, false},
    {"Customer statement of a year", "w_skjsmxb", 0, "cb_1", "dw_1", true, true},
    {"Customer statement of a year, the customer changed at each search", "w_skjsmxb", 0, "cb_1", "dw_1", true, true,
     true},
};

QDate lastDayOfData;
QString busiestCustomer;
QString nextCustomer;  // the one with the most documents after the busiest
std::unique_ptr<StatementReplay> replay;


// The named customer with the most documents in the year, or with the most after `skipped` others.
QString findBusiestCustomer(int skipped = 0)
{
    rt::SqlCursor busiest = rt::sqlca().query(
        u"SELECT yhda.unit FROM ywdj JOIN yhda ON yhda.orderno = ywdj.orderno"
        u" WHERE yhda.khxz = '客户' AND yhda.orderno NOT IN ('zzsys', '零售') AND ywdj.rq >= :from"
        u" GROUP BY yhda.orderno ORDER BY count(*) DESC, yhda.orderno LIMIT 1 OFFSET :skipped",
        {{QStringLiteral("from"), rt::Value(lastDayOfData.addYears(-1).addDays(1))},
         {QStringLiteral("skipped"), rt::Value(qint64(skipped))}});
    QString unit;
    if (busiest.next())
        unit = busiest.value(0).toString();
    busiest.close();
    return unit;
}

void chooseCustomer(rt::Window& window, const QString& customer)
{
    auto* partners = window.control<rt::widgets::DropDownListBox>(QStringLiteral("ddlb_1"));
    const int chosen = partners->selectItem(customer, 0);
    emit partners->selectionChanged(chosen);
}

// Opens the report's window with its dates (and partner) set, its page shown and everything
// it posted handled.
rt::Window& openReport(const Report& report, const QString& customer = busiestCustomer)
{
    rt::Window* window = &openAnew(report.window);
    if (report.statement)
        chooseCustomer(*window, customer);
    if (report.period)
        window->control<rt::widgets::EditMask>(QStringLiteral("em_1"))
            ->setText(lastDayOfData.addYears(-1).addDays(1).toString(Qt::ISODate));
    window->control<rt::widgets::EditMask>(QStringLiteral("em_2"))->setText(lastDayOfData.toString(Qt::ISODate));
    window->control<rt::widgets::TabControl>(QStringLiteral("tab_1"))->setCurrentIndex(report.page);
    handlePostedEvents();
    return *window;
}

// Clicks 检索 and handles what the click posted, the repaint of the rows among it.
void search(rt::Window& window, const Report& report)
{
    window.control<QAbstractButton>(QString::fromLatin1(report.button))->click();
    handlePostedEvents();
}

void windowSide(benchmark::State& state, const Report* report)
{
    rt::Window& window = openReport(*report);
    bool next = false;
    for (auto _ : state) {
        if (report->alternate) {
            next = !next;
            chooseCustomer(window, next ? nextCustomer : busiestCustomer);
        }
        search(window, *report);
    }
    // A statement shown as printed pages holds its rows in its nested reports.
    if (auto* rows = window.control<common::uo_dwsort>(QString::fromLatin1(report->list)))
        state.counters["rows"] = rows->store()->rowCount();
    rt::close(&window);
    handlePostedEvents();
}

sqlite3* programConnection()
{
    static sqlite3* program = reconnectProgramConnection();
    return program;
}

// The statements the report's 检索 runs, recorded once from the program's connection;
// `searched` sees the window after the search, before it closes.
std::vector<RecordedStatement> recordSearch(const Report& report, const QString& database,
                                            const std::function<void(rt::Window&)>& searched = {},
                                            const QString& customer = busiestCustomer)
{
    sqlite3* program = programConnection();
    if (!replay)
        replay = std::make_unique<StatementReplay>(database);
    rt::Window& window = openReport(report, customer);
    const std::vector<RecordedStatement> statements =
        recordStatements(program, [&window, &report] { search(window, report); });
    if (searched)
        searched(window);
    rt::close(&window);
    handlePostedEvents();
    return statements;
}

// The customers a task's searches show in turn: the busiest alone, or the busiest and the next.
std::vector<QString> customersOf(const Report& report)
{
    if (report.alternate)
        return {nextCustomer, busiestCustomer};
    return {busiestCustomer};
}

void floorSide(benchmark::State& state, const Report* report, const QString* database)
{
    std::vector<std::vector<RecordedStatement>> searches;
    for (const QString& customer : customersOf(*report))
        searches.push_back(recordSearch(*report, *database, {}, customer));
    int rows = 0;
    size_t turn = 0;
    for (auto _ : state) {
        rows = replay->run(searches[turn]);
        turn = (turn + 1) % searches.size();
    }
    state.counters["statements"] = double(searches.front().size());
    state.counters["rows read"] = rows;
}

// The recorded statements run again, then the first page the window showed painted the
// plainest way on a widget of its preview's page area, the repaint handled inside the timing.
void qtFloorSide(benchmark::State& state, const Report* report, const QString* database)
{
    // Let go while the application still stands, as their widgets must be: a page for each
    // customer shown in turn.
    static std::vector<PageFloor*> pages = [] {
        qAddPostRoutine([] {
            for (PageFloor* page : pages)
                delete page;
        });
        return std::vector<PageFloor*>{new PageFloor, new PageFloor};
    }();
    std::vector<std::vector<RecordedStatement>> searches;
    for (const QString& customer : customersOf(*report)) {
        PageFloor* page = pages[searches.size()];
        searches.push_back(recordSearch(*report, *database, [report, page](rt::Window& window) {
            page->copyFirstPage(*window.control<rt::list::ListPreviewControl>(QString::fromLatin1(report->list))->preview());
        }, customer));
    }
    handlePostedEvents();
    int rows = 0;
    size_t turn = 0;
    for (auto _ : state) {
        rows = replay->run(searches[turn]);
        pages[turn]->update();
        handlePostedEvents();
        turn = (turn + 1) % searches.size();
    }
    state.counters["statements"] = double(searches.front().size());
    state.counters["rows read"] = rows;
}

} // namespace

std::vector<benchmark::internal::Benchmark*> registerBalanceReports(const QString& database, const QDate& lastDay)
{
    std::vector<benchmark::internal::Benchmark*> tasks;
    rt::Value openings;
    rt::sqlca().selectInto(u"SELECT count(*) FROM qcysk", {}, {&openings});
    if (openings.toInteger() == 0) {
        std::fprintf(stderr, "%s holds no opening balances (made by an earlier generator): the receivables "
                             "reports are left out; make it anew\n", qPrintable(database));
        return tasks;
    }
    static const QString path = database;
    lastDayOfData = lastDay;
    busiestCustomer = findBusiestCustomer();
    nextCustomer = findBusiestCustomer(1);
    for (const Report& report : kReports) {
        tasks.push_back(benchmark::RegisterBenchmark((std::string("Window/") + report.task).c_str(), windowSide, &report));
        tasks.push_back(
            benchmark::RegisterBenchmark((std::string("Floor/") + report.task).c_str(), floorSide, &report, &path));
        if (report.statement)
            tasks.push_back(benchmark::RegisterBenchmark((std::string("Qt floor/") + report.task).c_str(), qtFloorSide,
                                                         &report, &path));
    }
    return tasks;
}

} // namespace bench
