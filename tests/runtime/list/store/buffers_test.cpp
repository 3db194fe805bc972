/*
 * Checks a list store through its public calls: rows inserted, appended, deleted, moved, copied
 * and imported, values set and edits accepted, then the counts, statuses, signals and error text
 * that follow. Tests get a fresh store from lines() or storeOf(), so none depends on what another
 * left behind, and most compare a whole column at once through column(). Rows and columns count
 * from 1. Row 0 means the end for an insertion or a move and the current row for a deletion, and
 * calls report refusal with -1.
 */
#include "text_list.h"

#include "../def/qt_printers.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace rt::list::test {
namespace {

// The parse result is dereferenced without a check, so the text must be a valid decimal.
rt::Decimal dec(const char* text)
{
    return *rt::Decimal::parse(text);
}

// Figures read back in their column's scale: qty=1 becomes 1.000 and price=10 becomes 10.00. The
// column numbers used below follow this order, code 1, qty 2, price 3, when 4; amount is computed
// and has no number, so inserting or reordering columns here breaks the tests that pass numbers.
const char* const kLines = R"([columns]
code   char(10)
qty    decimal(3)  initial=1
price  decimal(2)
when   date
[computed]
amount decimal(2) = qty * price
[rows]
code=a qty=1 price=10
code=b qty=2 price=20
code=c qty=3 price=30
)";

std::unique_ptr<ListStore> lines()
{
    return storeOf(QString::fromUtf8(kLines));
}

// Joins one column of a buffer, top to bottom. A cell without a value adds an empty piece, so
// "a,,b" is three rows. No rows and a single empty row both give "", so check the count as well
// where that difference matters.
QString column(const ListStore& store, const char* name, Buffer buffer = Buffer::Primary)
{
    QStringList result;
    const int count = buffer == Buffer::Primary ? store.rowCount()
        : buffer == Buffer::Filter              ? store.filteredCount()
                                                : store.deletedCount();
    // The upper bound is the count of the buffer asked for, since each buffer numbers its own rows
    // from 1.
    for (int row = 1; row <= count; ++row)
        result.append(store.item(row, QString::fromUtf8(name), buffer).toString());
    return result.join(u',');
}

TEST(Rows, InsertBeforeARowOrAtTheEndWithTheInitialValues)
{
    auto store = lines();
    EXPECT_EQ(store->insertRow(2), 2);
    // The store has four rows by now, so 0 appends the fifth; 6 then names the place just past the
    // end and appends too. With six rows 7 would still be next, so 8 leaves a gap and is refused.
    EXPECT_EQ(store->insertRow(0), 5);
    EXPECT_EQ(store->insertRow(6), 6);
    EXPECT_EQ(store->insertRow(8), -1);
    EXPECT_EQ(store->insertRow(-1), -1);
    // Reads as a, empty, b, c, empty, empty: the three inserted rows have no code because that
    // column declares no initial value.
    EXPECT_EQ(column(*store, "code"), "a,,b,c,,");
    EXPECT_EQ(store->item(2, u"qty"), rt::Value(dec("1.000")));
    EXPECT_EQ(store->rowStatus(2), RowStatus::New);
    // Rows holding nothing but initial values are New and do not count as modified, though qty was
    // filled with 1.000.
    EXPECT_EQ(store->modifiedCount(), 0);
}

// Rows appended in one run are what InsertRow(0) and SetItem make: values typed by their
// columns, the rest initial, NewModified where a value changed the row; one insertion told.
// A value its column refuses leaves the cell initial and fails the call, the rows kept.
TEST(Rows, AppendedInOneRunAsInsertRowAndSetItemMakeThem)
{
    auto store = lines();
    int insertions = 0;
    // The range is checked inside the slot as well, so a second announcement with other row
    // numbers would fail here even after the count has been compared.
    QObject::connect(store.get(), &ListStore::rowsInserted, [&](int first, int last) {
        ++insertions;
        EXPECT_EQ(first, 4);
        EXPECT_EQ(last, 6);
    });
    const int code = store->columnNumber(u"code");
    const int price = store->columnNumber(u"price");
    const int when = store->columnNumber(u"when");
    // Each inner list is one row, matched by position to the column numbers; nullopt leaves the
    // cell as a new row has it. The text "nothing" is no decimal, so the call returns -1 although
    // all three rows are added.
    EXPECT_EQ(store->appendRows({code, price, when},
                                {{rt::Value("d"), rt::Value(dec("1.5")), rt::Value(QDate(2024, 2, 29))},
                                 {std::nullopt, std::nullopt, std::nullopt},
                                 {rt::Value("f"), rt::Value("nothing"), std::nullopt}}),
              -1);
    EXPECT_EQ(insertions, 1);
    EXPECT_EQ(column(*store, "code"), "a,b,c,d,,f");
    EXPECT_EQ(store->item(4, u"price"), rt::Value(dec("1.50")));
    EXPECT_EQ(store->item(4, u"when"), rt::Value(QDate(2024, 2, 29)));
    EXPECT_EQ(store->item(5, u"qty"), rt::Value(dec("1.000")));
    EXPECT_TRUE(store->item(6, u"price").isNull());
    EXPECT_EQ(store->rowStatus(4), RowStatus::NewModified);
    // A row given no values at all stays New, which tells it apart from row 4, where values were
    // set.
    EXPECT_EQ(store->rowStatus(5), RowStatus::New);
    EXPECT_TRUE(store->isItemModified(6, code));
    EXPECT_FALSE(store->isItemModified(6, price));
    // Column 0 does not exist, and that refuses the call before a row is added, unlike a bad
    // value, which costs just its own cell.
    EXPECT_EQ(store->appendRows({0}, {{rt::Value("g")}}), -1);
    EXPECT_EQ(store->rowCount(), 6);
}

TEST(Rows, DeletedNewRowsLeaveNoTraceAndOthersWaitInTheDeleteBuffer)
{
    auto store = lines();
    store->insertRow(0);
    // Setting a value first makes sure that a new row with data in it is dropped as well, not just
    // an untouched one.
    EXPECT_EQ(store->setItem(4, u"code", rt::Value("d")), 1);
    ASSERT_EQ(store->deleteRow(4), 1);
    EXPECT_EQ(store->deletedCount(), 0);
    // Row 2 came with the stored rows, so it moves to the delete buffer instead of vanishing.
    ASSERT_EQ(store->deleteRow(2), 1);
    EXPECT_EQ(store->deletedCount(), 1);
    EXPECT_EQ(column(*store, "code", Buffer::Delete), "b");
    EXPECT_EQ(store->rowCount(), 2);
    EXPECT_EQ(store->deleteRow(3), -1);
}

TEST(Rows, DeletingTheCurrentRowMakesTheNextOneCurrent)
{
    auto store = lines();
    store->setRow(2);
    // Row 0 stands for the current row here. With b gone, c moves up into number 2, so the current
    // number stays while the row behind it changes.
    ASSERT_EQ(store->deleteRow(0), 1);
    EXPECT_EQ(store->getRow(), 2);
    EXPECT_EQ(store->item(store->getRow(), u"code"), rt::Value("c"));
    // Now c is the last row and nothing follows it, so the row before becomes current. Deleting
    // that one leaves no current row, and the next call has nothing to delete.
    store->deleteRow(0);
    EXPECT_EQ(store->getRow(), 1);
    store->deleteRow(0);
    EXPECT_EQ(store->getRow(), 0);
    EXPECT_EQ(store->deleteRow(0), -1);
}

TEST(Rows, ResetEmptiesEveryBuffer)
{
    auto store = lines();
    // Puts one row in each buffer before the reset: a is deleted, b stays shown and c is held back
    // by the filter. The sum of the three counts below therefore covers them all.
    store->deleteRow(1);
    store->setFilter(QStringLiteral("code = 'b'"));
    store->filter();
    ASSERT_EQ(store->reset(), 1);
    EXPECT_EQ(store->rowCount() + store->filteredCount() + store->deletedCount(), 0);
    EXPECT_EQ(store->getRow(), 0);
}

TEST(Items, ByNumberNameOrComputedFieldAndTheOriginalValue)
{
    auto store = lines();
    EXPECT_EQ(store->item(2, 1), rt::Value("b"));
    EXPECT_EQ(store->item(2, u"CODE"), rt::Value("b"));
    EXPECT_EQ(store->item(2, u"amount"), rt::Value(dec("40.00")));
    // Reading a row, column number or name that does not exist gives a null value and no failure
    // code, so callers cannot tell it from an empty cell.
    EXPECT_TRUE(store->item(4, 1).isNull());
    EXPECT_TRUE(store->item(1, 9).isNull());
    EXPECT_TRUE(store->item(1, u"nix").isNull());
    EXPECT_EQ(store->columnNumber(u"price"), 3);
    // 0 is the answer for a computed field, which can be read by name but not addressed by number.
    EXPECT_EQ(store->columnNumber(u"amount"), 0);

    // The text is converted and rounded to the column's two places before it is stored, 25.555 to
    // 25.56. The computed amount works from the stored value: 2 * 25.56 = 51.12, where the
    // unrounded figure would have given 51.11.
    ASSERT_EQ(store->setItem(2, u"price", rt::Value("25.555")), 1);
    EXPECT_EQ(store->item(2, u"price"), rt::Value(dec("25.56")));
    // The last argument asks for the original value, which outlives the change until the update
    // flags are reset.
    EXPECT_EQ(store->item(2, u"price", Buffer::Primary, true), rt::Value(dec("20.00")));
    EXPECT_EQ(store->item(2, u"amount"), rt::Value(dec("51.12")));
    EXPECT_TRUE(store->isItemModified(2, 3));
    EXPECT_FALSE(store->isItemModified(2, 1));
    EXPECT_EQ(store->rowStatus(2), RowStatus::DataModified);

    // The text has the shape of a date, but February has no 30th day, so it is refused rather than
    // moved into March.
    EXPECT_EQ(store->setItem(2, u"when", rt::Value("2021-02-30")), -1);
    EXPECT_TRUE(store->lastError().contains("no date")) << store->lastError().toStdString();
    EXPECT_EQ(store->setItem(2, u"amount", rt::Value(1)), -1);
    EXPECT_EQ(store->setItem(9, 1, rt::Value("x")), -1);
    // Setting the value a row holds changes nothing.
    EXPECT_EQ(store->setItem(1, u"code", rt::Value("a")), 1);
    EXPECT_EQ(store->rowStatus(1), RowStatus::NotModified);
}

// A value set by a script or imported is held to what its decimal column keeps as a typed one
// is: qty DECIMAL(15,3) keeps 12 digits before the point, price DECIMAL(15,2) 13.
TEST(Items, ValuesSetOrImportedPastTheColumnsPrecisionAreRefused)
{
    auto store = lines();
    EXPECT_EQ(store->setItem(1, u"qty", rt::Value(dec("123456789012.345"))), 1);
    EXPECT_EQ(store->setItem(1, u"qty", rt::Value(dec("1234567890123.4"))), -1);
    EXPECT_EQ(store->setItem(1, u"price", rt::Value(dec("1234567890123.45"))), 1);
    EXPECT_EQ(store->setItem(1, u"price", rt::Value(dec("9007199254740993"))), -1);
    EXPECT_EQ(store->item(1, u"qty"), rt::Value(dec("123456789012.345")));
    EXPECT_EQ(store->item(1, u"price"), rt::Value(dec("1234567890123.45")));
    // The qty figure has 14 digits before the point. The whole line is refused, so no row with
    // just its code set remains.
    EXPECT_EQ(store->importText(QStringLiteral("d\t12345678901234.567\t1")), -1);
    EXPECT_EQ(store->rowCount(), 3);
}

// Several columns of a row set as one: a value one column cannot take (a figure too wide, a
// column not there) leaves every column as it was; else all are taken, each in its own type.
TEST(Items, SetAsOneAreAllTakenOrNone)
{
    auto store = lines();
    // The code value comes first and is valid in both lists, so a store that wrote values one by
    // one would already show z when the second is refused.
    const std::pair<const char*, std::vector<std::pair<QStringView, rt::Value>>> refused[] = {
        {"too wide", {{u"code", rt::Value("z")}, {u"price", rt::Value(dec("12345678901234.5"))}}},
        {"no column", {{u"code", rt::Value("z")}, {u"amount", rt::Value(1)}}},
    };
    for (const auto& [why, values] : refused) {
        SCOPED_TRACE(why);
        EXPECT_EQ(store->setItems(1, values), -1);
        EXPECT_EQ(store->item(1, u"code"), rt::Value("a"));
        EXPECT_EQ(store->item(1, u"price"), rt::Value(dec("10.00")));
        EXPECT_EQ(store->rowStatus(1), RowStatus::NotModified);
    }
    EXPECT_EQ(store->setItems(9, {{u"code", rt::Value("z")}}), -1);
    ASSERT_EQ(store->setItems(1, {{u"code", rt::Value("z")}, {u"price", rt::Value("25.555")}}), 1);
    EXPECT_EQ(store->item(1, u"code"), rt::Value("z"));
    EXPECT_EQ(store->item(1, u"price"), rt::Value(dec("25.56")));
}

TEST(Items, SetItemRaisesNoItemChanged)
{
    auto store = lines();
    int asked = 0;
    // Would accept if it were asked; the counter proves that a value set by code bypasses the
    // question an edit goes through.
    store->setItemChangedHandler([&](int, int, const QString&) { ++asked; return 0; });
    int signalled = 0;
    QObject::connect(store.get(), &ListStore::itemChanged, [&](int, int) { ++signalled; });
    int changed = 0;
    // valueChanged is how a change made by code is told, whereas itemChanged belongs to accepted
    // edits.
    QObject::connect(store.get(), &ListStore::valueChanged, [&](int row, int col) {
        EXPECT_EQ(row, 1);
        EXPECT_EQ(col, 2);
        ++changed;
    });
    EXPECT_EQ(store->setItem(1, u"qty", rt::Value(5)), 1);
    EXPECT_EQ(asked, 0);
    EXPECT_EQ(signalled, 0);
    EXPECT_EQ(changed, 1);
}

// One edit of qty in row 1, which holds 1.000, with the answers both handlers give and what must
// come out. The last two fields count how often each handler is called, which fixes the path taken
// as well as the result.
struct EditCase {
    const char* what;
    QString text;
    int itemChanged;        // the script's answer
    int itemError;
    bool accepted;
    bool focusMayMove;
    bool showMessage;
    QString qtyAfter;
    int changedAsked;
    int errorAsked;
};

// Lets a failing case print its short description instead of the raw bytes of the struct.
void PrintTo(const EditCase& c, std::ostream* out)
{
    *out << c.what;
}

class Edits : public ::testing::TestWithParam<EditCase> {};

// An edit is converted first, then put to itemchanged, and itemerror is asked when the text cannot
// be converted or itemchanged answers 1. The expected outcome depends on which of those steps is
// reached.
TEST_P(Edits, GoThroughItemChangedAndItemError)
{
    const EditCase& c = GetParam();
    auto store = lines();
    int changedAsked = 0;
    int errorAsked = 0;
    store->setItemChangedHandler([&](int row, int column, const QString& text) {
        EXPECT_EQ(row, 1);
        EXPECT_EQ(column, 2);
        EXPECT_EQ(text, c.text);
        // The row still holds the value before the edit.
        EXPECT_EQ(store->item(1, 2), rt::Value(dec("1.000")));
        ++changedAsked;
        return c.itemChanged;
    });
    store->setItemErrorHandler([&](int, int, const QString&) {
        ++errorAsked;
        return c.itemError;
    });
    int signalled = 0;
    QObject::connect(store.get(), &ListStore::itemChanged, [&](int, int) { ++signalled; });
    const EditResult result = store->acceptText(1, 2, c.text);
    EXPECT_EQ(result.accepted, c.accepted);
    EXPECT_EQ(result.focusMayMove, c.focusMayMove);
    EXPECT_EQ(result.showMessage, c.showMessage);
    EXPECT_EQ(store->item(1, 2).toString(), c.qtyAfter);
    EXPECT_EQ(changedAsked, c.changedAsked);
    EXPECT_EQ(errorAsked, c.errorAsked);
    // The signal follows a real change. Typing "1" over 1.000 is accepted but leaves the value
    // equal, so nothing is signalled.
    EXPECT_EQ(signalled, c.accepted && c.qtyAfter != "1.000" ? 1 : 0);
}

// As itemchanged's answer 0 accepts, 1 refuses and passes on to itemerror, and 2 refuses but lets
// the focus go without asking it. As itemerror's answer 0 shows the message and 1 stays silent,
// both keeping the focus; 2 takes the value and 3 refuses silently and frees the focus. Text that
// is no number skips itemchanged, and taking it with 2 empties the cell.
INSTANTIATE_TEST_SUITE_P(Answers, Edits, ::testing::Values(
    EditCase{"accepted", "2.5", 0, 0, true, true, false, "2.500", 1, 0},
    EditCase{"refused, focus kept, message", "2.5", 1, 0, false, false, true, "1.000", 1, 1},
    EditCase{"refused, focus kept, silent", "2.5", 1, 1, false, false, false, "1.000", 1, 1},
    EditCase{"refused by itemchanged, taken by itemerror", "2.5", 1, 2, true, true, false, "2.500", 1, 1},
    EditCase{"refused, focus may move", "2.5", 2, 0, false, true, false, "1.000", 1, 0},
    EditCase{"no number: message", "abc", 0, 0, false, false, true, "1.000", 0, 1},
    EditCase{"no number: silent, focus may move", "abc", 0, 3, false, true, false, "1.000", 0, 1},
    EditCase{"no number taken: no value", "abc", 0, 2, true, true, false, "", 0, 1},
    EditCase{"the value it holds raises nothing", "1", 0, 0, true, true, false, "1.000", 0, 0},
    EditCase{"an emptied field is no value", "", 0, 0, true, true, false, "", 1, 0}));

TEST(Moves, WithinAStoreTheRowsKeepTheirStatus)
{
    auto store = lines();
    EXPECT_EQ(store->setItem(1, u"qty", rt::Value(9)), 1);
    ASSERT_EQ(store->rowsMove(1, 1, Buffer::Primary, *store, 0, Buffer::Primary), 1);
    EXPECT_EQ(column(*store, "code"), "b,c,a");
    EXPECT_EQ(store->rowStatus(3), RowStatus::DataModified);
    // Rows 2 and 3 are c and a at this point; both land before row 1 in their own order, giving
    // c,a,b.
    ASSERT_EQ(store->rowsMove(2, 3, Buffer::Primary, *store, 1, Buffer::Primary), 1);
    EXPECT_EQ(column(*store, "code"), "c,a,b");
    ASSERT_EQ(store->rowsMove(1, 1, Buffer::Primary, *store, 0, Buffer::Delete), 1);
    EXPECT_EQ(column(*store, "code", Buffer::Delete), "c");
    // Two rows are left after the move to the delete buffer, so the range 3 to 4 does not exist.
    EXPECT_EQ(store->rowsMove(3, 4, Buffer::Primary, *store, 0, Buffer::Primary), -1);
}

TEST(Moves, IntoAnotherStoreTheRowsArriveNewModified)
{
    auto source = lines();
    auto target = lines();
    target->reset();
    ASSERT_EQ(source->rowsMove(2, 3, Buffer::Primary, *target, 0, Buffer::Primary), 1);
    EXPECT_EQ(column(*source, "code"), "a");
    // Rows moved to another store are gone from the source without waiting in its delete buffer.
    EXPECT_EQ(source->deletedCount(), 0);
    EXPECT_EQ(column(*target, "code"), "b,c");
    EXPECT_EQ(target->rowStatus(1), RowStatus::NewModified);

    // A copy goes before row 1 of the target and leaves the source row and its status alone; just
    // the arriving row counts as new.
    ASSERT_EQ(source->rowsCopy(1, 1, Buffer::Primary, *target, 1, Buffer::Primary), 1);
    EXPECT_EQ(column(*target, "code"), "a,b,c");
    EXPECT_EQ(column(*source, "code"), "a");
    EXPECT_EQ(target->rowStatus(1), RowStatus::NewModified);
    EXPECT_EQ(source->rowStatus(1), RowStatus::NotModified);

    auto other = storeOf(QStringLiteral("[columns]\ncode char(10)\n"));
    EXPECT_EQ(source->rowsCopy(1, 1, Buffer::Primary, *other, 0, Buffer::Primary), -1);
    // The error is kept by the store the call was made on, not by the target.
    EXPECT_TRUE(source->lastError().contains("differ"));
}

// A view follows a copy of many rows as one run, told once, and the run lands in its order
// before the row named; a row a filter holds back keeps its place.
TEST(Moves, ACopyOfManyRowsArrivesAsOneRunInItsOrder)
{
    auto source = lines();
    auto target = lines();
    // Holds back b, which lies between the two shown rows, so the run inserted before row 2 meets
    // a hidden neighbour.
    target->setFilter(QStringLiteral("code <> 'b'"));
    target->filter();
    ASSERT_EQ(column(*target, "code"), "a,c");
    std::vector<std::pair<int, int>> announced, told;
    std::vector<int> countsWhenTold;
    QObject::connect(target.get(), &ListStore::rowsAboutToBeInserted,
                     [&](int first, int last) { announced.emplace_back(first, last); });
    QObject::connect(target.get(), &ListStore::rowsInserted, [&](int first, int last) {
        told.emplace_back(first, last);
        countsWhenTold.push_back(target->rowCount());
    });
    ASSERT_EQ(source->rowsCopy(1, 3, Buffer::Primary, *target, 2, Buffer::Primary), 1);
    const std::vector<std::pair<int, int>> once{{2, 4}};
    EXPECT_EQ(announced, once);
    EXPECT_EQ(told, once);
    EXPECT_EQ(countsWhenTold, std::vector<int>{5}) << "the run is whole when it is told";
    EXPECT_EQ(column(*target, "code"), "a,a,b,c,c");
    EXPECT_EQ(column(*target, "code", Buffer::Filter), "b");
    target->setFilter(QString());
    target->filter();
    EXPECT_EQ(column(*target, "code"), "a,b,a,b,c,c") << "the held-back row keeps its place before the run";

    told.clear();
    // Six rows are shown once the filter is cleared, so two appended ones are told as 7 to 8.
    ASSERT_EQ(source->rowsCopy(2, 3, Buffer::Primary, *target, 0, Buffer::Primary), 1);
    EXPECT_EQ(told, (std::vector<std::pair<int, int>>{{7, 8}}));
    EXPECT_EQ(column(*target, "code"), "a,b,a,b,c,c,b,c");
}

TEST(Imports, OneRowALineIntoTheColumnsFromTheFirstOn)
{
    auto store = lines();
    store->reset();
    // Three rows come from five lines, because the empty line and the one of blanks are skipped.
    // The carriage return after y1 is not part of its code. Cells a line does not reach keep what
    // a new row has: qty 1.000, price no value.
    EXPECT_EQ(store->importText(QStringLiteral("x1\t2\ny1\r\n\n  \nz1\t3\t4.5\n"), 1), 3);
    EXPECT_EQ(column(*store, "code"), "x1,y1,z1");
    EXPECT_EQ(column(*store, "qty"), "2.000,1.000,3.000");
    EXPECT_EQ(column(*store, "price"), ",,4.50");
    EXPECT_EQ(store->rowStatus(2), RowStatus::NewModified);
    // The second argument is the column the first field goes to, so one figure a line fills qty
    // and leaves code empty. Imported rows are added after those already there.
    EXPECT_EQ(store->importText(QStringLiteral("5\n6\n"), 2), 2);
    EXPECT_EQ(column(*store, "qty"), "2.000,1.000,3.000,5.000,6.000");

    // The first line would convert, but the failure in the second drops both, so the count stays
    // at 5. The error names the line to look at.
    EXPECT_EQ(store->importText(QStringLiteral("7\nseven\n"), 2), -1);
    EXPECT_TRUE(store->lastError().contains("line 2")) << store->lastError().toStdString();
    EXPECT_EQ(store->rowCount(), 5);
}

TEST(Imports, AFileReadsAsGbk)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("serials.txt"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The literal is split before 001 because a hex escape takes in all hex digits that follow it;
    // written as one it would no longer be the byte C5.
    file.write(QByteArray("\xB4\xAE\xBA\xC5" "001\r\n356938035643809\r\n"));   // "串号001"
    // Closing flushes the buffered bytes, without which the import could read an incomplete file.
    file.close();
    auto store = lines();
    store->reset();
    EXPECT_EQ(store->importFile(path), 2);
    // The serial has 15 characters and arrives whole in a char(10) column, so the declared width
    // does not cut imported text.
    EXPECT_EQ(column(*store, "code"), "串号001,356938035643809");
    EXPECT_EQ(store->importFile(folder.filePath(QStringLiteral("none.txt"))), -1);
}

TEST(Position, CurrentRowAndColumn)
{
    auto store = lines();
    EXPECT_EQ(store->getRow(), 1);
    EXPECT_EQ(store->setRow(3), 1);
    EXPECT_EQ(store->setRow(4), -1);
    EXPECT_EQ(store->getRow(), 3);
    EXPECT_EQ(store->evaluate(QStringLiteral("if(getrow() = currentrow(), 'here', '')"), 3), rt::Value("here"));
    // Inserting above the current row pushes it down; the number changes from 3 to 4 and c stays
    // current.
    store->insertRow(1);
    EXPECT_EQ(store->getRow(), 4);
    store->setFilter(QStringLiteral("code <> 'c'"));
    store->filter();
    // The filter hides the current row itself. While other rows are shown one of them must be
    // current, but which one is left open here.
    EXPECT_GE(store->getRow(), 1);

    // No column is current until one is set; computed fields and numbers past the fourth column
    // are refused.
    EXPECT_EQ(store->getColumn(), 0);
    EXPECT_EQ(store->setColumn(u"price"), 1);
    EXPECT_EQ(store->getColumn(), 3);
    EXPECT_EQ(store->getColumnName(), "price");
    EXPECT_EQ(store->setColumn(u"amount"), -1);
    EXPECT_EQ(store->setColumn(5), -1);

    QString error;
    // A failed expression gives a null value, so the error text is what separates it from an
    // expression whose result is null.
    EXPECT_TRUE(store->evaluate(QStringLiteral("nix + 1"), 1, &error).isNull());
    EXPECT_TRUE(error.contains("nix"));
}

TEST(Statuses, CanBeSetAsTheScriptsDo)
{
    auto store = lines();
    ASSERT_EQ(store->setRowStatus(1, RowStatus::NewModified), 1);
    EXPECT_EQ(store->rowStatus(1), RowStatus::NewModified);
    ASSERT_EQ(store->setRowStatus(1, RowStatus::NotModified), 1);
    EXPECT_EQ(store->rowStatus(1), RowStatus::NotModified);
    EXPECT_EQ(store->setItem(2, u"qty", rt::Value(7)), 1);
    // Makes the present values the new originals: no row counts as modified, and asking for the
    // original qty of row 2 gives 7.000 instead of 2.000.
    store->resetUpdate();
    EXPECT_EQ(store->modifiedCount(), 0);
    EXPECT_EQ(store->item(2, u"qty", Buffer::Primary, true), rt::Value(dec("7.000")));
}

TEST(Display, ACodeTableShowsItsTextAndAHandlerTheDropDownsText)
{
    // Each code table entry is the shown text, a tab and the stored code, closed by a slash. The
    // backslashes are doubled so that the definition text holds \t as two characters.
    auto store = storeOf(QStringLiteral("[columns]\nkind char(2) values=\"是\\t1/否\\t0/\"\nqty long\n"
                                        "[rows]\nkind=1 qty=1\nkind=0 qty=2\nkind=9 qty=3\n"));
    EXPECT_EQ(store->evaluate(QStringLiteral("lookupdisplay(kind)"), 1), rt::Value("是"));
    EXPECT_EQ(store->evaluate(QStringLiteral("lookupdisplay(kind)"), 2), rt::Value("否"));
    // A code that is not in the table is shown as it is.
    EXPECT_EQ(store->evaluate(QStringLiteral("lookupdisplay(kind)"), 3), rt::Value("9"));
    store->setLookupDisplayHandler([](int row, int column) { return QString::number(row * 10 + column); });
    // Column qty has no code table, so the handler is asked, with row 2 and column 2: 2 * 10 + 2 =
    // 22.
    EXPECT_EQ(store->evaluate(QStringLiteral("lookupdisplay(qty)"), 2), rt::Value("22"));
    store->setDescribeHandler([](const QString& request) { return request == "qty.x" ? "500" : "!"; });
    EXPECT_EQ(store->evaluate(QStringLiteral("integer(describe('qty.x')) + 1"), 1), rt::Value(501));
}

TEST(StoredRows, AreThereFromTheStartSortedAsTheDefinitionSays)
{
    // The rows are written as 3, 1, 2, so the order a,b,c can come just from the sort in the
    // definition, applied without a call to sort().
    auto store = storeOf(QStringLiteral("[list]\nsort = xh A\n[columns]\nxh number\nname char(10)\n"
                                        "[rows]\nxh=3 name=c\nxh=1 name=a\nxh=2 name=b\n"));
    EXPECT_EQ(column(*store, "name"), "a,b,c");
    EXPECT_EQ(store->rowStatus(1), RowStatus::NotModified);
    // The rows came with the definition; retrieving fails and leaves them and the current row in
    // place.
    EXPECT_EQ(store->retrieve(), -1);
    EXPECT_EQ(store->getRow(), 1);
}

} // namespace
} // namespace rt::list::test
