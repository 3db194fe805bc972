/*
 * Checks how one line of a definition is split into bare words, name=value attributes and the tail
 * after a lone equals sign, with refusal of badly quoted text. Each case lists the expected parts
 * for one line, and a shared test body compares them all.
 */
#include "list/def/definition_line.h"

#include "qt_printers.h"

#include <gtest/gtest.h>

namespace rt::list {
namespace {

struct LineCase {
    QString text;
    QStringList words;
    std::vector<std::pair<QString, QString>> attributes;
    // Empty when the line has no lone equals sign.
    std::optional<QString> tail;
};

void PrintTo(const LineCase& c, std::ostream* out)
{
    *out << c.text.toStdString();
}

class Lines : public ::testing::TestWithParam<LineCase> {};

TEST_P(Lines, SplitIntoWordsAttributesAndTail)
{
    // The 7 is arbitrary; it only has to come back as the line's number.
    auto parsed = DefinitionLine::parse(GetParam().text, 7);
    ASSERT_EQ(parsed.index(), 0u) << std::get<1>(parsed).toStdString();
    const DefinitionLine& line = std::get<0>(parsed);
    EXPECT_EQ(line.number, 7);
    EXPECT_EQ(line.words, GetParam().words);
    EXPECT_EQ(line.attributes.items(), GetParam().attributes);
    EXPECT_EQ(line.tail, GetParam().tail);
}

// Words may follow attributes: displayonly comes after heading= and is still the third word. In
// quotes \t becomes a tab and a doubled backslash a single one, but an unknown escape such as \h
// stays as written.
INSTANTIATE_TEST_SUITE_P(Tokens, Lines, ::testing::Values(
    LineCase{"spdm  char(30)  tab=30 heading=\"商品代码\" displayonly",
             {"spdm", "char(30)", "displayonly"}, {{"tab", "30"}, {"heading", "商品代码"}}, std::nullopt},
    LineCase{"compute_2  decimal(3)  format=\"#.###\"  = sum(sl for all)",
             {"compute_2", "decimal(3)"}, {{"format", "#.###"}}, QString("sum(sl for all)")},
    LineCase{"sort = xh A", {"sort"}, {}, QString("xh A")},
    // Bare values keep their backslashes; quoted ones read the escapes.
    LineCase{"bmpname=pic\\t_1.gif", {}, {{"bmpname", "pic\\t_1.gif"}}, std::nullopt},
    LineCase{"c=\"15793151\\tif(a=1,2,3)\" d='it\\'s' e=\"a\\\\b\" f=\"pic\\hg\"", {},
             {{"c", "15793151\tif(a=1,2,3)"}, {"d", "it's"}, {"e", "a\\b"}, {"f", "pic\\hg"}}, std::nullopt},
    LineCase{"initial=\"  \" empty=\"\" bare=", {}, {{"initial", "  "}, {"empty", ""}, {"bare", ""}}, std::nullopt},
    // An '=' inside a token belongs to it; only a lone '=' starts the tail.
    LineCase{"compute_1 long = if(a=b, 'x = y', 0)", {"compute_1", "long"}, {}, QString("if(a=b, 'x = y', 0)")},
    LineCase{"\"two words\" x.y=1", {"two words"}, {{"x.y", "1"}}, std::nullopt},
    LineCase{"  \t ", {}, {}, std::nullopt}));

TEST(Lines, RefuseOpenQuotesAndTextAfterAQuote)
{
    // A quote must be closed, and nothing may follow it directly: in a='x'y the y is refused.
    for (const QString& text : {QString("heading=\"商品"), QString("a='x'y"), QString("'open")}) {
        auto parsed = DefinitionLine::parse(text, 1);
        EXPECT_EQ(parsed.index(), 1u) << text.toStdString();
    }
}

} // namespace
} // namespace rt::list
