/*
 * Stores and fetches values under Windows-style key paths through rt::Registry, which keeps them
 * in a UTF-8 file in a given folder. Each call goes through a newly made object on the same
 * folder, so a value that one call sets and another gets has to pass through the file. set(),
 * get() and deleteValue() return 1 on success and -1 otherwise.
 */
#include "settings/registry.h"

#include "file_bytes.h"

#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

const QString kDataSource = rt::kDataSourceKey;

class RegistryTest : public ::testing::Test {
protected:
    rt::Registry registry() const { return rt::Registry::inFolder(m_dir.path()); }

    QTemporaryDir m_dir;
};

TEST_F(RegistryTest, ValueSurvivesReopening)
{
    ASSERT_EQ(registry().set(kDataSource, "PATH", "/srv/shop"), 1);

    QString value;
    EXPECT_EQ(rt::Registry::inFolder(m_dir.path()).get(kDataSource, "PATH", value), 1);
    EXPECT_EQ(value, "/srv/shop");
}

TEST_F(RegistryTest, KeyPathsAndValueNamesAreCaseBlind)
{
    // The registration writes "DataBaseFile" under a lower-case path; the backup reads
    // "DatabaseFile" under the usual spelling.
    ASSERT_EQ(registry().set("HKEY_current_user\\software\\odbc\\odbc.ini\\rozovu_jd",
                             "DataBaseFile", "/srv/shop/rozovu.db"),
              1);
    QString value;
    EXPECT_EQ(registry().get(kDataSource, "DatabaseFile", value), 1);
    EXPECT_EQ(value, "/srv/shop/rozovu.db");
    // A backslash at the end of the path still names the same key.
    EXPECT_EQ(registry().get(kDataSource + "\\", "DATABASEFILE", value), 1);
}

TEST_F(RegistryTest, MissingValueGivesMinusOneAndLeavesTheTarget)
{
    QString value = "unchanged";
    EXPECT_EQ(registry().get(kDataSource, "PATH", value), -1);
    EXPECT_EQ(value, "unchanged");
    // A failed read must not create the file as a side effect.
    EXPECT_FALSE(QFileInfo::exists(registry().filePath()));

    ASSERT_EQ(registry().set(kDataSource, "DatabaseFile", "x"), 1);
    EXPECT_EQ(registry().get(kDataSource, "PATH", value), -1);
    // A value belongs to exactly one path: neither a key below it nor the same path under another
    // root finds it.
    EXPECT_EQ(registry().get(kDataSource + "\\sub", "DatabaseFile", value), -1);
    EXPECT_EQ(registry().get("HKEY_LOCAL_MACHINE\\SOFTWARE\\ODBC\\ODBC.INI\\rozovu_jd",
                             "DatabaseFile", value),
              -1);
    EXPECT_EQ(value, "unchanged");
}

TEST_F(RegistryTest, ValuesComeBackExactly)
{
    // Outer blanks and a surrounding pair of quotes are what profileString drops when it reads, so
    // these texts show that the registry brings them back whole. The empty text must come back as
    // a found value with result 1, not as missing.
    const QString values[] = {"", "  blanks at both ends  ", "\"quoted\"", "a=b;c",
                              "/home/店员/数据/rozovu.db", "dbeng.exe -Q"};
    for (const QString& stored : values) {
        ASSERT_EQ(registry().set(kDataSource, "start", stored), 1) << stored.toStdString();
        QString value;
        ASSERT_EQ(registry().get(kDataSource, "start", value), 1);
        EXPECT_EQ(value, stored);
    }
}

TEST_F(RegistryTest, FileIsUtf8)
{
    ASSERT_EQ(registry().set(kDataSource, "PATH", "/home/店员"), 1);
    EXPECT_TRUE(readBytes(registry().filePath()).contains(QString("店员").toUtf8()));
}

TEST_F(RegistryTest, DeleteValue)
{
    ASSERT_EQ(registry().set(kDataSource, "PATH", "/a"), 1);
    ASSERT_EQ(registry().set(kDataSource, "DatabaseFile", "/b"), 1);

    EXPECT_EQ(registry().deleteValue(kDataSource, "path"), 1);
    // The first call already removed the value, so there is nothing left to delete.
    EXPECT_EQ(registry().deleteValue(kDataSource, "path"), -1);

    QString value;
    EXPECT_EQ(registry().get(kDataSource, "PATH", value), -1);
    EXPECT_EQ(registry().get(kDataSource, "DatabaseFile", value), 1);
    EXPECT_EQ(value, "/b");
}

TEST_F(RegistryTest, RefusesWhatItCouldNotReadBack)
{
    EXPECT_EQ(registry().set(kDataSource, "PATH", "a\r\nb"), -1);
    EXPECT_EQ(registry().set(kDataSource, "a=b", "x"), -1);
    EXPECT_EQ(registry().set(kDataSource, "", "x"), -1);
    EXPECT_EQ(registry().set("a\nb", "PATH", "x"), -1);
    // A path of only a backslash names no key once the trailing backslash is ignored.
    EXPECT_EQ(registry().set("\\", "PATH", "x"), -1);
    EXPECT_FALSE(QFileInfo::exists(registry().filePath()));
}

TEST(RegistryDefaults, DatabaseFileIsInTheWorkingFolder)
{
    EXPECT_EQ(rt::Registry::databaseFileDefault("/srv/shop"), "/srv/shop/rozovu.db");
}

} // namespace
