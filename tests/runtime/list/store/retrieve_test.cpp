/*
 * Retrieves rows into list stores and checks the values, the order and the failures that come
 * back. A store gets its definition from the library or from a text, needs a transaction before it
 * can read, and takes its argument values in the order the definition declares them. retrieve()
 * returns the number of rows or -1, with the reason in lastError(). A database failure is also
 * signalled and kept in lastDbError(). Other tests read through a procedure registered on the
 * transaction, prepare the library's queries against the schema and convert dates under two time
 * zones.
 */
#include "sales_database.h"
#include "text_list.h"

#include "db/procedure_result.h"
#include "list/def/definition_checker.h"
#include "list/def/definition_parser.h"
#include "list/store/query_check.h"

#include "../def/qt_printers.h"
#include "../../value/time_zone_guard.h"

#include <gtest/gtest.h>

namespace rt::list::test {
namespace {

class DocumentList : public ::testing::Test {
protected:
    DocumentList()
    {
        // The rows differ where the tests look: K9 has no row in yhda, one sale lies a day before
        // the others, and the JH document has lx 1, which keeps it out of every expected list.
        db.exec(QStringLiteral(
            "INSERT INTO yhda (orderno, unit, zjm) VALUES ('K1', '华强电子', 'HQDZ');"
            "INSERT INTO ywdj (djhm, rq, orderno, lx, je, yk) VALUES"
            " ('XS20210315001', '2021-03-15 00:00:00', 'K1', 2, 100, 0),"
            " ('XS20210315002', '2021-03-15 00:00:00', 'K9', 2, 200, 50),"
            " ('XS20210316001', '2021-03-16 00:00:00', 'K1', 2, 300, 0),"
            " ('XS20210314001', '2021-03-14 00:00:00', 'K1', 2, 400, 0),"
            " ('JH20210316001', '2021-03-16 00:00:00', 'K1', 1, 500, 0);"));
        list = db.store(QStringLiteral("d_sel_xsd"));
    }

    // Joined in row order, so a comparison checks the sorting as well as the choice of documents.
    QString numbers() const
    {
        QStringList result;
        for (int row = 1; row <= list->rowCount(); ++row)
            result.append(list->item(row, u"ywdj_djhm").toString());
        return result.join(u',');
    }

    // Declared before the list so that it is destroyed after it: the list uses this transaction,
    // and its statement observer points back here.
    SalesDatabase db;
    std::unique_ptr<ListStore> list;
};

// From 15 March on, three of the four sales remain. The one of the 16th comes first, then the two
// of the 15th with 002 before 001.
TEST_F(DocumentList, ShowsSalesFromTheDateOnNewestFirstHighestNumberFirst)
{
    ASSERT_EQ(list->retrieve({rt::Value(QDate(2021, 3, 15))}), 3) << list->lastError().toStdString();
    EXPECT_EQ(numbers(), "XS20210316001,XS20210315002,XS20210315001");
    // Row 2 is the document of K9. It stays in the list although no customer matches, with null
    // for the unit.
    EXPECT_EQ(list->item(2, u"yhda_unit"), rt::Value());
    EXPECT_EQ(list->item(1, u"yhda_unit"), rt::Value("华强电子"));
    EXPECT_EQ(list->item(1, u"ywdj_rq"), rt::Value(QDate(2021, 3, 16).startOfDay()));
    EXPECT_EQ(list->item(2, u"ywdj_yk"), rt::Value(*rt::Decimal::parse("50.00")));
}

TEST_F(DocumentList, AOneOffConditionLeavesTheStoredQueryAlone)
{
    const QString query = list->definition().query;
    // The condition narrows the definition's own query and does not replace it. Four numbers end
    // in 001, but the JH one is still left out, which makes 3.
    ASSERT_EQ(list->retrieveWith(QStringLiteral("ywdj.djhm LIKE :pattern"), {{QStringLiteral("pattern"), rt::Value("%001")}},
                                 {rt::Value(QDate(2021, 3, 1))}),
              3)
        << list->lastError().toStdString();
    EXPECT_EQ(numbers(), "XS20210316001,XS20210315001,XS20210314001");
    EXPECT_EQ(list->definition().query, query);
    // The plain retrieval brings four rows again, so the condition did not stay with the store.
    EXPECT_EQ(list->retrieve({rt::Value(QDate(2021, 3, 1))}), 4);

    // A value is bound, never spliced: a quote in it is a quote to find.
    EXPECT_EQ(list->retrieveWith(QStringLiteral("yhda.unit = :unit"), {{QStringLiteral("unit"), rt::Value("x' OR '1'='1")}},
                                 {rt::Value(QDate(2021, 3, 1))}),
              0);
    // Not every name will do for a value of the condition: rq is refused with -1, where pattern
    // and unit were accepted.
    EXPECT_EQ(list->retrieveWith(QStringLiteral("ywdj.djhm = :rq"), {{QStringLiteral("rq"), rt::Value("x")}},
                                 {rt::Value(QDate(2021, 3, 1))}),
              -1);
}

TEST_F(DocumentList, WrongArgumentsAndDatabaseFailuresAreReported)
{
    // The number of arguments and their conversion to the declared type both have to be right.
    // Each failure gives -1 and its own text.
    EXPECT_EQ(list->retrieve(), -1);
    EXPECT_TRUE(list->lastError().contains("takes 1 retrieval arguments")) << list->lastError().toStdString();
    EXPECT_EQ(list->retrieve({rt::Value("not a date")}), -1);
    EXPECT_TRUE(list->lastError().contains("is no datetime")) << list->lastError().toStdString();

    // Fills the list before the table is dropped, so that the count of 0 further down shows that a
    // failed retrieval leaves no old rows standing.
    list->retrieve({rt::Value(QDate(2021, 3, 1))});
    db.exec(QStringLiteral("DROP TABLE yhda"));
    int reported = 0;
    // Connected after the two argument failures, so the count covers the database failure alone.
    QObject::connect(list.get(), &ListStore::dbErrorOccurred, [&](int, const QString&) { ++reported; });
    EXPECT_EQ(list->retrieve({rt::Value(QDate(2021, 3, 1))}), -1);
    EXPECT_EQ(reported, 1);
    EXPECT_TRUE(list->lastDbError().sqlErrText.contains("yhda")) << list->lastDbError().sqlErrText.toStdString();
    EXPECT_EQ(list->rowCount(), 0);

    // Shares the definition but is given no transaction, which makes the same valid argument fail.
    ListStore unbound(list->sharedDefinition());
    EXPECT_EQ(unbound.retrieve({rt::Value(QDate(2021, 3, 1))}), -1);
}

TEST(Retrieval, FromAProcedureByItsNamedArguments)
{
    SalesDatabase db;
    // The names fix the order in which the function gets its values: arguments[0] is rq and
    // arguments[1] is gsdm. It answers with gsdm in the first row and the year of rq in the
    // second, so a mix-up would show.
    db.sqlca().procedures().add(QStringLiteral("p_ylkc"), {QStringLiteral("rq"), QStringLiteral("gsdm")},
                                [](rt::Transaction&, const QList<rt::Value>& arguments) {
                                    rt::ResultSet rows;
                                    // Nothing but the number of columns is set, so the values
                                    // reach ylmc and sl by their position.
                                    rows.columns.resize(2);
                                    rows.rows.append({arguments[1], rt::Value(2.5)});
                                    rows.rows.append({rt::Value(arguments[0].toDateTime().toString("yyyy")), rt::Value(1)});
                                    return rt::ProcedureResult::withRows(rows);
                                });
    // The owner prefix and the ";1" in the call do not keep it from finding the procedure added as
    // p_ylkc.
    auto store = storeOf(QStringLiteral("[arguments]\nrq datetime\ngsdm string\n"
                                        "[procedure]\nexecute dbo.p_ylkc;1 @rq = :rq, @gsdm = :gsdm\n"
                                        "[columns]\nylmc char(30)\nsl decimal(3)\n"));
    store->setTransaction(&db.sqlca());
    ASSERT_EQ(store->retrieve({rt::Value(QDate(2021, 3, 15)), rt::Value("1")}), 2) << store->lastError().toStdString();
    EXPECT_EQ(store->item(1, u"ylmc"), rt::Value("1"));
    EXPECT_EQ(store->item(1, u"sl"), rt::Value(*rt::Decimal::parse("2.500")));
    EXPECT_EQ(store->item(2, u"ylmc"), rt::Value("2021"));
}

TEST(Retrieval, TheDropDownListsOfTheSalesWindowRead)
{
    SalesDatabase db;
    // The lists read exactly these rows, whatever a new database ships with.
    db.exec(QStringLiteral("DELETE FROM ckxx; DELETE FROM yhzh;"
                           "INSERT INTO ckxx (ckdm, ckmc) VALUES ('01', '总仓'), ('02', '门店');"
                           "INSERT INTO yhzh (zh, zhmc) VALUES ('2', '工行'), ('1', '现金');"));
    // Zero rows are fine here; a query that cannot run gives -1 and fails. A definition with
    // arguments gets the single text "x", so a name added to this list must take one argument that
    // accepts a text, or none.
    for (const char* name : {"d_ck", "d_yhzh", "d_ywyxx", "d_sel_khxx", "d_cpxx", "d_xssk"}) {
        auto store = db.store(QString::fromUtf8(name));
        const QList<rt::Value> arguments = store->definition().arguments.empty() ? QList<rt::Value>{}
                                                                                  : QList<rt::Value>{rt::Value("x")};
        EXPECT_GE(store->retrieve(arguments), 0) << name << ": " << store->lastError().toStdString();
    }
    auto accounts = db.store(QStringLiteral("d_yhzh"));
    // Account 2 was inserted first, so finding 1 in the first row shows that the list is ordered.
    ASSERT_EQ(accounts->retrieve(), 2);
    EXPECT_EQ(accounts->item(1, u"zh"), rt::Value("1"));
}

TEST(Retrieval, EveryQueryOfTheSalesDefinitionsPreparesOnTheSchema)
{
    SalesDatabase db;
    // The material stock list reads a procedure of the materials store: a stand-in of its name.
    db.sqlca().procedures().add(QStringLiteral("p_ylkc"), {QStringLiteral("rq"), QStringLiteral("gsdm")},
                                [](rt::Transaction&, const QList<rt::Value>&) {
                                    return rt::ProcedureResult::withRows({});
                                });
    const QStringList failures = checkAllAgainstDatabase(db.library(), db.sqlca());
    EXPECT_TRUE(failures.isEmpty()) << failures.join(u'\n').toStdString();

    // A copy, so that the spoiled query does not reach the library's own definition. It proves
    // that the check can fail and that its message names the list and the unknown column.
    auto wrong = std::make_shared<ListDefinition>(*db.library().definition(QStringLiteral("d_ck")));
    wrong->query.replace(QStringLiteral("ckxx.bz"), QStringLiteral("ckxx.bzz"));
    const std::optional<QString> failure = checkAgainstDatabase(*wrong, db.sqlca());
    ASSERT_TRUE(failure);
    EXPECT_TRUE(failure->startsWith("d_ck: ")) << failure->toStdString();
    EXPECT_TRUE(failure->contains("bzz")) << failure->toStdString();
}

// A date read into a date-time column is the start of its day in the zone the program runs in
// at the retrieval: São Paulo's clocks went from 23:59:59 on 2018-11-03 straight to 01:00.
TEST(Retrieval, ADateReadIntoADateTimeStartsItsDayInTheZoneOfTheRetrieval)
{
    SalesDatabase db;
    db.exec(QStringLiteral("CREATE TABLE jzrq (rq DATE); INSERT INTO jzrq VALUES ('2018-11-04'), ('2018-11-05');"));
    // The starts of the two days, as a store that has just been made retrieves them.
    const auto retrieved = [&db] {
        // Made anew on each call, so no value converted under the earlier zone can be reused.
        std::unique_ptr<ListStore> store =
            storeOf(QStringLiteral("[query]\nSELECT rq FROM jzrq ORDER BY rq\n\n[columns]\nrq datetime\n"), &db.functions());
        store->setTransaction(&db.sqlca());
        EXPECT_EQ(store->retrieve(), 2) << store->lastError().toStdString();
        return QList<QDateTime>{store->item(1, u"rq").toDateTime(), store->item(2, u"rq").toDateTime()};
    };
    const QDate day(2018, 11, 4);
    {
        // The block ends this guard before the next zone is set, so the two do not overlap.
        const TimeZoneGuard utc("UTC");
        EXPECT_EQ(retrieved().value(0).time(), QTime(0, 0));
    }
    const TimeZoneGuard zone("America/Sao_Paulo");
    // Without the zone's data midnight would exist on that day, and the expected 01:00 would fail
    // for a reason outside the store.
    if (!localClockSkipsMidnight(day))
        GTEST_SKIP() << "no zone data for America/Sao_Paulo";
    const QList<QDateTime> there = retrieved();
    ASSERT_EQ(there.size(), 2);
    EXPECT_EQ(there[0].time(), QTime(1, 0));
    EXPECT_EQ(there[0], day.startOfDay());
    // The next day has its midnight again, so the hour is not a fixed shift applied to each date.
    EXPECT_EQ(there[1].time(), QTime(0, 0));
}

} // namespace
} // namespace rt::list::test
