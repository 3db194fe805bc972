// The inventory, purchase and stock queries on the generated database of three years of a
// busy shop (bench/document_generator.h), each through its window's own path beside its
// floor, the same SQL run by a plain SQLite client that reads every column of every row:
// an unconditioned and a three-condition search in w_cx_cprk and in w_cx_jhd, the purchased
// goods crosstab over a year, opening the stock query and the stock rebuild.
//
//     query_console_bench [--database=FILE] [benchmark options]
//
// --database names the generated database, made there when the file is missing. The stock
// rebuild rewrites spkc, so both of its sides run on a copy of the file made for the run.
// A search, the crosstab and the opening are timed until their window is painted: what they
// posted (layouts, repaints) is handled inside the timing, as the event loop would before the
// operator's next command.
#include "database_option.h"
#include "checked_steps.h"
#include "generated_days.h"
#include "posted_events.h"
#include "ratio_reporter.h"

#include "app/register_all_functions.h"
#include "app/register_all_windows.h"
#include "common/globals/app_globals.h"
#include "common/lists/uo_dwsort.h"
#include "common/log/register_system_procedures.h"
#include "queries/consoles/frame/query_console.h"
#include "queries/purchase/w_jhsptj.h"
#include "queries/stock/w_cx_cpkc.h"

#include "db/sqlca.h"
#include "list/def/program_definitions.h"
#include "list/expr/program_functions.h"
#include "list/instance/list_instance.h"
#include "list/store/list_store.h"
#include "ui/dialog_provider.h"
#include "ui/window.h"
#include "ui/window_classes.h"
#include "ui/window_functions.h"
#include "value/system_clock.h"
#include "widgets/command_button.h"
#include "widgets/drop_down_list_box.h"
#include "widgets/edit_mask.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <functional>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

namespace {

// Set by main before any benchmark runs and read by the tasks: the generated database, the copy
// that both rebuilds rewrite, and the day on which every one-year range ends.
QString databasePath;
QString rebuildPath;
QDate lastDay;

// The floor's connection, and what it reads: every column of every row, as text or number.
class Floor {
public:
    explicit Floor(const QString& path)
    {
        m_db = bench::openedOrExit(path.toUtf8().constData(), SQLITE_OPEN_READWRITE);
    }
    ~Floor() { sqlite3_close(m_db); }
    sqlite3* db() const { return m_db; }

    // The rows of `sql` with its ?s bound to `values` in order.
    long long readAll(const QByteArray& sql, const std::vector<QByteArray>& values = {}) const
    {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(m_db, sql.constData(), -1, &statement, nullptr) != SQLITE_OK) {
            std::fprintf(stderr, "floor: %s\n%s\n", sqlite3_errmsg(m_db), sql.constData());
            std::exit(1);
        }
        // SQLite numbers parameters from 1, and SQLITE_TRANSIENT has it copy the bytes. A ? left
        // without a value stays NULL, and a comparison with NULL matches no row, so `values` needs
        // one entry for each.
        for (size_t i = 0; i < values.size(); ++i)
            sqlite3_bind_text(statement, int(i + 1), values[i].constData(), int(values[i].size()), SQLITE_TRANSIENT);
        long long rows = 0;
        // Kept outside the row loop so that the strings reuse their memory from row to row.
        std::vector<std::string> texts;
        std::vector<double> numbers;
        const int columns = sqlite3_column_count(statement);
        texts.resize(size_t(columns));
        numbers.resize(size_t(columns));
        while (bench::nextRowOrExit(statement)) {
            for (int c = 0; c < columns; ++c) {
                if (sqlite3_column_type(statement, c) == SQLITE_TEXT)
                    texts[size_t(c)].assign(reinterpret_cast<const char*>(sqlite3_column_text(statement, c)));
                else
                    numbers[size_t(c)] = sqlite3_column_double(statement, c);
            }
            ++rows;
        }
        sqlite3_finalize(statement);
        return rows;
    }

private:
    // Owned by this object: opened in the constructor, closed in the destructor.
    sqlite3* m_db = nullptr;
};

// Made in main and shared by the floors that only read; floorRebuild opens a connection of its own
// on the copy.
std::unique_ptr<Floor> floorConnection;

// Gives the SQL held by a list definition, so that a floor follows the definition when it changes.
// An unknown list ends the program. floorOpenStock and floorRebuild call this inside their loops,
// so there the lookup is timed as well.
QByteArray queryOf(const char* list)
{
    QString error;
    const auto definition = rt::list::programDefinitions().definition(QString::fromLatin1(list), &error);
    if (!definition) {
        std::fprintf(stderr, "%s: %s\n", list, qPrintable(error));
        std::exit(1);
    }
    return definition->query.toUtf8();
}

// Midnight of the day as text, such as 2024-03-05 00:00:00. With year, month and day at fixed
// widths, comparing such texts as text also compares the dates.
QByteArray day(const QDate& date)
{
    return date.toString(QStringLiteral("yyyy-MM-dd 00:00:00")).toLatin1();
}

// Message boxes are answered at once: the consoles show none on these paths.
class Answering : public rt::DialogProvider {
public:
    rt::DialogReply ask(const rt::DialogRequest& request) override
    {
        std::fprintf(stderr, "message: %s\n", qPrintable(request.text));
        // Every message gets the same reply, whatever it asks; its text on standard error is the
        // trace it leaves.
        return {1};
    }
    void beep() override {}
};

// Opens the window by its name, finds it again under that name and returns it once its first
// layouts and paints are handled. W has to be the window's class or a base of it for the cast to
// find it.
template <class W>
W& opened(const char* name)
{
    if (rt::open(QString::fromLatin1(name)) != 1) {
        std::fprintf(stderr, "%s does not open\n", name);
        std::exit(1);
    }
    auto* window = qobject_cast<W*>(rt::findWindow(QString::fromLatin1(name)));
    bench::handlePostedEvents();
    return *window;
}

// Closes the window and handles its deletion, so that no closed window stays among the
// top-level widgets that the next one shown is told of.
void closed(rt::Window& window)
{
    rt::close(&window);
    bench::handlePostedEvents();
}

// Both ends belong to the range: with a last day of 2024-12-31 it runs from 2023-12-31 to
// 2024-12-31. From a 29 February, addYears goes back to the 28th.
void lastYear(rt::widgets::EditMask& from, rt::widgets::EditMask& to)
{
    from.setDate(lastDay.addYears(-1));
    to.setDate(lastDay);
}

// Clears whatever dates the window opened with, to match the floor's query run without added
// conditions.
void noDates(rt::widgets::EditMask& from, rt::widgets::EditMask& to)
{
    from.setText(QString());
    to.setText(QString());
}

// The three-condition search of both consoles: the last year, the main warehouse, 张伟.
const std::vector<QByteArray>& threeValues()
{
    // Built on the first call, so that call has to come after main sets lastDay. The order is that
    // of the ?s the floors append: from, to, warehouse, person.
    static const std::vector<QByteArray> values{day(lastDay.addYears(-1)), day(lastDay), "主仓库", "张伟"};
    return values;
}

// A console's search, 检索 clicked: unconditioned, or the last year in the main warehouse by 张伟.
void windowSearch(benchmark::State& state, const char* name, bool conditioned)
{
    auto& window = opened<queries::QueryConsole>(name);
    auto& from = *window.control<rt::widgets::EditMask>(QStringLiteral("em_1"));
    auto& to = *window.control<rt::widgets::EditMask>(QStringLiteral("em_2"));
    if (conditioned) {
        lastYear(from, to);
        window.control<rt::widgets::DropDownListBox>(QStringLiteral("ddlb_1"))->setText(QStringLiteral("主仓库"));
        window.control<rt::widgets::DropDownListBox>(QStringLiteral("ddlb_2"))->setText(QStringLiteral("张伟"));
    } else {
        noDates(from, to);
    }
    auto& search = *window.control<rt::widgets::CommandButton>(QStringLiteral("cb_1"));
    // What setting the fields posted is handled before the loop, so the first iteration does not
    // pay for it.
    bench::handlePostedEvents();
    long long rows = 0;
    for (auto _ : state) {
        search.click();
        bench::handlePostedEvents();
        rows += window.dw_cx_qd->store()->rowCount();
    }
    // The sum over all iterations is divided by their number: three searches of 500 rows each
    // report 500, which can be held against the floor's count.
    state.counters["rows"] = benchmark::Counter(double(rows), benchmark::Counter::kAvgIterations);
    closed(window);
}

void floorStockIn(benchmark::State& state, bool conditioned)
{
    QByteArray sql = queryOf("d_cx_cprk");
    // This attaches only while the definition's query ends inside its WHERE clause. The value for
    // `like` has no wildcard, so it matches the whole name, as the = in floorPurchases does.
    if (conditioned)
        sql += " AND (rq >= ?) AND (rq <= ?) AND (ckmc = ?) AND (jsr like ?)";
    long long rows = 0;
    for (auto _ : state)
        rows += floorConnection->readAll(sql, conditioned ? threeValues() : std::vector<QByteArray>{});
    state.counters["rows"] = benchmark::Counter(double(rows), benchmark::Counter::kAvgIterations);
}

void floorPurchases(benchmark::State& state, bool conditioned)
{
    QByteArray sql = queryOf("d_cx_jh");
    if (conditioned)
        sql += " AND (rq >= ?) AND (rq <= ?) AND (ckmc = ?) AND (jsr = ?)";
    long long rows = 0;
    for (auto _ : state)
        rows += floorConnection->readAll(sql, conditioned ? threeValues() : std::vector<QByteArray>{});
    state.counters["rows"] = benchmark::Counter(double(rows), benchmark::Counter::kAvgIterations);
}

void windowCrosstab(benchmark::State& state)
{
    auto& window = opened<queries::w_jhsptj>("w_jhsptj");
    lastYear(*window.em_1, *window.em_2);
    bench::handlePostedEvents();
    for (auto _ : state) {
        window.cb_1->click();
        bench::handlePostedEvents();
    }
    // Read once after the loop, outside the timing: every click retrieves the same year, so the
    // last result stands for each.
    state.counters["rows"] = double(window.dw_1->store()->rowCount());
    closed(window);
}

// The floor sums the lines into product and month cells as plainly as it can.
void floorCrosstab(benchmark::State& state)
{
    // The values are bound by position below, so the query has to name :b_date once and before
    // :e_date.
    const QByteArray sql = queryOf("d_jhsptj").replace(":b_date", "?").replace(":e_date", "?");
    std::map<std::string, std::map<std::string, double>> cells;
    for (auto _ : state) {
        // Without this the sums of one iteration would be added to those of the one before.
        // Refilling the map from nothing is part of the timed work.
        cells.clear();
        sqlite3_stmt* statement = bench::preparedOrExit(floorConnection->db(), sql.constData());
        for (int i = 0; i < 2; ++i) {
            const QByteArray value = day(i == 0 ? lastDay.addYears(-1) : lastDay);
            sqlite3_bind_text(statement, i + 1, value.constData(), int(value.size()), SQLITE_TRANSIENT);
        }
        while (bench::nextRowOrExit(statement)) {
            std::string row = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
            // The tab keeps pairs apart that would otherwise join to the same text, such as "ab"
            // with "c" and "a" with "bc".
            row += '\t';
            row += reinterpret_cast<const char*>(sqlite3_column_text(statement, 1));
            // A cell not met before starts at 0, so two lines of 2 and 3 for the same row and
            // month leave 5.
            cells[row][reinterpret_cast<const char*>(sqlite3_column_text(statement, 4))] +=
                sqlite3_column_double(statement, 5);
        }
        sqlite3_finalize(statement);
    }
    state.counters["rows"] = double(cells.size());
}

// Timed until the window is shown and painted; its closing is not part of the opening.
void windowOpenStock(benchmark::State& state)
{
    for (auto _ : state) {
        auto& window = opened<queries::w_cx_cpkc>("w_cx_cpkc");
        // The window has to be gone before the next iteration opens it anew; closing and deleting
        // it happen while the clock stands still.
        state.PauseTiming();
        closed(window);
        state.ResumeTiming();
    }
}

void floorOpenStock(benchmark::State& state)
{
    // The rows are read and their counts dropped; this benchmark reports time only.
    for (auto _ : state) {
        floorConnection->readAll("SELECT ckxx.ckdm, ckxx.ckmc, ckxx.bz FROM ckxx");
        floorConnection->readAll(queryOf("d_cx_spkc"));
        floorConnection->readAll(queryOf("d_yhda"));
        floorConnection->readAll("SELECT spdl.lbdm, spdl.lbmc, spdl.bz FROM spdl ORDER BY spdl.lbdm");
    }
}

void windowRebuild(benchmark::State& state)
{
    // The rebuild writes, so the program's connection moves to the copy before the window opens.
    // It moves back after the window has closed, because the tasks that follow expect the
    // generated database.
    rt::sqlca().disconnect();
    rt::sqlca().connect(rebuildPath);
    auto& window = opened<queries::w_cx_cpkc>("w_cx_cpkc");
    for (auto _ : state)
        if (!window.wf_kcbd())
            state.SkipWithError("the rebuild failed");
    closed(window);
    rt::sqlca().disconnect();
    rt::sqlca().connect(databasePath);
}

// The same statements on a plain connection: the history read, the combinations counted,
// the cost replayed in doubles, spkc deleted and written anew in one transaction.
void floorRebuild(benchmark::State& state)
{
    // Opened on the file windowRebuild has already let go of, so no second connection stands in
    // the way of the write transaction below.
    Floor floor(rebuildPath);
    // One movement of the cost history: `lx` decides whether the quantity `sl` goes in or out, and
    // the amount `yfje` counts only where `lx` is 1.
    struct Movement {
        int lx;
        double sl;
        double yfje;
    };
    for (auto _ : state) {
        // All maps are made inside the loop, so that each iteration starts empty and pays for
        // building and freeing them.
        std::unordered_map<std::string, double> purchased, issued, received;
        std::unordered_map<std::string, std::vector<Movement>> movements;
        std::unordered_map<std::string, std::pair<double, double>> opening;
        std::unordered_map<std::string, bool> withLines;
        // Joins the two codes into one key, split again at its first tab when the row is written,
        // so the first code must not hold a tab. The column numbers are passed in because the
        // queries place the codes differently.
        const auto keyOf = [](sqlite3_stmt* s, int spdm, int ckdm) {
            return std::string(reinterpret_cast<const char*>(sqlite3_column_text(s, spdm))) + '\t' +
                   reinterpret_cast<const char*>(sqlite3_column_text(s, ckdm));
        };
        const auto each = [&](const QByteArray& sql, const std::function<void(sqlite3_stmt*)>& row) {
            sqlite3_stmt* s = bench::preparedOrExit(floor.db(), sql.constData());
            while (bench::nextRowOrExit(s))
                row(s);
            sqlite3_finalize(s);
        };
        std::vector<std::string> combinations;
        each(queryOf("d_cpxx_kcpd"), [&](sqlite3_stmt* s) { combinations.push_back(keyOf(s, 0, 5)); });
        // These three assign rather than add: should a query return a key twice, the later row
        // would replace the earlier one.
        each(queryOf("d_kcpd_jh"), [&](sqlite3_stmt* s) { purchased[keyOf(s, 0, 3)] = sqlite3_column_double(s, 1); });
        each(queryOf("d_kcpd_xs"), [&](sqlite3_stmt* s) { issued[keyOf(s, 0, 2)] = sqlite3_column_double(s, 1); });
        each(queryOf("d_kcpd_dbrk"), [&](sqlite3_stmt* s) { received[keyOf(s, 0, 2)] = sqlite3_column_double(s, 1); });
        // The movements stay in the order the query returns them. The replay below depends on it,
        // since a moving average comes out differently when purchases and issues change places.
        each(queryOf("d_kcpd_cbdj"), [&](sqlite3_stmt* s) {
            movements[keyOf(s, 0, 3)].push_back(
                {sqlite3_column_int(s, 4), sqlite3_column_double(s, 1), sqlite3_column_double(s, 5)});
        });
        each("SELECT spdm, ckdm, sum(sl), sum(sl * cbdj) FROM qckc GROUP BY spdm, ckdm", [&](sqlite3_stmt* s) {
            opening[keyOf(s, 0, 1)] = {sqlite3_column_double(s, 2), sqlite3_column_double(s, 3)};
        });
        each("SELECT DISTINCT spdm, ckdm FROM ywdjmx", [&](sqlite3_stmt* s) { withLines[keyOf(s, 0, 1)] = true; });
        // One transaction holds the delete and all inserts, so there is a single commit and
        // another connection sees either the old stock or the new, not a half-filled table.
        bench::execOrExit(floor.db(), "BEGIN; DELETE FROM spkc");
        sqlite3_stmt* insert = bench::preparedOrExit(floor.db(), "INSERT INTO spkc (spdm, ckdm, sl, cbdj) VALUES (?, ?, ?, ?)");
        for (const std::string& key : combinations) {
            const auto open = opening.find(key);
            // A combination with neither opening stock nor any document line gets no row in spkc.
            if (open == opening.end() && !withLines.count(key))
                continue;
            const double qcsl = open == opening.end() ? 0 : open->second.first;
            // Opening cost is value over quantity, rounded to hundredths: 10 at 3.00 and 5 at 3.10
            // are 45.50 over 15, which gives 3.03. A zero quantity gives 0 and spares the
            // division.
            const double qcdj = qcsl == 0 ? 0 : std::round(open->second.second / qcsl * 100) / 100;
            double sl = qcsl, dj = qcdj;
            for (const Movement& m : movements[key]) {
                // Kinds 41 and 42 have their sign turned here and then go through the in and out
                // branches below, so a 41 with 3 lowers the stock by 3 and a 42 with 3 raises it
                // by 3.
                const double q = (m.lx == 41 || m.lx == 42) ? -m.sl : m.sl;
                if (m.lx == 1) {
                    // The moving average: 10 in stock at 5.00 and 10 bought for 70 give (70 + 50)
                    // / (10 + 10) = 6.00. With no cost yet, the purchase alone sets it, 70 / 10 =
                    // 7.00. Where the quantity would come to 0, the earlier cost stays.
                    if (sl + q != 0)
                        dj = dj == 0 ? m.yfje / q : (m.yfje + std::fabs(sl * dj)) / (std::fabs(sl) + q);
                    sl += q;
                } else if (m.lx == 3 || m.lx == 5 || m.lx == 31 || m.lx == 33 || m.lx == 41) {
                    // Movements other than purchases change the quantity alone and leave the cost
                    // as it was; kinds in none of the lists change neither.
                    sl += q;
                } else if (m.lx == 2 || m.lx == 4 || m.lx == 6 || m.lx == 32 || m.lx == 34 || m.lx == 42) {
                    sl -= q;
                }
            }
            const size_t tab = key.find('\t');
            sqlite3_bind_text(insert, 1, key.data(), int(tab), SQLITE_TRANSIENT);
            sqlite3_bind_text(insert, 2, key.data() + tab + 1, int(key.size() - tab - 1), SQLITE_TRANSIENT);
            // The stored quantity comes from the summed queries, not from the replayed `sl`, which
            // serves only to weigh the cost. Opening 10, purchased 20, issued 12 and received 2
            // store 20. A key missing from a map counts as 0.
            sqlite3_bind_double(insert, 3, qcsl + purchased[key] - issued[key] + received[key]);
            // Stored to four decimals, so 3.456789 becomes 3.4568.
            sqlite3_bind_double(insert, 4, std::round(dj * 10000) / 10000);
            bench::runOrExit(insert);
            // SQLite refuses new values on a statement that has been stepped and not reset.
            sqlite3_reset(insert);
        }
        sqlite3_finalize(insert);
        bench::execOrExit(floor.db(), "COMMIT");
    }
}

} // namespace

int main(int argc, char** argv)
{
    const QString database = bench::takeDatabaseOption(argc, argv);
    // Has to come before the QApplication, which picks its platform when it is made. A platform
    // set by the caller is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    // Removed with its contents, the rebuild's copy included, when main returns, so both paths
    // hold only until then.
    QTemporaryDir folder;
    databasePath = bench::generatedDatabase(database, folder);
    rebuildPath = folder.filePath(QStringLiteral("rebuild.db"));
    // Copied before this function opens any connection of its own on the database.
    QFile::copy(databasePath, rebuildPath);
    floorConnection = std::make_unique<Floor>(databasePath);
    lastDay = bench::lastGeneratedDay(floorConnection->db());
    if (!rt::sqlca().connect(databasePath).ok()) {
        std::fprintf(stderr, "cannot connect to %s\n", qPrintable(databasePath));
        return 1;
    }
    static const rt::SystemClock logClock;
    app::registerAllFunctions(rt::expr::programFunctions());
    app::registerAllWindows(rt::windowClasses());
    common::registerSystemProcedures(rt::sqlca(), logClock);
    common::globals().uname = QStringLiteral("管理员");
    common::globals().ugsmc = QStringLiteral("甲公司");
    Answering answering;
    rt::ScopedDialogProvider answered(answering);

    std::vector<benchmark::internal::Benchmark*> tasks;
    // Keeps the registered benchmarks, which the library owns, so that the loop below can give all
    // of them the same settings. The two sides of a task share their name after the prefix Window/
    // or Floor/ and are registered one after the other.
    const auto add = [&](const char* name, auto&&... arguments) {
        tasks.push_back(benchmark::RegisterBenchmark(name, arguments...));
    };
    add("Window/Search stock-ins, no condition", windowSearch, "w_cx_cprk", false);
    add("Floor/Search stock-ins, no condition", floorStockIn, false);
    add("Window/Search stock-ins, three conditions", windowSearch, "w_cx_cprk", true);
    add("Floor/Search stock-ins, three conditions", floorStockIn, true);
    add("Window/Search purchases, no condition", windowSearch, "w_cx_jhd", false);
    add("Floor/Search purchases, no condition", floorPurchases, false);
    add("Window/Search purchases, three conditions", windowSearch, "w_cx_jhd", true);
    add("Floor/Search purchases, three conditions", floorPurchases, true);
    add("Window/Purchased goods over a year", windowCrosstab);
    add("Floor/Purchased goods over a year", floorCrosstab);
    add("Window/Open the stock query", windowOpenStock);
    add("Floor/Open the stock query", floorOpenStock);
    add("Window/Rebuild the stock", windowRebuild);
    add("Floor/Rebuild the stock", floorRebuild);
    // CPU time is taken over all threads of the process, and the wall clock decides how many
    // iterations run.
    for (benchmark::internal::Benchmark* task : tasks)
        task->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();
    bench::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    rt::sqlca().disconnect();
    // Closed here rather than with the other globals after main, so that no connection is open
    // when the temporary folder is removed.
    floorConnection.reset();
    return 0;
}
