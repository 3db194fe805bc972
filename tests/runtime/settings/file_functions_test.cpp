/*
 * Exercises the file and folder functions of rt::files on a real temporary directory, made anew
 * for each test. Files are prepared and read back with writeBytes, readBytes and Qt's own classes,
 * so what is on disk is judged apart from the functions under test. Besides the successes, the
 * tests pin down the answers for missing names, for folders where a file is expected and for
 * backslash paths.
 */
#include "settings/file_functions.h"

#include "file_bytes.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class FileFunctionsTest : public ::testing::Test {
protected:
    // Only joins the names and does not look at the disk, so path("none") serves as a missing file
    // throughout.
    QString path(const QString& name) const { return m_dir.filePath(name); }

    QTemporaryDir m_dir;
};

TEST_F(FileFunctionsTest, ExistsTellsFilesFromFolders)
{
    ASSERT_TRUE(writeBytes(path("a.txt"), "abc"));
    ASSERT_TRUE(QDir(m_dir.path()).mkdir("sub"));

    EXPECT_TRUE(rt::files::fileExists(path("a.txt")));
    EXPECT_FALSE(rt::files::fileExists(path("sub")));
    EXPECT_FALSE(rt::files::fileExists(path("none")));
    EXPECT_TRUE(rt::files::directoryExists(path("sub")));
    EXPECT_FALSE(rt::files::directoryExists(path("a.txt")));
    EXPECT_FALSE(rt::files::directoryExists(path("none")));
}

TEST_F(FileFunctionsTest, FileLength)
{
    ASSERT_TRUE(writeBytes(path("a.txt"), "abc"));
    ASSERT_TRUE(writeBytes(path("empty"), ""));
    EXPECT_EQ(rt::files::fileLength(path("a.txt")), 3);
    EXPECT_EQ(rt::files::fileLength(path("empty")), 0);
    // A missing file and a folder both give -1, which keeps them apart from an empty file's 0.
    EXPECT_EQ(rt::files::fileLength(path("none")), -1);
    EXPECT_EQ(rt::files::fileLength(m_dir.path()), -1);
}

TEST_F(FileFunctionsTest, CreateDirectoryMakesParentsAndTakesBackslashes)
{
    // Neither backup nor the folder inside it exists yet, so a single call has to make both
    // levels.
    const QString nested = m_dir.path() + "\\backup\\202401011230";
    EXPECT_TRUE(rt::files::createDirectory(nested));
    EXPECT_TRUE(QDir(path("backup/202401011230")).exists());
    EXPECT_TRUE(rt::files::directoryExists(nested));
    EXPECT_TRUE(rt::files::createDirectory(nested));  // already there

    ASSERT_TRUE(writeBytes(path("file"), "x"));
    EXPECT_FALSE(rt::files::createDirectory(path("file")));
    EXPECT_FALSE(rt::files::createDirectory(""));
}

TEST_F(FileFunctionsTest, CurrentDirectory)
{
    // The current directory belongs to the whole process, so it is remembered here and put back at
    // the end for the tests that follow.
    const QString before = rt::files::currentDirectory();
    ASSERT_FALSE(before.isEmpty());

    EXPECT_TRUE(rt::files::setCurrentDirectory(m_dir.path()));
    // Canonical paths are compared because the temporary directory may be reached through a
    // symbolic link, and the two spellings would then differ.
    EXPECT_EQ(QDir(rt::files::currentDirectory()).canonicalPath(),
              QDir(m_dir.path()).canonicalPath());
    EXPECT_FALSE(rt::files::setCurrentDirectory(path("none")));

    ASSERT_TRUE(rt::files::setCurrentDirectory(before));
}

TEST_F(FileFunctionsTest, CopyReplacesReadOnlyTarget)
{
    ASSERT_TRUE(writeBytes(path("rozovu.db"), "new contents"));
    ASSERT_TRUE(writeBytes(path("backup.db"), "old"));
    // With only read permissions left, the target cannot simply be opened and overwritten.
    ASSERT_TRUE(QFile::setPermissions(path("backup.db"), QFile::ReadOwner | QFile::ReadUser));

    EXPECT_TRUE(rt::files::copyFile(path("rozovu.db"), path("backup.db")));
    EXPECT_EQ(readBytes(path("backup.db")), "new contents");
    // Just the source and the target remain; a leftover helper file would make it 3.
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files).size(), 2);
}

TEST_F(FileFunctionsTest, CopyIntoNewFileAndBackslashPath)
{
    ASSERT_TRUE(writeBytes(path("rozovu.db"), "data"));
    // The target's folder is made beforehand because copyFile does not create it, as the
    // "nowhere/target" case below shows.
    ASSERT_TRUE(QDir(m_dir.path()).mkpath("backup/1"));

    EXPECT_TRUE(rt::files::copyFile(path("rozovu.db"), m_dir.path() + "\\backup\\1\\rozovu.db"));
    EXPECT_EQ(readBytes(path("backup/1/rozovu.db")), "data");
}

TEST_F(FileFunctionsTest, FailedCopyLeavesTheTarget)
{
    ASSERT_TRUE(writeBytes(path("source"), "new"));
    ASSERT_TRUE(writeBytes(path("target"), "old"));
    ASSERT_TRUE(QDir(m_dir.path()).mkdir("folder"));

    // The cases run in turn on the same files, so each one counts on the earlier ones having left
    // "target" with its old contents. Only the fourth sets failIfExists; its source and target are
    // otherwise fit for a copy, so the flag alone makes it fail.
    const struct {
        const char* why;
        QString source;
        QString target;
        bool failIfExists;
    } cases[] = {
        {"missing source", path("none"), path("target"), false},
        {"empty source name", QString(), path("target"), false},
        {"source is a folder", path("folder"), path("target"), false},
        {"target exists and must not", path("source"), path("target"), true},
        {"target folder missing", path("source"), path("nowhere/target"), false},
        {"target is a folder", path("source"), path("folder"), false},
    };
    for (const auto& c : cases) {
        EXPECT_FALSE(rt::files::copyFile(c.source, c.target, c.failIfExists)) << c.why;
        EXPECT_EQ(readBytes(path("target")), "old") << c.why;
    }
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files).size(), 2);  // no temporary left
}

} // namespace
