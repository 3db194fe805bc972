/*
 * Makes sure that a faulty expression is refused when it is compiled, before any row is evaluated,
 * and that the error tells where and why. Each case runs through one parameterised test that
 * compiles the text against the sample list's columns and functions and compares position, message
 * and name. The two plain tests at the end cover what a table can't hold: generated deep nesting
 * and a compile without a function registry.
 */
#include "list/expr/expression.h"

#include "sample_list.h"

#include <gtest/gtest.h>

namespace rt::expr::test {
namespace {

struct RefusedCase {
    const char* expression;
    // Counts characters from 1; 0 stands for an empty expression. In "lx = 1 and foo(2)" the f of
    // foo is character 12.
    int position;
    const char* message;   // the reason, or a part of it
    const char* name;      // the unknown name, "" for syntax errors
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// RefusedCase.
void PrintTo(const RefusedCase& c, std::ostream* out)
{
    *out << c.expression;
}

class CompileCheck : public ::testing::TestWithParam<RefusedCase> {};

TEST_P(CompileCheck, RefusesWithPositionAndReason)
{
    const RefusedCase& c = GetParam();
    SampleList list;
    auto expression = Expression::compile(QString::fromUtf8(c.expression), list.context.columns(), &list.functions);
    // Must stop here on failure, as error() is read next.
    ASSERT_FALSE(expression.ok());
    const ExprError& error = expression.error();
    EXPECT_EQ(error.position, c.position) << error.toString().toStdString();
    EXPECT_TRUE(error.message.contains(QString::fromUtf8(c.message))) << error.message.toStdString();
    EXPECT_EQ(error.name, QString::fromUtf8(c.name));
}

// Column numbers start at 1, so #0 is refused like #9. For evaluate() the position is that of the
// quoted argument, character 10, while the position inside that text is part of the message.
INSTANTIATE_TEST_SUITE_P(UnknownNames, CompileCheck, ::testing::Values(
    RefusedCase{"spdmx = 'A'", 1, "unknown column 'spdmx'", "spdmx"},
    RefusedCase{"lx = 1 and foo(2)", 12, "unknown function 'foo'", "foo"},
    RefusedCase{"sum(  hk  for group 1 )", 7, "unknown column 'hk'", "hk"},
    RefusedCase{"#9", 1, "no column #9", "#9"},
    RefusedCase{"#0", 1, "no column #0", "#0"},
    RefusedCase{"evaluate('nosuch + 1', 1)", 10, "in evaluate(): unknown column 'nosuch' at 1", "nosuch"}));

// The position is that of the function's name, not of the bracket or the wrong argument. date()
// takes one or three arguments, so two are refused although they lie between.
INSTANTIATE_TEST_SUITE_P(WrongUse, CompileCheck, ::testing::Values(
    RefusedCase{"left(spdm)", 1, "function 'left' takes 2 arguments", "left"},
    RefusedCase{"getrow(1)", 1, "function 'getrow' takes 0 arguments", "getrow"},
    RefusedCase{"mid(spdm)", 1, "takes 2 to 3 arguments", "mid"},
    RefusedCase{"date(2021, 3)", 1, "takes 1 or 3 arguments", "date"},
    RefusedCase{"f_printrow(1)", 1, "function 'f_printrow' takes 0 arguments", "f_printrow"},
    RefusedCase{"abs(lx for all)", 1, "'for' is allowed only in sum", "abs"},
    RefusedCase{"lookupdisplay(1)", 1, "lookupdisplay() takes a column name", "lookupdisplay"}));

// A text that ends too early is reported one past its last character: "(lx = 1" has 7, so 8. An
// unterminated string is reported at its opening quote; in 'a~' the tilde escapes the closing
// quote, so the string never ends.
INSTANTIATE_TEST_SUITE_P(Malformed, CompileCheck, ::testing::Values(
    RefusedCase{"", 0, "empty expression", ""},
    RefusedCase{"   ", 0, "empty expression", ""},
    RefusedCase{"lx = ", 6, "unexpected end of expression", ""},
    RefusedCase{"(lx = 1", 8, "unexpected end of expression", ""},
    RefusedCase{"lx = 1)", 7, "unexpected ')'", ""},
    RefusedCase{"'abc", 1, "unterminated string", ""},
    RefusedCase{"spdm = 'a~'", 8, "unterminated string", ""},
    RefusedCase{"lx @ 1", 4, "unexpected character '@'", ""},
    RefusedCase{"12abc", 1, "malformed number", ""},
    RefusedCase{"spdm like", 10, "unexpected end of expression", ""},
    RefusedCase{"and", 1, "unexpected 'and'", ""},
    RefusedCase{"spdm lx", 6, "unexpected 'lx'", ""},
    RefusedCase{"lx = = 1", 6, "unexpected '='", ""},
    RefusedCase{"if(lx, 1,", 10, "unexpected end of expression", ""},
    RefusedCase{"sum(sl for page)", 12, "expected 'all', 'group N' or 'crosstab'", ""},
    RefusedCase{"sum(sl for group x)", 18, "expected a group number", ""},
    RefusedCase{"sum(sl for all, 2)", 15, "unexpected ','", ""},
    RefusedCase{"# 1", 1, "'#' must be followed by a column number", ""},
    RefusedCase{"evaluate('1 +', 1)", 10, "in evaluate(): unexpected end of expression at 4", ""}));

TEST(CompileCheck, RefusesNestingTooDeepForTheStack)
{
    SampleList list;
    // The parentheses balance, so depth is the only thing to object to.
    const QString deep = QString(300, u'(') + u'1' + QString(300, u')');
    auto expression = Expression::compile(deep, list.context.columns());
    ASSERT_FALSE(expression.ok());
    EXPECT_TRUE(expression.error().message.contains(u"nested too deeply"));
    // Repeated signs nest as well, without any parenthesis, and need the same limit.
    EXPECT_FALSE(Expression::compile(QString(300, u'-') + u'1', list.context.columns()).ok());
}

TEST(CompileCheck, NeedsTheRegistryForGlobalFunctions)
{
    SampleList list;
    // ceiling and getrow are built in and need no registry, so the error has to name f_printrow.
    auto expression = Expression::compile(u"ceiling(getrow()/f_printrow())", list.context.columns());
    ASSERT_FALSE(expression.ok());
    EXPECT_EQ(expression.error().name, u"f_printrow");
}

} // namespace
} // namespace rt::expr::test
