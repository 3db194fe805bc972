#pragma once

#include "committed_rows.h"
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
