/*
 * Loads list definitions from text through parser and checker and verifies both the completed
 * definition and the reason given when loading fails. The fixture's load() runs the two stages in
 * order and resolves child definitions from texts held here. Most failures are made by one small
 * edit to a common base text that loads without error, so each case isolates a single mistake. The
 * remaining tests cover stored rows, query text and procedure calls, and evaluate compiled
 * expressions against a row in memory.
 */
#include "list/def/definition_checker.h"
#include "list/def/definition_parser.h"
#include "list/expr/memory_context.h"

#include "test_functions.h"

#include "qt_printers.h"

#include <gtest/gtest.h>

#include <map>

namespace rt::list {
namespace {

const char* const kBase = R"([list]
update = t

[arguments]
a  string

[query]
SELECT t.id, t.code, u.name, t.qty
  FROM t LEFT OUTER JOIN u ON t.code = u.code
 WHERE t.code = :a

[columns]
id      long        key identity
code    char(10)    heading="代码" dddw=d_child dddw.display=name dddw.data=code
u_name  char(20)
qty     decimal(2)  initial=1

[computed]
total  decimal(2)  = sum(qty for all)
)";

// Offers the columns code and name, which the drop-down of the base names as its data and display
// columns.
const char* const kChild = R"([list]
[query]
SELECT c.code, c.name FROM c
[columns]
code  char(10)
name  char(20)
)";

// Takes exactly one argument, which the case with two passed arguments relies on.
const char* const kReport = R"([list]
[arguments]
code  string
[query]
SELECT r.x FROM r WHERE r.code = :code
[columns]
x  char(10)
)";

// Definitions loaded here point to the function registry of the fixture and must not be used after
// it is gone.
class Definitions : public ::testing::Test {
protected:
    Definitions() { test::addSystemFunctions(m_functions); }

    // The definition `name` read from `text` and checked, children from the texts
    // above; the reason when it fails.
    std::variant<std::shared_ptr<const ListDefinition>, QString> load(const QString& text,
                                                                     const QString& name = "d_t")
    {
        // Either alternative of the result is told by its index: 0 holds the definition, 1 the
        // reason. load() follows the same convention for its own result.
        auto parsed = DefinitionParser::parse(name, text);
        if (parsed.index() == 1)
            return std::get<1>(parsed);
        auto definition = std::make_shared<ListDefinition>(std::move(std::get<0>(parsed)));
        // Set after parsing and before checking, so that the functions called in expressions can
        // be found by then.
        definition->functions = &m_functions;
        // Children pass through load() themselves, so they are parsed and checked like the parent.
        // The recursion ends after one level because neither child text refers to another
        // definition. A name outside the map gives a null pointer and a reason in *error.
        const DefinitionLookup children = [this](const QString& child, QString* error) {
            const std::map<QString, const char*> texts{{"d_child", kChild}, {"d_report", kReport}};
            const auto found = texts.find(child);
            if (found == texts.end()) {
                *error = "no list definition is named '" + child + "'";
                return std::shared_ptr<const ListDefinition>();
            }
            auto loaded = load(found->second, child);
            return loaded.index() == 0 ? std::get<0>(loaded) : std::shared_ptr<const ListDefinition>();
        };
        // A value returned by check() is the failure, an empty one means success.
        if (auto failure = DefinitionChecker::check(*definition, children))
            return *failure;
        return std::shared_ptr<const ListDefinition>(definition);
    }

    rt::expr::FunctionRegistry m_functions;
};

// Returns a fresh string on each call, so a test can replace parts of it without affecting others.
// The text contains Chinese and has to be decoded as UTF-8.
QString base()
{
    return QString::fromUtf8(kBase);
}

TEST_F(Definitions, TheBaseLoadsAndIsCompleted)
{
    auto loaded = load(base());
    // The streamed reason is evaluated only when the assertion fails, so std::get<1> is not
    // reached while the definition is held.
    ASSERT_EQ(loaded.index(), 0u) << std::get<1>(loaded).toStdString();
    const ListDefinition& d = *std::get<0>(loaded);
    EXPECT_EQ(d.source, ListDefinition::Source::Query);
    ASSERT_EQ(d.columns.size(), 4u);
    // Database names come from the query items in order: the third item is u.name, so column
    // u_name gets that name although the two are spelled differently.
    EXPECT_EQ(d.columns[0].dbName, "t.id");
    EXPECT_EQ(d.columns[2].dbName, "u.name");
    // The identity is never written, a column of a joined table neither.
    EXPECT_FALSE(d.columns[0].updatable);
    EXPECT_TRUE(d.columns[1].updatable);
    EXPECT_FALSE(d.columns[2].updatable);
    EXPECT_TRUE(d.columns[3].updatable);
    EXPECT_EQ(d.keyColumns(), std::vector<int>{0});
    EXPECT_EQ(d.identityColumn(), 0);
    EXPECT_EQ(d.columns[1].editStyle, "dddw");
    // The initial value is held in the column's type: 1 for a decimal(2) is 1.00.
    EXPECT_EQ(*d.columns[3].initial, rt::Value(*rt::Decimal::parse("1.00")));
    // The heading is the text object code_t; database names address columns too.
    const int heading = d.objectIndex(u"code_t");
    // Fatal on failure, because the index is used to access objects right below.
    ASSERT_GE(heading, 0);
    EXPECT_EQ(d.objects[heading].kind, "text");
    EXPECT_EQ(d.objects[heading].band, "header");
    EXPECT_EQ(d.objects[heading].attributes.value(u"text", ""), "代码");
    EXPECT_EQ(d.names().indexOf(u"u.name"), 2);
    EXPECT_EQ(d.computeIndex(u"total"), 0);
    EXPECT_TRUE(d.computes[0].compiled.has_value());
}

// today() read as a date and time (a print time shown with its hour) is the moment the list
// reads it; read as a date, or inside a larger expression, it is the day alone.
TEST_F(Definitions, TodayInADateTimeFieldIsTheMomentAndElsewhereTheDay)
{
    QString text = base();
    // Three fields take the place of total: today() alone as a datetime, alone as a date, and
    // inside an if() that is declared as a datetime.
    text.replace("total  decimal(2)  = sum(qty for all)",
                 "printed  datetime  = today()\n"
                 "day      date      = today()\n"
                 "dayTime  datetime  = if(qty > 0, today(), today())\n");
    auto loaded = load(text);
    ASSERT_EQ(loaded.index(), 0u) << std::get<1>(loaded).toStdString();
    const ListDefinition& d = *std::get<0>(loaded);
    // The context takes its names from the definition in their order, so the row's values below
    // line up with id, code, u_name and qty.
    QStringList names;
    for (int column = 0; column < d.names().count(); ++column)
        names.append(d.names().name(column));
    rt::expr::MemoryContext rows(names);
    // qty is 2, so the if() takes its first branch; both branches call today() anyway.
    rows.addRow({rt::Value(qint64(1)), rt::Value("A"), rt::Value(), rt::Value(qint64(2))});
    const QDateTime moment(QDate(2014, 4, 11), QTime(9, 5, 7));
    // A fixed moment keeps the expected values independent of the clock.
    rows.setCurrentDateTime(moment);
    // Evaluates the compiled expression for row 1. The field must exist, since its index is used
    // unchecked.
    const auto value = [&](const char* field) {
        return d.computes[size_t(d.computeIndex(QString::fromLatin1(field)))].compiled->evaluate(rows, 1);
    };
    EXPECT_EQ(value("printed"), rt::Value(moment));
    EXPECT_EQ(value("day"), rt::Value(moment.date()));
    // Although declared as a datetime, the field gives the plain date, because today() is only
    // part of its expression.
    EXPECT_EQ(value("dayTime"), rt::Value(moment.date()));
}

// One edit of the base text and the reason it must cause. With an empty `from`, `to` is appended;
// otherwise every occurrence of `from` is replaced.
struct FailureCase {
    const char* what;
    QString from;
    QString to;
    QString reason;     // the failure says this
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// FailureCase. It names the case by its description.
void PrintTo(const FailureCase& c, std::ostream* out)
{
    *out << c.what;
}

// Definitions already derives from ::testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class Failures : public Definitions, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(Failures, NameTheDefinitionAndTheReason)
{
    const FailureCase& c = GetParam();
    const QString text = c.from.isEmpty() ? base() + c.to : base().replace(c.from, c.to);
    // Catches a `from` that no longer occurs in the base text; otherwise the unchanged text would
    // load and the loader would seem at fault.
    ASSERT_NE(text, base()) << "the case changes nothing";
    auto loaded = load(text);
    ASSERT_EQ(loaded.index(), 1u) << "loaded although " << c.what;
    const QString& reason = std::get<1>(loaded);
    // d_t is the name load() gives when none is passed; every reason has to begin with the
    // definition it concerns.
    EXPECT_TRUE(reason.startsWith("d_t")) << reason.toStdString();
    EXPECT_TRUE(reason.contains(c.reason)) << reason.toStdString();
}

// Expressions are checked wherever they occur: computed fields, filter, sort, group keys and
// object attributes. The cycle case needs two fields, c1 reading c2 and c2 reading c1. In the
// attribute cases \\t reaches the definition as a backslash and a t, which a quoted value reads as
// the tab between the plain value and its expression.
INSTANTIATE_TEST_SUITE_P(Expressions, Failures, ::testing::Values(
    FailureCase{"a computed field names an unknown column", "", "bad  long  = qtyx + 1\n",
                "line 20: bad: unknown column 'qtyx'"},
    FailureCase{"a computed field calls an unknown function", "", "bad  long  = f_nothing()\n", "f_nothing"},
    FailureCase{"computed fields depend on each other", "", "c1  long  = c2 + 1\nc2  long  = c1 * 2\n",
                "depends on itself"},
    FailureCase{"a filter names an unknown column", "update = t", "update = t\nfilter = qty > 1 and nix = 2",
                "filter: unknown column 'nix'"},
    FailureCase{"a sort names an unknown column", "update = t", "update = t\nsort = lb a,sbbh a", "sort:"},
    FailureCase{"a group key names an unknown column", "", "[groups]\n1 newpage = ceiling(getrow()/nix)\n",
                "group 1: unknown column 'nix'"},
    FailureCase{"a colour expression names an unknown column", "",
                "[layout]\nqty x=1 background.color=\"0\\tif(nix=1,1,0)\"\n", "qty.background.color: unknown column 'nix'"},
    FailureCase{"a visible expression names an unknown column", "initial=1", "initial=1 visible=\"1\\tnix=1\"",
                "qty.visible"}));

// The lookup knows only d_child and d_report, so any other name fails there. The remaining cases
// find the child but do not match it: a display column it lacks, two arguments where it declares
// one, or an argument that is no column of the parent.
INSTANTIATE_TEST_SUITE_P(Children, Failures, ::testing::Values(
    FailureCase{"a drop-down child does not exist", "dddw=d_child", "dddw=d_nochild",
                "unknown child definition 'd_nochild'"},
    FailureCase{"a drop-down child lacks the display column", "dddw.display=name", "dddw.display=nom",
                "child d_child has no column 'nom'"},
    FailureCase{"a nested report does not exist", "", "[layout]\ndw_1 report definition=d_none arg=code\n",
                "unknown child definition 'd_none'"},
    FailureCase{"a nested report gets the wrong number of arguments", "",
                "[layout]\ndw_1 report definition=d_report arg=code arg=qty\n", "passes 2 arguments, d_report takes 1"},
    FailureCase{"a nested report argument names an unknown column", "",
                "[layout]\ndw_1 report definition=d_report arg=nix\n", "unknown column 'nix'"}));

// Dropping t.code leaves three items for four columns. Removing the whole [query] section leaves
// the declared argument a behind, and a list without a query or procedure may not have arguments.
INSTANTIATE_TEST_SUITE_P(Query, Failures, ::testing::Values(
    FailureCase{"the query leaves a quote open", "WHERE t.code = :a", "WHERE t.code = ':a", "query: a quote is not closed"},
    FailureCase{"the query selects too few items", "t.id, t.code,", "t.id,", "selects 3 items for 4 columns"},
    FailureCase{"the query selects *", "SELECT t.id, t.code, u.name, t.qty", "SELECT *", "select *"},
    FailureCase{"db= contradicts the query", "u_name  char(20)", "u_name  char(20) db=t.name",
                "the query selects u.name in its place"},
    FailureCase{"the query uses an undeclared argument", ":a", ":b", ":b, which is no argument"},
    FailureCase{"a stored-row list has arguments", "[query]\nSELECT t.id, t.code, u.name, t.qty\n  FROM t LEFT OUTER JOIN u ON t.code = u.code\n WHERE t.code = :a\n",
                "", "takes no arguments"}));

// The update table is t, so the key must be one of its columns: u_name comes from u and cannot
// serve. id is already the identity, which makes an identity on qty the second one.
INSTANTIATE_TEST_SUITE_P(Update, Failures, ::testing::Values(
    FailureCase{"the update table has no key", "long        key identity", "long        identity", "has no key column"},
    FailureCase{"a key of another table", "u_name  char(20)", "u_name  char(20) key", "key column u_name is no column of t"},
    FailureCase{"the update table is not queried", "update = t", "update = tx", "does not occur in the query"},
    FailureCase{"two identities", "qty     decimal(2)  initial=1", "qty     decimal(2)  identity", "at most one identity"},
    FailureCase{"an identity said to be written", "key identity", "key identity update=yes", "never written"}));

// In the code table case each entry is a label, a tab and a value, closed by a slash; the second
// value, x, is no decimal(2). The group case starts at level 2, where the first level has to be 1.
INSTANTIATE_TEST_SUITE_P(Lines, Failures, ::testing::Values(
    FailureCase{"an unknown section", "", "[colums]\n", "line 20: unknown section [colums]"},
    FailureCase{"an unknown column type", "char(20)", "chr(20)", "unknown type 'chr(20)'"},
    FailureCase{"an unknown flag", "key identity", "key identiy", "unknown flag 'identiy'"},
    FailureCase{"an unknown column attribute", "initial=1", "inital=1", "unknown attribute 'inital'"},
    FailureCase{"an initial value of the wrong type", "initial=1", "initial=abc", "initial value 'abc' is no decimal(2)"},
    FailureCase{"a column given twice", "u_name  char(20)", "code  char(20)", "'code' is given twice"},
    FailureCase{"a name that is not the file's", "update = t", "update = t\nname = d_other", "named 'd_other'"},
    FailureCase{"an unknown argument type", "a  string", "a  strin", "unknown argument type"},
    FailureCase{"a query and a procedure", "", "[procedure]\nexecute p_x @a = :a\n", "not both"},
    FailureCase{"stored rows beside a query", "", "[rows]\ncode=x\n", "stored rows belong"},
    FailureCase{"a code table value of the wrong type", "initial=1", "values=\"一\\t1/二\\tx/\"", "code table"},
    FailureCase{"a drop-down without its columns", "dddw.display=name dddw.data=code", "", "dddw.display and dddw.data"},
    FailureCase{"an unknown band", "", "[bands]\nheader.2 height=10\n", "unknown band 'header.2'"},
    FailureCase{"an object without a kind", "", "[layout]\nt_1 x=1\n", "give its kind"},
    FailureCase{"an object of an unknown kind", "", "[layout]\nt_1 txt x=1\n", "unknown kind 'txt'"},
    FailureCase{"a position that is no number", "", "[layout]\nqty x=1a\n", "qty.x: '1a' is no number"},
    FailureCase{"an object placed twice", "", "[layout]\nqty x=1\nqty x=2\n", "placed twice"},
    FailureCase{"a group level out of order", "", "[groups]\n2 = code\n", "should be 1"}));

TEST_F(Definitions, StoredRowsTakeTheirColumnsTypes)
{
    // A column that a stored row does not mention is null, here level in the first row and name in
    // the second. The quotes keep the leading blanks of name.
    auto loaded = load(u"[columns]\nxh number\nname char(10)\nlevel number\n"
                       u"[rows]\nxh=2 name=\"  b\"\nxh=1 level=1\n"_qs);
    ASSERT_EQ(loaded.index(), 0u) << std::get<1>(loaded).toStdString();
    const ListDefinition& d = *std::get<0>(loaded);
    EXPECT_EQ(d.source, ListDefinition::Source::External);
    ASSERT_EQ(d.rows.size(), 2u);
    EXPECT_EQ(d.rows[0][0], rt::Value(rt::Decimal(2)));
    EXPECT_EQ(d.rows[0][1], rt::Value("  b"));
    EXPECT_TRUE(d.rows[0][2].isNull());
    EXPECT_TRUE(d.rows[1][1].isNull());

    auto wrong = load(u"[columns]\nxh number\n[rows]\nxh=one\n"_qs);
    ASSERT_EQ(wrong.index(), 1u);
    EXPECT_TRUE(std::get<1>(wrong).contains("line 4: stored row: 'one' is no number for xh"))
        << std::get<1>(wrong).toStdString();
    auto unknown = load(u"[columns]\nxh number\n[rows]\nnix=1\n"_qs);
    ASSERT_EQ(unknown.index(), 1u);
    EXPECT_TRUE(std::get<1>(unknown).contains("unknown column 'nix'"));
}

TEST_F(Definitions, QueryTextIsKeptAsWrittenWithoutCommentLines)
{
    auto loaded = load(u"[query]\n\n  SELECT a.x\n# a comment line\n    FROM a\n   WHERE a.x > 0 group by a.x   \n\n"
                       u"[columns]\nx long\n"_qs);
    ASSERT_EQ(loaded.index(), 0u) << std::get<1>(loaded).toStdString();
    // The indentation of each line survives, while the comment line, the blank lines around the
    // query and the blanks after its last line are gone.
    EXPECT_EQ(std::get<0>(loaded)->query, "  SELECT a.x\n    FROM a\n   WHERE a.x > 0 group by a.x");
}

TEST_F(Definitions, AProcedureSourceKeepsItsCallAndArguments)
{
    // The semicolon in the call does not end it; the text after the procedure's name is kept as
    // part of the source.
    auto loaded = load(u"[arguments]\nrq datetime\ngsdm string\n[procedure]\nexecute dbo.p_ylkc;1 @rq = :rq, @gsdm = :gsdm\n"
                       u"[columns]\nylmc char(30)\nsl decimal(3)\n"_qs);
    ASSERT_EQ(loaded.index(), 0u) << std::get<1>(loaded).toStdString();
    const ListDefinition& d = *std::get<0>(loaded);
    EXPECT_EQ(d.source, ListDefinition::Source::Procedure);
    EXPECT_EQ(d.procedure, "execute dbo.p_ylkc;1 @rq = :rq, @gsdm = :gsdm");
    EXPECT_EQ(d.arguments.size(), 2u);
    EXPECT_EQ(d.arguments[0].type.kind(), ColumnType::Kind::DateTime);

    // Without an [arguments] section :rq is undeclared, and a procedure call is refused for that
    // just as a query is.
    auto wrong = load(u"[procedure]\nexecute p_x @rq = :rq\n[columns]\nx long\n"_qs);
    ASSERT_EQ(wrong.index(), 1u);
    EXPECT_TRUE(std::get<1>(wrong).contains(":rq, which is no argument"));
}

} // namespace
} // namespace rt::list
