#include "list/expr/row_sorter.h"
#include "list/expr/sort_spec.h"
#include "list/expr/value_order.h"

#include "sample_list.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

namespace rt::expr::test {
namespace {

std::vector<int> allRows(const EvalContext& context)
{
    std::vector<int> rows(size_t(context.rowCount()));
    std::iota(rows.begin(), rows.end(), 1);
    return rows;
}

// The rows of `context` in a stable sort by the value comparator on the keys of `spec`.
std::vector<int> comparatorOrder(const SortSpec& spec, const EvalContext& context)
{
    std::vector<int> expected = allRows(context);
    std::stable_sort(expected.begin(), expected.end(), [&](int left, int right) {
        for (const SortSpec::Key& key : spec.keys()) {
            const int column = key.expression.columnIndex();
            const int order = ValueOrder::compare(context.value(left, column), context.value(right, column));
            if (order != 0)
                return key.descending ? order > 0 : order < 0;
        }
        return false;
    });
    return expected;
}

struct SortCase {
    const char* spec;
    std::vector<int> order;
};

void PrintTo(const SortCase& c, std::ostream* out)
{
    *out << c.spec;
}

class SortSpecs : public ::testing::TestWithParam<SortCase> {};

TEST_P(SortSpecs, OrderTheRows)
{
    SampleList list;
    auto spec = SortSpec::parse(QString::fromUtf8(GetParam().spec), list.context.columns());
    ASSERT_TRUE(spec.ok()) << spec.error().toString().toStdString();
    EXPECT_EQ(RowSorter::sorted(spec.value(), list.context, allRows(list.context)), GetParam().order);
}

// Row 1: A001 诺基亚手机 sl 2.5 dj 100.00 lx 1 rq 2021-03-15
// Row 2: A002 摩托罗拉   sl 1   dj 1999.99 lx 2 rq 2021-03-16
// Row 3: B001 华为       sl null dj 0.5   lx 1 rq null
// Row 4: b002 Apple iPhone sl 3 dj 10     lx 3 rq 2020-12-31
INSTANTIATE_TEST_SUITE_P(Valid, SortSpecs, ::testing::Values(
    SortCase{"spdm A", {1, 2, 3, 4}},
    SortCase{"spdm D", {4, 3, 2, 1}},
    SortCase{"spdm a", {1, 2, 3, 4}},
    SortCase{"lx A,dj D", {1, 3, 2, 4}},
    SortCase{"lx d , dj a", {4, 2, 3, 1}},
    SortCase{"lx,spdm", {1, 3, 2, 4}},
    SortCase{"LX d", {4, 2, 1, 3}},
    SortCase{"sl A", {3, 2, 1, 4}},
    SortCase{"sl D", {4, 1, 2, 3}},
    SortCase{"spxx_spmc A", {4, 3, 2, 1}},
    SortCase{"rq A", {3, 4, 1, 2}},
    SortCase{"spxx.spmc,spdm", {4, 3, 2, 1}},
    SortCase{"#5 D", {4, 2, 1, 3}},
    SortCase{"if(lx = 1, 0, 1) A, spdm D", {3, 1, 4, 2}},
    SortCase{"", {1, 2, 3, 4}}));

struct RefusedSortCase {
    const char* spec;
    const char* name;
    int position;
};

void PrintTo(const RefusedSortCase& c, std::ostream* out)
{
    *out << c.spec;
}

class RefusedSortSpecs : public ::testing::TestWithParam<RefusedSortCase> {};

TEST_P(RefusedSortSpecs, NameTheProblem)
{
    SampleList list;
    auto spec = SortSpec::parse(QString::fromUtf8(GetParam().spec), list.context.columns());
    ASSERT_FALSE(spec.ok());
    EXPECT_EQ(spec.error().name, QString::fromUtf8(GetParam().name));
    EXPECT_EQ(spec.error().position, GetParam().position) << spec.error().toString().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Refused, RefusedSortSpecs, ::testing::Values(
    RefusedSortCase{"lb a,sbbh a", "lb", 1},
    RefusedSortCase{"spdm A,sbbh a", "sbbh", 8},
    RefusedSortCase{"t A", "t", 1},
    RefusedSortCase{"spdm X", "", 6},
    RefusedSortCase{"spdm A,", "", 8},
    RefusedSortCase{"spdm A, D", "", 8}));

TEST(SortOrder, ComparesNumbersOfEveryKindExactly)
{
    MemoryContext context({"n"});
    for (const rt::Value& value : {rt::Value(dec("2.10")), rt::Value(2), rt::Value(dec("2.1")), rt::Value(dec("-0.5")),
                                   rt::Value(2.05), rt::Value(), rt::Value(dec("2.000000000000000001"))})
        context.addRow({value});
    auto spec = SortSpec::parse(u"n", context.columns());
    ASSERT_TRUE(spec.ok());
    EXPECT_EQ(RowSorter::sorted(spec.value(), context, allRows(context)), (std::vector<int>{6, 4, 2, 7, 5, 1, 3}));
}

TEST(SortOrder, PutsDatesAndDateTimesOnOneTimeLine)
{
    MemoryContext context({"t"});
    context.addRow({QDateTime(QDate(2021, 3, 15), QTime(8, 0))});
    context.addRow({QDate(2021, 3, 15)});
    context.addRow({QDate(2021, 3, 14)});
    auto spec = SortSpec::parse(u"t A", context.columns());
    ASSERT_TRUE(spec.ok());
    EXPECT_EQ(RowSorter::sorted(spec.value(), context, allRows(context)), (std::vector<int>{3, 2, 1}));
}

TEST(SortOrder, MatchesTheValueComparator)
{
    SampleList list;
    for (int column = 0; column < list.context.columns().count(); ++column) {
        auto spec = SortSpec::parse(list.context.columns().name(column), list.context.columns());
        ASSERT_TRUE(spec.ok());
        const std::vector<int> sorted = RowSorter::sorted(spec.value(), list.context, allRows(list.context));
        for (size_t i = 1; i < sorted.size(); ++i) {
            EXPECT_LE(ValueOrder::compare(list.context.value(sorted[i - 1], column),
                                          list.context.value(sorted[i], column)), 0)
                << list.context.columns().name(column).toStdString();
        }
    }
}

// Texts that tie on their first eight bytes (one maker's models, long codes, a character
// GBK lacks beside the "?" it becomes, an embedded NUL) or on their first sixteen (long
// model names, a NUL where the next bytes start), and kinds mixed in one column, by two
// keys in both directions: the order is a stable sort by the value comparator.
TEST(SortOrder, TiesOfLongTextsAndMixedKindsSortAsTheValueComparatorSays)
{
    MemoryContext context({"a", "b"});
    const std::vector<rt::Value> firsts = {
        QString::fromUtf8("诺基亚 12345"), QString::fromUtf8("诺基亚 1234"), QString::fromUtf8("诺基亚 12346"),
        QStringLiteral("abcdefghij"), QStringLiteral("abcdefgh"), QStringLiteral("abcdefghi"),
        QString::fromUtf8("a\U0001F600b"), QStringLiteral("a?b"), QString(QStringLiteral("abcdefgh\0z")),
        rt::Value(), rt::Value(dec("1.5")), rt::Value(1), QString::fromUtf8("诺基亚 12345"), QStringLiteral("abc"),
        QString::fromUtf8("诺基亚 1234567890"), QString::fromUtf8("诺基亚 1234567891"), QString::fromUtf8("诺基亚 123456789"),
        QStringLiteral("abcdefghijklmnop"), QStringLiteral("abcdefghijklmnopq"), QStringLiteral("abcdefghijklmnoP"),
        QString(QStringLiteral("abcdefgh\0")), QString(QStringLiteral("abcdefghijklmnop\0"))};
    for (std::size_t i = 0; i < firsts.size() * 3; ++i)
        context.addRow({firsts[(i * 5) % firsts.size()], rt::Value(qint64(i % 4))});

    for (const char* criteria : {"a A, b D", "a D, b A", "b A, a D"}) {
        auto spec = SortSpec::parse(QString::fromLatin1(criteria), context.columns());
        ASSERT_TRUE(spec.ok());
        EXPECT_EQ(RowSorter::sorted(spec.value(), context, allRows(context)), comparatorOrder(spec.value(), context))
            << criteria;
    }
}

// A key of decimals and nulls alone: of one scale, of several, and with a value too large
// for 64 bits at the largest scale; in both directions, beside a second key, the order is
// the stable sort by the value comparator (nulls first ascending, last descending).
TEST(SortOrder, DecimalKeysSortAsTheValueComparatorSays)
{
    const std::vector<std::vector<const char*>> columns = {
        {"12.50", "-3.00", "12.50", "0.00", "-12.50", "99999.99", "0.01"},
        {"12.5", "-3", "12.50", "0.001", "-12.500", "7", "0.0100"},
        {"12.50", "92233720368547758.07", "-92233720368547758.08", "0.01", "12.5"},
    };
    for (const std::vector<const char*>& texts : columns) {
        MemoryContext context({"dj", "n"});
        for (std::size_t i = 0; i < texts.size() * 3; ++i) {
            const bool null = i % 4 == 3;
            context.addRow({null ? rt::Value() : rt::Value(dec(texts[(i * 5) % texts.size()])), rt::Value(qint64(i % 3))});
        }
        for (const char* criteria : {"dj A, n D", "dj D, n A"}) {
            auto spec = SortSpec::parse(QString::fromLatin1(criteria), context.columns());
            ASSERT_TRUE(spec.ok());
            EXPECT_EQ(RowSorter::sorted(spec.value(), context, allRows(context)), comparatorOrder(spec.value(), context))
                << criteria << " " << texts[0];
        }
    }
}

TEST(SortOrder, SortsOnlyTheRowsGiven)
{
    SampleList list;
    auto spec = SortSpec::parse(u"spdm D", list.context.columns());
    ASSERT_TRUE(spec.ok());
    EXPECT_EQ(RowSorter::sorted(spec.value(), list.context, {1, 3, 2}), (std::vector<int>{3, 2, 1}));
}

} // namespace
} // namespace rt::expr::test
