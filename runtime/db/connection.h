#pragma once

#include "date_cache.h"
#include "result_column.h"
#include "sql_status.h"
#include "statement_cache.h"

#include <QHash>
#include <QList>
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
    // Finalizes every statement (those of open cursors too), forgets the dates read and
    // closes the file.
    void close();
    bool isOpen() const { return m_db != nullptr; }
    sqlite3* db() const { return m_db; }

    // The prepared statement of `sql`, which must be exactly one statement; from the
    // cache when it ran before. Hand it back with release().
    sqlite3_stmt* acquire(QStringView sql, SqlStatus* failure);
    // Resets `statement`, clears its bindings and keeps it for the next acquire.
    void release(sqlite3_stmt* statement);

    // The result columns of an acquired statement, described once and kept with it while
    // the cache keeps the statement: a list retrieves by the same SELECT again and again.
    // Described anew after SQLite prepared the statement again (a change of the schema).
    QList<ResultColumn> columnsOf(sqlite3_stmt* statement);

    std::shared_ptr<CursorStatement> trackCursor(sqlite3_stmt* statement);
    // Gives the statement of `cursor` back and forgets the cursor.
    void closeCursor(CursorStatement& cursor);

    // The failure SQLite reported with `resultCode`, in the layer's codes (547 for a
    // foreign key).
    SqlStatus failure(int resultCode) const;

    SqlStatus status;
    // The dates its reads have made, for the reads to come; forgotten when it closes.
    DateCache dates;

private:
    sqlite3* m_db = nullptr;
    StatementCache m_cache;
    QHash<sqlite3_stmt*, QByteArray> m_textOfAcquired;  // the cache key of each statement handed out
    struct Described {
        QList<ResultColumn> columns;
        int preparedAgain = 0;      // SQLITE_STMTSTATUS_REPREPARE when described
    };
    // By statement; a statement prepared anew forgets what its address held before.
    QHash<sqlite3_stmt*, Described> m_described;
    std::vector<std::weak_ptr<CursorStatement>> m_cursors;
};

} // namespace rt::sqlite
