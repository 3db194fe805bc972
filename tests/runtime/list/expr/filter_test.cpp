#include "list/expr/expression.h"
#include "list/expr/literal_quoting.h"

#include "sample_list.h"

#include <gtest/gtest.h>

#include <vector>

namespace rt::expr::test {
namespace {

std::vector<int> selectedRows(const Expression& filter, const EvalContext& context)
{
    std::vector<int> rows;
    for (int row = 1; row <= context.rowCount(); ++row) {
        if (filter.isTrue(context, row))
            rows.push_back(row);
    }
    return rows;
}

struct FilterCase {
    QString filter;
    std::vector<int> rows;
};

void PrintTo(const FilterCase& c, std::ostream* out)
{
    *out << c.filter.toStdString();
}

class Filters : public ::testing::TestWithParam<FilterCase> {};

TEST_P(Filters, SelectTheRightRows)
{
    SampleList list;
    auto filter = Expression::compile(GetParam().filter, list.context.columns(), &list.functions);
    ASSERT_TRUE(filter.ok()) << filter.error().toString().toStdString();
    EXPECT_EQ(selectedRows(filter.value(), list.context), GetParam().rows);
}

// What the type-ahead box builds from the typed text: contains, case-blind, the
// typed % and _ kept as wildcards.
QString typeAheadFilter(const QString& column, const QString& typed)
{
    return "Lower( " + column + ") like  "
        + quoteLiteral(u'%' + likePatternKeepingWildcards(typed.toLower()) + u'%', u'"');
}

// What the type-ahead find builds: begins with, length in GBK bytes.
QString typeAheadFind(const QString& column, const QString& typed, int bytes)
{
    return "Left( Lower( " + column + " ), " + QString::number(bytes) + " ) = "
        + quoteLiteral(typed.toLower(), u'"');
}

// Row 1: A001 诺基亚手机 sl 2.5 dj 100.00 lx 1 rq 2021-03-15 bz "备注~1" NJYSJ
// Row 2: A002 摩托罗拉   sl 1   dj 1999.99 lx 2 rq 2021-03-16 bz null    MTLL
// Row 3: B001 华为       sl null dj 0.5   lx 1 rq null       bz "50%"   HW
// Row 4: b002 Apple iPhone sl 3 dj 10     lx 3 rq 2020-12-31 bz it's "x" apple
INSTANTIATE_TEST_SUITE_P(TypeAhead, Filters, ::testing::Values(
    FilterCase{"Lower( zjm) like  \"%jy%\"", {1}},
    FilterCase{typeAheadFilter("spxx_spmc", "PH"), {4}},
    FilterCase{typeAheadFilter("spxx_spmc", "p%n"), {4}},
    FilterCase{typeAheadFilter("spxx_spmc", "i_h"), {4}},
    FilterCase{typeAheadFilter("spxx_spmc", "托罗"), {2}},
    FilterCase{typeAheadFilter("spdm", "0"), {1, 2, 3, 4}},
    FilterCase{typeAheadFilter("bz", "5"), {3}},
    FilterCase{typeAheadFilter("bz", "\"x\""), {4}},
    FilterCase{typeAheadFilter("bz", "~1"), {1}},
    FilterCase{typeAheadFilter("bz", "it's"), {4}},
    FilterCase{typeAheadFilter("zjm", "zz"), {}},
    FilterCase{typeAheadFind("zjm", "MT", 2), {2}},
    FilterCase{"Left( Lower( spxx_spmc ), 4 ) = \"诺基\"", {1}}));

INSTANTIATE_TEST_SUITE_P(FilterDialog, Filters, ::testing::Values(
    FilterCase{"(spdm    = 'A001')", {1}},
    FilterCase{"(spdm   <> 'A001')", {2, 3, 4}},
    FilterCase{"(String(rq,'yyyy-mm-dd')   >= '2021-03-15')", {1, 2}},
    FilterCase{"(String(rq,'yyyy-mm-dd')    = '2020-12-31')", {4}},
    FilterCase{"(String(dj,'#.00')    = '.50')", {3}},
    FilterCase{"(dj    > 100)", {2}},
    FilterCase{"(lx   <= 1)", {1, 3}},
    FilterCase{"(spdm Like 'A%')", {1, 2}},
    FilterCase{"(spdm Like '%1')", {1, 3}},
    FilterCase{"(spxx_spmc Like '%为%')", {3}},
    FilterCase{"(spdm Like 'A%') And (dj    > 100)", {2}},
    FilterCase{"(lx    = 3)  Or (spdm Like 'A%') And (dj    > 100)", {2, 4}},
    FilterCase{"(lx    = 2) And (spdm Like 'A%')  Or (lx    = 3)", {2, 4}},
    FilterCase{"(bz    = '')", {}}));

INSTANTIATE_TEST_SUITE_P(OtherFilters, Filters, ::testing::Values(
    FilterCase{"spdm=\"A002\"", {2}},
    FilterCase{"lx=1", {1, 3}},
    FilterCase{"spxx_spmc like '%诺%'", {1}},
    FilterCase{"(lx=1 or lx=2)", {1, 2, 3}},
    FilterCase{"sl<>0 or dj<>0", {1, 2, 3, 4}},
    FilterCase{"sl<>0", {1, 2, 4}},
    FilterCase{"lx=1 and (spxx_spmc like \"%华%\")", {3}},
    FilterCase{"isnull(bz)", {2}},
    FilterCase{"not isnull(rq) and rq < date('2021-01-01')", {4}}));

} // namespace
} // namespace rt::expr::test
