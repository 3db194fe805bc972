/*
 * Pins down two converters from amounts to Chinese capitals, uf_money2string for print layouts and
 * u_ncs_conv::uf_conversion, which give different texts for some equal amounts. Tables of amounts
 * and expected texts run through each of them. Two more tests reach uf_money2string through the
 * function registry, once directly and once from a computed field of a list definition.
 */
#include "common/functions/u_ncs_conv.h"
#include "common/functions/uf_money2string.h"

#include "list/def/definition_library.h"
#include "list/expr/function_registry.h"
#include "list/store/list_store.h"

#include <gtest/gtest.h>

namespace {

// The parse result is dereferenced unchecked, so pass only text that parse accepts.
rt::Decimal amount(const char* text)
{
    return *rt::Decimal::parse(text);
}

// An empty capitals text means that the converter gives no text for that amount.
struct MoneyCase {
    const char* amount;
    const char* capitals;
};

TEST(MoneyInCapitals, PrintLayoutRules)
{
    // These texts differ from the converter's table below and must not be merged with it: 0.05
    // keeps a leading 零 here, 10.5 has none before 伍角, and zero still yields 整. The sign is
    // decided after rounding, so -0.001 becomes zero and loses its 负.
    const MoneyCase cases[] = {
        {"0", "整"},
        {"0.05", "零伍分"},
        {"0.5", "伍角整"},
        {"1", "壹元整"},
        {"10.05", "壹拾元零伍分"},
        {"10.5", "壹拾元伍角整"},
        {"100.1", "壹佰元壹角整"},
        {"1005", "壹仟零伍元整"},
        {"1000.01", "壹仟元零壹分"},
        {"12345.67", "壹万贰仟叁佰肆拾伍元陆角柒分"},
        {"100000", "壹拾万元整"},
        {"100000000", "壹亿万元整"},
        {"-12.5", "负壹拾贰元伍角整"},
        {"999999999999.99", "玖仟玖佰玖拾玖亿玖仟玖佰玖拾玖万玖仟玖佰玖拾玖元玖角玖分"},
        {"9999999999999.99", "玖万玖仟玖佰玖拾玖亿玖仟玖佰玖拾玖万玖仟玖佰玖拾玖元玖角玖分"},
        {"10000000000000", ""},          // more digits than units
        {"1.005", "壹元零壹分"},          // rounded half away from zero to the fen
        {"-0.001", "整"},                 // rounds to nothing: no sign
    };
    for (const MoneyCase& c : cases)
        EXPECT_EQ(common::uf_money2string(amount(c.amount)), QString::fromUtf8(c.capitals)) << c.amount;
    // No amount gives an empty text, unlike the amount zero, which gives 整.
    EXPECT_EQ(common::uf_money2string(std::nullopt), QString());
}

TEST(MoneyInCapitals, ConverterRules)
{
    // The limit here is the length of the formatted amount, sign and two decimals included:
    // 999999999999.99 has 15 characters and converts, the same amount with a minus has 16 and
    // gives an empty text, as does 1234567890123 once .00 is added.
    const MoneyCase cases[] = {
        {"0", ""},
        {"0.05", "伍分"},
        {"0.5", "伍角整"},
        {"1", "壹元整"},
        {"10.05", "壹拾元零伍分"},
        {"10.5", "壹拾元零伍角整"},
        {"1005", "壹仟零伍元整"},
        {"1000.01", "壹仟元零壹分"},
        {"100000", "壹拾万元整"},
        {"100000000", "壹亿元整"},
        {"100005000", "壹亿零伍仟元整"},
        {"-12.5", "负壹拾贰元伍角整"},
        {"999999999999.99", "玖仟玖佰玖拾玖亿玖仟玖佰玖拾玖万玖仟玖佰玖拾玖元玖角玖分"},
        {"-99999999999.99", "负玖佰玖拾玖亿玖仟玖佰玖拾玖万玖仟玖佰玖拾玖元玖角玖分"},
        {"-999999999999.99", ""},         // 16 characters with the sign
        {"1234567890123", ""},            // 16 characters formatted
        {"20010", "贰万零壹拾元整"},
    };
    const common::u_ncs_conv converter;
    for (const MoneyCase& c : cases)
        EXPECT_EQ(converter.uf_conversion(amount(c.amount)), QString::fromUtf8(c.capitals)) << c.amount;
    EXPECT_EQ(converter.uf_conversion(std::nullopt), QString());
}

TEST(MoneyInCapitals, PrintLayoutsCallItByName)
{
    rt::expr::FunctionRegistry functions;
    common::registerMoneyFunctions(functions);
    const rt::expr::GlobalFunction* function = functions.find(u"UF_MONEY2STRING");
    ASSERT_NE(function, nullptr);
    const rt::Value total = amount("1005");
    // The body takes its arguments as a pointer and a count, here a single value.
    EXPECT_EQ(function->body({&total, 1}).toString(), QStringLiteral("壹仟零伍元整"));
    const rt::Value none;
    EXPECT_EQ(function->body({&none, 1}).toString(), QString());
}

TEST(MoneyInCapitals, ALayoutsComputedFieldShowsTheTotalInCapitals)
{
    // The registry is filled before the library reads the definition and is declared first, so it
    // outlives the library that was given its address.
    rt::expr::FunctionRegistry functions;
    common::registerMoneyFunctions(functions);
    rt::list::DefinitionLibrary library(&functions);
    library.addFolder(QStringLiteral(SOURCE_ROOT "/tests/common/functions/data"));
    QString error;
    const auto store = rt::list::ListStore::create(library, QStringLiteral("d_test_total_print"), &error);
    ASSERT_TRUE(store) << error.toStdString();
    ASSERT_EQ(store->rowCount(), 2);
    EXPECT_EQ(store->item(1, u"compute_3").toString(), QStringLiteral("壹仟零伍元整"));
}

} // namespace
