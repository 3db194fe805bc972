// Without the crypt library no password is hashed or checked, no stored hash opens its row
// (not even typed as it stands), and the operator is told once which library is missing.
#include "common/rights/hash_password.h"
#include "common/rights/is_password_hash.h"
#include "common/rights/password_matches.h"

#include "ui/testing/dialog_answerer.h"

#include <gtest/gtest.h>

namespace {

// The stored form of "pw", made by the library where it is installed.
const QString kStoredHash = QStringLiteral("$y$j9T$8beiGyLF5rhPQ5uzp0GLQ.$vT8wtgGtnNYNYtWO1QfRSmhDrA2MmDtFjzkIPwXUQt7");

TEST(PasswordsWithoutTheCryptLibrary, FailClosedAndSaySoOnce)
{
    rt::testing::DialogAnswerer dialogs;
    dialogs.acknowledgeOkMessages();

    EXPECT_TRUE(common::hashPassword(QStringLiteral("pw")).isNull()) << "nothing may be stored";
    EXPECT_TRUE(common::isPasswordHash(kStoredHash));
    EXPECT_FALSE(common::passwordMatches(QStringLiteral("pw"), kStoredHash));
    EXPECT_FALSE(common::passwordMatches(kStoredHash, kStoredHash));
    EXPECT_FALSE(common::passwordMatches(QString(), kStoredHash));
    // A clear text of an earlier version needs no library and still opens its row.
    EXPECT_TRUE(common::passwordMatches(QStringLiteral(" PW"), QStringLiteral("pw")));
    EXPECT_FALSE(common::isPasswordHash(QStringLiteral("$y$j9T$")));

    const std::vector<rt::DialogRequest> messages = dialogs.messages();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].icon, rt::MessageIcon::StopSign);
    EXPECT_TRUE(messages[0].text.contains(QStringLiteral("libcrypt-not-installed.so.1"))) << messages[0].text.toStdString();
}

} // namespace
