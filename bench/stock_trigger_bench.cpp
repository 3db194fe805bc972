// Inserting 100,000 document lines by one INSERT … SELECT into a database made from the
// schema files, beside the same insert into the table without its stock triggers (the
// floor), and beside the triggers as they were with IN lists (020_stock.sql alone). Each
// run starts from an empty database file; the plain runs use SQLite alone, as any client
// does, the program's runs the program's connection with its registered functions.
#include "ratio_reporter.h"

#include "db/transaction.h"
#include "schema_files.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

constexpr int kLines = 100000;

// Lines of every kind that moves stock and some that do not, on 500 products in three
// warehouses, so most inserts meet an existing stock row.
const std::string kInsertLines = "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < "
    + std::to_string(kLines - 1)
    + ")\n"
      "INSERT INTO ywdjmx (djhm, spdm, sl, zkdj, cbdj, lx, ckdm)\n"
      "SELECT 'D' || (i / 10), 'P' || (i % 500), 1 + i % 7, 10 + i % 90, 9 + i % 80,\n"
      "       CASE i % 10 WHEN 0 THEN 1 WHEN 1 THEN 2 WHEN 2 THEN 41 WHEN 3 THEN 3 WHEN 4 THEN 4\n"
      "                   WHEN 5 THEN 20 WHEN 6 THEN 31 WHEN 7 THEN 44 WHEN 8 THEN 111 ELSE 48 END,\n"
      "       '0' || (i % 3)\n"
      "FROM n";

enum class Triggers { None, InLists, Current };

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
        if (triggers == Triggers::InLists && name == QLatin1String("100_stock_kind_tests.sql"))
            continue;
        check(sqlite3_exec(db, text.toUtf8().constData(), nullptr, nullptr, nullptr), db, qPrintable(name));
    }
    if (triggers == Triggers::None)
        check(sqlite3_exec(db, kDropStockTriggers, nullptr, nullptr, nullptr), db, "drop triggers");
    sqlite3_close(db);
    return path;
}

void plainInsert(benchmark::State& state, Triggers triggers)
{
    QTemporaryDir folder;
    for (auto _ : state) {
        state.PauseTiming();
        const QString path = makeDatabase(folder, triggers);
        sqlite3* db = nullptr;
        check(sqlite3_open(path.toUtf8().constData(), &db), db, "open");
        state.ResumeTiming();
        check(sqlite3_exec(db, kInsertLines.c_str(), nullptr, nullptr, nullptr), db, "insert");
        state.PauseTiming();
        sqlite3_close(db);
        state.ResumeTiming();
    }
    state.counters["lines"] = kLines;
}

void programInsert(benchmark::State& state, Triggers triggers)
{
    QTemporaryDir folder;
    const QString insert = QString::fromStdString(kInsertLines);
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
    const auto unit = benchmark::kMillisecond;
    benchmark::RegisterBenchmark("Triggers/Insert 100000 lines", plainInsert, Triggers::Current)->Unit(unit);
    benchmark::RegisterBenchmark("IN lists/Insert 100000 lines", plainInsert, Triggers::InLists)->Unit(unit);
    benchmark::RegisterBenchmark("Floor/Insert 100000 lines", plainInsert, Triggers::None)->Unit(unit);
    benchmark::RegisterBenchmark("Triggers/Program: insert 100000 lines", programInsert, Triggers::Current)->Unit(unit);
    benchmark::RegisterBenchmark("IN lists/Program: insert 100000 lines", programInsert, Triggers::InLists)->Unit(unit);
    benchmark::RegisterBenchmark("Floor/Program: insert 100000 lines", programInsert, Triggers::None)->Unit(unit);
    bench::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
