/*
 * Asks lists for their properties through describe and compares the text of the answers. A table
 * of requests runs against the layout d_props_layout, each on a list opened anew, so no case sees
 * the changes of another. Separate tests cover what the table cannot: sort and filter set at run
 * time, a list that has a query, describe called from within an expression, and a list without a
 * definition.
 */
#include "test_lists.h"

#include "list/store/list_store.h"

#include "../def/qt_printers.h"

#include <gtest/gtest.h>

namespace rt::list::test {
namespace {

// A request and the exact text it must be answered with. The requests mix upper and lower case on
// purpose, since names are found either way.
struct DescribeCase {
    // Becomes part of the test's name, so it must be unique and made of letters and digits.
    const char* label;
    // One string may hold several requests, parted by spaces. "#2" means the second column,
    // counted from 1, so #0 and #9 fail in a list of eight. Inside Evaluate a quote within the
    // quoted expression is written ~', as in describe(~'spdm.X~'), which gives 9 and, with 1
    // added, the answer 10.
    const char* request;
    // "!" answers for an object or property that does not exist, or an expression that does not
    // compile or names a row past the end; "?" answers for one that exists but is not set. A
    // property with an expression gives its plain value, a tab and the expression, as in "1\tif(lx
    // = 1, 1, 0)". Answers to several requests are parted by line breaks.
    const char* answer;
};

// One row per kind of request the scripts send, on d_props_layout as designed.
const DescribeCase kDescribeCases[] = {
    {"Objects", "datawindow.objects", "spdm\tspmc\tsl\tckdm\tt_1\tcompute_1\tb_1\tp_1\tl_1\tgb_1\tspdm_t\tspmc_t\tsl_t"},
    {"ColumnCount", "DataWindow.Column.Count", "8"},
    {"SortUnset", "datawindow.table.sort", "?"},
    {"FilterUnset", "datawindow.table.filter", "?"},
    {"SelectOfAListWithoutQuery", "DataWindow.Table.SQLSelect", "?"},
    {"ReadOnly", "DataWindow.ReadOnly", "no"},
    {"PaperSizeFromTheDefinition", "DataWindow.Print.Paper.Size", "9"},
    {"Orientation", "DataWindow.Print.Orientation", "0"},
    {"PageRangeUnset", "DataWindow.Print.Page.Range", "?"},
    {"PreviewZoom", "DataWindow.Print.Preview.Zoom", "100"},
    {"HorizontalScrollPosition", "DataWindow.HorizontalScrollPosition", "0"},
    {"Zoom", "DataWindow.Zoom", "100"},
    {"ListPropertyOfTheDefinition", "DataWindow.Style", "grid"},
    {"NoSuchListProperty", "DataWindow.Nonsense", "!"},
    {"TypeOfColumn", "spdm.type", "column"},
    {"TypeOfCompute", "compute_1.type", "compute"},
    {"TypeOfText", "t_1.type", "text"},
    {"TypeOfButton", "b_1.type", "button"},
    {"TypeOfPicture", "p_1.type", "bitmap"},
    {"TypeOfLine", "l_1.type", "line"},
    {"TypeOfGroupBox", "gb_1.type", "groupbox"},
    {"BandOfColumn", "spdm.band", "detail"},
    {"BandOfHeading", "spdm_t.band", "header"},
    {"BandOfMadeHeading", "spmc_t.band", "header"},
    {"BandOfSummaryText", "t_1.Band", "summary"},
    {"BandOfColumnLeftOut", "lx.band", "detail"},
    {"VisibleByDefault", "spdm.visible", "1"},
    {"VisibleHidden", "rq.Visible", "0"},
    {"VisibleExpression", "spmc.visible", "1\tif(lx = 1, 1, 0)"},
    {"X", "spdm.x", "9"},
    {"Width", "spdm.Width", "300"},
    {"XOfColumnLeftOut", "lx.x", "0"},
    {"XOfLine", "l_1.x", "!"},
    {"X2OfLine", "l_1.x2", "2000"},
    {"TextOfText", "t_1.text", "合计"},
    {"TextOfHeading", "spdm_t.text", "商品代码"},
    {"TextOfMadeHeading", "sl_t.text", "数量"},
    {"HeadingOfColumnWithout", "bz_t.text", "!"},
    {"TextOfColumn", "spdm.text", "!"},
    {"TextOfPicture", "p_1.Text", "!"},
    {"TextOfButton", "b_1.text", "查单据"},
    {"EmptyText", "gb_1.text", "?"},
    {"Tag", "spdm.tag", "noseek"},
    {"TagUnset", "spmc.tag", "?"},
    {"TagOfHeading", "spdm_t.tag", "代码"},
    {"Name", "spdm.name", "spdm"},
    {"NameByNumber", "#2.name", "spmc"},
    {"VisibleByNumber", "#7.Visible", "0"},
    {"TagByNumber", "#1.tag", "noseek"},
    {"NumberPastTheColumns", "#9.name", "!"},
    {"NumberZero", "#0.name", "!"},
    {"ColTypeChar", "spdm.coltype", "char(30)"},
    {"ColTypeDecimal", "sl.ColType", "decimal(3)"},
    {"ColTypeLong", "lx.coltype", "long"},
    {"ColTypeDateTime", "rq.coltype", "datetime"},
    {"ColTypeOfCompute", "compute_1.coltype", "decimal(3)"},
    {"ColTypeOfText", "t_1.coltype", "!"},
    {"EditStyleEdit", "spdm.edit.style", "edit"},
    {"EditStyleCodeTable", "lx.edit.style", "ddlb"},
    {"EditStyleDropDown", "ckdm.Edit.Style", "dddw"},
    {"EditStyleCheckBox", "xz.edit.style", "checkbox"},
    {"Format", "sl.format", "#.###"},
    {"FormatUnset", "spdm.format", "[general]"},
    {"FormatOfCompute", "compute_1.format", "#.###"},
    {"Values", "lx.values", "并且\t1/或者\t2/"},
    {"ValuesUnset", "spdm.values", "?"},
    {"DropDownDataColumn", "ckdm.dddw.datacolumn", "ckdm"},
    {"DropDownDisplayColumn", "ckdm.dddw.DisplayColumn", "ckmc"},
    {"DropDownName", "ckdm.dddw.name", "d_ck"},
    {"DropDownAllowEdit", "ckdm.dddw.allowedit", "no"},
    {"DropDownOfPlainColumn", "spdm.dddw.datacolumn", "?"},
    {"FileName", "p_1.filename", "garrow.gif"},
    {"Enabled", "b_1.enabled", "yes"},
    {"NoSuchObject", "nosuch.text", "!"},
    {"NoSuchProperty", "spdm.nosuch", "!"},
    {"NoProperty", "garbage", "!"},
    {"Several", "spdm_t.text spmc_t.text", "商品代码\n商品名称"},
    {"EvaluateLookUpDisplayOfCodeTable", "Evaluate('LookUpDisplay(lx)', 2)", "或者"},
    {"EvaluateLookUpDisplayOfCodeWithoutRows", "evaluate('lookupdisplay(ckdm)',1)", "01"},
    {"EvaluateExpression", "Evaluate('sl * 2 + 1', 2)", "7.000"},
    {"EvaluateAggregate", "Evaluate(\"compute_1\", 1)", "5.000"},
    {"EvaluateDescribe", "Evaluate('Integer(describe(~'spdm.X~')) + 1', 1)", "10"},
    {"EvaluatePastTheRows", "Evaluate('spdm', 3)", "!"},
    {"EvaluateThatDoesNotCompile", "Evaluate('nosuch + 1', 1)", "!"},
    {"EvaluateWithoutRow", "Evaluate('spdm')", "!"},
};

class Describe : public ::testing::TestWithParam<DescribeCase> {
protected:
    // Made for each case anew, along with the library the list comes from.
    TestLists lists;
};

TEST_P(Describe, Answers)
{
    const auto list = lists.open(QStringLiteral("d_props_layout"));
    ASSERT_TRUE(list);
    // Both texts go through fromUtf8 because the table holds Chinese headings.
    EXPECT_EQ(list->describe(QString::fromUtf8(GetParam().request)), QString::fromUtf8(GetParam().answer));
}

INSTANTIATE_TEST_SUITE_P(Requests, Describe, ::testing::ValuesIn(kDescribeCases),
                         [](const ::testing::TestParamInfo<DescribeCase>& info) { return info.param.label; });

// The layout sets neither, and the table above has "?" for both; once set, the text comes back
// just as it was written.
TEST(DescribeOfTheStore, AnswersItsSortAndFilterAsSet)
{
    TestLists lists;
    const auto list = lists.open(QStringLiteral("d_props_layout"));
    ASSERT_TRUE(list);
    ASSERT_EQ(list->store()->setSort(QStringLiteral("spdm D")), 1);
    ASSERT_EQ(list->store()->setFilter(QStringLiteral("lx = 1")), 1);
    EXPECT_EQ(list->describe(QStringLiteral("DataWindow.Table.Sort")), "spdm D");
    EXPECT_EQ(list->describe(QStringLiteral("datawindow.table.filter")), "lx = 1");
}

// SQLSelect and Select are two names for the same statement. The layout used elsewhere has no
// query, hence another definition here.
TEST(DescribeOfTheStore, AnswersTheStatementOfAListWithAQuery)
{
    TestLists lists;
    const auto list = lists.open(QStringLiteral("d_ck"));
    ASSERT_TRUE(list);
    EXPECT_EQ(list->describe(QStringLiteral("DataWindow.Table.SQLSelect")), list->store()->definition().query);
    EXPECT_EQ(list->describe(QStringLiteral("DataWindow.Table.Select")), list->store()->definition().query);
    EXPECT_EQ(list->describe(QStringLiteral("DataWindow.Table.UpdateTable")), "ckxx");
}

// An expression in the store can ask the list about its own objects. With x = 9 and width = 300
// the arrow stands at 9 + (300 - 70) = 239. The answers are text, so they go through Integer()
// before they are added.
TEST(DescribeInsideExpressions, ReachesTheListsAnswers)
{
    TestLists lists;
    const auto list = lists.open(QStringLiteral("d_props_layout"));
    ASSERT_TRUE(list);
    // What the sort arrow's position asks while the views draw it.
    EXPECT_EQ(list->store()->evaluate(QStringLiteral("Integer(describe('spdm.X')) + (Integer(describe('spdm.Width')) - 70)"), 1),
              rt::Value(qint64(239)));
    // A wrong name does not make the expression fail: it yields the text "!" as its value.
    EXPECT_EQ(list->store()->evaluate(QStringLiteral("describe('nosuch.x')"), 1), rt::Value("!"));
}

TEST(DescribeWithoutDataObject, AnswersNoSuchObject)
{
    TestLists lists;
    // Built directly and not through open(), so the list knows a library but has no definition
    // yet.
    ListInstance list(lists.library());
    EXPECT_EQ(list.describe(QStringLiteral("datawindow.objects")), "!");
    // Without a definition there is nothing to retrieve; the call has to fail with a message and
    // not with an empty result.
    EXPECT_EQ(list.retrieve(), -1);
    EXPECT_FALSE(list.lastError().isEmpty());
}

} // namespace
} // namespace rt::list::test
