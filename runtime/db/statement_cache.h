#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>

#include <sqlite3.h>

namespace rt::sqlite {

// Prepared statements kept for reuse by their SQL text, so that a statement a window
// runs once per row is compiled once. A statement handed out is not in the cache
// until it is put back, so no statement is ever used twice at the same time.
class StatementCache {
public:
    explicit StatementCache(qsizetype capacity = 64) : m_capacity(capacity) {}
    ~StatementCache() { clear(); }
    StatementCache(const StatementCache&) = delete;
    StatementCache& operator=(const StatementCache&) = delete;

    // The cached statement for `sql`, taken out of the cache; nullptr when none.
    sqlite3_stmt* take(const QByteArray& sql);
    // Keeps a statement that has been reset; the oldest goes when the cache is full.
    void put(const QByteArray& sql, sqlite3_stmt* statement);
    // Finalizes every cached statement.
    void clear();

private:
    qsizetype m_capacity;
    QHash<QByteArray, sqlite3_stmt*> m_statements;
    QList<QByteArray> m_order;  // oldest first
};

} // namespace rt::sqlite
