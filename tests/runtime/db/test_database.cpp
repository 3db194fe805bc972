/*
 * Creates and connects a database file in the temporary folder, then runs and commits setup
 * scripts; m_path is built from m_folder, which must stay declared first.
 */
#include "test_database.h"

#include <gtest/gtest.h>

#include <sqlite3.h>

TestDatabase::TestDatabase() : m_path(m_folder.filePath(QStringLiteral("rozovu.db")))
{
    const rt::SqlStatus connected = m_transaction.connect(m_path, rt::Transaction::OpenMode::CreateIfMissing);
    // EXPECT, because ASSERT returns from the function, which a constructor does not allow.
    EXPECT_TRUE(connected.ok()) << connected.sqlErrText.toStdString();
}

void TestDatabase::exec(const QString& sql)
{
    const rt::SqlStatus ran = m_transaction.executeScript(sql);
    ASSERT_TRUE(ran.ok()) << ran.sqlErrText.toStdString() << " in " << sql.toStdString();
    ASSERT_TRUE(m_transaction.commit().ok()) << m_transaction.sqlErrText().toStdString();
}
