// The stock triggers on ywdjmx, run through a plain SQLite connection. Each case starts
// from the given spkc rows, runs its statements on the document tables and compares all
// spkc rows afterwards (quantity to 3 places, cost to 4).
#include "plain_database.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

// Serves both as a row to insert and as a row to expect. The fields are text: any SQL number will
// do for inserting, but an expected row must be spelled as stockRows() prints it, "10.000" and
// "12.5000", because "10" would not compare equal.
struct StockRow
{
    std::string ckdm;
    std::string spdm;
    std::string sl;
    std::string cbdj;

    // Compares the four texts exactly; the tolerance lies in the rounding done by stockRows().
    bool operator==(const StockRow&) const = default;
};

// GoogleTest finds this by argument-dependent lookup and prints a row as "01/P1 10.000 @ 12.5000".
void PrintTo(const StockRow& row, std::ostream* out)
{
    *out << row.ckdm << "/" << row.spdm << " " << row.sl << " @ " << row.cbdj;
}

struct StockCase
{
    // Becomes part of the test's name, so it must be unique in the table and hold only letters,
    // digits and underscores.
    std::string name;
    std::vector<StockRow> before;
    // Run in this order, each as a call of its own, so every statement meets the stock left by the
    // one before it.
    std::vector<std::string> statements;
    // The whole of spkc, by ckdm and then spdm; an empty list demands that no stock row exists.
    std::vector<StockRow> after;
};

void PrintTo(const StockCase& stockCase, std::ostream* out)
{
    *out << stockCase.name;
}

// Inserts a line of product P1 on document D1. The quantity, price and cost go in as raw SQL, so
// "NULL" gives a real null, while ckdm is quoted here. The id is chosen by the caller so that
// changeLine() and removeLine() can name the line later. For a purchase into 4 at 10, a line of 6
// at 12.50 gives (40 + 75) / 10 = 11.5000. Into a negative stock the quantities weigh by absolute
// value: -2 at 10 and 5 at 12 give (20 + 60) / 7 = 11.4286.
std::string addLine(int id, int lx, const std::string& sl, const std::string& zkdj,
                    const std::string& ckdm = "01", const std::string& cbdj = "0")
{
    return "INSERT INTO ywdjmx (id, djhm, spdm, lx, ckdm, sl, zkdj, cbdj) VALUES ("
        + std::to_string(id) + ", 'D1', 'P1', " + std::to_string(lx) + ", '" + ckdm + "', " + sl
        + ", " + zkdj + ", " + cbdj + ")";
}

// The assignments form one SET list, so columns changed together reach the triggers as one change,
// not one after another. A changed purchase takes its old amount out and puts the new one in: 4 at
// 10 plus 5 at 12.50 is worth 102.50, and changing 5 to 3 gives (102.50 - 62.50 + 37.50) / 7 =
// 11.0714.
std::string changeLine(int id, const std::string& assignments)
{
    return "UPDATE ywdjmx SET " + assignments + " WHERE id = " + std::to_string(id);
}

// Removal works with signed quantities, unlike the insert, so it need not restore the former cost.
// From -2 at 10, a purchase of 5 at 12 leaves 3 at 11.4286; removing it gives (34.2858 - 60) / (3
// - 5) = 12.8571, not 10.
std::string removeLine(int id)
{
    return "DELETE FROM ywdjmx WHERE id = " + std::to_string(id);
}

// Empties the stock while the document lines stay, so the next change or removal meets a line
// whose stock row is gone. It must stand above kStockCases, which copies it during static
// initialization, and that runs in the order of definition.
const std::string kDropStockRows = "DELETE FROM spkc";

// The warehouse comes last here, though it is the first field of StockRow, so that most cases can
// leave it out.
StockRow p1(const std::string& sl, const std::string& cbdj, const std::string& ckdm = "01")
{
    return {ckdm, "P1", sl, cbdj};
}

// Writes to spkc directly, with no document line behind the row. Quantity and cost stay unquoted
// and so arrive as numbers.
std::string insertStockRow(const StockRow& row)
{
    return "INSERT INTO spkc (ckdm, spdm, sl, cbdj) VALUES ('" + row.ckdm + "', '" + row.spdm
        + "', " + row.sl + ", " + row.cbdj + ")";
}

std::vector<StockRow> stockRows(PlainDatabase& db)
{
    std::vector<StockRow> result;
    // Fixed places make equal amounts equal texts, and the ORDER BY makes the result independent
    // of the order in which the rows were created.
    for (const auto& row : db.rows("SELECT ckdm, spdm, printf('%.3f', sl), printf('%.4f', cbdj)"
                                   " FROM spkc ORDER BY ckdm, spdm"))
        result.push_back({row[0], row[1], row[2], row[3]});
    return result;
}

class StockTriggers : public ::testing::TestWithParam<StockCase>
{};

// Every case gets a new in-memory database with the whole schema, so no stock or line passes from
// one case to another.
TEST_P(StockTriggers, MoveStockAsTheLinesSay)
{
    const StockCase& stockCase = GetParam();
    PlainDatabase db;
    ASSERT_EQ(db.applySchema(), "");
    for (const StockRow& row : stockCase.before)
        ASSERT_EQ(db.exec(insertStockRow(row)), "");
    // A statement that fails ends the case, as the later ones and the expected stock build on it.
    for (const std::string& statement : stockCase.statements)
        ASSERT_EQ(db.exec(statement), "") << statement;
    // Comparing the full list also catches a row that should not have been created, or a change in
    // the wrong warehouse.
    EXPECT_EQ(stockRows(db), stockCase.after);
}

// Each entry reads name, stock before, statements, stock after. Where the average's divisor comes
// to 0 the line's own price is taken, or its cost for kind 41: -5 in stock and a line of -5 give
// |-5| + (-5) = 0, hence 12.0000. Whether reaching quantity 0 clears the cost depends on the kind:
// selling the last piece sets it to 0, while a removed line of kind 5 keeps 10.0000. A changed
// repair line, kind 43, recosts the stock: 3 at 10, changed from 1 to 2 at price 40, gives (30 -
// 40 + 80) / 4 = 17.5000.
const std::vector<StockCase> kStockCases = {
    // A new line.
    {"FirstPurchaseCreatesRow", {}, {addLine(1, 1, "10", "12.50")}, {p1("10.000", "12.5000")}},
    {"PurchaseAveragesCost", {p1("4", "10")}, {addLine(1, 1, "6", "12.50")},
     {p1("10.000", "11.5000")}},
    {"EveryCostKindAverages", {p1("4", "10")},
     {addLine(1, 111, "6", "12.50"), addLine(2, 11, "10", "13.50"), addLine(3, 3, "5", "2.50")},
     {p1("25.000", "10.5000")}},
    {"PurchaseIntoNegativeStockWeighsAbsoluteValues", {p1("-2", "10")},
     {addLine(1, 1, "5", "12")}, {p1("3.000", "11.4286")}},
    {"SaleOfWholeStockResets", {p1("1", "10")}, {addLine(1, 2, "1", "20")},
     {p1("0.000", "0.0000")}},
    {"PurchaseAfterResetStartsFresh", {p1("1", "10")},
     {addLine(1, 2, "1", "20"), addLine(2, 1, "4", "9.50")}, {p1("4.000", "9.5000")}},
    {"SaleLeavesCostAlone", {p1("5", "10")}, {addLine(1, 2, "2", "20")}, {p1("3.000", "10.0000")}},
    {"SaleNeverStockedCreatesNegativeRowAtPrice", {}, {addLine(1, 2, "2", "199")},
     {p1("-2.000", "199.0000")}},
    {"SalesReturnAtOwnCost", {p1("1", "10")}, {addLine(1, 41, "1", "15", "01", "8")},
     {p1("2.000", "9.0000")}},
    {"ZeroDivisorTakesLinePrice", {p1("-5", "10")}, {addLine(1, 1, "-5", "12")},
     {p1("-10.000", "12.0000")}},
    {"ZeroDivisorSalesReturnTakesLineCost", {p1("-3", "10")},
     {addLine(1, 41, "-3", "15", "01", "7")}, {p1("-6.000", "7.0000")}},
    // Unrounded, the divisor would be -0.0004 and the cost about 25012.
    {"QuantityBeyondThreePlacesIsRounded", {p1("-5", "10")}, {addLine(1, 1, "-5.0004", "12")},
     {p1("-10.000", "12.0000")}},
    {"NullQuantityMovesNothing", {p1("4", "10")}, {addLine(1, 1, "NULL", "12")},
     {p1("4.000", "10.0000")}},
    {"QuotationCreatesNoRow", {}, {addLine(1, 20, "1", "99"), addLine(2, 444, "1", "99")}, {}},
    {"NullPriceCountsAsZero", {p1("4", "10")}, {addLine(1, 1, "2", "NULL")},
     {p1("6.000", "6.6667")}},

    // A removed line.
    {"RemovedPurchaseReversesBySignedFormula", {p1("-2", "10")},
     {addLine(1, 1, "5", "12"), removeLine(1)}, {p1("-2.000", "12.8571")}},
    {"RemovedPurchaseWithoutRowCreatesNegativeRow", {},
     {addLine(1, 1, "10", "12.50"), kDropStockRows, removeLine(1)}, {p1("-10.000", "12.5000")}},
    {"RemovedSaleGivesQuantityBack", {p1("5", "10")}, {addLine(1, 2, "2", "20"), removeLine(1)},
     {p1("5.000", "10.0000")}},
    {"RemovedSaleReachingZeroResets", {}, {addLine(1, 2, "2", "20"), removeLine(1)},
     {p1("0.000", "0.0000")}},
    {"RemovedCountGainEqualToStockKeepsCost", {p1("2", "10")},
     {addLine(1, 5, "3", "0"), addLine(2, 2, "2", "20"), removeLine(1)},
     {p1("0.000", "10.0000")}},
    {"RemovedSalesReturnKeepsAverage", {p1("1", "10")},
     {addLine(1, 41, "1", "15", "01", "8"), removeLine(1)}, {p1("1.000", "9.0000")}},
    {"RemovingHeaderGivesLineStockBack", {p1("5", "10")},
     {"INSERT INTO ywdj (djhm, lx) VALUES ('D1', 2)", addLine(1, 2, "1", "20"),
      "DELETE FROM ywdj WHERE djhm = 'D1'"},
     {p1("5.000", "10.0000")}},

    // A changed line with a rule of its own.
    {"PurchaseChangedFrom5To3", {p1("4", "10")},
     {addLine(1, 1, "5", "12.50"), changeLine(1, "sl = 3")}, {p1("7.000", "11.0714")}},
    {"PurchaseChangeBooksWithoutAbsoluteValues", {p1("-4", "10")},
     {addLine(1, 1, "1", "10"), changeLine(1, "sl = 2, zkdj = 16")}, {p1("-2.000", "4.0000")}},
    {"PurchasePriceChangeRebooks", {}, {addLine(1, 1, "5", "12"), changeLine(1, "zkdj = 14")},
     {p1("5.000", "14.0000")}},
    {"SalesReturnChangedMovesQuantityOnly", {p1("1", "10")},
     {addLine(1, 41, "1", "15", "01", "8"), changeLine(1, "sl = 2")}, {p1("3.000", "9.0000")}},
    {"CountGainChangedKeepsCostThroughZero", {p1("2", "10")},
     {addLine(1, 5, "3", "0"), addLine(2, 2, "2", "20"), changeLine(1, "sl = 1")},
     {p1("1.000", "10.0000")}},
    {"SaleQuantityChanged", {p1("5", "10")}, {addLine(1, 2, "1", "20"), changeLine(1, "sl = 3")},
     {p1("2.000", "10.0000")}},
    {"SaleMovedToAnotherWarehouse", {p1("5", "10", "01"), p1("5", "10", "02")},
     {addLine(1, 2, "1", "20", "01"), changeLine(1, "ckdm = '02'")},
     {p1("5.000", "10.0000", "01"), p1("4.000", "10.0000", "02")}},
    {"SaleMovedToUnstockedWarehouse", {p1("5", "10", "01")},
     {addLine(1, 2, "1", "20", "01"), changeLine(1, "ckdm = '02'")},
     {p1("5.000", "10.0000", "01"), p1("-1.000", "20.0000", "02")}},
    {"SaleChangedWithoutRowRestoresAtCostZero", {},
     {addLine(1, 2, "1", "20"), kDropStockRows, changeLine(1, "sl = 2")},
     {p1("-1.000", "0.0000")}},
    {"PurchaseReturnChangedWithoutRowUsesPrice", {},
     {addLine(1, 42, "2", "9"), kDropStockRows, changeLine(1, "sl = 1")}, {p1("1.000", "9.0000")}},
    {"PurchaseReturnQuantityChanged", {p1("5", "10")},
     {addLine(1, 42, "2", "9"), changeLine(1, "sl = 1")}, {p1("4.000", "10.0000")}},
    {"RepairChangedMovesCost", {p1("2", "10")},
     {addLine(1, 43, "1", "40"), changeLine(1, "sl = 2")}, {p1("4.000", "17.5000")}},
    {"IssueQuantityChanged", {p1("5", "10")}, {addLine(1, 44, "1", "0"), changeLine(1, "sl = 2")},
     {p1("3.000", "10.0000")}},
    {"RepairToIssueFallsByOne", {p1("5", "10")},
     {addLine(1, 43, "1", "0"), changeLine(1, "lx = 44")}, {p1("5.000", "10.0000")}},
    {"IssueToRepairRisesByOne", {p1("5", "10")},
     {addLine(1, 44, "1", "0"), changeLine(1, "lx = 43")}, {p1("5.000", "10.0000")}},
    {"RepairToIssueUsesNewQuantity", {p1("5", "10")},
     {addLine(1, 43, "1", "0"), changeLine(1, "lx = 44, sl = 3")}, {p1("3.000", "10.0000")}},
    {"RepairToIssueStaysOnOldRow", {p1("5", "10", "01")},
     {addLine(1, 43, "1", "0", "01"), changeLine(1, "lx = 44, ckdm = '02'")},
     {p1("5.000", "10.0000", "01")}},
    {"RepairToIssueReachingZeroResets", {}, {addLine(1, 43, "1", "50"), changeLine(1, "lx = 44")},
     {p1("0.000", "0.0000")}},
    {"RepairToIssueWithoutRowAtCostZero", {},
     {addLine(1, 43, "1", "50"), kDropStockRows, changeLine(1, "lx = 44")},
     {p1("-1.000", "0.0000")}},
    {"TransferMovesBetweenWarehouses", {p1("5", "10", "01")},
     {addLine(1, 4, "2", "10", "01"), addLine(2, 3, "2", "10", "02")},
     {p1("3.000", "10.0000", "01"), p1("2.000", "10.0000", "02")}},
    {"TransferQuantityChanged", {p1("5", "10", "01")},
     {addLine(1, 4, "2", "10", "01"), addLine(2, 3, "2", "10", "02"), changeLine(1, "sl = 3"),
      changeLine(2, "sl = 3")},
     {p1("2.000", "10.0000", "01"), p1("3.000", "10.0000", "02")}},
    {"TransferRemovedGivesBack", {p1("5", "10", "01")},
     {addLine(1, 4, "2", "10", "01"), addLine(2, 3, "2", "10", "02"), removeLine(1), removeLine(2)},
     {p1("5.000", "10.0000", "01"), p1("0.000", "0.0000", "02")}},

    // A changed line without a rule of its own: reversed as removed, booked as new.
    {"UnruledCountLossChanged", {p1("10", "10")},
     {addLine(1, 6, "2", "0"), changeLine(1, "sl = 5")}, {p1("5.000", "10.0000")}},
    {"UnruledAssemblyInToOut", {p1("10", "10")},
     {addLine(1, 33, "2", "0"), changeLine(1, "lx = 34")}, {p1("8.000", "10.0000")}},
    {"UnruledRepairToPurchase", {p1("2", "10")},
     {addLine(1, 43, "1", "0"), changeLine(1, "lx = 1, zkdj = 40")}, {p1("3.000", "20.0000")}},
    {"UnruledIssueToSale", {p1("5", "10")}, {addLine(1, 44, "1", "0"), changeLine(1, "lx = 2")},
     {p1("4.000", "10.0000")}},
    {"UnruledSplitInToSalesReturn", {p1("2", "10")},
     {addLine(1, 31, "1", "0"), changeLine(1, "lx = 41, cbdj = 16")}, {p1("3.000", "12.0000")}},
    {"UnruledBookingWithZeroDivisorTakesPrice", {p1("-5", "10")},
     {addLine(1, 33, "-5", "0"), changeLine(1, "lx = 1, zkdj = 12")}, {p1("-10.000", "12.0000")}},
    {"UnruledExchangeOutToQuotation", {p1("10", "10")},
     {addLine(1, 46, "2", "0"), changeLine(1, "lx = 20")}, {p1("10.000", "10.0000")}},
    {"QuotationTurnedIntoSaleIsBooked", {p1("5", "10")},
     {addLine(1, 20, "1", "99"), changeLine(1, "lx = 2")}, {p1("4.000", "10.0000")}},
    {"QuotationTurnedIntoSaleThenRemovedGivesBack", {p1("5", "10")},
     {addLine(1, 20, "1", "99"), changeLine(1, "lx = 2"), removeLine(1)},
     {p1("5.000", "10.0000")}},

    // A changed line whose stock columns stay as they were moves nothing; reversing and
    // booking the sale again would reset this cost to 0.
    {"NoteEditLeavesStock", {}, {addLine(1, 2, "1", "100"), changeLine(1, "bz = 'note'")},
     {p1("-1.000", "100.0000")}},
    {"RewritingSameValuesLeavesStock", {},
     {addLine(1, 2, "1", "100"), changeLine(1, "lx = 2, sl = 1.000, zkdj = 100, cbdj = 80")},
     {p1("-1.000", "100.0000")}},
};

// Uses the case's name in place of an index, so a single case can be picked with a test filter.
INSTANTIATE_TEST_SUITE_P(Cases, StockTriggers, ::testing::ValuesIn(kStockCases),
                         [](const auto& info) { return info.param.name; });

// Stored stock values are the nearest doubles of their rounded decimals: the sum of 0.1 and
// 0.2 is stored as 0.3, not 0.30000000000000004.
TEST(StockTriggerRounding, StoresRoundedValues)
{
    PlainDatabase db;
    ASSERT_EQ(db.applySchema(), "");
    ASSERT_EQ(db.exec(addLine(1, 1, "0.1", "0.10")), "");
    // The average is (0.1 * 0.10 + 0.2 * 0.20) / 0.3 = 0.16667, stored as 0.1667.
    ASSERT_EQ(db.exec(addLine(2, 1, "0.2", "0.20")), "");
    const std::vector<std::vector<std::string>> expected = {{"1", "1"}};
    // SQLite compares the stored doubles themselves, which the fixed places of stockRows() would
    // hide. The single expected row also shows that both lines went to the same stock row.
    EXPECT_EQ(db.rows("SELECT sl = 0.3, cbdj = 0.1667 FROM spkc"), expected);
}

// Every kind on the same starting stock (10 at 10.0000): a line of 2 at price 30 and cost 20
// is inserted, changed to 3 and removed; spkc is compared after each step.
struct KindCase
{
    int lx;
    StockRow afterInsert;
    StockRow afterUpdate;
    StockRow afterDelete;
};

// Names the kind in a failure message, where the rows alone would not tell which case it was.
void PrintTo(const KindCase& kindCase, std::ostream* out)
{
    *out << "kind " << kindCase.lx;
}

class StockKinds : public ::testing::TestWithParam<KindCase>
{};

TEST_P(StockKinds, InsertUpdateDelete)
{
    const KindCase& kindCase = GetParam();
    PlainDatabase db;
    ASSERT_EQ(db.applySchema(), "");
    ASSERT_EQ(db.exec(insertStockRow(p1("10", "10"))), "");

    // Price, cost and starting cost all differ, so the result tells which one a kind books:
    // 13.3333 comes from the price, 11.6667 from cbdj, and 10.0000 means the cost was left alone.
    ASSERT_EQ(db.exec(addLine(1, kindCase.lx, "2", "30", "01", "20")), "");
    // Expected rather than asserted, so a wrong stock here still lets the update and the delete
    // report theirs.
    EXPECT_EQ(stockRows(db), std::vector<StockRow>{kindCase.afterInsert}) << "insert";
    ASSERT_EQ(db.exec(changeLine(1, "sl = 3")), "");
    EXPECT_EQ(stockRows(db), std::vector<StockRow>{kindCase.afterUpdate}) << "update";
    ASSERT_EQ(db.exec(removeLine(1)), "");
    EXPECT_EQ(stockRows(db), std::vector<StockRow>{kindCase.afterDelete}) << "delete";
}

// Kinds that average the price in and take it out again: (100 + 60) / 12 = 13.3333, then (160 - 60
// + 90) / 13 = 14.6154, then (190 - 90) / 10 = 10.0000.
KindCase averaging(int lx)
{
    return {lx, p1("12.000", "13.3333"), p1("13.000", "14.6154"), p1("10.000", "10.0000")};
}

// Kinds that add their quantity and ignore the price: 10 + 2 = 12, 13 after the change to 3, and
// 10 again once removed.
KindCase quantityIn(int lx)
{
    return {lx, p1("12.000", "10.0000"), p1("13.000", "10.0000"), p1("10.000", "10.0000")};
}

// The mirror image: 10 - 2 = 8, then 7, then 10, with the cost untouched throughout.
KindCase quantityOut(int lx)
{
    return {lx, p1("8.000", "10.0000"), p1("7.000", "10.0000"), p1("10.000", "10.0000")};
}

// Kinds that book nothing: the starting row must stand unchanged after all three steps.
KindCase noStock(int lx)
{
    return {lx, p1("10.000", "10.0000"), p1("10.000", "10.0000"), p1("10.000", "10.0000")};
}

// Kinds 41 and 43 are written out because they fit none of the helpers. For 41 the insert gives
// (100 + 2 * 20) / 12 = 11.6667, which then stays. For 43 the change gives (120 - 60 + 90) / 13 =
// 11.5385. Among the kinds that book nothing, 112 lies right after 111, so a range test reaching
// too far would show there.
const std::vector<KindCase> kKindCases = {
    averaging(1), averaging(111), averaging(3), averaging(11),
    // Costed at its own cbdj when inserted, moved by quantity after that.
    {41, p1("12.000", "11.6667"), p1("13.000", "11.6667"), p1("10.000", "11.6667")},
    quantityIn(5), quantityIn(31), quantityIn(33), quantityIn(45), quantityIn(47),
    // A changed repair line moves the cost; its removal does not.
    {43, p1("12.000", "10.0000"), p1("13.000", "11.5385"), p1("10.000", "11.5385")},
    quantityOut(2), quantityOut(4), quantityOut(6), quantityOut(32), quantityOut(34),
    quantityOut(42), quantityOut(44), quantityOut(46), quantityOut(48),
    noStock(20), noStock(30), noStock(444), noStock(0), noStock(7), noStock(112),
};

// Gives names such as Kind41, so a kind may stand only once in kKindCases; a negative one would
// put a minus sign into the name, which GoogleTest does not accept.
INSTANTIATE_TEST_SUITE_P(Kinds, StockKinds, ::testing::ValuesIn(kKindCases),
                         [](const auto& info) { return "Kind" + std::to_string(info.param.lx); });

} // namespace
