/*
 * Checks how a list store filters, sorts, searches and groups its rows, mostly on the five rows of
 * productListText(). Setting criteria and applying them are separate steps: setFilter() or
 * setSort() checks and keeps the text, and the order or the rows shown change with the following
 * filter() or sort(). Results are compared through codes(), which gives the shown rows as one text
 * of their spdm values. Refused criteria must leave the earlier ones in force.
 */
#include "text_list.h"

#include "list/expr/literal_quoting.h"

#include "../def/qt_printers.h"
#include "../def/test_functions.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

namespace rt::list::test {
namespace {

// Dereferences the parse result unchecked, so pass valid decimals.
rt::Decimal dec(const char* text)
{
    return *rt::Decimal::parse(text);
}

// What the type-ahead box builds from the typed text: contains, case-blind, the
// typed % and _ kept as wildcards, everything else literal.
QString typeAhead(const QString& column, const QString& typed)
{
    // The typed text is lowered because it meets a lowered column. Quoting comes last, around the
    // finished pattern, so that a quote typed by the user cannot end the literal: PH on spmc gives
    // Lower( spmc ) like  "%ph%".
    return "Lower( " + column + " ) like  "
        + rt::expr::quoteLiteral(u'%' + rt::expr::likePatternKeepingWildcards(typed.toLower()) + u'%', u'"');
}

struct FilterCase {
    QString filter;
    QString rows;           // spdm of the rows left, in order
};

void PrintTo(const FilterCase& c, std::ostream* out)
{
    *out << c.filter.toStdString();
}

// The registry sits in the fixture because the store is given a pointer to it; the fixture
// outlives the store made in the test body.
class Filters : public ::testing::TestWithParam<FilterCase> {
protected:
    Filters() { addSystemFunctions(m_functions); }
    rt::expr::FunctionRegistry m_functions;
};

TEST_P(Filters, SelectTheRightRowsAndLeaveTheRestOutOfCountsAndSums)
{
    auto store = storeOf(productListText(), &m_functions);
    ASSERT_EQ(store->setFilter(GetParam().filter), 1) << store->lastError().toStdString();
    ASSERT_EQ(store->filter(), 1);
    EXPECT_EQ(codes(*store), GetParam().rows);
    const int shown = store->rowCount();
    // Rows that fail the filter are held back, not lost, so both buffers together must still make
    // five.
    EXPECT_EQ(shown + store->filteredCount(), 5);
    rt::Decimal sum;
    for (int row = 1; row <= shown; ++row)
        sum += store->item(row, u"sl").toDecimal();
    // The total is read from a row, so there is none to compare when the filter leaves nothing, as
    // the zz case does.
    if (shown > 0) {
        EXPECT_EQ(store->item(1, u"total").toDecimal(), sum);
    }
}

// Covers typed characters with a meaning of their own: % stays a wildcard within p%n, while quotes
// and the tilde must match themselves.
INSTANTIATE_TEST_SUITE_P(TypeAhead, Filters, ::testing::Values(
    FilterCase{"Lower( zjm ) like  \"%jy%\"", "A001"},
    FilterCase{typeAhead("spmc", "PH"), "b002"},
    FilterCase{typeAhead("spmc", "p%n"), "b002"},
    FilterCase{typeAhead("spmc", "托罗"), "A002"},
    FilterCase{typeAhead("bz", "50%"), "B001"},
    FilterCase{typeAhead("bz", "'s \"x"), "b002"},
    FilterCase{typeAhead("bz", "~1"), "A001"},
    FilterCase{typeAhead("zjm", "zz"), ""},
    FilterCase{"Left( Lower( zjm ), 2 ) = \"mt\"", "A002"}));

// Dates are compared as text, which works because yyyy-mm-dd sorts in date order. B001 has no date
// and drops out of that case.
INSTANTIATE_TEST_SUITE_P(FilterDialog, Filters, ::testing::Values(
    FilterCase{"(spdm    = 'A001')", "A001"},
    FilterCase{"(String(rq,'yyyy-mm-dd')   >= '2021-01-10')", "A001,A002,C001"},
    FilterCase{"(dj    > 100)", "A002"},
    FilterCase{"(spmc Like '%机%')", "A001"},
    FilterCase{"(lx    = 1) And (dj    < 1)", "B001"},
    FilterCase{"(lx    = 3)  Or (lx    = 2)", "A002,b002,C001"}));

// Literals may stand in single or double quotes, even mixed in one filter, and a computed field
// such as amount can be filtered on.
INSTANTIATE_TEST_SUITE_P(Others, Filters, ::testing::Values(
    FilterCase{"spdm=\"A001\"", "A001"},
    FilterCase{"lx=1", "A001,B001"},
    FilterCase{"zjm like '%S%'", "A001,C001"},
    FilterCase{"(lx=1 or lx=2)", "A001,A002,B001,C001"},
    FilterCase{"sl<>0 or dj>1000 or lx=3", "A001,A002,b002,C001"},
    FilterCase{"spdm=\"A001\" and (spmc like \"%手机%\")", "A001"},
    FilterCase{"isnull(rq)", "B001"},
    FilterCase{"amount > 100", "A001,A002"}));

TEST(Filtering, IsEvaluatedOverTheFilteredRowsTooAndTheEmptyTextClearsIt)
{
    auto store = storeOf(productListText());
    store->setFilter(QStringLiteral("lx=1"));
    store->filter();
    EXPECT_EQ(codes(*store), "A001,B001");
    // The rows with lx=2 are all held back at this point, so they appear just because the new
    // filter looks at both buffers.
    store->setFilter(QStringLiteral("lx=2"));
    store->filter();
    EXPECT_EQ(codes(*store), "A002,C001");
    EXPECT_EQ(store->filteredCount(), 3);
    ASSERT_EQ(store->setFilter(QString()), 1);
    store->filter();
    EXPECT_EQ(codes(*store), "A001,A002,B001,b002,C001");
    EXPECT_EQ(store->filterText(), "");
}

TEST(Filtering, AFilterThatCannotBeAppliedIsRefusedAndTheOneBeforeStays)
{
    auto store = storeOf(productListText());
    store->setFilter(QStringLiteral("lx=1"));
    store->filter();
    EXPECT_EQ(store->setFilter(QStringLiteral("nix = 1")), -1);
    EXPECT_TRUE(store->lastError().contains("nix")) << store->lastError().toStdString();
    // The literal is never closed; such a text is refused when set, like the unknown column above.
    EXPECT_EQ(store->setFilter(QStringLiteral("spdm = 'x")), -1);
    EXPECT_EQ(store->filterText(), "lx=1");
    store->filter();
    EXPECT_EQ(codes(*store), "A001,B001");
}

TEST(Filtering, RowsComingBackTakeTheirPlaceInTheSortedOrder)
{
    auto store = storeOf(productListText());
    store->setSort(QStringLiteral("dj D"));
    store->sort();
    EXPECT_EQ(codes(*store), "A002,A001,C001,b002,B001");
    store->setFilter(QStringLiteral("lx <> 2"));
    store->filter();
    EXPECT_EQ(codes(*store), "A001,b002,B001");
    // A002 and C001 return to first and third place by dj without another sort(), instead of being
    // added at the end.
    store->setFilter(QString());
    store->filter();
    EXPECT_EQ(codes(*store), "A002,A001,C001,b002,B001");
}

// A filter that had left no row, replaced by one that shows rows again: the first shown row
// becomes current and the change is told, as after a retrieval; while rows stay shown, the
// current row keeps its row.
TEST(Filtering, RowsShownAgainAfterNoneTakeTheFirstAsCurrent)
{
    auto store = storeOf(productListText());
    store->setRow(3);
    store->setFilter(QStringLiteral("spdm = 'none'"));
    store->filter();
    EXPECT_EQ(store->getRow(), 0);
    // Created after the filter that emptied the list, so the change to 0 is not counted and one
    // signal is expected.
    QSignalSpy told(store.get(), &ListStore::currentRowChanged);
    store->setFilter(QStringLiteral("lx=2"));
    store->filter();
    EXPECT_EQ(store->getRow(), 1);
    EXPECT_EQ(store->item(store->getRow(), u"spdm"), rt::Value("A002"));
    ASSERT_EQ(told.count(), 1);
    EXPECT_EQ(told.at(0).at(0).toInt(), 1);
    store->setRow(2);
    told.clear();
    store->setFilter(QString());
    store->filter();
    // C001 moves from row 2 to row 5 when the others return. It is the same row, so no change of
    // current row is told.
    EXPECT_EQ(store->item(store->getRow(), u"spdm"), rt::Value("C001"));
    EXPECT_EQ(told.count(), 0);
}

TEST(Sorting, ByKeysAndDirectionsAndAnUnknownColumnKeepsTheOrder)
{
    auto store = storeOf(productListText());
    // The cases run on one store, each starting from the order the last one left. A direction may
    // be in either case and is ascending when omitted. Rows without a value come first in
    // ascending order, as B001 does by rq. Text compares case-sensitively, which puts b002 above
    // C001 in descending order.
    const std::vector<std::pair<QString, QString>> cases{
        {"lx A,dj D", "A001,B001,A002,C001,b002"},
        {"spdm d", "b002,C001,B001,A002,A001"},
        {"rq,spdm", "B001,b002,C001,A001,A002"},
        {"sl A", "B001,A002,A001,b002,C001"},
        {"amount D", "A002,A001,C001,b002,B001"},
    };
    for (const auto& [criteria, expected] : cases) {
        ASSERT_EQ(store->setSort(criteria), 1) << criteria.toStdString();
        ASSERT_EQ(store->sort(), 1);
        EXPECT_EQ(codes(*store), expected) << criteria.toStdString();
    }
    // The criteria name unknown columns, so the text of the last case stays and the next sort()
    // repeats its order.
    EXPECT_EQ(store->setSort(QStringLiteral("lb a,sbbh a")), -1);
    EXPECT_EQ(store->sortText(), "amount D");
    store->sort();
    EXPECT_EQ(codes(*store), "A002,A001,C001,b002,B001");
}

TEST(Sorting, RowIdsAndTheCurrentRowFollowTheirRows)
{
    auto store = storeOf(productListText());
    const quint64 b002 = store->rowId(4);
    store->setRow(4);
    store->setSort(QStringLiteral("spdm D"));
    store->sort();
    // The id taken at row 4 leads to row 1 after sorting, since ids belong to rows and not to
    // positions.
    EXPECT_EQ(store->rowFromId(b002), 1);
    EXPECT_EQ(store->getRow(), 1);
    EXPECT_EQ(store->item(store->getRow(), u"spdm"), rt::Value("b002"));
}

TEST(Finding, TheFirstRowOfARangeForwardsAndBackwards)
{
    auto store = storeOf(productListText());
    EXPECT_EQ(store->find(QStringLiteral("lx=2"), 1, store->rowCount()), 2);
    EXPECT_EQ(store->find(QStringLiteral("lx=2"), 3, 5), 5);
    // A start behind the end searches backwards: rows 1 and 3 have lx=1, and coming from 5 the
    // first met is 3.
    EXPECT_EQ(store->find(QStringLiteral("lx=1"), 5, 1), 3);
    EXPECT_EQ(store->find(QStringLiteral("lx=1"), 2, 2), 0);
    EXPECT_EQ(store->find(QStringLiteral("spdm='Z'"), 1, 5), 0);
    // The end may lie past the last row. Left() counts a Chinese character as two here, so 4
    // yields the two characters compared.
    EXPECT_EQ(store->find(QStringLiteral("Left( Lower( spmc ), 4 ) = \"诺基\""), 1, 99), 1);
    // An expression that cannot be evaluated gives -1, while 0 means that no row matched.
    EXPECT_EQ(store->find(QStringLiteral("nix=1"), 1, 5), -1);
    store->setFilter(QStringLiteral("lx <> 1"));
    store->filter();
    EXPECT_EQ(store->find(QStringLiteral("spdm='C001'"), 1, store->rowCount()), 3);
    // B001 is held back by the filter, and find() looks through the shown rows alone.
    EXPECT_EQ(store->find(QStringLiteral("spdm='B001'"), 1, store->rowCount()), 0);
}

TEST(Grouping, GroupsOfAKeyAndSumsPerGroup)
{
    // Declared before the store that is given its address, so it is destroyed after it.
    rt::expr::FunctionRegistry functions;
    addSystemFunctions(functions);
    // Both replacements search for exact text, spacing included. If productListText() is reworded
    // they change nothing, and the groups and group sums are missing from the definition.
    auto store = storeOf(productListText().replace(
                             "[rows]", "[groups]\n1 newpage = ceiling(getrow()/2)\n2 = lx\n[rows]")
                             .replace("amount  decimal(2)  = sl * dj",
                                      "amount  decimal(2)  = sl * dj\npage_sl decimal(3) = sum(sl for group 1)\n"
                                      "lx_sl decimal(3) = sum(sl for group 2)"),
                         &functions);
    ASSERT_TRUE(store);
    store->setSort(QStringLiteral("lx A, spdm A"));
    store->sort();
    EXPECT_EQ(codes(*store), "A001,B001,A002,C001,b002");
    const std::vector<rt::expr::RowRange> pages = store->groups(1);
    // Group 1 makes pages of two rows: ceiling(getrow()/2) is 1 for rows 1 and 2, 2 for rows 3 and
    // 4, and 3 for row 5.
    EXPECT_EQ(pages, (std::vector<rt::expr::RowRange>{{1, 2}, {3, 4}, {5, 5}}));
    EXPECT_EQ(store->groups(2), (std::vector<rt::expr::RowRange>{{1, 2}, {3, 4}, {5, 5}}));
    EXPECT_EQ(store->item(3, u"page_sl"), rt::Value(dec("5.000")));
    EXPECT_EQ(store->item(1, u"lx_sl"), rt::Value(dec("2.500")));

    // Rows padded in by code are grouped once GroupCalc asks.
    store->insertRow(2);
    EXPECT_EQ(store->setItem(2, u"lx", rt::Value(1)), 1);
    store->groupCalc();
    // The six rows have lx 1,1,1,2,2,3 and pages 1,1,2,2,3,3. A new page also starts a new inner
    // group, so row 3 stands apart from rows 1 and 2, and row 5 from row 4, despite equal lx.
    EXPECT_EQ(store->groups(2), (std::vector<rt::expr::RowRange>{{1, 2}, {3, 3}, {4, 4}, {5, 5}, {6, 6}}));
}

} // namespace
} // namespace rt::list::test
