#pragma once

#include "db/transaction.h"

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

// A database file in a temporary folder with a connected Transaction on it.
class TestDatabase {
public:
    TestDatabase();

    rt::Transaction& sqlca() { return m_transaction; }
    QString path() const { return m_path; }
    QString folder() const { return m_folder.path(); }

    // Runs `sql` and commits; the test fails when either fails.
    void exec(const QString& sql);

private:
    QTemporaryDir m_folder;
    QString m_path;
    rt::Transaction m_transaction;
};

// The rows of `sql` read through a second, plain SQLite connection on `path` (no
// function of ours registered): what another program sees as committed. Each row is
// its columns as text joined by '|', null as "NULL".
QStringList committedRows(const QString& path, const QString& sql);
