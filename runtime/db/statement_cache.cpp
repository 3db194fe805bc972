/*
 * Owns prepared statements between uses, with m_statements and m_order holding the same SQL texts,
 * so that a change to one must be made to the other.
 */
#include "statement_cache.h"

namespace rt::sqlite {

sqlite3_stmt* StatementCache::take(const QByteArray& sql)
{
    sqlite3_stmt* statement = m_statements.take(sql);
    if (statement)
        m_order.removeOne(sql);
    return statement;
}

void StatementCache::put(const QByteArray& sql, sqlite3_stmt* statement)
{
    // The caller gives up the statement in either case: a second one for the same text is
    // finalized, not kept.
    if (m_capacity <= 0 || m_statements.contains(sql)) {
        sqlite3_finalize(statement);
        return;
    }
    // With capacity 2 and A, B held, putting C finalizes A. A statement taken and put back goes to
    // the end, so its age counts from its last return.
    while (m_order.size() >= m_capacity)
        sqlite3_finalize(m_statements.take(m_order.takeFirst()));
    m_statements.insert(sql, statement);
    m_order.append(sql);
}

void StatementCache::clear()
{
    for (sqlite3_stmt* statement : std::as_const(m_statements))
        sqlite3_finalize(statement);
    m_statements.clear();
    m_order.clear();
}

} // namespace rt::sqlite
