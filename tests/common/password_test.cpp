// The password rule: blanks at both ends and letter case do not count, the stored form is
// a salted hash, and clear text of an earlier version still opens its row.
#include "common/rights/hash_password.h"
#include "common/rights/is_password_hash.h"
#include "common/rights/password_matches.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

struct MatchCase {
    const char* name;
    QString stored;  // a hash is made of `hashOf` when it is set
    QString hashOf;
    QString typed;
    bool matches;
};

void PrintTo(const MatchCase& c, std::ostream* out)
{
    *out << c.name;
}

// `before`, a NUL, then `after`.
QString withNul(const char* before, const char* after)
{
    return QString::fromUtf8(before) + QChar(u'\0') + QString::fromUtf8(after);
}

class PasswordRule : public ::testing::TestWithParam<MatchCase> {};

TEST_P(PasswordRule, MatchesIgnoringBlanksAndCase)
{
    const MatchCase& c = GetParam();
    const QString stored = c.hashOf.isNull() ? c.stored : common::hashPassword(c.hashOf);
    ASSERT_TRUE(c.hashOf.isNull() || common::isPasswordHash(stored));
    EXPECT_EQ(common::passwordMatches(c.typed, stored), c.matches);
}

const MatchCase kMatchCases[] = {
    {"HashedWithBlanksAndCapitals", {}, QStringLiteral("pw"), QStringLiteral(" Pw "), true},
    {"HashedOtherText", {}, QStringLiteral("pw"), QStringLiteral("pw2"), false},
    {"HashedChineseText", {}, QStringLiteral("密码"), QStringLiteral(" 密码"), true},
    // Every white space at both ends goes, as it went when the stored hashes were made.
    {"HashedWithATabTypedWithAFullWidthBlank", {}, QStringLiteral("\tpw"), QStringLiteral("pw\u3000"), true},
    {"HashedEmptyTypedBlanks", {}, QStringLiteral(""), QStringLiteral("   "), true},
    {"HashedEmptyTypedText", {}, QStringLiteral(""), QStringLiteral("x"), false},
    {"ClearTextInCapitals", QStringLiteral("PW"), {}, QStringLiteral(" pw "), true},
    {"ClearTextOfOneBlank", QStringLiteral(" "), {}, QStringLiteral(""), true},
    {"ClearTextWrong", QStringLiteral("abc"), {}, QStringLiteral("abd"), false},
    {"NeverSetTypedEmpty", QString(), {}, QStringLiteral(""), true},
    {"NeverSetTypedText", QString(), {}, QStringLiteral("x"), false},
    {"ClearTextThatLooksLikeAHashPrefix", QStringLiteral("$y$j9T$"), {}, QStringLiteral("$Y$J9T$"), true},
    // A NUL inside a password is a character like any other: the text after it counts.
    {"HashedNulTypedWhole", {}, withNul("ab", "cd"), withNul(" AB", "cd "), true},
    {"HashedNulTypedWithoutTheRest", {}, withNul("ab", "cd"), QStringLiteral("ab"), false},
    {"HashedNulTypedOtherRest", {}, withNul("ab", "cd"), withNul("ab", "x"), false},
    {"HashedTextTypedWithMoreAfterANul", {}, QStringLiteral("ab"), withNul("ab", "x"), false},
    {"HashedNulOnlyIsNotEmpty", {}, withNul("", ""), QStringLiteral(""), false},
    {"ClearTextNulTypedWithoutTheRest", withNul("ab", "cd"), {}, QStringLiteral("ab"), false},
};

INSTANTIATE_TEST_SUITE_P(Cases, PasswordRule, ::testing::ValuesIn(kMatchCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PasswordHash, IsSaltedAndNeverTheClearText)
{
    const QString first = common::hashPassword(QStringLiteral("secret"));
    const QString second = common::hashPassword(QStringLiteral("secret"));
    EXPECT_TRUE(first.startsWith(QLatin1String("$y$"))) << first.toStdString();
    EXPECT_NE(first, second);
    EXPECT_FALSE(first.contains(QLatin1String("secret")));
    EXPECT_TRUE(common::isPasswordHash(first));
    EXPECT_TRUE(common::passwordMatches(QStringLiteral("SECRET"), second));
}

TEST(PasswordHash, ClearTextIsNeverTakenForAHash)
{
    for (const QString& clear : {QString(), QStringLiteral(""), QStringLiteral("1234567890"),
                                 QStringLiteral("$y$j9T$abc")})
        EXPECT_FALSE(common::isPasswordHash(clear)) << clear.toStdString();
}

} // namespace
