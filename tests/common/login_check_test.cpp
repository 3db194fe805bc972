// Checking a log-in against table password: every row of the name counts, the greatest
// rights value of the rows that verify wins, and clear text that verifies becomes a hash.
#include "schema_database.h"

#include "common/rights/hash_password.h"
#include "common/rights/is_password_hash.h"
#include "common/rights/login_check.h"
#include "common/rights/password_matches.h"

#include <gtest/gtest.h>

namespace {

class LoginCheck : public ::testing::Test {
protected:
    void addUser(const QString& xm, const QString& stored, const QString& qxsz)
    {
        ASSERT_TRUE(db->execute(u"INSERT INTO password (xm, password, qxsz) VALUES (:xm, :pw, :qxsz)",
                                {{QStringLiteral("xm"), xm}, {QStringLiteral("pw"), stored},
                                 {QStringLiteral("qxsz"), qxsz}})
                        .ok());
        ASSERT_TRUE(db->commit().ok());
    }

    QString storedOf(const QString& xm) { return db.text(QStringLiteral("SELECT password FROM password WHERE xm = '%1'").arg(xm)); }

    SchemaDatabase db;
};

TEST_F(LoginCheck, TwoRowsOfOneNameGiveTheGreaterRight)
{
    addUser(QStringLiteral("王五"), common::hashPassword(QStringLiteral("pw")), QStringLiteral("0"));
    addUser(QStringLiteral("王五 "), common::hashPassword(QStringLiteral("PW")), QStringLiteral("1"));
    const common::LoginCheck check = common::checkLogin(*db, QStringLiteral(" 王五"), QStringLiteral(" Pw "));
    EXPECT_EQ(check.matches, 2);
    EXPECT_EQ(check.rights, QStringLiteral("1"));
    EXPECT_EQ(check.modifyRight(), QStringLiteral("1"));
}

TEST_F(LoginCheck, OnlyTheRowsThatVerifyCount)
{
    addUser(QStringLiteral("王五"), common::hashPassword(QStringLiteral("pw")), QStringLiteral("0"));
    addUser(QStringLiteral("王五"), common::hashPassword(QStringLiteral("other")), QStringLiteral("1"));
    const common::LoginCheck check = common::checkLogin(*db, QStringLiteral("王五"), QStringLiteral("pw"));
    EXPECT_EQ(check.matches, 1);
    EXPECT_EQ(check.modifyRight(), QStringLiteral("0"));
}

TEST_F(LoginCheck, AWrongPasswordOrNameMatchesNothing)
{
    addUser(QStringLiteral("王五"), common::hashPassword(QStringLiteral("pw")), QStringLiteral("1"));
    for (const auto& [name, typed] : {std::pair{QStringLiteral("王五"), QStringLiteral("pw1")},
                                     std::pair{QStringLiteral("王"), QStringLiteral("pw")}}) {
        const common::LoginCheck check = common::checkLogin(*db, name, typed);
        EXPECT_EQ(check.matches, 0);
        EXPECT_TRUE(check.rights.isNull());
        EXPECT_EQ(check.modifyRight(), QStringLiteral("0"));
    }
}

TEST_F(LoginCheck, AnyRightsValueButOneRefusesModifying)
{
    addUser(QStringLiteral("a"), QString(), QStringLiteral("2"));
    EXPECT_EQ(common::checkLogin(*db, QStringLiteral("a"), QString()).modifyRight(), QStringLiteral("0"));
}

TEST_F(LoginCheck, ClearTextThatVerifiesIsReplacedByItsHash)
{
    addUser(QStringLiteral("老用户"), QStringLiteral("ABC"), QStringLiteral("1"));
    EXPECT_EQ(common::checkLogin(*db, QStringLiteral("老用户"), QStringLiteral(" abc ")).matches, 1);
    ASSERT_TRUE(db->rollback().ok());  // the replacement is committed by the check itself
    const QString stored = storedOf(QStringLiteral("老用户"));
    EXPECT_TRUE(common::isPasswordHash(stored)) << stored.toStdString();
    EXPECT_TRUE(common::passwordMatches(QStringLiteral("abc"), stored));
    EXPECT_EQ(common::checkLogin(*db, QStringLiteral("老用户"), QStringLiteral("ABC")).matches, 1);
}

TEST_F(LoginCheck, ClearTextThatDoesNotVerifyStays)
{
    addUser(QStringLiteral("老用户"), QStringLiteral("ABC"), QStringLiteral("1"));
    EXPECT_EQ(common::checkLogin(*db, QStringLiteral("老用户"), QStringLiteral("abd")).matches, 0);
    EXPECT_EQ(storedOf(QStringLiteral("老用户")), QStringLiteral("ABC"));
}

TEST_F(LoginCheck, AnEmptyPasswordStaysValid)
{
    addUser(QStringLiteral("新"), QStringLiteral(""), QStringLiteral("0"));
    EXPECT_EQ(common::checkLogin(*db, QStringLiteral("新"), QStringLiteral("  ")).matches, 1);
    EXPECT_EQ(common::checkLogin(*db, QStringLiteral("新"), QString()).matches, 1);
    EXPECT_EQ(common::checkLogin(*db, QStringLiteral("新"), QStringLiteral("x")).matches, 0);
}

TEST_F(LoginCheck, AFailedQueryMatchesNothing)
{
    addUser(QStringLiteral("a"), QString(), QStringLiteral("1"));
    ASSERT_TRUE(db->execute(u"DROP TABLE password").ok());
    const common::LoginCheck check = common::checkLogin(*db, QStringLiteral("a"), QString());
    EXPECT_EQ(check.matches, 0);
    EXPECT_TRUE(check.status.failed());
}

} // namespace
