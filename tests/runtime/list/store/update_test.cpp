/*
 * Runs a ListStore against a SQL database and checks both sides of a save: the statements and
 * values that reach the database, and the statuses and identities the store holds afterwards. The
 * tests retrieve or insert rows, edit them, call update(), then often commit or roll back through
 * db.sqlca(). Statuses stay as edited after update(), because the transaction may still be rolled
 * back; resetUpdate() follows a commit and discardUpdate() a rollback, while a later update() also
 * takes account of how the transaction ended. Rows count from 1, and insertRow(0) appends.
 */
#include "sales_database.h"

#include "../def/qt_printers.h"

#include <gtest/gtest.h>

#include <functional>

namespace rt::list::test {
namespace {

// A line is deleted only as it was read: by its key and every updatable column.
const QString kDeleteLine = QStringLiteral(
    "DELETE FROM ywdjmx WHERE id = ? AND djhm = ? AND spdm = ? AND abs(sl - ?) < ? AND abs(dj - ?) < ?"
    " AND abs(zk - ?) < ? AND abs(zkdj - ?) < ? AND abs(qtje - ?) < ? AND abs(ysje - ?) < ? AND abs(yfje - ?) < ?"
    " AND bz = ? AND abs(cbdj - ?) < ? AND lx = ? AND ckdm = ? AND wb1 = ?");

// The id is missing from the columns because the database assigns it and the store reads it back
// after the insert. Columns the row never set are listed too, so an untouched bz is sent as NULL.
const QString kInsertLine = QStringLiteral(
    "INSERT INTO ywdjmx (djhm, spdm, sl, dj, zk, zkdj, qtje, ysje, yfje, bz, cbdj, lx, ckdm, wb1) "
    "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");

// GoogleTest builds a new fixture object for each test, so the constructor's rows are set up again
// before each one and edits made to lines do not carry over.
class SalesLines : public ::testing::Test {
protected:
    SalesLines()
    {
        // Product P9 has no row in spxx, which gives the outer join a line without a product. The
        // XS002 line must stay out of a retrieve for XS001, which therefore finds three rows.
        db.exec(QStringLiteral(
            "INSERT INTO spxx (spdm, spmc, xh, dw) VALUES ('P1', '诺基亚', 'N95', '台'), ('P2', '摩托罗拉', 'V3', '台');"
            "INSERT INTO ywdjmx (djhm, spdm, sl, dj, zk, zkdj, qtje, ysje, yfje, bz, cbdj, lx, ckdm, wb1) VALUES"
            " ('XS001', 'P1', 1, 100, 1, 100, 0, 100, 0, 'a', 80, 2, '01', 'S1'),"
            " ('XS001', 'P2', 2, 50, 1, 50, 0, 100, 0, 'b', 40, 2, '01', 'S2'),"
            " ('XS001', 'P9', 1, 10, 1, 10, 0, 10, 0, 'c', 5, 2, '01', 'S3'),"
            " ('XS002', 'P1', 1, 100, 1, 100, 0, 100, 0, 'other', 80, 2, '01', 'S4');"));
        lines = db.store(QStringLiteral("d_xsdmx"));
    }

    // Two new lines, a changed quantity on line 1, line 2 deleted, and one new line
    // nobody touched.
    void editTheDocument()
    {
        // A failing ASSERT leaves only this helper, not the calling test, and needs a function
        // returning void.
        ASSERT_EQ(lines->retrieve({rt::Value("XS001")}), 3);
        for (const char* serial : {"N1", "N2"}) {
            // The new rows are appended as 4 and 5. Deleting row 2 below moves them up to 3 and 4,
            // and the untouched row added last becomes 5.
            const int row = lines->insertRow(0);
            ASSERT_EQ(lines->setItem(row, u"djhm", rt::Value("XS001")), 1);
            ASSERT_EQ(lines->setItem(row, u"spdm", rt::Value("P2")), 1);
            ASSERT_EQ(lines->setItem(row, u"ywdjmx_wb1", rt::Value(serial)), 1);
        }
        ASSERT_EQ(lines->setItem(1, u"sl", rt::Value(3)), 1);
        ASSERT_EQ(lines->deleteRow(2), 1);
        // With no setItem after it, this row keeps the status New, which update() passes over.
        lines->insertRow(0);
    }

    void expectStatusesOfTheEdit()
    {
        ASSERT_EQ(lines->rowCount(), 5);
        EXPECT_EQ(lines->rowStatus(1), RowStatus::DataModified);
        // The former row 3 with product P9, moved up by the delete and otherwise unchanged.
        EXPECT_EQ(lines->rowStatus(2), RowStatus::NotModified);
        EXPECT_EQ(lines->rowStatus(3), RowStatus::NewModified);
        EXPECT_EQ(lines->rowStatus(4), RowStatus::NewModified);
        EXPECT_EQ(lines->rowStatus(5), RowStatus::New);
        // Counts row 1 and the two filled new rows. The untouched New row is left out, and the
        // deleted one is counted separately.
        EXPECT_EQ(lines->modifiedCount(), 3);
        EXPECT_EQ(lines->deletedCount(), 1);
    }

    // Order matters here: the delete comes first, then the rows as they stand, row 1 updated and
    // rows 3 and 4 inserted. The UPDATE compares only id and the old sl, since sl is the one
    // column it writes.
    QStringList expectedStatements() const
    {
        return {kDeleteLine, QStringLiteral("UPDATE ywdjmx SET sl = ? WHERE id = ? AND abs(sl - ?) < ?"),
                kInsertLine, kInsertLine};
    }

    // Declared before lines because the store is made from it: members are built in this order and
    // destroyed in reverse, so the database outlives the store.
    SalesDatabase db;
    std::unique_ptr<ListStore> lines;
};

TEST_F(SalesLines, RetrieveByTheArgumentWithTheProductJoinedOuter)
{
    ASSERT_EQ(lines->retrieve({rt::Value("XS001")}), 3);
    EXPECT_EQ(lines->item(1, u"spxx_spmc"), rt::Value("诺基亚"));
    EXPECT_EQ(lines->item(2, u"sl"), rt::Value(*rt::Decimal::parse("2.000")));
    EXPECT_EQ(lines->item(3, u"spdm"), rt::Value("P9"));
    EXPECT_TRUE(lines->item(3, u"spxx_spmc").isNull());
    EXPECT_EQ(lines->item(3, u"compute_1"), rt::Value(3));
    // The total over the three lines of XS001: 100 + 100 + 10 = 210.00.
    EXPECT_EQ(lines->item(1, u"compute_3"), rt::Value(*rt::Decimal::parse("210.00")));
    EXPECT_EQ(lines->rowStatus(1), RowStatus::NotModified);
    EXPECT_EQ(lines->getRow(), 1);
    // Finding no rows is a normal result, 0, and not the -1 of a failure.
    EXPECT_EQ(lines->retrieve({rt::Value("-1")}), 0);
}

TEST_F(SalesLines, ANewLineHoldsTheInitialValues)
{
    const int row = lines->insertRow(0);
    EXPECT_EQ(lines->item(row, u"sl"), rt::Value(*rt::Decimal::parse("1.000")));
    EXPECT_EQ(lines->item(row, u"zk"), rt::Value(*rt::Decimal::parse("1.00")));
    EXPECT_EQ(lines->item(row, u"ywdjmx_ckdm"), rt::Value("01"));
    EXPECT_EQ(lines->item(row, u"ywdjmx_lx"), rt::Value(2));
    EXPECT_TRUE(lines->item(row, u"id").isNull());
    EXPECT_EQ(lines->rowStatus(row), RowStatus::New);
    // Under this other definition zk starts at 17.00 instead of 1.00, so the initial value follows
    // the definition and not merely the column's name.
    auto taxed = db.store(QStringLiteral("d_xsdmx_hs"));
    EXPECT_EQ(taxed->item(taxed->insertRow(0), u"zk"), rt::Value(*rt::Decimal::parse("17.00")));
}

TEST_F(SalesLines, UpdateSendsWhatChangedAndReadsTheIdentitiesBack)
{
    editTheDocument();
    ASSERT_EQ(lines->update(), 1) << lines->lastError().toStdString();
    EXPECT_EQ(db.log(), expectedStatements());
    const QStringList values = db.loggedValues();
    // The values the row was read with: id 2, then its columns. A decimal takes two parameters,
    // the old value and a tolerance of half its last place, so sl with three decimals gives 2.000
    // and 0.0005.
    EXPECT_TRUE(values[0].startsWith("2|XS001|P2|2.000|0.0005|")) << values[0].toStdString();
    // New sl, id, old sl, tolerance. The stored quantity matches if it lies within 0.0005 of
    // 1.000.
    EXPECT_EQ(values[1], "3.000|1|1.000|0.0005");
    EXPECT_EQ(values[2], "XS001|P2|1.000|0.00|1.00|0.00|0.00|0.00|0.00|NULL|0.00|2|01|N1");

    // Sorted by wb1, N1 and N2 come in the order of rows 3 and 4, so the identities can be
    // compared one to one.
    const QStringList stored = db.rows("SELECT id FROM ywdjmx WHERE wb1 IN ('N1', 'N2') ORDER BY wb1");
    ASSERT_EQ(stored.size(), 2);
    EXPECT_EQ(lines->item(3, u"id").toString(), stored[0]);
    EXPECT_EQ(lines->item(4, u"id").toString(), stored[1]);
    EXPECT_TRUE(lines->item(5, u"id").isNull());
    // Nothing is settled before the caller's COMMIT.
    expectStatusesOfTheEdit();
}

TEST_F(SalesLines, ARolledBackSaveIsWrittenAgainAndACommittedOneIsClean)
{
    editTheDocument();
    ASSERT_EQ(lines->update(), 1);
    ASSERT_TRUE(db.sqlca().rollback().ok());
    // The rollback leaves the edit whole in the store, including the deleted row, so the next
    // update() can send the same statements again.
    expectStatusesOfTheEdit();
    EXPECT_EQ(db.rows("SELECT count(*) FROM ywdjmx WHERE djhm = 'XS001'"), QStringList{"3"});

    db.log().clear();
    ASSERT_EQ(lines->update(), 1) << lines->lastError().toStdString();
    EXPECT_EQ(db.log(), expectedStatements());
    const QStringList stored = db.rows("SELECT id FROM ywdjmx WHERE wb1 IN ('N1', 'N2') ORDER BY wb1");
    ASSERT_EQ(stored.size(), 2);
    // The row must hold the identity of the second insert, the one now in the table.
    EXPECT_EQ(lines->item(3, u"id").toString(), stored[0]);

    ASSERT_TRUE(db.sqlca().commit().ok());
    // Called only after the commit succeeded, since it drops the record of what was changed and
    // deleted, which a rolled back save would need again.
    lines->resetUpdate();
    EXPECT_EQ(lines->modifiedCount(), 0);
    EXPECT_EQ(lines->deletedCount(), 0);
    // Stops at 4 because row 5 was never filled and so never written.
    for (int row = 1; row <= 4; ++row)
        EXPECT_EQ(lines->rowStatus(row), RowStatus::NotModified) << row;
    EXPECT_EQ(db.rows("SELECT sl FROM ywdjmx WHERE wb1 = 'S1'"), QStringList{"3.000"});
    EXPECT_TRUE(db.rows("SELECT id FROM ywdjmx WHERE wb1 = 'S2'").isEmpty());

    db.log().clear();
    ASSERT_EQ(lines->update(), 1);
    EXPECT_TRUE(db.log().isEmpty());
}

TEST_F(SalesLines, IdentitiesOfARolledBackSaveLeaveTheRows)
{
    editTheDocument();
    ASSERT_EQ(lines->update(), 1);
    ASSERT_FALSE(lines->item(3, u"id").isNull());
    ASSERT_TRUE(db.sqlca().rollback().ok());
    // Takes out the identities that the rolled back inserts had been given, while the edits and
    // their statuses stay for another attempt.
    lines->discardUpdate();
    EXPECT_TRUE(lines->item(3, u"id").isNull());
    EXPECT_TRUE(lines->item(4, u"id").isNull());
    expectStatusesOfTheEdit();
}

TEST_F(SalesLines, ASecondUpdateInTheSameTransactionWritesOnlyWhatChangedSince)
{
    ASSERT_EQ(lines->retrieve({rt::Value("XS001")}), 3);
    const int row = lines->insertRow(0);
    EXPECT_EQ(lines->setItem(row, u"djhm", rt::Value("XS001")), 1);
    ASSERT_EQ(lines->update(), 1);
    EXPECT_EQ(lines->setItem(row, u"bz", rt::Value("later")), 1);
    db.log().clear();
    ASSERT_EQ(lines->update(), 1) << lines->lastError().toStdString();
    // The row was already inserted in this transaction, so it is now updated by the id read back.
    // Its old bz was null and is tested with IS NULL, as a comparison with = never matches a null
    // in SQL.
    EXPECT_EQ(db.log(), QStringList{"UPDATE ywdjmx SET bz = ? WHERE id = ? AND bz IS NULL"});
    ASSERT_TRUE(db.sqlca().commit().ok());
    EXPECT_EQ(db.rows("SELECT count(*), max(bz) FROM ywdjmx WHERE djhm = 'XS001'"), QStringList{"4|later"});
}

TEST_F(SalesLines, AnUpdateAfterACommitWithoutResetWritesNothingTwice)
{
    ASSERT_EQ(lines->retrieve({rt::Value("XS001")}), 3);
    EXPECT_EQ(lines->setItem(lines->insertRow(0), u"djhm", rt::Value("XS001")), 1);
    ASSERT_EQ(lines->update(), 1);
    ASSERT_TRUE(db.sqlca().commit().ok());
    db.log().clear();
    ASSERT_EQ(lines->update(), 1);
    // The first update() was committed, so the inserted row is known to be stored even without
    // resetUpdate(); sending it again would duplicate the line.
    EXPECT_TRUE(db.log().isEmpty());
    EXPECT_EQ(lines->modifiedCount(), 0);
}

TEST_F(SalesLines, ALineInsertedByAnUnsettledUpdateAndThenDeletedIsDeleted)
{
    ASSERT_EQ(lines->retrieve({rt::Value("XS001")}), 3);
    const int row = lines->insertRow(0);
    EXPECT_EQ(lines->setItem(row, u"djhm", rt::Value("XS001")), 1);
    ASSERT_EQ(lines->update(), 1);
    ASSERT_EQ(lines->deleteRow(row), 1);
    // Although the row was new in the list, the unsettled update() has put it in the table, so the
    // delete must be remembered and sent.
    EXPECT_EQ(lines->deletedCount(), 1);
    db.log().clear();
    ASSERT_EQ(lines->update(), 1);
    ASSERT_EQ(db.log().size(), 1);
    EXPECT_TRUE(db.log()[0].startsWith("DELETE FROM ywdjmx WHERE id = ? AND djhm = ? AND spdm IS NULL")) << db.log()[0].toStdString();
    ASSERT_TRUE(db.sqlca().commit().ok());
    EXPECT_EQ(db.rows("SELECT count(*) FROM ywdjmx WHERE djhm = 'XS001'"), QStringList{"3"});
}

TEST_F(SalesLines, ALineInsertedByARolledBackUpdateAndThenDeletedLeavesNoTrace)
{
    ASSERT_EQ(lines->retrieve({rt::Value("XS001")}), 3);
    const int row = lines->insertRow(0);
    EXPECT_EQ(lines->setItem(row, u"djhm", rt::Value("XS001")), 1);
    ASSERT_EQ(lines->update(), 1);
    ASSERT_TRUE(db.sqlca().rollback().ok());
    ASSERT_EQ(lines->deleteRow(row), 1);
    db.log().clear();
    ASSERT_EQ(lines->update(), 1);
    // The rollback already removed the inserted line from the table. A DELETE for it would find
    // nothing and be reported as a changed row.
    EXPECT_TRUE(db.log().isEmpty());
    EXPECT_EQ(lines->deletedCount(), 0);
}

TEST_F(SalesLines, ProductColumnsAreNeverWritten)
{
    ASSERT_EQ(lines->retrieve({rt::Value("XS001")}), 3);
    EXPECT_EQ(lines->setItem(1, u"spxx_xh", rt::Value("N96")), 1);
    // The edit of a joined product column marks the row modified, yet it gives no statement
    // because spxx is not the table being updated. The update() still succeeds.
    EXPECT_EQ(lines->rowStatus(1), RowStatus::DataModified);
    ASSERT_EQ(lines->update(), 1);
    EXPECT_TRUE(db.log().isEmpty());
}

TEST_F(SalesLines, ARowChangedSinceItWasReadFailsTheUpdateAndKeepsTheStatuses)
{
    ASSERT_EQ(lines->retrieve({rt::Value("XS001")}), 3);
    db.exec(QStringLiteral("DELETE FROM ywdjmx WHERE wb1 = 'S1'"));
    EXPECT_EQ(lines->setItem(1, u"bz", rt::Value("x")), 1);
    DbError reported;
    lines->setDbErrorHandler([&](const DbError& error) { reported = error; });
    // The UPDATE finds no row to change, which counts as a failure even though the database itself
    // reports no SQL error.
    EXPECT_EQ(lines->update(), -1);
    EXPECT_EQ(reported.sql, "UPDATE ywdjmx SET bz = ? WHERE id = ? AND bz = ?");
    EXPECT_EQ(reported.row, 1);
    EXPECT_TRUE(reported.sqlErrText.contains("not found")) << reported.sqlErrText.toStdString();
    EXPECT_TRUE(reported.rowChanged);
    EXPECT_EQ(lines->lastError(), reported.sqlErrText);
    EXPECT_EQ(lines->rowStatus(1), RowStatus::DataModified);
}

// A row is updated where its key and the values its written columns were read with are found,
// and deleted where its key and every column are found as read: another program's change of
// one of them, or its delete, fails the update as a changed row; a change of a column an
// update leaves alone does not.
TEST_F(SalesLines, ARowIsWrittenOnlyAsItWasRead)
{
    // The statement in meanwhile runs between the retrieve and the edit's update(), standing for
    // another program; changed tells whether update() must then fail.
    struct Case {
        const char* name;
        const char* meanwhile;
        std::function<void(ListStore&)> edit;
        bool changed;
    };
    const Case cases[] = {
        {"quantity changed, quantity written", "UPDATE ywdjmx SET sl = 3 WHERE wb1 = 'S1'",
         [](ListStore& l) { EXPECT_EQ(l.setItem(1, u"sl", rt::Value(rt::Decimal(5))), 1); }, true},
        {"remark changed, quantity written", "UPDATE ywdjmx SET bz = 'z' WHERE wb1 = 'S1'",
         [](ListStore& l) { EXPECT_EQ(l.setItem(1, u"sl", rt::Value(rt::Decimal(5))), 1); }, false},
        {"remark changed, remark written", "UPDATE ywdjmx SET bz = 'z' WHERE wb1 = 'S1'",
         [](ListStore& l) { EXPECT_EQ(l.setItem(1, u"bz", rt::Value("x")), 1); }, true},
        {"remark emptied, remark written", "UPDATE ywdjmx SET bz = NULL WHERE wb1 = 'S1'",
         [](ListStore& l) { EXPECT_EQ(l.setItem(1, u"bz", rt::Value("x")), 1); }, true},
        {"quantity changed, line deleted", "UPDATE ywdjmx SET sl = 3 WHERE wb1 = 'S1'",
         [](ListStore& l) { l.deleteRow(1); }, true},
        {"remark emptied, line deleted", "UPDATE ywdjmx SET bz = NULL WHERE wb1 = 'S1'",
         [](ListStore& l) { l.deleteRow(1); }, true},
        {"deleted, line deleted", "DELETE FROM ywdjmx WHERE wb1 = 'S1'", [](ListStore& l) { l.deleteRow(1); }, true},
        {"nothing, price written", "SELECT 1",
         [](ListStore& l) { EXPECT_EQ(l.setItem(1, u"zkdj", rt::Value(*rt::Decimal::parse("99.99"))), 1); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Sets up the same single row for each case. The 100.1 in zkdj has no exact binary form,
        // and the last case checks that its old value is still matched through the tolerance.
        db.exec(QStringLiteral("DELETE FROM ywdjmx WHERE djhm = 'XS001';"
                               "INSERT INTO ywdjmx (djhm, spdm, sl, zkdj, bz, lx, ckdm, wb1) VALUES"
                               " ('XS001', 'P1', 1, 100.1, 'a', 2, '01', 'S1')"));
        ASSERT_EQ(lines->retrieve({rt::Value("XS001")}), 1);
        db.exec(QString::fromLatin1(c.meanwhile));
        c.edit(*lines);
        EXPECT_EQ(lines->update(), c.changed ? -1 : 1) << lines->lastError().toStdString();
        // Must be false again after a success: the second case follows one that set it.
        EXPECT_EQ(lines->lastDbError().rowChanged, c.changed);
        ASSERT_TRUE(db.sqlca().rollback().ok());
        lines->discardUpdate();
    }
}

// What the same transaction already moved is found as moved: lines carried to their header's
// new number are updated under it.
TEST_F(SalesLines, AValueMovedBeforeTheUpdateIsFoundAsMoved)
{
    ASSERT_EQ(lines->retrieve({rt::Value("XS001")}), 3);
    for (int row = 1; row <= 3; ++row)
        EXPECT_EQ(lines->setItem(row, u"djhm", rt::Value("XS009")), 1);
    db.exec(QStringLiteral("UPDATE ywdjmx SET djhm = 'XS009' WHERE djhm = 'XS001'"));
    // The store looks for djhm as it was read, XS001, but the lines already stand under XS009, so
    // none is found.
    EXPECT_EQ(lines->update(), -1);
    EXPECT_TRUE(lines->lastDbError().rowChanged);
    ASSERT_TRUE(db.sqlca().rollback().ok());
    lines->discardUpdate();
    // The entry gives the column, the value read and the value it was moved to. The old djhm is
    // then looked for as XS009, which finds the three lines.
    ASSERT_EQ(lines->update({{QStringLiteral("djhm"), rt::Value("XS001"), rt::Value("XS009")}}), 1)
        << lines->lastError().toStdString();
    ASSERT_TRUE(db.sqlca().commit().ok());
    EXPECT_EQ(db.rows("SELECT count(*) FROM ywdjmx WHERE djhm = 'XS009'"), QStringList{"3"});
}

TEST_F(SalesLines, AFailingInsertTakesBackTheIdentitiesReadBefore)
{
    // RAISE(ABORT) undoes only the failing statement in SQLite, so the insert of row 4 remains in
    // the transaction until the rollback at the end.
    db.exec(QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON ywdjmx WHEN new.bz = 'refuse' "
                           "BEGIN SELECT RAISE(ABORT, 'refused by the test'); END;"));
    ASSERT_EQ(lines->retrieve({rt::Value("XS001")}), 3);
    EXPECT_EQ(lines->setItem(lines->insertRow(0), u"bz", rt::Value("fine")), 1);
    EXPECT_EQ(lines->setItem(lines->insertRow(0), u"bz", rt::Value("refuse")), 1);
    DbError reported;
    lines->setDbErrorHandler([&](const DbError& error) { reported = error; });
    EXPECT_EQ(lines->update(), -1);
    EXPECT_EQ(reported.row, 5);
    EXPECT_TRUE(reported.sqlErrText.contains("refused by the test")) << reported.sqlErrText.toStdString();
    // Row 4 was inserted before row 5 failed. Its identity is taken back and its status kept, so
    // that it is inserted anew next time.
    EXPECT_TRUE(lines->item(4, u"id").isNull());
    EXPECT_EQ(lines->rowStatus(4), RowStatus::NewModified);
    ASSERT_TRUE(db.sqlca().rollback().ok());
}

TEST_F(SalesLines, AListWithoutUpdateTableRefusesToUpdate)
{
    auto list = db.store(QStringLiteral("d_sel_xsd"));
    // Refused with -1 although nothing was edited; a list that can be updated returns 1 when it
    // has nothing to write.
    EXPECT_EQ(list->update(), -1);
    EXPECT_TRUE(list->lastError().contains("no update table"));
}

TEST(SalesHeader, AKeyEditedInTheFormUpdatesTheRowItWasReadFrom)
{
    SalesDatabase db;
    db.exec(QStringLiteral("INSERT INTO ywdj (djhm, rq, orderno, lx, je) VALUES ('XS001', '2021-03-15 00:00:00', '零售', 2, 10)"));
    auto header = db.store(QStringLiteral("d_xsd"));
    ASSERT_EQ(header->retrieve({rt::Value("XS001")}), 1);
    EXPECT_EQ(header->item(1, u"rq"), rt::Value(QDateTime(QDate(2021, 3, 15), QTime(0, 0))));
    EXPECT_EQ(header->setItem(1, u"djhm", rt::Value("XS009")), 1);
    EXPECT_EQ(header->setItem(1, u"je", rt::Value(*rt::Decimal::parse("12.5"))), 1);
    ASSERT_EQ(header->update(), 1) << header->lastError().toStdString();
    // The new key is in SET and the key as read in WHERE, so changing XS001 to XS009 still finds
    // the stored row.
    EXPECT_EQ(db.log(), QStringList{"UPDATE ywdj SET djhm = ?, je = ? WHERE djhm = ? AND abs(je - ?) < ?"});
    // With two decimals, je is sent as 12.50 and its old value 10.00 is matched within 0.005, half
    // of the last place.
    EXPECT_EQ(db.loggedValues(), QStringList{"XS009|12.50|XS001|10.00|0.005"});
    ASSERT_TRUE(db.sqlca().commit().ok());
    EXPECT_EQ(db.rows("SELECT djhm, je FROM ywdj"), QStringList{"XS009|12.50"});
}

TEST(SalesHeader, ANewHeaderIsInsertedWithItsInitialValues)
{
    SalesDatabase db;
    auto header = db.store(QStringLiteral("d_xsd"));
    const int row = header->insertRow(0);
    EXPECT_EQ(header->item(row, u"orderno"), rt::Value("零售"));
    EXPECT_EQ(header->item(row, u"qk"), rt::Value("现款销售"));
    EXPECT_EQ(header->item(row, u"kpqk"), rt::Value("收据"));
    EXPECT_EQ(header->item(row, u"lx"), rt::Value(2));
    EXPECT_EQ(header->setItem(row, u"djhm", rt::Value("XS100")), 1);
    EXPECT_EQ(header->setItem(row, u"rq", rt::Value(QDate(2021, 3, 16))), 1);
    ASSERT_EQ(header->update(), 1) << header->lastError().toStdString();
    ASSERT_TRUE(db.sqlca().commit().ok());
    // The plain date is stored with a midnight time, and je, which was never set here, is stored
    // as 0.00.
    EXPECT_EQ(db.rows("SELECT djhm, rq, orderno, lx, qk, kpqk, je FROM ywdj"),
              QStringList{"XS100|2021-03-16 00:00:00|零售|2|现款销售|收据|0.00"});
}

} // namespace
} // namespace rt::list::test
