// The stock triggers as they stand against each earlier version they replace (the IN lists
// of 020_stock.sql, the kind tests of 100_stock_kind_tests.sql): the same mixed run of
// inserted, changed and removed lines of every kind (and of kinds that move nothing, null,
// fractional or text kinds, whole numbers held as reals, texts and numbers past the
// doubles' integers) on two databases must leave spkc identical, row by row, with the same
// storage types and the same row ids. The triggers call round(), which the program's
// connection replaces by its own, so each comparison runs on plain SQLite and again with
// the program's round.
#include "plain_database.h"

#include "db/dialect_functions.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace {

const std::vector<const char*> kKinds = {"1",  "111", "3",  "11", "41", "5",  "31",   "33", "43",  "45",  "47",
                                         "2",  "4",   "6",  "32", "34", "42", "44",   "46", "48",  "20",  "30",
                                         "444", "0",  "-1", "NULL", "1.5", "'2'", "'x'"};
const std::vector<const char*> kQuantities = {"0", "1", "2", "2.5", "-1", "-3.25", "0.0004", "0.0005", "7", "NULL",
                                              "4.0", "'3'", "'x'", "9007199254740993"};
const std::vector<const char*> kPrices = {"0",    "10",   "12.345", "99.99", "0.00005", "-5", "NULL", "1000",
                                          "25.0", "-0.0", "1e17",   "123456789012345678.0"};
const std::vector<const char*> kWarehouses = {"'01'", "'02'", "NULL"};
const std::vector<const char*> kProducts = {"'P1'", "'P2'", "'P3'", "NULL"};

// The values a mixed run picks its lines' fields from, and the lines it begins with.
struct LineValues {
    std::vector<const char*> quantities = kQuantities;
    std::vector<const char*> prices = kPrices;
    std::vector<std::string> firstLines;
};

// The values and the whole numbers next to 1e15 either side, where a whole number stops
// being taken as it stands, and quantities near 0.001; first, cost lines that meet a
// negative stock of their own negative quantity, whose average has a divisor of 0.
LineValues withWholeNumberEdges()
{
    LineValues values;
    values.firstLines = {
        "INSERT INTO ywdjmx (id, djhm, spdm, ckdm, lx, sl, zkdj) VALUES (100001, 'D', 'P1', '01', 1, -2.5, 7)",
        "INSERT INTO ywdjmx (id, djhm, spdm, ckdm, lx, sl, zkdj) VALUES (100002, 'D', 'P2', '02', 2, 1, 5)",
        "INSERT INTO ywdjmx (id, djhm, spdm, ckdm, lx, sl, cbdj) VALUES (100003, 'D', 'P2', '02', 41, -1, 6)"};
    for (const char* edge : {"1000000000000000", "-1000000000000000", "1000000000000001", "-1000000000000001",
                             "999999999999999", "999999999999999.5", "1e15", "-1e15", "0.001", "-0.001", "0.0015",
                             "X'31'"}) {
        values.quantities.push_back(edge);
        values.prices.push_back(edge);
    }
    return values;
}

const char* pick(std::mt19937& random, const std::vector<const char*>& values)
{
    return values[std::uniform_int_distribution<std::size_t>(0, values.size() - 1)(random)];
}

// Statements on ywdjmx, the same on every call with the same seed.
std::vector<std::string> mixedRun(unsigned seed, int count, const LineValues& values)
{
    std::mt19937 random(seed);
    std::vector<std::string> statements = values.firstLines;
    int lines = 0;
    for (int i = 0; i < count; ++i) {
        const int choice = std::uniform_int_distribution<int>(0, 99)(random);
        const int line = lines > 0 ? std::uniform_int_distribution<int>(1, lines)(random) : 0;
        if (choice < 50 || lines == 0) {
            ++lines;
            statements.push_back(std::string("INSERT INTO ywdjmx (id, djhm, spdm, ckdm, lx, sl, zkdj, cbdj) VALUES (")
                                 + std::to_string(lines) + ", 'D', " + pick(random, kProducts) + ", "
                                 + pick(random, kWarehouses) + ", " + pick(random, kKinds) + ", "
                                 + pick(random, values.quantities) + ", " + pick(random, values.prices) + ", "
                                 + pick(random, values.prices) + ")");
        } else if (choice < 85) {
            // One to three fields at once, now and then none that moves stock.
            const std::string assignments[] = {
                std::string("lx = ") + pick(random, kKinds),
                std::string("sl = ") + pick(random, values.quantities),
                std::string("zkdj = ") + pick(random, values.prices),
                std::string("spdm = ") + pick(random, kProducts),
                std::string("ckdm = ") + pick(random, kWarehouses),
                std::string("cbdj = ") + pick(random, values.prices),
                std::string("bz = 'note'")};
            std::string set = assignments[std::uniform_int_distribution<int>(0, 6)(random)];
            for (int more = std::uniform_int_distribution<int>(0, 2)(random); more > 0; --more)
                set += ", " + assignments[std::uniform_int_distribution<int>(0, 5)(random)];
            statements.push_back("UPDATE ywdjmx SET " + set + " WHERE id = " + std::to_string(line));
        } else {
            statements.push_back("DELETE FROM ywdjmx WHERE id = " + std::to_string(line));
        }
    }
    return statements;
}

// Every stock row with its id and the exact stored value and type of each column.
std::vector<std::vector<std::string>> stockRows(PlainDatabase& db)
{
    return db.rows("SELECT id, quote(ckdm), quote(spdm), typeof(sl), printf('%!.17g', sl), typeof(cbdj),"
                   " printf('%!.17g', cbdj) FROM spkc ORDER BY id");
}

// Runs the mixed runs on the schema without `leftOut` and on the whole schema.
void expectTheSameStock(const std::vector<std::string>& leftOut, const LineValues& values = {})
{
    for (unsigned seed : {1u, 2u}) {
        const bool programRound = seed == 2;
        PlainDatabase before;
        PlainDatabase now;
        if (programRound) {
            for (PlainDatabase* db : {&before, &now})
                ASSERT_EQ(rt::sqlite::registerRoundFunction(db->handle()), SQLITE_OK);
        }
        ASSERT_EQ(before.applySchemaWithout(leftOut), "");
        ASSERT_EQ(now.applySchema(), "");
        // A stock that starts below zero exercises the average's divisor of 0.
        for (PlainDatabase* db : {&before, &now})
            ASSERT_EQ(db->exec("INSERT INTO spkc (ckdm, spdm, sl, cbdj) VALUES ('01', 'P1', -2.5, 8)"), "");

        const std::vector<std::string> statements = mixedRun(seed, 3000, values);
        for (std::size_t i = 0; i < statements.size(); ++i) {
            const std::string failedBefore = before.exec(statements[i]);
            ASSERT_EQ(now.exec(statements[i]), failedBefore) << statements[i];
            // A null warehouse or product makes a stock row of its own each time, so the
            // table grows: compared every few statements, and at the end.
            if (i % 100 == 0 || i + 1 == statements.size()) {
                const auto expected = stockRows(before);
                ASSERT_EQ(stockRows(now), expected) << "seed " << seed << (programRound ? " (program's round)" : "")
                                                    << ", by statement " << i << ": " << statements[i];
            }
        }
        EXPECT_GT(stockRows(now).size(), 6u);   // the run reached several products and warehouses
        EXPECT_EQ(now.rows("SELECT seq FROM sqlite_sequence WHERE name = 'spkc'"),
                  before.rows("SELECT seq FROM sqlite_sequence WHERE name = 'spkc'"));
    }
}

TEST(StockKindTests, BookTheSameStockAsTheInLists)
{
    expectTheSameStock({"100_stock_kind_tests.sql", "240_stock_rounding.sql", "300_stock_insert_trigger.sql",
                        "303_stock_insert_trigger_tests.sql"});
}

// 240_stock_rounding.sql rounds only what has a fraction.
TEST(StockKindTests, BookTheSameStockAsRoundingEveryValue)
{
    expectTheSameStock({"240_stock_rounding.sql", "300_stock_insert_trigger.sql", "303_stock_insert_trigger_tests.sql"});
}

// 300_stock_insert_trigger.sql books a new line in fewer steps.
TEST(StockKindTests, BookTheSameStockAsTheFormerInsertTrigger)
{
    expectTheSameStock({"300_stock_insert_trigger.sql", "303_stock_insert_trigger_tests.sql"});
}

// 303_stock_insert_trigger_tests.sql tests whole numbers, kinds and the divisor in fewer
// steps; the run adds the edges of those tests.
TEST(StockKindTests, BookTheSameStockAsTheRangesTrigger)
{
    expectTheSameStock({"303_stock_insert_trigger_tests.sql"});
    expectTheSameStock({"303_stock_insert_trigger_tests.sql"}, withWholeNumberEdges());
}

} // namespace
