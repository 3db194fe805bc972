#include "app/set_deletion_password.h"

#include "common/globals/app_globals.h"
#include "common/maintenance/deletion_password.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

TEST(SetDeletionPassword, StoresTheHashOfTheLineExactlyAsTyped)
{
    QTemporaryDir folder;
    QString typed = QStringLiteral(" Qing Chu 2014\n");
    QTextStream input(&typed);
    QString said;
    QTextStream output(&said);
    ASSERT_EQ(app::setDeletionPasswordFrom(input, folder.path(), output), 0) << said.toStdString();

    QFile settings(folder.filePath(QStringLiteral("server.ini")));
    ASSERT_TRUE(settings.open(QIODevice::ReadOnly));
    EXPECT_FALSE(settings.readAll().contains("Qing"));   // only the hash is kept
    EXPECT_TRUE(common::deletionPasswordMatches(QStringLiteral(" Qing Chu 2014")));
    EXPECT_FALSE(common::deletionPasswordMatches(QStringLiteral("qing chu 2014")));
    common::globals() = {};
}

TEST(SetDeletionPassword, AnEmptyLineStoresNothing)
{
    QTemporaryDir folder;
    QString typed;
    QTextStream input(&typed);
    QString said;
    QTextStream output(&said);
    EXPECT_EQ(app::setDeletionPasswordFrom(input, folder.path(), output), 1);
    EXPECT_FALSE(QFile::exists(folder.filePath(QStringLiteral("server.ini"))));
    common::globals() = {};
}

} // namespace
