/*
 * Feeds a typed line to app::setDeletionPasswordFrom, or to the program itself over standard
 * input, then looks at two results: what server.ini in a temporary folder holds, and which
 * passwords common::deletionPasswordMatches accepts. The in-process tests expect the match to work
 * right after the call. The last test runs a child process, whose globals never reach this one, so
 * it points startupfile at the child's settings file before it asks. The globals are shared by the
 * whole process, which is why a test ends by putting them back to their defaults.
 */
#include "app/set_deletion_password.h"

#include "common/globals/app_globals.h"
#include "common/maintenance/deletion_password.h"
#include "common/rights/is_password_hash.h"

#include "settings/profile.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

TEST(SetDeletionPassword, StoresTheHashOfTheLineExactlyAsTyped)
{
    QTemporaryDir folder;
    // The leading space belongs to the password and the line end does not: " Qing Chu 2014\n" must
    // match as " Qing Chu 2014".
    QString typed = QStringLiteral(" Qing Chu 2014\n");
    QTextStream input(&typed);
    QString said;
    QTextStream output(&said);
    ASSERT_EQ(app::setDeletionPasswordFrom(input, folder.path(), output), 0) << said.toStdString();

    QFile settings(folder.filePath(QStringLiteral("server.ini")));
    ASSERT_TRUE(settings.open(QIODevice::ReadOnly));
    EXPECT_FALSE(settings.readAll().contains("Qing"));   // only the hash is kept
    EXPECT_TRUE(common::deletionPasswordMatches(QStringLiteral(" Qing Chu 2014")));
    // Letter case counts as well, so the same words in small letters are refused.
    EXPECT_FALSE(common::deletionPasswordMatches(QStringLiteral("qing chu 2014")));
    common::globals() = {};
}

// A settings file others on the machine could read becomes its owner's alone once it holds
// the hash, which could otherwise be guessed at away from the program; its other lines stay.
TEST(SetDeletionPassword, AnExistingSettingsFileThatOthersCouldReadBecomesTheOwnersAlone)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("server.ini"));
    {
        // The block ends the file's life, so its text is on disk before the modes change and the
        // settings are read.
        QFile settings(path);
        ASSERT_TRUE(settings.open(QIODevice::WriteOnly));
        settings.write("[server]\r\nprintrow=6\r\n");
    }
    constexpr QFileDevice::Permissions kOwnerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    ASSERT_TRUE(QFile::setPermissions(path, kOwnerOnly | QFileDevice::ReadGroup | QFileDevice::ReadOther));
    QString typed = QStringLiteral("Qing Chu 2014\n");
    QTextStream input(&typed);
    QString said;
    QTextStream output(&said);
    ASSERT_EQ(app::setDeletionPasswordFrom(input, folder.path(), output), 0) << said.toStdString();

    // Qt reports the current user's rights in bits of their own beside the owner's. They are
    // masked out, which leaves owner, group and others to compare.
    EXPECT_EQ(QFile::permissions(path) & ~QFileDevice::Permissions(0x0F00), kOwnerOnly);
    EXPECT_EQ(rt::profileString(path, QStringLiteral("server"), QStringLiteral("printrow"), QString()), QStringLiteral("6"));
    EXPECT_TRUE(common::deletionPasswordMatches(QStringLiteral("Qing Chu 2014")));
    common::globals() = {};
}

TEST(SetDeletionPassword, AnEmptyLineStoresNothing)
{
    QTemporaryDir folder;
    // Nothing at all is typed here, not even a line end. The answer is 1 and no settings file
    // appears.
    QString typed;
    QTextStream input(&typed);
    QString said;
    QTextStream output(&said);
    EXPECT_EQ(app::setDeletionPasswordFrom(input, folder.path(), output), 1);
    EXPECT_FALSE(QFile::exists(folder.filePath(QStringLiteral("server.ini"))));
    common::globals() = {};
}

// The program itself, as the owner runs it from a console with no display: the line on
// standard input is kept as a salted hash, a fresh salt at each run.
TEST(SetDeletionPassword, TheProgramStoresItWhereThereIsNoDisplay)
{
    QTemporaryDir folder;
    const QString settings = folder.filePath(QStringLiteral("server.ini"));
    QProcessEnvironment console = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        console.remove(QString::fromLatin1(name));
    QStringList hashes;
    // Both runs write the same key of the same file, so each hash is read before the next run
    // replaces it.
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        QProcess program;
        program.setProcessEnvironment(console);
        program.start(QStringLiteral(KESTRAVA_PROGRAM), {QStringLiteral("--set-deletion-password"), folder.path()});
        ASSERT_TRUE(program.waitForStarted());
        program.write("Qing Chu 2014\n");
        // Closing the channel gives the program an end of input after its one line.
        program.closeWriteChannel();
        ASSERT_TRUE(program.waitForFinished(60000));
        EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(program.exitCode(), 0) << program.readAllStandardError().toStdString();
        hashes << rt::profileString(settings, QStringLiteral("server"), QStringLiteral("cshmm"), QString());
        EXPECT_TRUE(common::isPasswordHash(hashes.last())) << hashes.last().toStdString();
    }
    EXPECT_NE(hashes[0], hashes[1]);
    common::globals().startupfile = settings;
    EXPECT_TRUE(common::deletionPasswordMatches(QStringLiteral("Qing Chu 2014")));
    common::globals() = {};
}

} // namespace
