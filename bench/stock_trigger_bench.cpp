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
#include "checked_steps.h"

#include "db/library_setup.h"
#include "db/sql_params.h"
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
#include <vector>

namespace {

constexpr int kLines = 100000;

const std::string kNumbers =
    "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < " + std::to_string(kLines - 1) + ")\n";
const char* const kLineColumns = "INSERT INTO ywdjmx (djhm, spdm, sl, zkdj, cbdj, lx, ckdm)";

std::string linesOf(const char* select)
{
    return kNumbers + kLineColumns + "\n" + select + "\nFROM n";
}

// The sequential workload: lines of every kind that moves stock and some that do not, on
// 500 products in turn in three warehouses, so most inserts meet an existing stock row.
const char* const kSequentialSelect =
    "SELECT 'D' || (i / 10), 'P' || (i % 500), 1 + i % 7, 10 + i % 90, 9 + i % 80,\n"
    "       CASE i % 10 WHEN 0 THEN 1 WHEN 1 THEN 2 WHEN 2 THEN 41 WHEN 3 THEN 3 WHEN 4 THEN 4\n"
    "                   WHEN 5 THEN 20 WHEN 6 THEN 31 WHEN 7 THEN 44 WHEN 8 THEN 111 ELSE 48 END,\n"
    "       '0' || (i % 3)";
const std::string kSequentialLines = linesOf(kSequentialSelect);

// The random workload: every line moves stock, on one of 5,000 products picked by a
// scrambled sequence (the same every run) in one of three warehouses, so the stock rows
// are met out of order as a shop's sales meet them.
const char* const kRandomSelect =
    "SELECT 'D' || (i / 10), 'P' || ((i * 2654435761 + 12345) / 7 % 5000), 1 + i % 7, 10 + i % 90, 9 + i % 80,\n"
    "       CASE i % 10 WHEN 0 THEN 1 WHEN 1 THEN 2 WHEN 2 THEN 41 WHEN 3 THEN 3 WHEN 4 THEN 4\n"
    "                   WHEN 5 THEN 2 WHEN 6 THEN 31 WHEN 7 THEN 44 WHEN 8 THEN 111 ELSE 48 END,\n"
    "       '0' || ((i * 40503) / 11 % 3)";
const std::string kRandomLines = linesOf(kRandomSelect);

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
    const char* select;
    bool foreignKeys;
};

const Workload kSequential{&kSequentialLines, kSequentialSelect, false};
const Workload kRandom{&kRandomLines, kRandomSelect, true};

// One line's values for the insert of one line, as the program saves a document's lines:
// each field a whole number or a text.
struct LineField {
    bool isText;
    sqlite3_int64 number;
    std::string text;
};
using Line = std::vector<LineField>;

const std::string kInsertOneLine = std::string(kLineColumns) + " VALUES (?, ?, ?, ?, ?, ?, ?)";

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
    const bool equal = bench::nextRowOrExit(statement) && sqlite3_column_int64(statement, 0) == 0;
    sqlite3_finalize(statement);
    if (!equal)
        state.SkipWithError("the stock is not the replay of the lines");
}

// The lines of `workload`, read from its generator before any timing.
std::vector<Line> linesOfWorkload(const Workload& workload)
{
    sqlite3* db = nullptr;
    check(sqlite3_open(":memory:", &db), db, "open");
    sqlite3_stmt* statement = nullptr;
    check(sqlite3_prepare_v2(db, (kNumbers + workload.select + "\nFROM n").c_str(), -1, &statement, nullptr), db,
          "lines");
    std::vector<Line> lines;
    while (bench::nextRowOrExit(statement)) {
        Line& line = lines.emplace_back();
        for (int column = 0; column < sqlite3_column_count(statement); ++column) {
            if (sqlite3_column_type(statement, column) == SQLITE_INTEGER)
                line.push_back({false, sqlite3_column_int64(statement, column), {}});
            else
                line.push_back({true, 0, reinterpret_cast<const char*>(sqlite3_column_text(statement, column))});
        }
    }
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return lines;
}

// Inserts every line by one prepared statement, bound and stepped for each line, in one
// transaction.
void insertOneByOne(sqlite3* db, const std::vector<Line>& lines)
{
    check(sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr), db, "begin");
    sqlite3_stmt* statement = nullptr;
    check(sqlite3_prepare_v2(db, kInsertOneLine.c_str(), -1, &statement, nullptr), db, "prepare");
    for (const Line& line : lines) {
        for (int i = 0; i < int(line.size()); ++i) {
            if (line[i].isText)
                sqlite3_bind_text(statement, i + 1, line[i].text.c_str(), int(line[i].text.size()), SQLITE_STATIC);
            else
                sqlite3_bind_int64(statement, i + 1, line[i].number);
        }
        if (sqlite3_step(statement) != SQLITE_DONE)
            check(SQLITE_ERROR, db, "insert");
        sqlite3_reset(statement);
    }
    sqlite3_finalize(statement);
    check(sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr), db, "commit");
}

// The lines go in by one INSERT … SELECT, or one by one when `oneByOne`.
void plainInsert(benchmark::State& state, Triggers triggers, const Workload* workload, bool oneByOne)
{
    QTemporaryDir folder;
    const std::vector<Line> lines = oneByOne ? linesOfWorkload(*workload) : std::vector<Line>();
    for (auto _ : state) {
        state.PauseTiming();
        const QString path = makeDatabase(folder, triggers);
        sqlite3* db = nullptr;
        check(sqlite3_open(path.toUtf8().constData(), &db), db, "open");
        if (workload->foreignKeys)
            check(sqlite3_exec(db, "PRAGMA foreign_keys = ON", nullptr, nullptr, nullptr), db, "foreign keys");
        state.ResumeTiming();
        if (oneByOne)
            insertOneByOne(db, lines);
        else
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
void programInsert(benchmark::State& state, Triggers triggers, const Workload* workload, bool oneByOne)
{
    QTemporaryDir folder;
    const QString insert = QString::fromStdString(*workload->insert);
    const QString insertOneLine = QString::fromStdString(kInsertOneLine);
    QList<rt::SqlParams> lineParams;
    if (oneByOne) {
        for (const Line& line : linesOfWorkload(*workload)) {
            QList<rt::Value> values;
            for (const LineField& field : line)
                values.append(field.isText ? rt::Value(QString::fromStdString(field.text)) : rt::Value(qint64(field.number)));
            lineParams.append(rt::SqlParams::positional(values));
        }
    }
    for (auto _ : state) {
        state.PauseTiming();
        rt::Transaction transaction;
        if (!transaction.connect(makeDatabase(folder, triggers)).ok()) {
            state.SkipWithError("connect");
            break;
        }
        state.ResumeTiming();
        rt::SqlStatus inserted;
        if (oneByOne) {
            for (const rt::SqlParams& params : lineParams) {
                inserted = transaction.execute(insertOneLine, params);
                if (!inserted.ok())
                    break;
            }
        } else {
            inserted = transaction.execute(insert);
        }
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
    // Both sides under the settings the program's connections make, whichever opens first.
    rt::sqlite::setUpLibrary();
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
        bool oneByOne;
    };
    // One by one as the program saves a document's lines, with the triggers as they stand
    // and the floor alone: an INSERT … SELECT into a table with row triggers first copies
    // every selected row into a temporary table, which the floor's does not, and a single
    // line's INSERT whose triggers write spkc keeps a statement journal, which the floor's
    // does not need.
    const Task tasks[] = {{"Insert 100000 lines", &kSequential, false},
                          {"Insert 100000 random-product lines", &kRandom, false},
                          {"Insert 100000 lines one by one", &kSequential, true},
                          {"Insert 100000 random-product lines one by one", &kRandom, true}};
    // Process CPU time: the insert is one thread's work, and the machine's other load
    // stretches its wall time.
    const auto registered = [](const Task& task, const Side& side) {
        return !task.oneByOne || side.triggers == Triggers::Current || side.triggers == Triggers::None;
    };
    for (const Task& task : tasks) {
        for (const Side& side : sides) {
            if (!registered(task, side))
                continue;
            benchmark::RegisterBenchmark((std::string(side.name) + "/" + task.name).c_str(), plainInsert, side.triggers,
                                         task.workload, task.oneByOne)
                ->Unit(benchmark::kMillisecond)
                ->MeasureProcessCPUTime();
        }
        for (const Side& side : sides) {
            if (!registered(task, side))
                continue;
            benchmark::RegisterBenchmark((std::string(side.name) + "/Program: " + task.name).c_str(), programInsert,
                                         side.triggers, task.workload, task.oneByOne)
                ->Unit(benchmark::kMillisecond)
                ->MeasureProcessCPUTime();
        }
    }
    bench::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
