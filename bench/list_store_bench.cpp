// The data store of a list beside plain SQLite on 100,000 rows: retrieval, the
// type-ahead filter, sorts, and an update of 1,000 changed rows in one transaction.
// Run the Release or RelWithDebInfo build; the table at the end gives the ratios.
#include "bench_database.h"
#include "ratio_reporter.h"

#include "db/transaction.h"
#include "list/store/list_store.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int kRows = 100000;
constexpr int kChangedRows = 1000;
const QString kTypeAhead = QStringLiteral("Lower( spmc ) like  \"%ab%\"");

std::unique_ptr<bench::BenchDatabase> database;

// What a hand-written reader keeps of a row: the values as SQLite gives them.
struct RawRow {
    sqlite3_int64 id = 0;
    std::string spdm;
    std::string spmc;
    double sl = 0;
    double dj = 0;
    std::string rq;
    std::string bz;
    bool bzIsNull = true;
};

std::string textOf(sqlite3_stmt* statement, int column)
{
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    return text ? std::string(text, size_t(sqlite3_column_bytes(statement, column))) : std::string();
}

class RawConnection {
public:
    RawConnection() { sqlite3_open_v2(database->path().toUtf8().constData(), &m_db, SQLITE_OPEN_READWRITE, nullptr); }
    ~RawConnection() { sqlite3_close(m_db); }
    sqlite3* get() const { return m_db; }

    std::vector<RawRow> read(const std::string& sql) const
    {
        std::vector<RawRow> rows;
        sqlite3_stmt* statement = nullptr;
        sqlite3_prepare_v2(m_db, sql.c_str(), -1, &statement, nullptr);
        while (sqlite3_step(statement) == SQLITE_ROW) {
            RawRow row;
            row.id = sqlite3_column_int64(statement, 0);
            row.spdm = textOf(statement, 1);
            row.spmc = textOf(statement, 2);
            row.sl = sqlite3_column_double(statement, 3);
            row.dj = sqlite3_column_double(statement, 4);
            row.rq = textOf(statement, 5);
            row.bzIsNull = sqlite3_column_type(statement, 6) == SQLITE_NULL;
            row.bz = textOf(statement, 6);
            rows.push_back(std::move(row));
        }
        sqlite3_finalize(statement);
        return rows;
    }

private:
    sqlite3* m_db = nullptr;
};

// A store on the bench definition, bound to its own transaction on the file.
class StoreOnFile {
public:
    StoreOnFile() : m_store(database->definition())
    {
        m_transaction.connect(database->path());
        m_store.setTransaction(&m_transaction);
    }
    ~StoreOnFile() { m_transaction.disconnect(); }

    rt::list::ListStore& store() { return m_store; }
    rt::Transaction& transaction() { return m_transaction; }

    // Retrieves every row and ends the reading transaction.
    bool retrieveAll()
    {
        const bool all = m_store.retrieve() == kRows;
        m_transaction.commit();
        return all;
    }

private:
    rt::Transaction m_transaction;
    rt::list::ListStore m_store;
};

void storeRetrieve(benchmark::State& state)
{
    StoreOnFile list;
    for (auto _ : state) {
        if (!list.retrieveAll())
            state.SkipWithError(qPrintable(list.store().lastError()));
    }
    state.counters["rows"] = list.store().rowCount();
}

void rawRetrieve(benchmark::State& state)
{
    RawConnection db;
    for (auto _ : state) {
        const std::vector<RawRow> rows = db.read(bench::BenchDatabase::kSelect);
        benchmark::DoNotOptimize(rows.data());
        if (rows.size() != size_t(kRows))
            state.SkipWithError("the raw reader missed rows");
    }
    state.counters["rows"] = kRows;
}

void storeTypeAheadFilter(benchmark::State& state)
{
    StoreOnFile list;
    list.retrieveAll();
    rt::list::ListStore& store = list.store();
    for (auto _ : state) {
        if (store.setFilter(kTypeAhead) < 0 || store.filter() < 0)
            state.SkipWithError(qPrintable(store.lastError()));
    }
    state.counters["shown"] = store.rowCount();
}

void rawTypeAheadFilter(benchmark::State& state)
{
    RawConnection db;
    std::size_t shown = 0;
    for (auto _ : state) {
        const std::vector<RawRow> rows =
            db.read(std::string(bench::BenchDatabase::kSelect) + " WHERE lower(spmc) LIKE '%ab%'");
        shown = rows.size();
    }
    state.counters["shown"] = double(shown);
}

// Sorts by `criteria` from the order of the ids each time, so every run does the whole work.
void storeSort(benchmark::State& state, const QString& criteria)
{
    StoreOnFile list;
    list.retrieveAll();
    rt::list::ListStore& store = list.store();
    for (auto _ : state) {
        state.PauseTiming();
        store.setSort(QStringLiteral("id A"));
        store.sort();
        state.ResumeTiming();
        if (store.setSort(criteria) < 0 || store.sort() < 0)
            state.SkipWithError(qPrintable(store.lastError()));
    }
    state.counters["rows"] = store.rowCount();
}

void rawSort(benchmark::State& state, const std::string& orderBy)
{
    RawConnection db;
    for (auto _ : state) {
        const std::vector<RawRow> rows = db.read(std::string(bench::BenchDatabase::kSelect) + " ORDER BY " + orderBy);
        benchmark::DoNotOptimize(rows.data());
    }
    state.counters["rows"] = kRows;
}

void storeUpdate(benchmark::State& state)
{
    StoreOnFile list;
    list.retrieveAll();
    rt::list::ListStore& store = list.store();
    qint64 round = 0;
    for (auto _ : state) {
        state.PauseTiming();
        ++round;
        for (int i = 0; i < kChangedRows; ++i)
            store.setItem(1 + (i * 97) % kRows, u"sl", rt::Value(round * kChangedRows + i));
        state.ResumeTiming();
        if (store.update() < 0 || !list.transaction().commit().ok()) {
            state.SkipWithError(qPrintable(store.lastError()));
            break;
        }
        store.resetUpdate();
    }
    state.counters["rows"] = kChangedRows;
}

void rawUpdate(benchmark::State& state)
{
    RawConnection db;
    sqlite3_stmt* update = nullptr;
    sqlite3_prepare_v2(db.get(), "UPDATE bench_lines SET sl = ? WHERE id = ?", -1, &update, nullptr);
    sqlite3_int64 round = 0;
    for (auto _ : state) {
        ++round;
        sqlite3_exec(db.get(), "BEGIN", nullptr, nullptr, nullptr);
        for (int i = 0; i < kChangedRows; ++i) {
            sqlite3_bind_double(update, 1, double(round * kChangedRows + i));
            sqlite3_bind_int64(update, 2, 1 + (i * 97) % kRows);
            if (sqlite3_step(update) != SQLITE_DONE)
                state.SkipWithError(sqlite3_errmsg(db.get()));
            sqlite3_reset(update);
        }
        sqlite3_exec(db.get(), "COMMIT", nullptr, nullptr, nullptr);
    }
    sqlite3_finalize(update);
    state.counters["rows"] = kChangedRows;
}

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    database = std::make_unique<bench::BenchDatabase>(kRows);
    const auto unit = benchmark::kMillisecond;
    benchmark::RegisterBenchmark("Store/Retrieve 100000 rows", storeRetrieve)->Unit(unit);
    benchmark::RegisterBenchmark("Floor/Retrieve 100000 rows", rawRetrieve)->Unit(unit);
    benchmark::RegisterBenchmark("Store/Type-ahead filter", storeTypeAheadFilter)->Unit(unit);
    benchmark::RegisterBenchmark("Floor/Type-ahead filter", rawTypeAheadFilter)->Unit(unit);
    benchmark::RegisterBenchmark("Store/Sort by name", storeSort, QStringLiteral("spmc A"))->Unit(unit);
    benchmark::RegisterBenchmark("Floor/Sort by name", rawSort, std::string("spmc"))->Unit(unit);
    benchmark::RegisterBenchmark("Store/Sort by price, code", storeSort, QStringLiteral("dj D, spdm A"))->Unit(unit);
    benchmark::RegisterBenchmark("Floor/Sort by price, code", rawSort, std::string("dj DESC, spdm"))->Unit(unit);
    benchmark::RegisterBenchmark("Store/Update 1000 rows", storeUpdate)->Unit(unit);
    benchmark::RegisterBenchmark("Floor/Update 1000 rows", rawUpdate)->Unit(unit);
    bench::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    database.reset();
    return 0;
}
