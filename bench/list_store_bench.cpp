// The data store of a list on 100,000 rows beside its floor: retrieval beside a plain
// SQLite reader, the type-ahead filter and the sorts beside the same work on the rows
// already read (plain values, GBK order for names), an update of 1,000 changed rows in
// one transaction beside plain SQLite, and the memory a retrieved row takes: the heap a row
// holds, and the peak resident memory of the whole retrieval, each side in a process of
// its own.
// Run the Release or RelWithDebInfo build; the table at the end gives the ratios.
#include "bench_database.h"
#include "checked_steps.h"
#include "peak_memory.h"
#include "ratio_reporter.h"

#include "db/transaction.h"
#include "list/store/list_store.h"
#include "text/gbk.h"
#include "value/decimal.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <QDateTime>

#include <malloc.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <numeric>
#include <optional>
#include <string>
#include <vector>

namespace {

constexpr int kRows = 100000;
constexpr int kChangedRows = 1000;
const QString kTypeAhead = QStringLiteral("Lower( spmc ) like  \"%ab%\"");

std::unique_ptr<bench::BenchDatabase> database;

// The floor's row: the values of a row held as plain values of the columns' types, Qt's
// and the exact decimal.
struct PlainRow {
    qint64 id = 0;
    QString spdm;
    QString spmc;
    rt::Decimal sl;
    rt::Decimal dj;
    QDateTime rq;
    QString bz;     // null for a null
};

QString textOf(sqlite3_stmt* statement, int column)
{
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    return text ? QString::fromUtf8(text, sqlite3_column_bytes(statement, column)) : QString();
}

// "yyyy-mm-dd hh:mm:ss" as SQLite holds it, read digit by digit, built in UTC: a date-time
// in local time reads the time zone anew at every call where TZ is unset, which the
// store's date cache pays once per distinct text, so the floor pays it at none.
QDateTime dateTimeOf(sqlite3_stmt* statement, int column)
{
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    if (!text || sqlite3_column_bytes(statement, column) < 19)
        return {};
    auto number = [text](int at, int digits) {
        int value = 0;
        for (int i = 0; i < digits; ++i)
            value = value * 10 + (text[at + i] - '0');
        return value;
    };
    return QDateTime(QDate(number(0, 4), number(5, 2), number(8, 2)), QTime(number(11, 2), number(14, 2), number(17, 2)),
                     Qt::UTC);
}

class RawConnection {
public:
    explicit RawConnection(const QString& path = database->path())
    {
        m_db = bench::openedOrExit(path.toUtf8().constData(), SQLITE_OPEN_READWRITE);
    }
    ~RawConnection() { sqlite3_close(m_db); }
    sqlite3* get() const { return m_db; }

    std::vector<PlainRow> read(const std::string& sql) const
    {
        std::vector<PlainRow> rows;
        sqlite3_stmt* statement = bench::preparedOrExit(m_db, sql.c_str());
        while (bench::nextRowOrExit(statement)) {
            PlainRow row;
            row.id = sqlite3_column_int64(statement, 0);
            row.spdm = textOf(statement, 1);
            row.spmc = textOf(statement, 2);
            row.sl = rt::Decimal::fromDouble(sqlite3_column_double(statement, 3), 3);
            row.dj = rt::Decimal::fromDouble(sqlite3_column_double(statement, 4), 2);
            row.rq = dateTimeOf(statement, 5);
            row.bz = textOf(statement, 6);
            rows.push_back(std::move(row));
        }
        sqlite3_finalize(statement);
        return rows;
    }

private:
    sqlite3* m_db = nullptr;
};

// The rows as read, once for all floor runs.
const std::vector<PlainRow>& plainRows()
{
    static const std::vector<PlainRow> rows = RawConnection().read(bench::BenchDatabase::kSelect);
    return rows;
}

// A store on the bench definition, bound to its own transaction on the file.
class StoreOnFile {
public:
    StoreOnFile() : StoreOnFile(database->path(), database->definition()) {}
    StoreOnFile(const QString& path, const std::shared_ptr<const rt::list::ListDefinition>& definition)
        : m_store(definition)
    {
        m_transaction.connect(path);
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

void floorRetrieve(benchmark::State& state)
{
    RawConnection db;
    for (auto _ : state) {
        const std::vector<PlainRow> rows = db.read(bench::BenchDatabase::kSelect);
        benchmark::DoNotOptimize(rows.data());
        if (rows.size() != size_t(kRows))
            state.SkipWithError("the raw reader missed rows");
    }
    state.counters["rows"] = kRows;
}

// With `sortFirst` the rows stand sorted by price when the filter runs, as after a
// click on a column heading.
void storeTypeAheadFilter(benchmark::State& state, bool sortFirst)
{
    StoreOnFile list;
    list.retrieveAll();
    rt::list::ListStore& store = list.store();
    if (sortFirst && (store.setSort(QStringLiteral("dj D, spdm A")) < 0 || store.sort() < 0))
        state.SkipWithError(qPrintable(store.lastError()));
    for (auto _ : state) {
        if (store.setFilter(kTypeAhead) < 0 || store.filter() < 0)
            state.SkipWithError(qPrintable(store.lastError()));
    }
    state.counters["shown"] = store.rowCount();
}

// The same filter over the plain rows in retrieval order: the names lowered, then searched.
void floorTypeAheadFilter(benchmark::State& state)
{
    const std::vector<PlainRow>& rows = plainRows();
    std::vector<const PlainRow*> shown;
    for (auto _ : state) {
        shown.clear();
        for (const PlainRow& row : rows) {
            if (row.spmc.toLower().contains(QLatin1String("ab")))
                shown.push_back(&row);
        }
        benchmark::DoNotOptimize(shown.data());
    }
    state.counters["shown"] = double(shown.size());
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

// What the floor compares a text by: its GBK bytes, made once per row, as the store's
// order of texts is GBK order.
std::vector<QByteArray> gbkKeys(const std::vector<PlainRow>& rows, QString PlainRow::*column)
{
    std::vector<QByteArray> keys;
    keys.reserve(rows.size());
    for (const PlainRow& row : rows)
        keys.push_back(rt::text::toGbkByTable(row.*column));
    return keys;
}

int compareBytes(const QByteArray& a, const QByteArray& b)
{
    const int order = std::memcmp(a.constData(), b.constData(), size_t(std::min(a.size(), b.size())));
    return order != 0 ? order : (a.size() < b.size() ? -1 : a.size() > b.size() ? 1 : 0);
}

// A stable sort of the rows already read, by the name.
void floorSortByName(benchmark::State& state)
{
    const std::vector<PlainRow>& rows = plainRows();
    for (auto _ : state) {
        const std::vector<QByteArray> names = gbkKeys(rows, &PlainRow::spmc);
        std::vector<int> order(rows.size());
        std::iota(order.begin(), order.end(), 0);
        std::stable_sort(order.begin(), order.end(),
                         [&](int a, int b) { return compareBytes(names[size_t(a)], names[size_t(b)]) < 0; });
        benchmark::DoNotOptimize(order.data());
    }
    state.counters["rows"] = double(rows.size());
}

// A stable sort of the rows already read, by price descending, then code. The codes are
// ASCII, whose order as UTF-16 is their GBK order, so they are compared as they stand.
void floorSortByPriceAndCode(benchmark::State& state)
{
    const std::vector<PlainRow>& rows = plainRows();
    for (auto _ : state) {
        std::vector<int> order(rows.size());
        std::iota(order.begin(), order.end(), 0);
        std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
            // Every price is read at the column's scale, so the unscaled integers order them.
            const __int128 left = rows[size_t(a)].dj.unscaled();
            const __int128 right = rows[size_t(b)].dj.unscaled();
            if (left != right)
                return left > right;
            return rows[size_t(a)].spdm < rows[size_t(b)].spdm;
        });
        benchmark::DoNotOptimize(order.data());
    }
    state.counters["rows"] = double(rows.size());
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
        bool changed = true;
        for (int i = 0; i < kChangedRows; ++i)
            changed = store.setItem(1 + (i * 97) % kRows, u"sl", rt::Value(round * kChangedRows + i)) == 1 && changed;
        if (!changed) {
            state.SkipWithError(qPrintable(store.lastError()));
            break;
        }
        state.ResumeTiming();
        if (store.update() < 0 || !list.transaction().commit().ok()) {
            state.SkipWithError(qPrintable(store.lastError()));
            break;
        }
        store.resetUpdate();
    }
    state.counters["rows"] = kChangedRows;
}

void floorUpdate(benchmark::State& state)
{
    RawConnection db;
    sqlite3_stmt* update = bench::preparedOrExit(db.get(), "UPDATE bench_lines SET sl = ? WHERE id = ?");
    sqlite3_int64 round = 0;
    for (auto _ : state) {
        ++round;
        bench::execOrExit(db.get(), "BEGIN");
        for (int i = 0; i < kChangedRows; ++i) {
            sqlite3_bind_double(update, 1, double(round * kChangedRows + i));
            sqlite3_bind_int64(update, 2, 1 + (i * 97) % kRows);
            bench::runOrExit(update);
            sqlite3_reset(update);
        }
        bench::execOrExit(db.get(), "COMMIT");
    }
    sqlite3_finalize(update);
    state.counters["rows"] = kChangedRows;
}

std::size_t heapInUse()
{
    const struct mallinfo2 heap = mallinfo2();
    return heap.uordblks + heap.hblkhd;
}

// The heap a retrieved row takes in the store, beside the same row as plain Qt values
// (the floor, its vector at its exact size): printed after the timings.
void printMemoryPerRow()
{
    double store = 0;
    {
        StoreOnFile list;
        const std::size_t before = heapInUse();
        list.retrieveAll();
        list.transaction().disconnect();    // the connection's page cache is not the rows'
        store = double(heapInUse() - before) / kRows;
    }
    double floor = 0;
    {
        const std::size_t before = heapInUse();
        std::vector<PlainRow> rows = RawConnection().read(bench::BenchDatabase::kSelect);
        rows.shrink_to_fit();
        floor = double(heapInUse() - before) / double(rows.size());
    }
    std::printf("%-40s %-10s %10.0f %10.0f %7.2f   (bytes a row)\n", "Memory per retrieved row", "Store", store,
                floor, store / floor);
}

const char* const kPeakSideOption = "--peak-memory-side=";
const char* const kPeakDatabaseOption = "--peak-memory-database=";

// One side's retrieval in a process of its own (this program run again with the two
// options above): both sides start alike, with the definition read and the connection
// open, and print the peak resident memory above what was resident then, in bytes.
int measurePeakOfSide(const QString& side, const QString& path)
{
    const auto definition = bench::benchLinesDefinition();
    std::unique_ptr<StoreOnFile> list;
    std::unique_ptr<RawConnection> raw;
    if (side == u"store")
        list = std::make_unique<StoreOnFile>(path, definition);
    else
        raw = std::make_unique<RawConnection>(path);
    bench::restartPeakResident();
    const std::size_t baseline = bench::residentBytes();
    std::size_t rows = 0;
    std::vector<PlainRow> plain;
    if (list) {
        list->retrieveAll();
        rows = size_t(list->store().rowCount());
    } else {
        plain = raw->read(bench::BenchDatabase::kSelect);
        rows = plain.size();
    }
    const std::size_t peak = bench::peakResidentBytes();
    if (rows != size_t(kRows) || peak < baseline)
        return 1;
    std::printf("%zu\n", peak - baseline);
    return 0;
}

// The peak resident memory of retrieving the rows, the store beside the struct of plain
// values, each side in its own process, in turn; the medians of five pairs.
void printPeakMemory()
{
    std::vector<double> store;
    std::vector<double> floor;
    const QString database = QString::fromUtf8(kPeakDatabaseOption) + ::database->path();
    for (int pair = 0; pair < 5; ++pair) {
        for (auto [side, peaks] : {std::pair{"store", &store}, std::pair{"floor", &floor}}) {
            const auto peak = bench::numberFromOwnProcess({QString::fromUtf8(kPeakSideOption) + QLatin1String(side), database});
            if (!peak) {
                std::printf("Peak resident memory: the %s side failed\n", side);
                return;
            }
            peaks->push_back(*peak / (1024.0 * 1024.0));
        }
    }
    auto median = [](std::vector<double> values) {
        std::sort(values.begin(), values.end());
        return values[values.size() / 2];
    };
    const double storePeak = median(store);
    const double floorPeak = median(floor);
    std::printf("%-40s %-10s %10.1f %10.1f %7.2f   (MB of peak resident memory above the start)\n",
                "Peak memory of retrieving 100000 rows", "Store", storePeak, floorPeak, storePeak / floorPeak);
}

// The value of `option` among the arguments, if given.
std::optional<QString> optionValue(int argc, char** argv, const char* option)
{
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], option, std::strlen(option)) == 0)
            return QString::fromLocal8Bit(argv[i] + std::strlen(option));
    }
    return std::nullopt;
}

} // namespace

int main(int argc, char** argv)
{
    const auto peakSide = optionValue(argc, argv, kPeakSideOption);
    const auto peakDatabase = optionValue(argc, argv, kPeakDatabaseOption);
    if (peakSide && peakDatabase)
        return measurePeakOfSide(*peakSide, *peakDatabase);
    benchmark::Initialize(&argc, argv);
    database = std::make_unique<bench::BenchDatabase>(kRows);
    const auto unit = benchmark::kMillisecond;
    benchmark::RegisterBenchmark("Store/Retrieve 100000 rows", storeRetrieve)->Unit(unit);
    benchmark::RegisterBenchmark("Floor/Retrieve 100000 rows", floorRetrieve)->Unit(unit);
    benchmark::RegisterBenchmark("Store/Type-ahead filter", storeTypeAheadFilter, false)->Unit(unit);
    benchmark::RegisterBenchmark("Floor/Type-ahead filter", floorTypeAheadFilter)->Unit(unit);
    benchmark::RegisterBenchmark("Store/Type-ahead filter after a sort", storeTypeAheadFilter, true)->Unit(unit);
    benchmark::RegisterBenchmark("Floor/Type-ahead filter after a sort", floorTypeAheadFilter)->Unit(unit);
    benchmark::RegisterBenchmark("Store/Sort by name", storeSort, QStringLiteral("spmc A"))->Unit(unit);
    benchmark::RegisterBenchmark("Floor/Sort by name", floorSortByName)->Unit(unit);
    benchmark::RegisterBenchmark("Store/Sort by price, code", storeSort, QStringLiteral("dj D, spdm A"))->Unit(unit);
    benchmark::RegisterBenchmark("Floor/Sort by price, code", floorSortByPriceAndCode)->Unit(unit);
    benchmark::RegisterBenchmark("Store/Update 1000 rows", storeUpdate)->Unit(unit);
    benchmark::RegisterBenchmark("Floor/Update 1000 rows", floorUpdate)->Unit(unit);
    bench::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    printMemoryPerRow();
    printPeakMemory();
    benchmark::Shutdown();
    database.reset();
    return 0;
}
