/*
 * Replaces, narrows and reorders the SQL statement of a list and checks which rows come back. The
 * ListStatement fixture opens one list of sales and keeps its original statement in `own`, against
 * which the tests compare. There are two ways to change what is read: setSqlSelect, or modify of
 * the table's select, stays in force until set again, while retrieveOnce adds a condition or an
 * order for a single retrieval. A statement that is refused must leave both the old statement and
 * the rows in place.
 */
#include "sales_lists.h"

#include "list/def/query_condition.h"
#include "list/expr/literal_quoting.h"
#include "list/store/list_store.h"

#include "../def/qt_printers.h"

#include <gtest/gtest.h>

namespace rt::list::test {
namespace {

// Early enough for the three sales, of 14, 15 and 16 March; JH001 falls out by its lx and not by
// its date.
const QList<rt::Value> kSinceMarch{rt::Value(QDate(2021, 3, 1))};

class ListStatement : public SalesLists {
protected:
    // The statement is copied before a test can change it.
    ListStatement()
    {
        list = open(QStringLiteral("d_sel_xsd"));
        own = list->sqlSelect();
    }

    // The document numbers in row order, so a comparison checks the order as well as the rows. The
    // list's own order is newest first: XS002, XS001, XS003.
    QString numbers() const { return column(*list, u"ywdj_djhm"); }

    std::unique_ptr<ListInstance> list;
    QString own;
};

// The argument is still written as :rq in the text; its value is given with each retrieval.
TEST_F(ListStatement, IsTheDefinitionsSelectAsWritten)
{
    EXPECT_EQ(own, list->store()->definition().query);
    EXPECT_TRUE(own.contains("WHERE ywdj.lx = 2 AND ywdj.rq >= :rq")) << own.toStdString();
    EXPECT_EQ(list->describe(QStringLiteral("DataWindow.Table.SQLSelect")), own);
}

TEST_F(ListStatement, SetAndSetBackRoundTrips)
{
    ASSERT_EQ(list->retrieve(kSinceMarch), 3);
    QString error;
    // The condition joins those the statement already has. Of the amounts 100, 200 and 300 it lets
    // two through.
    const std::optional<QString> narrowed = withCondition(own, u"ywdj.je >= 200", &error);
    ASSERT_TRUE(narrowed) << error.toStdString();
    ASSERT_EQ(list->setSqlSelect(*narrowed), 1) << list->lastError().toStdString();
    EXPECT_EQ(list->sqlSelect(), *narrowed);
    // describe has to answer with the new statement too, and not with that of the definition.
    EXPECT_EQ(list->describe(QStringLiteral("DataWindow.Table.SQLSelect")), *narrowed);
    EXPECT_EQ(list->store()->rowCount(), 3);    // setting a statement reads nothing
    ASSERT_EQ(list->retrieve(kSinceMarch), 2);
    EXPECT_EQ(numbers(), "XS002,XS003");
    ASSERT_EQ(list->setSqlSelect(own), 1);
    EXPECT_EQ(list->sqlSelect(), own);
    EXPECT_EQ(list->retrieve(kSinceMarch), 3);
}

TEST_F(ListStatement, ModifyOfTheTableSelectGoesTheSameWay)
{
    QString error;
    const QString narrowed = withCondition(own, u"ywdj.djhm = 'XS003'", &error).value_or(QString());
    // The condition holds quotes of its own, so the statement must be quoted as a literal before
    // it goes into a Modify string; otherwise the value would end at 'XS003'.
    ASSERT_EQ(list->modify("DataWindow.Table.Select=" + rt::expr::quoteLiteral(narrowed)), QString());
    EXPECT_EQ(list->describe(QStringLiteral("DataWindow.Table.Select")), narrowed);
    ASSERT_EQ(list->retrieve(kSinceMarch), 1);
    EXPECT_EQ(numbers(), "XS003");
    ASSERT_EQ(list->modify("DataWindow.Table.Select=" + rt::expr::quoteLiteral(own)), QString());
    EXPECT_EQ(list->sqlSelect(), own);
    // One item cannot fill the columns of the list. The refusal is a text that is not empty, where
    // success gives an empty one.
    EXPECT_NE(list->modify(QStringLiteral("DataWindow.Table.Select='SELECT ywdj.rq FROM ywdj'")), QString());
    EXPECT_EQ(list->sqlSelect(), own);
}

// A statement that setSqlSelect must turn down, with the label that names its test.
struct RefusedStatement {
    const char* label;
    // The statements fail at different stages. The first gives two items for eight columns, the
    // second has an open quote and the third is no SELECT. The others have all eight items: one
    // uses :other, which the list does not have as an argument, one puts ywdj.bz where ywdj.yk
    // belongs, and the last is well formed, so that only the database can tell that nosuch does
    // not exist.
    const char* sql;
};

const RefusedStatement kRefused[] = {
    {"TooFewItems", "SELECT ywdj.rq, ywdj.djhm FROM ywdj"},
    {"DoesNotRead", "SELECT ywdj.rq, FROM ywdj WHERE 'open"},
    {"NoSelect", "DELETE FROM ywdj"},
    {"UnknownArgument", "SELECT ywdj.rq, ywdj.djhm, yhda.unit, ywdj.lx, yhda.zjm, ywdj.je, ywdj.orderno, ywdj.yk "
                        "FROM ywdj LEFT OUTER JOIN yhda ON ywdj.orderno = yhda.orderno WHERE ywdj.djhm = :other"},
    {"OtherColumnInAColumnsPlace", "SELECT ywdj.rq, ywdj.djhm, yhda.unit, ywdj.lx, yhda.zjm, ywdj.je, ywdj.orderno, ywdj.bz "
                                   "FROM ywdj LEFT OUTER JOIN yhda ON ywdj.orderno = yhda.orderno"},
    {"RefusedByTheDatabase", "SELECT ywdj.rq, ywdj.djhm, yhda.unit, ywdj.lx, yhda.zjm, ywdj.je, ywdj.orderno, ywdj.yk + nosuch "
                             "FROM ywdj LEFT OUTER JOIN yhda ON ywdj.orderno = yhda.orderno"},
};

// ListStatement is a test class already, so the parameter comes in through the interface;
// TestWithParam would add a second Test base.
class RefusedListStatement : public ListStatement, public ::testing::WithParamInterface<RefusedStatement> {};

// The last retrieval shows that the old statement is not just still reported but still runs.
TEST_P(RefusedListStatement, KeepsTheStatementAndTheRows)
{
    ASSERT_EQ(list->retrieve(kSinceMarch), 3);
    EXPECT_EQ(list->setSqlSelect(QString::fromUtf8(GetParam().sql)), -1);
    EXPECT_FALSE(list->lastError().isEmpty());
    EXPECT_EQ(list->sqlSelect(), own);
    EXPECT_EQ(numbers(), "XS002,XS001,XS003");
    EXPECT_EQ(list->retrieve(kSinceMarch), 3);
}

// The labels become parts of test names and therefore must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(Statements, RefusedListStatement, ::testing::ValuesIn(kRefused),
                         [](const ::testing::TestParamInfo<RefusedStatement>& info) { return info.param.label; });

TEST_F(ListStatement, AOneOffConditionIsBoundAndLeavesTheStatement)
{
    // The braces hold the condition, the values for its own arguments by name, and the order. The
    // list's argument :rq is passed apart from them.
    ASSERT_EQ(list->retrieveOnce({QStringLiteral("ywdj.djhm = :djhm"), {{QStringLiteral("djhm"), rt::Value("XS002")}}, {}},
                                 kSinceMarch),
              1)
        << list->lastError().toStdString();
    EXPECT_EQ(numbers(), "XS002");
    EXPECT_EQ(list->sqlSelect(), own);
    EXPECT_EQ(list->store()->definition().query, own);
    EXPECT_EQ(list->retrieve(kSinceMarch), 3);

    // A value that looks like SQL is a value to find, never a part of the statement.
    EXPECT_EQ(list->retrieveOnce({QStringLiteral("ywdj.djhm = :djhm"), {{QStringLiteral("djhm"), rt::Value("x' or '1'='1")}}, {}},
                                 kSinceMarch),
              0);
}

// AND binds tighter than OR: added without brackets, "lx = 2 AND rq >= :rq AND djhm = :djhm or 1 =
// 1" would be true for all four documents. Kept together, the condition is true for the two sales
// from 15 March on.
TEST_F(ListStatement, AConditionWithOrStaysWithinTheListsOwnRestriction)
{
    // The list shows sales (lx = 2) from the date on; the "or" must not bring in the
    // purchase JH001 nor the sale of 14 March.
    ASSERT_EQ(list->retrieveOnce({QStringLiteral("ywdj.djhm = :djhm or 1 = 1"), {{QStringLiteral("djhm"), rt::Value("XS001")}}, {}},
                                 {rt::Value(QDate(2021, 3, 15))}),
              2)
        << list->lastError().toStdString();
    EXPECT_EQ(numbers(), "XS002,XS001");
}

TEST_F(ListStatement, AOneOffOrderReplacesTheStatementsOrderForOneRetrieval)
{
    // An empty condition is allowed, and then only the order changes.
    ASSERT_EQ(list->retrieveOnce({{}, {}, QStringLiteral("ywdj.djhm ASC")}, kSinceMarch), 3) << list->lastError().toStdString();
    EXPECT_EQ(numbers(), "XS001,XS002,XS003");
    EXPECT_EQ(list->sqlSelect(), own);
    ASSERT_EQ(list->retrieve(kSinceMarch), 3);
    EXPECT_EQ(numbers(), "XS002,XS001,XS003");
}

// A WHERE condition written behind "group by" would not be valid SQL, so it has to be placed
// inside the statement. It is applied to the single documents before they are summed: 200 and 300
// are above 150, 100 is not.
TEST_F(ListStatement, AConditionGoesBeforeTheGroupByOfTheStatement)
{
    // Aggregates are accepted in the place of the columns they are made from, as long as the eight
    // items keep their order.
    const QString grouped = QStringLiteral(
        "SELECT max(ywdj.rq), ywdj.djhm, max(yhda.unit), max(ywdj.lx), max(yhda.zjm), sum(ywdj.je), max(ywdj.orderno), "
        "sum(ywdj.yk) FROM ywdj LEFT OUTER JOIN yhda ON ywdj.orderno = yhda.orderno WHERE ywdj.lx = 2 AND ywdj.rq >= :rq "
        "group by ywdj.djhm order by ywdj.djhm");
    ASSERT_EQ(list->setSqlSelect(grouped), 1) << list->lastError().toStdString();
    ASSERT_EQ(list->retrieveOnce({QStringLiteral("ywdj.je > :je"), {{QStringLiteral("je"), rt::Value(150)}}, {}}, kSinceMarch), 2)
        << list->lastError().toStdString();
    EXPECT_EQ(numbers(), "XS002,XS003");
    EXPECT_EQ(list->sqlSelect(), grouped);
}

TEST_F(ListStatement, AOneOffStatementTheDatabaseRefusesReadsNothingAndLeavesTheStatement)
{
    ASSERT_EQ(list->retrieve(kSinceMarch), 3);
    // The condition breaks off after the operator.
    EXPECT_EQ(list->retrieveOnce({QStringLiteral("ywdj.je >"), {}, {}}, kSinceMarch), -1);
    EXPECT_FALSE(list->lastError().isEmpty());
    EXPECT_EQ(list->sqlSelect(), own);
    EXPECT_EQ(numbers(), "XS002,XS001,XS003");
    EXPECT_EQ(list->retrieveOnce({{}, {}, QStringLiteral("nosuch")}, kSinceMarch), -1);
    EXPECT_EQ(list->sqlSelect(), own);
    EXPECT_EQ(numbers(), "XS002,XS001,XS003");
    // An argument in the condition without a value is an error and is not taken as null.
    EXPECT_EQ(list->retrieveOnce({QStringLiteral("ywdj.djhm = :missing"), {}, {}}, kSinceMarch), -1);
    EXPECT_EQ(list->store()->rowCount(), 3);
    EXPECT_EQ(list->retrieve(kSinceMarch), 3);
}

// With no columns bound to a query there is nothing to check a new statement against, so setting
// one fails, and so does a one-off retrieval.
TEST_F(SalesLists, AListWithoutSelectHasNoStatementToSet)
{
    const auto list = open(QStringLiteral("d_props_statement"));
    ASSERT_TRUE(list);
    EXPECT_EQ(list->sqlSelect(), QString());
    EXPECT_EQ(list->setSqlSelect(QStringLiteral("SELECT ywdj.djhm FROM ywdj")), -1);
    EXPECT_EQ(list->retrieveOnce({{}, {}, QStringLiteral("djhm")}), -1);
}

} // namespace
} // namespace rt::list::test
