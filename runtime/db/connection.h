#pragma once

#include "date_text_cache.h"
#include "sql_status.h"
#include "statement_cache.h"

#include <QHash>
#include <QString>
#include <QStringView>

#include <memory>
#include <vector>

#include <sqlite3.h>

namespace rt::sqlite {

// The statement of an open cursor. The connection finalizes it when it closes and
// sets it to nullptr, so a cursor that outlives the connection finds it gone.
struct CursorStatement {
    sqlite3_stmt* statement = nullptr;
};

// One SQLite connection with its statement cache, its open cursors and the status of
// the last statement, shared by a Transaction and the cursors it opened. Used only
// from the thread that opened it: SQLite does not lock it.
class Connection {
public:
    Connection() = default;
    ~Connection() { close(); }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    // Opens `path`; on failure nothing stays open and the result says why.
    SqlStatus open(const QString& path, bool createIfMissing);
    // Finalizes every statement (those of open cursors too) and closes the file.
    void close();
    bool isOpen() const { return m_db != nullptr; }
    sqlite3* db() const { return m_db; }

    // The prepared statement of `sql`, which must be exactly one statement; from the
    // cache when it ran before. Hand it back with release().
    sqlite3_stmt* acquire(QStringView sql, SqlStatus* failure);
    // Resets `statement`, clears its bindings and keeps it for the next acquire.
    void release(sqlite3_stmt* statement);

    std::shared_ptr<CursorStatement> trackCursor(sqlite3_stmt* statement);
    // Gives the statement of `cursor` back and forgets the cursor.
    void closeCursor(CursorStatement& cursor);

    // The failure SQLite reported with `resultCode`, in the layer's codes (547 for a
    // foreign key).
    SqlStatus failure(int resultCode) const;

    SqlStatus status;
    DateTextCache dates;

private:
    sqlite3* m_db = nullptr;
    StatementCache m_cache;
    QHash<sqlite3_stmt*, QByteArray> m_textOfAcquired;  // the cache key of each statement handed out
    std::vector<std::weak_ptr<CursorStatement>> m_cursors;
};

} // namespace rt::sqlite
