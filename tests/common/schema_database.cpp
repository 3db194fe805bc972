/*
 * Creates the database file, installs the schema into it and reports any failure to the running
 * test.
 */
#include "schema_database.h"

#include "schema_files.h"

#include "db/schema_installer.h"

#include <gtest/gtest.h>

SchemaDatabase::SchemaDatabase()
{
    // EXPECT is used because a constructor cannot contain the value return that ASSERT expands to.
    EXPECT_TRUE(m_db.connect(path(), rt::Transaction::OpenMode::CreateIfMissing).ok());
    const rt::SqlStatus installed = rt::installSchema(m_db, schema::files());
    EXPECT_TRUE(installed.ok()) << installed.sqlErrText.toStdString();
}

QString SchemaDatabase::text(const QString& sql)
{
    rt::Value value;
    const rt::SqlStatus read = m_db.selectInto(sql, {}, {&value});
    EXPECT_TRUE(read.ok()) << sql.toStdString() << ": " << read.sqlErrText.toStdString();
    return value.isNull() ? QStringLiteral("NULL") : value.toString();
}
