// The numbers of the split and assembly documents and of their views: CF/ZZ + the date +
// a sequence counted over the day's documents, and the renumbering on a date edit.
#include "assembly_fixture.h"

#include "documents/assembly/window/assembly_numbers.h"

#include "db/sqlca.h"
#include "list/store/list_store.h"

#include <ostream>

namespace {

using test::AssemblyFixture;
namespace rules = documents::assembly;

// One row of the table below. `rule` holds a function rather than a rule, so the rule object is
// only fetched when the test runs, not while this static table is being built.
struct NumberCase {
    const char* name;
    const documents::DocumentNumberRule& (*rule)();
    QDate date;
    const char* stored;   // INSERT INTO ywdj (djhm, rq, lx) VALUES …, or empty
    const char* expected;
};

// GoogleTest finds this through the parameter's namespace and prints the case name in a failure;
// without it the struct would be shown as raw bytes.
std::ostream& operator<<(std::ostream& out, const NumberCase& c)
{
    return out << c.name;
}

// Two ways of counting are pinned here. The document rules pad to three digits and go on from the
// highest number of their own prefix and day: 001 and 003 stored give 004, so a gap is not
// refilled. The view rules do not pad and start from the count of the day's documents of every
// kind plus one, then step past numbers already taken: nine documents give 10, and with 10 and 11
// taken the result is 12. A taken number blocks even when its row carries another date, as the
// last case shows.
const NumberCase kNumbers[] = {
    {"FirstSplitOfTheDay", rules::splitNumbers, {2014, 4, 11}, "", "CF20140411001"},
    {"PastTheDeletedNumber", rules::splitNumbers, {2014, 4, 11},
     "('CF20140411001', '2014-04-11', 30), ('CF20140411003', '2014-04-11', 30)", "CF20140411004"},
    {"AnEditedNumberDoesNotCount", rules::splitNumbers, {2014, 4, 11},
     "('CF20140411001', '2014-04-11', 30), ('X20140411002', '2014-04-11', 30)", "CF20140411002"},
    {"AnotherDayDoesNotCount", rules::splitNumbers, {2014, 4, 11}, "('CF20140410001', '2014-04-10', 30)",
     "CF20140411001"},
    {"AssemblyAfterThreeSplits", rules::assemblyNumbers, {2014, 4, 11},
     "('CF20140411001', '2014-04-11', 30), ('CF20140411002', '2014-04-11', 30), ('CF20140411003', '2014-04-11', 30)",
     "ZZ20140411001"},
    {"SplitViewEmptyDay", rules::splitViewNumbers, {2014, 4, 11}, "", "CF201404111"},
    {"SplitViewNineOfAnyKind", rules::splitViewNumbers, {2014, 4, 11},
     "('XS20140411001', '2014-04-11', 2), ('XS20140411002', '2014-04-11', 2), ('JH20140411001', '2014-04-11', 1),"
     " ('JH20140411002', '2014-04-11', 1), ('CF20140411001', '2014-04-11', 30), ('CF20140411002', '2014-04-11', 30),"
     " ('ZZ20140411001', '2014-04-11', 31), ('ZZ20140411002', '2014-04-11', 31), ('BJ20140411001', '2014-04-11', 20)",
     "CF2014041110"},
    {"AssemblyViewEmptyDay", rules::assemblyViewNumbers, {2024, 3, 5}, "", "ZZ202403051"},
    {"AssemblyViewPastTakenNumbers", rules::assemblyViewNumbers, {2024, 3, 5},
     "('ZZ2024030510', '2024-03-05', 31), ('ZZ2024030511', '2024-03-05', 31), ('XS20240305001', '2024-03-05', 2),"
     " ('XS20240305002', '2024-03-05', 2), ('XS20240305003', '2024-03-05', 2), ('JH20240305001', '2024-03-05', 1),"
     " ('JH20240305002', '2024-03-05', 1), ('CF20240305001', '2024-03-05', 30), ('CF20240305002', '2024-03-05', 30)",
     "ZZ2024030512"},
    {"AssemblyViewBlockedByAnotherDaysNumber", rules::assemblyViewNumbers, {2024, 3, 5},
     "('ZZ202403051', '2024-03-04', 31)", "ZZ202403052"},
};

class AssemblyNumbers : public AssemblyFixture, public ::testing::WithParamInterface<NumberCase> {};

TEST_P(AssemblyNumbers, ProposesTheDaysNextNumber)
{
    const NumberCase& c = GetParam();
    // An empty `stored` must skip the insert, since VALUES without a row is a syntax error.
    if (c.stored[0] != '\0')
        exec(QStringLiteral("INSERT INTO ywdj (djhm, rq, lx) VALUES %1").arg(QString::fromUtf8(c.stored)));
    const documents::NumberProposal proposal = documents::proposeNumber(rt::sqlca(), c.rule(), c.date);
    EXPECT_FALSE(proposal.failed) << proposal.errorText.toStdString();
    EXPECT_EQ(proposal.number, QString::fromLatin1(c.expected));
}

// The case name becomes part of the test's name, so it must be unique and made of letters, digits
// or underscores.
INSTANTIATE_TEST_SUITE_P(Rules, AssemblyNumbers, ::testing::ValuesIn(kNumbers),
                         [](const auto& info) { return std::string(info.param.name); });

using AssemblyNumbering = AssemblyFixture;

TEST_F(AssemblyNumbering, ANewSplitAfterTheDays999thTakesFourDigits)
{
    // The recursion stops at 999, which stores 001 to 999 for the one day.
    exec(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 999)"
                        " INSERT INTO ywdj (djhm, rq, lx) SELECT printf('CF20140411%03d', i), '2014-04-11', 30 FROM n"));
    auto& w = openDocument();
    EXPECT_EQ(number(w), "CF201404111000");
    // Two letters, eight date digits and four sequence digits: the number grows by one character
    // instead of being cut or starting over.
    EXPECT_EQ(number(w).size(), 14);
}

// A date edit renumbers at once for the new day, a new document and a loaded one alike, and
// is no typed number.
TEST_F(AssemblyNumbering, ADateEditRenumbersNewAndLoadedDocuments)
{
    // The cross join stores 001 to 004 on both the 20th and the 21st, so the next number on either
    // day is 005. The single document of the 11th is the one loaded later, and it makes the new
    // document start at 002.
    exec(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 4)"
                        " INSERT INTO ywdj (djhm, rq, lx) SELECT printf('CF201404%02d%03d', d, i), printf('2014-04-%02d', d), 30"
                        " FROM n, (SELECT 20 AS d UNION ALL SELECT 21);"
                        "INSERT INTO ywdj (djhm, rq, lx, ckdm, jsr) VALUES ('CF20140411001', '2014-04-11', 30, '01', 'op1')"));
    auto& w = openDocument();
    EXPECT_EQ(number(w), "CF20140411002");
    typeHeader(w, "rq", QStringLiteral("2014-04-20"));
    EXPECT_EQ(number(w), "CF20140420005");
    EXPECT_TRUE(w.if_changed);
    EXPECT_FALSE(w.if_xjchanged);

    w.loadDocument(QStringLiteral("CF20140411001"));
    typeHeader(w, "rq", QStringLiteral("2014-04-21"));
    EXPECT_EQ(number(w), "CF20140421005");
    // This number is already stored, yet typing it only sets the flag that the date edits left
    // alone.
    typeHeader(w, "djhm", QStringLiteral("CF20140420001"));
    EXPECT_TRUE(w.if_xjchanged);
    EXPECT_EQ(said(), "");   // a typed number is taken as it is
}

// The stored document renumbered by its date moves with its lines and cash rows at the save.
TEST_F(AssemblyNumbering, ASavedDateEditMovesLinesAndCashRows)
{
    auto& w = openDocument();
    saveSplit(w);
    // The cash row is put in by hand because saving a split writes none.
    exec(QStringLiteral("INSERT INTO xjdj (djhm, rq, lx, fkje) VALUES ('CF20140411001', '2014-04-11', 1, 0)"));
    typeHeader(w, "rq", QStringLiteral("2014-04-12"));
    ASSERT_TRUE(w.save());
    EXPECT_EQ(column(QStringLiteral("SELECT djhm AS v FROM ywdj")), "CF20140412001");
    // DISTINCT folds the lines into one value, so a line left under the old number would show up
    // as a second one.
    EXPECT_EQ(column(QStringLiteral("SELECT DISTINCT djhm AS v FROM ywdjmx")), "CF20140412001");
    EXPECT_EQ(column(QStringLiteral("SELECT djhm AS v FROM xjdj")), "CF20140412001");
    // These are the quantities of the first save: moving the document to another number must not
    // book its stock twice.
    EXPECT_EQ(stockIn(), "A:1,B:3,P:-1");
}

} // namespace
