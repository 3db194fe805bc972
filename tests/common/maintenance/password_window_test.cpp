// The password window: the old password is matched as the log-in matches it, the new one
// and its confirmation must be identical, and only a hash is ever stored.
#include "maintenance_database.h"

#include "common/globals/app_globals.h"
#include "common/rights/hash_password.h"
#include "common/rights/is_password_hash.h"
#include "common/rights/password_matches.h"

#include "db/sqlca.h"
#include "ui/window.h"
#include "ui/window_functions.h"
#include "widgets/single_line_edit.h"

#include <QTest>

#include <functional>

namespace {

using rt::widgets::SingleLineEdit;

const QString kWrongOld = QStringLiteral("原口令错误,请修改!");
const QString kMismatch = QStringLiteral("用户口令与确认口令不一致,请修改!");
const QString kChanged = QStringLiteral("密码已成功修改!");

class PasswordWindow : public MaintenanceTest {
protected:
    void SetUp() override
    {
        MaintenanceTest::SetUp();
        // Replaces the administrator set by the base; the window shows this name and changes the
        // password of this user.
        common::globals().uname = QStringLiteral("张三");
        // Another user of the same password, whose row must never change.
        storeUser(QStringLiteral("李四"), common::hashPassword(QStringLiteral("Ab")));
        ui.dialogs.acknowledgeOkMessages();
    }

    // Writes the given text unchanged, so the caller decides between a hash and clear text. The
    // name fills both xm and mc, and the commit keeps the row through later rollbacks.
    static void storeUser(const QString& name, const QString& stored)
    {
        ASSERT_TRUE(rt::sqlca()
                        .execute(u"INSERT INTO password (xm, mc, password, qxsz) VALUES (:xm, :xm, :pw, '0')",
                                 {{QStringLiteral("xm"), name}, {QStringLiteral("pw"), stored}})
                        .ok());
        ASSERT_TRUE(rt::sqlca().commit().ok());
    }

    // The name is spliced into the statement, so it must not contain a quote.
    static QString stored(const QString& name)
    {
        return text(QStringLiteral("SELECT password FROM password WHERE xm = '%1'").arg(name));
    }

    // Opens the window, types the three entries and confirms; true when it closed.
    bool change(const QString& old, const QString& first, const QString& second)
    {
        bool closed = false;
        ui.modal.whenOpened(QStringLiteral("w_password"), [&](rt::Window& window) {
            EXPECT_EQ(window.control<SingleLineEdit>(QStringLiteral("sle_user_code"))->text(), QStringLiteral("张三"));
            window.control<SingleLineEdit>(QStringLiteral("sle_1"))->setText(old);
            window.control<SingleLineEdit>(QStringLiteral("sle_password1"))->setText(first);
            window.control<SingleLineEdit>(QStringLiteral("sle_password2"))->setText(second);
            window.triggerEvent(QStringLiteral("cb_cond"), QStringLiteral("clicked"));
            // Read between the confirm and the cancel, so the result tells whether confirming
            // alone closed the window.
            closed = !window.isOpen();
            // A refused entry leaves the window open. Cancelling it ends the modal call and lets a
            // test call change again.
            if (!closed)
                window.triggerEvent(QStringLiteral("cb_cancel"), QStringLiteral("clicked"));
        });
        rt::open(QStringLiteral("w_password"));
        return closed;
    }
};

struct OldPasswordCase {
    const char* stored;  // "#" + text: stored as the hash of the text; otherwise as it stands
    const char* typed;
};

// PasswordWindow already brings the gtest base class, so the parameter interface is all that is
// added.
class OldPasswords : public PasswordWindow, public ::testing::WithParamInterface<OldPasswordCase> {};

TEST_P(OldPasswords, AreMatchedIgnoringCaseAndSurroundingBlanks)
{
    const QString given = QString::fromUtf8(GetParam().stored);
    // "#Ab" is stored as the hash of "Ab", while "ABC" goes into the row as clear text.
    storeUser(QStringLiteral("张三"), given.startsWith(QLatin1Char('#')) ? common::hashPassword(given.mid(1)) : given);
    EXPECT_TRUE(change(QString::fromUtf8(GetParam().typed), QStringLiteral("New1"), QStringLiteral("New1")));
    EXPECT_EQ(ui.dialogs.messageTexts(), QStringList{kChanged});
    const QString now = stored(QStringLiteral("张三"));
    EXPECT_TRUE(common::isPasswordHash(now)) << "a clear text of an earlier version is replaced by a hash";
    // The new password was typed as "New1", so the hash written by the window has to match without
    // regard to case as well.
    EXPECT_TRUE(common::passwordMatches(QStringLiteral("new1"), now));
    // Committed at once: another window's rollback cannot undo it.
    ASSERT_TRUE(rt::sqlca().rollback().ok());
    EXPECT_EQ(stored(QStringLiteral("张三")), now);
    EXPECT_TRUE(common::passwordMatches(QStringLiteral("Ab"), stored(QStringLiteral("李四"))));
}

// The pairs cover a hash typed in other case, a hash with blanks around the entry, clear text with
// both differences, and a blank or empty stored value, for which an empty entry and one of blanks
// count alike.
INSTANTIATE_TEST_SUITE_P(StoredForms, OldPasswords,
                         ::testing::Values(OldPasswordCase{"#Ab", "aB"}, OldPasswordCase{"#Ab", "  Ab "},
                                           OldPasswordCase{"ABC", " abc"}, OldPasswordCase{" ", ""},
                                           OldPasswordCase{"", "   "}));

TEST_F(PasswordWindow, NewPasswordsThatDifferInCaseOrABlankAreRefused)
{
    storeUser(QStringLiteral("张三"), common::hashPassword(QStringLiteral("old")));
    const QString before = stored(QStringLiteral("张三"));
    // The log-in would take the two entries of each pair for the same password. Here they are
    // compared exactly, because a difference points to a typing slip.
    const std::pair<const char*, const char*> pairs[] = {{"Ab", "ab"}, {"Ab", "Ab "}, {"", " "}};
    for (const auto& [first, second] : pairs)
        EXPECT_FALSE(change(QStringLiteral("old"), QString::fromUtf8(first), QString::fromUtf8(second))) << first;
    // The old password is right each time, so the three attempts give three times the mismatch
    // text and nothing else.
    EXPECT_EQ(ui.dialogs.messageTexts(), QStringList(3, kMismatch));
    EXPECT_EQ(stored(QStringLiteral("张三")), before);
}

TEST_F(PasswordWindow, AWrongOldPasswordIsAllThatIsToldAndNothingChanges)
{
    storeUser(QStringLiteral("张三"), common::hashPassword(QStringLiteral("old")));
    const QString before = stored(QStringLiteral("张三"));
    // Both things are wrong at once: "olds" is not the old password, and "Ab" differs from "ab". A
    // single message shows that the old password is checked first and ends the attempt.
    EXPECT_FALSE(change(QStringLiteral("olds"), QStringLiteral("Ab"), QStringLiteral("ab")));
    EXPECT_EQ(ui.dialogs.messageTexts(), QStringList{kWrongOld});
    EXPECT_EQ(stored(QStringLiteral("张三")), before);
    const auto messages = ui.dialogs.messages();
    EXPECT_EQ(messages.at(0).title, QStringLiteral("请注意:"));
}

TEST_F(PasswordWindow, AnEmptyNewPasswordIsStoredAsAHash)
{
    storeUser(QStringLiteral("张三"), common::hashPassword(QStringLiteral("old")));
    // Two empty entries are identical and therefore accepted. What is stored must still be a hash,
    // not an empty column.
    EXPECT_TRUE(change(QStringLiteral("OLD"), QString(), QString()));
    const QString now = stored(QStringLiteral("张三"));
    EXPECT_TRUE(common::isPasswordHash(now));
    EXPECT_TRUE(common::passwordMatches(QString(), now));
    EXPECT_EQ(ui.dialogs.messages().at(0).title, QStringLiteral("提示:"));
}

TEST_F(PasswordWindow, AnOperatorWithoutARowIsNotToldOfSuccess)
{
    // No row of 张三: the empty old password matches, but there is nothing to write.
    EXPECT_FALSE(change(QString(), QStringLiteral("x"), QStringLiteral("x")));
    // One message appears, and it must not be the success text; its wording is left open here.
    ASSERT_EQ(ui.dialogs.messageTexts().size(), 1);
    EXPECT_NE(ui.dialogs.messageTexts().at(0), kChanged);
    // The missing row must not be created by the attempt either.
    EXPECT_EQ(text(QStringLiteral("SELECT count(*) FROM password WHERE xm = '张三'")), QStringLiteral("0"));
}

TEST_F(PasswordWindow, TheNewPasswordFieldsTakeTenCharactersAndEscWritesNothing)
{
    storeUser(QStringLiteral("张三"), common::hashPassword(QStringLiteral("old")));
    const QString before = stored(QStringLiteral("张三"));
    ui.modal.whenOpened(QStringLiteral("w_password"), [](rt::Window& window) {
        for (const char* name : {"sle_password1", "sle_password2"}) {
            auto* edit = window.control<SingleLineEdit>(QString::fromLatin1(name));
            // Eleven characters are typed as key strokes; the last one, k, is dropped.
            QTest::keyClicks(edit, QStringLiteral("abcdefghijk"));
            EXPECT_EQ(edit->text(), QStringLiteral("abcdefghij")) << name;
            EXPECT_EQ(edit->echoMode(), QLineEdit::Password);
        }
        EXPECT_FALSE(window.control<SingleLineEdit>(QStringLiteral("sle_user_code"))->isEnabled());
        auto* old = window.control<SingleLineEdit>(QStringLiteral("sle_1"));
        // With the right old password and two equal new ones, confirming would succeed. That the
        // row stays as it was is therefore due to Esc.
        old->setText(QStringLiteral("old"));
        // Esc also ends the modal call, so rt::open below returns without a further press.
        QTest::keyClick(old, Qt::Key_Escape);
        EXPECT_FALSE(window.isOpen()) << "Esc presses the cancel button";
    });
    rt::open(QStringLiteral("w_password"));
    EXPECT_EQ(stored(QStringLiteral("张三")), before);
    EXPECT_TRUE(ui.dialogs.messages().empty());
}

} // namespace
