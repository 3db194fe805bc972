// A statement inside a long transaction keeps the pages it changes that the transaction had
// changed already; the program's connections keep that journal in memory.
#include "test_database.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The files this process holds open under `folder`, deleted ones included.
int openFilesUnder(const QString& folder)
{
    int count = 0;
    const QDir descriptors(QStringLiteral("/proc/self/fd"));
    for (const QFileInfo& descriptor : descriptors.entryInfoList(QDir::Files | QDir::System))
        if (descriptor.symLinkTarget().startsWith(folder))
            ++count;
    return count;
}

TEST(StatementJournal, AStatementOverPagesTheTransactionChangedWritesNoTemporaryFile)
{
    QTemporaryDir temporaries;
    ASSERT_TRUE(temporaries.isValid());
    qputenv("SQLITE_TMPDIR", QFile::encodeName(temporaries.path()));
    TestDatabase db;
    db.exec(QStringLiteral("CREATE TABLE t (x INTEGER UNIQUE, pad TEXT)"));
    rt::Transaction& sqlca = db.sqlca();
    // About 150 pages changed by the transaction, then one statement that changes them all
    // again and may fail halfway (the unique key): its journal holds every one of them.
    ASSERT_TRUE(sqlca.execute(u"WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 3000) "
                              u"INSERT INTO t SELECT i, printf('%.200c', 'x') FROM n").ok());
    ASSERT_TRUE(sqlca.execute(u"UPDATE t SET x = x + 100000").ok());
    EXPECT_EQ(openFilesUnder(temporaries.path()), 0);
    ASSERT_TRUE(sqlca.commit().ok());
    EXPECT_EQ(committedRows(db.path(), "SELECT min(x) FROM t"), QStringList{"100001"});
}

} // namespace
