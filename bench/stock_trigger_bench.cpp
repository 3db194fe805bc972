// Inserting 100,000 document lines by one INSERT … SELECT into a database made from the
// schema files, beside the same insert into the table without its stock triggers (the
// floor), and beside the triggers as they were with IN lists (020_stock.sql alone), with
// every value rounded (100_stock_kind_tests.sql, before 240_stock_rounding.sql), with
// the insert trigger of 240_stock_rounding.sql (before 300_stock_insert_trigger.sql) and
// with that of 300_stock_insert_trigger.sql (before 303_stock_insert_trigger_tests.sql). Two
// workloads: 500 products in turn with some lines that move no stock, and 5,000 products
// picked at random with every line moving stock and foreign keys on. Each run starts from
// an empty database file; the plain runs use SQLite alone, as any client does, and check
// that the stock is the replay of the lines; the program's runs use the program's
// connection with its registered functions. Times are the process's CPU time.
#include "ratio_reporter.h"

#include "db/transaction.h"
#include "schema_files.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <string>

namespace {

constexpr int kLines = 100000;

std::string linesOf(const std::string& select)
{
    return "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < " + std::to_string(kLines - 1)
        + ")\n"
          "INSERT INTO ywdjmx (djhm, spdm, sl, zkdj, cbdj, lx, ckdm)\n"
        + select + "\nFROM n";
}

// The sequential workload: lines of every kind that moves stock and some that do not, on
// 500 products in turn in three warehouses, so most inserts meet an existing stock row.
const std::string kSequentialLines = linesOf(
    "SELECT 'D' || (i / 10), 'P' || (i % 500), 1 + i % 7, 10 + i % 90, 9 + i % 80,\n"
    "       CASE i % 10 WHEN 0 THEN 1 WHEN 1 THEN 2 WHEN 2 THEN 41 WHEN 3 THEN 3 WHEN 4 THEN 4\n"
    "                   WHEN 5 THEN 20 WHEN 6 THEN 31 WHEN 7 THEN 44 WHEN 8 THEN 111 ELSE 48 END,\n"
    "       '0' || (i % 3)");

// The random workload: every line moves stock, on one of 5,000 products picked by a
// scrambled sequence (the same every run) in one of three warehouses, so the stock rows
// are met out of order as a shop's sales meet them.
const std::string kRandomLines = linesOf(
    "SELECT 'D' || (i / 10), 'P' || ((i * 2654435761 + 12345) / 7 % 5000), 1 + i % 7, 10 + i % 90, 9 + i % 80,\n"
    "       CASE i % 10 WHEN 0 THEN 1 WHEN 1 THEN 2 WHEN 2 THEN 41 WHEN 3 THEN 3 WHEN 4 THEN 4\n"
    "                   WHEN 5 THEN 2 WHEN 6 THEN 31 WHEN 7 THEN 44 WHEN 8 THEN 111 ELSE 48 END,\n"
    "       '0' || ((i * 40503) / 11 % 3)");

// The stock rows whose quantity differs from the lines replayed (zero rows of a sum of 0
// included): 0 when the triggers booked every line.
const char* const kStockDifferingFromLines =
    "WITH moved(ckdm, spdm, sl) AS (\n"
    "  SELECT ckdm, spdm, round(sum(CASE WHEN lx IN (2, 4, 6, 32, 34, 42, 44, 46, 48) THEN -1 ELSE 1 END\n"
    "                               * round(ifnull(sl, 0), 3)), 3)\n"
    "    FROM ywdjmx WHERE lx IN (1, 111, 3, 11, 41, 5, 31, 33, 43, 45, 47, 2, 4, 6, 32, 34, 42, 44, 46, 48)\n"
    "   GROUP BY ckdm, spdm)\n"
    "SELECT (SELECT count(*) FROM (SELECT ckdm, spdm, sl FROM moved EXCEPT SELECT ckdm, spdm, round(sl, 3) FROM spkc))\n"
    "     + (SELECT count(*) FROM (SELECT ckdm, spdm, round(sl, 3) FROM spkc EXCEPT SELECT ckdm, spdm, sl FROM moved))";

struct Workload {
    const std::string* insert;
    bool foreignKeys;
};

const Workload kSequential{&kSequentialLines, false};
const Workload kRandom{&kRandomLines, true};

// The stock triggers as each file left them: 020_stock.sql, 100_stock_kind_tests.sql,
// 240_stock_rounding.sql, 300_stock_insert_trigger.sql, and all of them
// (303_stock_insert_trigger_tests.sql last).
enum class Triggers { None, InLists, RoundingEveryValue, FractionsRounded, KindRanges, Current };

// The files that made the stock triggers anew after 020_stock.sql, in order.
const char* const kLaterStockTriggers[] = {"100_stock_kind_tests.sql", "240_stock_rounding.sql",
                                           "300_stock_insert_trigger.sql", "303_stock_insert_trigger_tests.sql"};
constexpr int kLaterFiles = int(std::size(kLaterStockTriggers));

// Whether the database of `triggers` leaves out the schema file `name`.
bool leftOut(Triggers triggers, const QString& name)
{
    const int later = triggers == Triggers::InLists              ? 0
                      : triggers == Triggers::RoundingEveryValue ? 1
                      : triggers == Triggers::FractionsRounded   ? 2
                      : triggers == Triggers::KindRanges         ? 3
                                                                 : kLaterFiles;
    for (int i = later; i < kLaterFiles; ++i) {
        if (name == QLatin1String(kLaterStockTriggers[i]))
            return true;
    }
    return false;
}

const char* const kDropStockTriggers =
    "DROP TRIGGER ywdjmx_insert; DROP TRIGGER ywdjmx_del; DROP TRIGGER ywdjmx_update;";

void check(int result, sqlite3* db, const char* what)
{
    if (result != SQLITE_OK) {
        std::fprintf(stderr, "%s: %s\n", what, sqlite3_errmsg(db));
        std::exit(1);
    }
}

// A new database file from the schema files, with the stock triggers asked for.
QString makeDatabase(const QTemporaryDir& folder, Triggers triggers)
{
    const QString path = folder.filePath(QStringLiteral("stock.db"));
    QFile::remove(path);
    sqlite3* db = nullptr;
    check(sqlite3_open(path.toUtf8().constData(), &db), db, "open");
    for (const auto& [name, text] : schema::files()) {
        if (leftOut(triggers, name))
            continue;
        check(sqlite3_exec(db, text.toUtf8().constData(), nullptr, nullptr, nullptr), db, qPrintable(name));
    }
    if (triggers == Triggers::None)
        check(sqlite3_exec(db, kDropStockTriggers, nullptr, nullptr, nullptr), db, "drop triggers");
    sqlite3_close(db);
    return path;
}

// Stops the run when the stock is not the lines replayed.
void checkStock(benchmark::State& state, sqlite3* db)
{
    sqlite3_stmt* statement = nullptr;
    check(sqlite3_prepare_v2(db, kStockDifferingFromLines, -1, &statement, nullptr), db, "stock check");
    const bool equal = sqlite3_step(statement) == SQLITE_ROW && sqlite3_column_int64(statement, 0) == 0;
    sqlite3_finalize(statement);
    if (!equal)
        state.SkipWithError("the stock is not the replay of the lines");
}

void plainInsert(benchmark::State& state, Triggers triggers, const Workload* workload)
{
    QTemporaryDir folder;
    for (auto _ : state) {
        state.PauseTiming();
        const QString path = makeDatabase(folder, triggers);
        sqlite3* db = nullptr;
        check(sqlite3_open(path.toUtf8().constData(), &db), db, "open");
        if (workload->foreignKeys)
            check(sqlite3_exec(db, "PRAGMA foreign_keys = ON", nullptr, nullptr, nullptr), db, "foreign keys");
        state.ResumeTiming();
        check(sqlite3_exec(db, workload->insert->c_str(), nullptr, nullptr, nullptr), db, "insert");
        state.PauseTiming();
        if (triggers != Triggers::None)
            checkStock(state, db);
        sqlite3_close(db);
        state.ResumeTiming();
    }
    state.counters["lines"] = kLines;
}

// The program's connection turns foreign keys on, whatever the workload.
void programInsert(benchmark::State& state, Triggers triggers, const Workload* workload)
{
    QTemporaryDir folder;
    const QString insert = QString::fromStdString(*workload->insert);
    for (auto _ : state) {
        state.PauseTiming();
        rt::Transaction transaction;
        if (!transaction.connect(makeDatabase(folder, triggers)).ok()) {
            state.SkipWithError("connect");
            break;
        }
        state.ResumeTiming();
        const rt::SqlStatus inserted = transaction.execute(insert);
        const rt::SqlStatus committed = transaction.commit();
        state.PauseTiming();
        if (!inserted.ok() || !committed.ok())
            state.SkipWithError(qPrintable(inserted.sqlErrText + committed.sqlErrText));
        transaction.disconnect();
        state.ResumeTiming();
    }
    state.counters["lines"] = kLines;
}

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    struct Side {
        const char* name;
        Triggers triggers;
    };
    const Side sides[] = {{"Triggers", Triggers::Current},
                          {"Ranges", Triggers::KindRanges},
                          {"Fractions", Triggers::FractionsRounded},
                          {"Rounding", Triggers::RoundingEveryValue},
                          {"IN lists", Triggers::InLists},
                          {"Floor", Triggers::None}};
    struct Task {
        const char* name;
        const Workload* workload;
    };
    const Task tasks[] = {{"Insert 100000 lines", &kSequential},
                          {"Insert 100000 random-product lines", &kRandom}};
    // Process CPU time: the insert is one thread's work, and the machine's other load
    // stretches its wall time.
    for (const Task& task : tasks) {
        for (const Side& side : sides) {
            benchmark::RegisterBenchmark((std::string(side.name) + "/" + task.name).c_str(), plainInsert, side.triggers,
                                         task.workload)
                ->Unit(benchmark::kMillisecond)
                ->MeasureProcessCPUTime();
        }
        for (const Side& side : sides) {
            benchmark::RegisterBenchmark((std::string(side.name) + "/Program: " + task.name).c_str(), programInsert,
                                         side.triggers, task.workload)
                ->Unit(benchmark::kMillisecond)
                ->MeasureProcessCPUTime();
        }
    }
    bench::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
