// The document writer on its own, over plain stores of a sale's lists and no window: one
// transaction for header, lines, cash row and yk, nothing stored when a step fails, and a
// renumbered document taking its lines and cash rows with it.
#include "documents/family/window/document_writer.h"

#include "tests/masterdata/support/master_data_fixture.h"

#include "database_file_clients.h"

#include "db/sqlca.h"
#include "value/decimal.h"

#include <sqlite3.h>

#include <memory>

namespace {

using documents::DocumentWriteSteps;
using documents::DocumentWriter;
using rt::list::ListStore;
using rt::list::RowStatus;

class Writer : public test::MasterDataFixture {
protected:
    void SetUp() override
    {
        MasterDataFixture::SetUp();
        exec(QStringLiteral("INSERT INTO spxx (spdm, spmc, xh, dw, yssj1) VALUES ('P1', '手机一', 'X1', '台', 100)"));
        freshStores();
    }

    void freshStores()
    {
        header = programStore("d_xsd");
        lines = programStore("d_xsdmx");
        cash = programStore("d_xssk");
    }

    // A new sale XS20140411001 of two lines (100 + 50) and a receipt of 30.
    void typeNewSale()
    {
        header->insertRow(0);
        EXPECT_EQ(header->setItem(1, u"djhm", rt::Value(QStringLiteral("XS20140411001"))), 1);
        EXPECT_EQ(header->setItem(1, u"rq", rt::Value(QDateTime(QDate(2014, 4, 11), QTime(0, 0)))), 1);
        EXPECT_EQ(header->setItem(1, u"lx", rt::Value(2)), 1);
        EXPECT_EQ(header->setItem(1, u"je", rt::Value(rt::Decimal(150))), 1);
        for (int amount : {100, 50}) {
            const int row = lines->insertRow(0);
            EXPECT_EQ(lines->setItem(row, u"djhm", rt::Value(QStringLiteral("XS20140411001"))), 1);
            EXPECT_EQ(lines->setItem(row, u"spdm", rt::Value(QStringLiteral("P1"))), 1);
            EXPECT_EQ(lines->setItem(row, u"ywdjmx_lx", rt::Value(2)), 1);
            EXPECT_EQ(lines->setItem(row, u"sl", rt::Value(rt::Decimal(1))), 1);
            EXPECT_EQ(lines->setItem(row, u"ysje", rt::Value(rt::Decimal(amount))), 1);
        }
        cash->insertRow(0);
        EXPECT_EQ(cash->setItem(1, u"djhm", rt::Value(QStringLiteral("XS20140411001"))), 1);
        EXPECT_EQ(cash->setItem(1, u"xjdjhm", rt::Value(QStringLiteral("SK20140411001"))), 1);
        EXPECT_EQ(cash->setItem(1, u"lx", rt::Value(2)), 1);
        EXPECT_EQ(cash->setItem(1, u"skje", rt::Value(rt::Decimal(30))), 1);
    }

    documents::DocumentWriteResult write(const DocumentWriteSteps& steps = {})
    {
        return DocumentWriter({"skje"}).writeDocument({*header, {lines.get()}, cash.get()}, true, steps);
    }

    // What is stored of every document: "number:je/yk" of the headers, the lines' numbers, the
    // cash rows' numbers.
    static QString stored()
    {
        return column(QStringLiteral("SELECT djhm || ':' || printf('%.2f/%.2f', je, ifnull(yk, 0)) AS v FROM ywdj"
                                     " ORDER BY djhm"))
            + u'|' + column(QStringLiteral("SELECT djhm AS v FROM ywdjmx ORDER BY id")) + u'|'
            + column(QStringLiteral("SELECT djhm AS v FROM xjdj ORDER BY xjdjhm"));
    }

    std::unique_ptr<ListStore> header;
    std::unique_ptr<ListStore> lines;
    std::unique_ptr<ListStore> cash;
};

TEST_F(Writer, WritesHeaderLinesCashRowAndOutstandingInOneGo)
{
    typeNewSale();
    int filled = 0;
    DocumentWriteSteps steps;
    steps.fillCash = [&] { return ++filled > 0; };
    const documents::DocumentWriteResult result = write(steps);
    EXPECT_TRUE(result.written);
    EXPECT_FALSE(result.renumbered);
    EXPECT_EQ(result.number, QStringLiteral("XS20140411001"));
    EXPECT_EQ(filled, 1);
    EXPECT_EQ(stored(), QStringLiteral("XS20140411001:150.00/120.00|XS20140411001,XS20140411001|XS20140411001"));
    // After the commit every row counts as stored.
    EXPECT_EQ(header->rowStatus(1), RowStatus::NotModified);
    EXPECT_EQ(lines->rowStatus(2), RowStatus::NotModified);
    EXPECT_EQ(cash->rowStatus(1), RowStatus::NotModified);
}

// A step refused on the way, by the database or by the member: nothing is stored, the rows
// keep their values and states, and the same save, once the cause is gone, stores all.
TEST_F(Writer, ARefusedStepStoresNothingAndTheNextSaveStoresAll)
{
    struct Case {
        const char* name;
        const char* trigger;      // what the database refuses
        bool ownRowsAccepted;     // what the member's own rows say
        bool cashFilled;
    };
    const Case cases[] = {
        {"a line", "CREATE TRIGGER refuse BEFORE INSERT ON ywdjmx WHEN NEW.ysje = 50"
                   " BEGIN SELECT RAISE(ABORT, 'refused'); END", true, true},
        {"the cash row", "CREATE TRIGGER refuse BEFORE INSERT ON xjdj BEGIN SELECT RAISE(ABORT, 'refused'); END", true,
         true},
        {"yk", "CREATE TRIGGER refuse BEFORE UPDATE OF yk ON ywdj BEGIN SELECT RAISE(ABORT, 'refused'); END", true, true},
        {"the member's rows", nullptr, false, true},
        {"the cash number", nullptr, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        exec(QStringLiteral("DELETE FROM xjdj; DELETE FROM ywdjmx; DELETE FROM ywdj;"));
        freshStores();
        typeNewSale();
        if (c.trigger)
            exec(QString::fromLatin1(c.trigger));
        bool settledCommitted = true;
        bool refusing = true;
        DocumentWriteSteps steps;
        steps.ownRows = [&](const QString&) { return c.ownRowsAccepted || !refusing; };
        steps.fillCash = [&] { return c.cashFilled || !refusing; };
        steps.settled = [&](bool committed) { settledCommitted = committed; };
        EXPECT_FALSE(write(steps).written);
        EXPECT_FALSE(settledCommitted);
        EXPECT_EQ(stored(), QStringLiteral("||"));
        EXPECT_EQ(header->rowStatus(1), RowStatus::NewModified);
        EXPECT_EQ(lines->rowCount(), 2);
        EXPECT_EQ(lines->rowStatus(1), RowStatus::NewModified);
        EXPECT_EQ(lines->item(2, u"ysje").toDecimal(), rt::Decimal(50));
        EXPECT_EQ(cash->rowStatus(1), RowStatus::NewModified);

        if (c.trigger)
            exec(QStringLiteral("DROP TRIGGER refuse"));
        refusing = false;
        EXPECT_TRUE(write(steps).written);
        EXPECT_TRUE(settledCommitted);
        EXPECT_EQ(stored(), QStringLiteral("XS20140411001:150.00/120.00|XS20140411001,XS20140411001|XS20140411001"));
    }
}

// A check of the steps is made again where no other program can write: under the write lock,
// before anything is written. A refusal comes back to be told; a refusal or a check that
// could not be made stores nothing.
TEST_F(Writer, TheCheckUnderTheLockPassesRefusesOrFailsTheSave)
{
    struct Case {
        const char* name;
        documents::CheckUnderLock says;
        const char* stored;
    };
    const Case cases[] = {
        {"passes", {}, "XS20140411001:150.00/120.00|XS20140411001,XS20140411001|XS20140411001"},
        {"refuses", {false, QStringLiteral("refused")}, "||"},
        {"could not be made", {true, QString()}, "||"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        exec(QStringLiteral("DELETE FROM xjdj; DELETE FROM ywdjmx; DELETE FROM ywdj;"));
        freshStores();
        typeNewSale();
        int otherProgramWrites = -1;
        DocumentWriteSteps steps;
        steps.checkUnderLock = [&] {
            test::OtherClient other(rt::sqlca().databasePath());
            otherProgramWrites = other.run("BEGIN IMMEDIATE");
            other.run("ROLLBACK");
            return c.says;
        };
        const documents::DocumentWriteResult result = write(steps);
        EXPECT_EQ(otherProgramWrites, SQLITE_BUSY);
        EXPECT_EQ(result.written, QString::fromLatin1(c.stored) != u"||");
        EXPECT_EQ(result.refusal, c.says.refusal);
        EXPECT_EQ(stored(), QString::fromLatin1(c.stored));
        EXPECT_EQ(header->rowStatus(1), result.written ? RowStatus::NotModified : RowStatus::NewModified);
    }
}

// The member's own rows go between the header and the lines, or after the lines where its
// steps say so (the stock triggers book them in that order).
TEST_F(Writer, TheMembersOwnRowsGoBeforeOrAfterTheLines)
{
    for (const bool afterLines : {false, true}) {
        SCOPED_TRACE(afterLines);
        exec(QStringLiteral("DELETE FROM xjdj; DELETE FROM ywdjmx; DELETE FROM ywdj;"));
        freshStores();
        typeNewSale();
        DocumentWriteSteps steps;
        steps.ownRowsAfterLines = afterLines;
        steps.ownRows = [](const QString& number) {
            return !rt::sqlca()
                        .execute(u"INSERT INTO ywdjmx (djhm, lx, spdm, sl) VALUES (:djhm, 46, 'P1', 1)",
                                 {{QStringLiteral("djhm"), number}})
                        .failed();
        };
        ASSERT_TRUE(write(steps).written);
        EXPECT_EQ(column(QStringLiteral("SELECT lx AS v FROM ywdjmx ORDER BY id")), afterLines ? "2,2,46" : "46,2,2");
    }
}

// A stored document whose number changed takes its lines (through the header's trigger) and
// every cash row of the old number, an earlier receipt included, to the new number.
TEST_F(Writer, ARenumberMovesLinesAndCashRows)
{
    typeNewSale();
    ASSERT_TRUE(write().written);
    exec(QStringLiteral("INSERT INTO xjdj (xjdjhm, djhm, rq, lx, skje) VALUES"
                        " ('SK20140410001', 'XS20140411001', '2014-04-10', 2, 20)"));
    EXPECT_EQ(header->setItem(1, u"djhm", rt::Value(QStringLiteral("XS20140412001"))), 1);
    const documents::DocumentWriteResult result =
        DocumentWriter({"skje"}).writeDocument({*header, {lines.get()}, cash.get()}, false);
    EXPECT_TRUE(result.written);
    EXPECT_TRUE(result.renumbered);
    EXPECT_EQ(result.number, QStringLiteral("XS20140412001"));
    EXPECT_EQ(stored(), QStringLiteral("XS20140412001:150.00/100.00|XS20140412001,XS20140412001|XS20140412001,XS20140412001"));
}

TEST_F(Writer, ACashRowAloneIsWrittenWithItsOutstandingOrNotAtAll)
{
    typeNewSale();
    ASSERT_TRUE(write().written);
    const int row = cash->insertRow(0);
    EXPECT_EQ(cash->setItem(row, u"djhm", rt::Value(QStringLiteral("XS20140411001"))), 1);
    EXPECT_EQ(cash->setItem(row, u"xjdjhm", rt::Value(QStringLiteral("SK20140411002"))), 1);
    EXPECT_EQ(cash->setItem(row, u"lx", rt::Value(2)), 1);
    EXPECT_EQ(cash->setItem(row, u"skje", rt::Value(rt::Decimal(70))), 1);
    const DocumentWriter writer({"skje"});
    EXPECT_FALSE(writer.writeCash(*cash, QStringLiteral("XS20140411001"), [] { return false; }));
    EXPECT_EQ(cash->rowStatus(row), RowStatus::NewModified);
    EXPECT_EQ(stored(), QStringLiteral("XS20140411001:150.00/120.00|XS20140411001,XS20140411001|XS20140411001"));
    EXPECT_TRUE(writer.writeCash(*cash, QStringLiteral("XS20140411001"), {}));
    EXPECT_EQ(stored(),
              QStringLiteral("XS20140411001:150.00/50.00|XS20140411001,XS20140411001|XS20140411001,XS20140411001"));
    // Without a cash column yk is left as it stands.
    exec(QStringLiteral("UPDATE ywdj SET yk = 1"));
    EXPECT_TRUE(DocumentWriter({}).writeOutstandingAlone(QStringLiteral("XS20140411001")));
    EXPECT_EQ(text(QStringLiteral("SELECT yk FROM ywdj")), QStringLiteral("1.00"));
}

} // namespace
