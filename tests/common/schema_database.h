#pragma once

#include "db/transaction.h"

#include <QTemporaryDir>

// A new database of the carried schema in a temporary folder, connected, with the rows a
// new installation ships and nothing else.
class SchemaDatabase {
public:
    SchemaDatabase();

    rt::Transaction& operator*() { return m_db; }
    rt::Transaction* operator->() { return &m_db; }
    QString path() const { return m_folder.filePath(QStringLiteral("test.db")); }

    // One value read by a query, as text ("NULL" for null), for short assertions.
    QString text(const QString& sql);

private:
    QTemporaryDir m_folder;
    rt::Transaction m_db;
};
