// A retrieval that reads back the rows a store holds keeps them and tells no view of a reset;
// any difference (a value, a row more or less, a row changed or deleted in the store) replaces
// them as before.
#include "sales_database.h"
#include "text_list.h"

#include <gtest/gtest.h>

#include <functional>

namespace rt::list::test {
namespace {

// A list over ywdj whose computed fields the caller can swap, passed as whole "name type =
// expression" lines. The default pair depends on nothing but the rows held, a row's number and a
// sum over them, so a store on it may keep its rows when it reads the same ones again.
QString documentsList(const QString& computed = QStringLiteral("line long = getrow()\ntotal decimal(2) = sum(je for all)"))
{
    // The order by djhm puts A to D in rows 1 to 4, which the row numbers in the cases below rely
    // on.
    return QStringLiteral("[query]\nSELECT djhm, je, yk FROM ywdj ORDER BY djhm\n\n"
                          "[columns]\ndjhm char(30)\nje decimal(2)\nyk decimal(2)\n\n[computed]\n")
        + computed + u'\n';
}

// What a store told its views.
struct Told {
    // The connections capture this and have no context object, so they last as long as the store.
    // Make a Told after the store's set-up, so that signals of the set-up are not counted, and let
    // the store tell nothing once the Told is gone.
    explicit Told(ListStore& store)
    {
        // Both halves of a reset go into one counter: replacing the rows once adds 2, keeping them
        // adds 0.
        QObject::connect(&store, &ListStore::rowsAboutToBeReset, [this] { ++resets; });
        QObject::connect(&store, &ListStore::rowsReset, [this] { ++resets; });
        QObject::connect(&store, &ListStore::rowsReread, [this] { ++rereads; });
        QObject::connect(&store, &ListStore::currentRowChanged, [this](int row) { currentRows << row; });
    }
    int resets = 0;
    int rereads = 0;
    QList<int> currentRows;
};

class Reread : public ::testing::Test {
protected:
    Reread() { fill(); }

    // Documents A to D of 100 to 400.
    void fill()
    {
        // Deleting first lets a test call this again between its cases, whatever the last case
        // left in the table. B alone has a yk other than 0.
        db.exec(QStringLiteral("DELETE FROM ywdj;"
                               "INSERT INTO ywdj (djhm, rq, orderno, lx, je, yk) VALUES"
                               " ('A', '2021-03-15 00:00:00', 'K1', 2, 100, 0),"
                               " ('B', '2021-03-15 00:00:00', 'K1', 2, 200, 50),"
                               " ('C', '2021-03-16 00:00:00', 'K1', 2, 300, 0),"
                               " ('D', '2021-03-16 00:00:00', 'K1', 2, 400, 0);"));
    }

    // A store holding A to D just as read. The table must be as fill() leaves it, or the count of
    // 4 fails. The functions are passed along because some computed fields call functions such as
    // today().
    std::unique_ptr<ListStore> retrieved(const QString& text = documentsList())
    {
        std::unique_ptr<ListStore> store = storeOf(text, &db.functions());
        store->setTransaction(&db.sqlca());
        EXPECT_EQ(store->retrieve(), 4) << store->lastError().toStdString();
        return store;
    }

    // Ids in row order, so comparing two of these lists checks both that the rows are the same
    // ones and that they stand in the same places.
    static QList<quint64> ids(const ListStore& store, Buffer buffer = Buffer::Primary)
    {
        QList<quint64> result;
        const int count = buffer == Buffer::Primary ? store.rowCount() : store.filteredCount();
        for (int row = 1; row <= count; ++row)
            result << store.rowId(row, buffer);
        return result;
    }
    // "djhm je" of every primary row.
    static QString shown(const ListStore& store)
    {
        // yk is left out on purpose of the comparison: a case that changes yk alone must be
        // noticed by the ids and signals, not by this text. A je of 100 shows as "A 100.00".
        QStringList rows;
        for (int row = 1; row <= store.rowCount(); ++row)
            rows << store.item(row, u"djhm").toString() + u' ' + store.item(row, u"je").toString();
        return rows.join(u',');
    }

    // A fixture member, so it outlives the stores the tests hold as locals and which use its
    // transaction and functions.
    SalesDatabase db;
};

// Each case brings the store to a state that a new retrieval would reproduce exactly, then
// retrieves. Ids, held back rows and values must survive, with one rowsReread in place of a reset.
TEST_F(Reread, TheSameRowsStayWithTheirIdsAndOnlyTheCurrentRowIsSetAgain)
{
    struct Case {
        const char* name;
        std::function<void(ListStore&)> arrange;
    };
    // The query still delivers A to D while the sorted store holds D to A, and the filtered one
    // holds A in another buffer. Rows therefore have to be matched after the store's own sort and
    // filter are taken into account.
    const std::vector<Case> cases = {
        {"as read", [](ListStore&) {}},
        {"sorted by the store", [](ListStore& store) { store.setSort(QStringLiteral("je D")); store.sort(); }},
        {"some held back by the filter",
         [](ListStore& store) { store.setFilter(QStringLiteral("je > 150")); store.filter(); }},
        {"a row changed and back, settled as read", [](ListStore& store) {
             // Setting 7 and then 100 restores the value but not the status. Without the call that
             // sets NotModified the row would count as modified, which alone makes a retrieval
             // replace the rows.
             EXPECT_EQ(store.setItem(1, u"je", rt::Value(7)), 1);
             EXPECT_EQ(store.setItem(1, u"je", rt::Value(100)), 1);
             store.setRowStatus(1, RowStatus::NotModified);
         }},
        {"a value its column cannot hold, read as none", [this](ListStore& store) {
             // The retrieval here replaces 50 by null before the signals are counted. The one
             // under test then reads 'x' again and has to find it equal to the null held.
             db.exec(QStringLiteral("UPDATE ywdj SET yk = 'x' WHERE djhm = 'B'"));
             store.retrieve();
             EXPECT_TRUE(store.item(2, u"yk").isNull());
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fill();
        std::unique_ptr<ListStore> store = retrieved();
        c.arrange(*store);
        // Moves off row 1, so that the retrieval has a current row to set back.
        store->setRow(2);
        const QList<quint64> before = ids(*store);
        const QList<quint64> heldBack = ids(*store, Buffer::Filter);
        const QString rows = shown(*store);
        // Taken from the store instead of written out, as the cases do not hold the same rows. As
        // read it is 100 + 200 + 300 + 400 = 1000.00.
        const rt::Value total = store->item(1, u"total");
        Told told(*store);

        const int read = store->retrieve();
        // The result counts the rows shown, not those the query delivered: with A held back by the
        // filter it is 3, not 4.
        EXPECT_EQ(read, store->rowCount());
        EXPECT_EQ(told.resets, 0);
        EXPECT_EQ(told.rereads, 1);
        EXPECT_EQ(told.currentRows, QList<int>({1}));
        EXPECT_EQ(store->getRow(), 1);
        EXPECT_EQ(ids(*store), before);
        EXPECT_EQ(ids(*store, Buffer::Filter), heldBack);
        EXPECT_EQ(shown(*store), rows);
        EXPECT_EQ(store->item(1, u"total"), total);
        // Row 3 exists in every case, even with one row held back.
        EXPECT_EQ(store->item(3, u"line"), rt::Value(3));
    }
}

// The first retrieval after the delete replaces four rows by none and is not counted. The second
// compares none with none, and the current row is told as 0 because there is no row to stand on.
TEST_F(Reread, NoRowsReadBackAsNoneHeld)
{
    std::unique_ptr<ListStore> store = retrieved();
    db.exec(QStringLiteral("DELETE FROM ywdj"));
    EXPECT_EQ(store->retrieve(), 0);
    Told told(*store);
    EXPECT_EQ(store->retrieve(), 0);
    EXPECT_EQ(told.resets, 0);
    EXPECT_EQ(told.currentRows, QList<int>({0}));
}

// Each case changes one side after the first retrieval, either the table or the store, and that
// must be enough to have every row replaced. Rows whose values did not change get new ids too.
TEST_F(Reread, AnyDifferenceReplacesTheRowsAsBefore)
{
    struct Case {
        const char* name;
        std::function<void(SalesDatabase&, ListStore&)> change;
        const char* rows;   // as shown after the retrieval
    };
    const std::vector<Case> cases = {
        {"one value differs", [](SalesDatabase& db, ListStore&) { db.exec(QStringLiteral("UPDATE ywdj SET je = 250 WHERE djhm = 'B'")); },
         "A 100.00,B 250.00,C 300.00,D 400.00"},
        {"a value of a column not shown differs",
         [](SalesDatabase& db, ListStore&) { db.exec(QStringLiteral("UPDATE ywdj SET yk = 1 WHERE djhm = 'D'")); },
         "A 100.00,B 200.00,C 300.00,D 400.00"},
        {"one row more", [](SalesDatabase& db, ListStore&) {
             // E sorts behind D, so the first four rows still match and the count is what differs.
             db.exec(QStringLiteral("INSERT INTO ywdj (djhm, rq, orderno, lx, je, yk) VALUES ('E', '2021-03-17', 'K1', 2, 500, 0)"));
         }, "A 100.00,B 200.00,C 300.00,D 400.00,E 500.00"},
        {"one row fewer", [](SalesDatabase& db, ListStore&) { db.exec(QStringLiteral("DELETE FROM ywdj WHERE djhm = 'C'")); },
         "A 100.00,B 200.00,D 400.00"},
        {"the last row gone", [](SalesDatabase& db, ListStore&) { db.exec(QStringLiteral("DELETE FROM ywdj WHERE djhm = 'D'")); },
         "A 100.00,B 200.00,C 300.00"},
        {"a text differs in its last character",
         [](SalesDatabase& db, ListStore&) { db.exec(QStringLiteral("UPDATE ywdj SET djhm = 'D2' WHERE djhm = 'D'")); },
         "A 100.00,B 200.00,C 300.00,D2 400.00"},
        {"two rows trade their values", [](SalesDatabase& db, ListStore&) {
             // A takes 200 and 50, B takes 100 and 0. The same amounts are there and their sum
             // stays 1000, so the difference shows only when values are compared row by row.
             db.exec(QStringLiteral("UPDATE ywdj SET je = CASE djhm WHEN 'A' THEN 200 ELSE 100 END, "
                     "yk = CASE djhm WHEN 'A' THEN 50 ELSE 0 END WHERE djhm IN ('A', 'B')"));
         }, "A 200.00,B 100.00,C 300.00,D 400.00"},
        {"a held row modified", [](SalesDatabase&, ListStore& store) { EXPECT_EQ(store.setItem(2, u"je", rt::Value(7)), 1); },
         "A 100.00,B 200.00,C 300.00,D 400.00"},
        {"a held row marked modified",
         [](SalesDatabase&, ListStore& store) { store.setRowStatus(2, RowStatus::DataModified); },
         "A 100.00,B 200.00,C 300.00,D 400.00"},
        {"a new row in place of a held one", [](SalesDatabase&, ListStore& store) {
             // Puts a new row with D's values in D's place. Discarding the deleted row first
             // empties the delete buffer, which would cause a replacement by itself, so what
             // remains different is the row's being new.
             store.deleteRow(4);
             store.rowsDiscard(1, 1, Buffer::Delete);
             store.insertRow(0);
             EXPECT_EQ(store.setItem(4, u"djhm", rt::Value("D")), 1);
             EXPECT_EQ(store.setItem(4, u"je", rt::Value(400)), 1);
             EXPECT_EQ(store.setItem(4, u"yk", rt::Value(0)), 1);
         }, "A 100.00,B 200.00,C 300.00,D 400.00"},
        {"a row in the delete buffer", [](SalesDatabase&, ListStore& store) { store.deleteRow(1); },
         "A 100.00,B 200.00,C 300.00,D 400.00"},
        {"rows held back by a filter since removed", [](SalesDatabase&, ListStore& store) {
             // Clearing the filter without calling filter() leaves A held back. The retrieval
             // works with the filter now set, so A has to return to the rows shown.
             store.setFilter(QStringLiteral("je > 150"));
             store.filter();
             store.setFilter(QString());
         }, "A 100.00,B 200.00,C 300.00,D 400.00"},
        {"the filter holds back another row", [](SalesDatabase&, ListStore& store) {
             // The store still holds B, C and D from the first filter, while the second, set but
             // not yet run, lets through just C and D.
             store.setFilter(QStringLiteral("je > 150"));
             store.filter();
             store.setFilter(QStringLiteral("je > 250"));
         }, "C 300.00,D 400.00"},
        {"a sort set since the rows were read", [](SalesDatabase&, ListStore& store) { store.setSort(QStringLiteral("je D")); },
         "D 400.00,C 300.00,B 200.00,A 100.00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Many cases update, insert or delete in the table, so each needs A to D put back before
        // its store reads them.
        fill();
        std::unique_ptr<ListStore> store = retrieved();
        c.change(db, *store);
        // Taken after the change, so the id of a row the case inserted is among those that must be
        // gone.
        const QList<quint64> before = ids(*store);
        Told told(*store);

        const int read = store->retrieve();
        EXPECT_EQ(read, store->rowCount());
        EXPECT_GE(told.resets, 2);   // and the filter's and the sort's own
        EXPECT_EQ(told.rereads, 0);
        EXPECT_EQ(store->getRow(), 1);
        EXPECT_EQ(shown(*store), QString::fromUtf8(c.rows));
        // The replacement also clears what the case left behind, such as a row in the delete
        // buffer or a modified status.
        EXPECT_EQ(store->deletedCount(), 0);
        EXPECT_EQ(store->modifiedCount(), 0);
        for (quint64 id : ids(*store))
            EXPECT_FALSE(before.contains(id));
    }
}

// A computed field that reads more than the rows (the date, a function of the program, the
// describe of the window) may show another value over the same rows: they are read anew.
TEST_F(Reread, ComputedFieldsReadingMoreThanTheRowsReadThemAnew)
{
    // Nothing changes in the table or the store between the two retrievals, so the computed field
    // is the sole cause of the reset. With no sort or filter set the count is exactly 2, one reset
    // told before and after.
    for (const char* computed : {"stamp date = today()", "now_ datetime = now()", "here long = currentrow()",
                                 "said char(10) = describe('x')"}) {
        SCOPED_TRACE(computed);
        std::unique_ptr<ListStore> store = retrieved(documentsList(QString::fromUtf8(computed)));
        const QList<quint64> before = ids(*store);
        Told told(*store);
        EXPECT_EQ(store->retrieve(), 4);
        EXPECT_EQ(told.resets, 2);
        EXPECT_NE(ids(*store), before);
    }
}

} // namespace
} // namespace rt::list::test
