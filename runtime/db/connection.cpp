/*
 * Opens and closes one SQLite connection and lends out its prepared statements. acquire takes a
 * statement from the cache or prepares it, and notes its text in m_textOfAcquired; release needs
 * that note to put the statement back under the same key. A cursor keeps its statement in a shared
 * record, so that close can finalize it and leave the cursor a null. Errors leave as SqlStatus,
 * mostly through failure, which reads the connection's latest message and so must run before
 * further calls on it.
 */
#include "connection.h"

#include "column_reading.h"
#include "dialect_functions.h"
#include "library_setup.h"
#include "owner_only_file.h"

#include <initializer_list>

namespace rt::sqlite {
namespace {

// How long a statement waits for another program that holds the file locked.
constexpr int kBusyTimeoutMs = 5000;

// Semicolons count as blank, so "SELECT 1; ;" is still one statement. A comment does not count as
// blank; acquire prepares such a tail to find out.
bool isBlank(const char* text)
{
    while (*text == ' ' || *text == '\t' || *text == '\n' || *text == '\r' || *text == ';')
        ++text;
    return *text == '\0';
}

} // namespace

SqlStatus Connection::open(const QString& path, bool createIfMissing)
{
    close();
    setUpLibrary();
    if (createIfMissing && !createOwnerOnlyFile(path))
        return SqlStatus::error(SQLITE_CANTOPEN, QStringLiteral("%1: cannot create the file").arg(path));
    // A connection lives on the one thread that opened it, so SQLite need not lock it
    // around every call: reading a column would otherwise take and free a mutex each time.
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX | (createIfMissing ? SQLITE_OPEN_CREATE : 0);
    sqlite3* db = nullptr;
    const int opened = sqlite3_open_v2(path.toUtf8().constData(), &db, flags, nullptr);
    // A failed open usually still gives a handle, which holds the message and must be closed. It
    // is null when SQLite had no memory for it, and closing null does nothing.
    if (opened != SQLITE_OK) {
        const SqlStatus result = SqlStatus::error(
            opened, QStringLiteral("%1: %2").arg(path, db ? QString::fromUtf8(sqlite3_errmsg(db))
                                                          : QString::fromUtf8(sqlite3_errstr(opened))));
        sqlite3_close(db);
        return result;
    }
    // Set before the steps below, because failure and close work on m_db.
    m_db = db;
    // Without extended codes a broken foreign key would arrive as the general constraint code, and
    // failure could not tell it apart.
    sqlite3_extended_result_codes(m_db, 1);
    sqlite3_busy_timeout(m_db, kBusyTimeoutMs);
    // A file that is no database opens without complaint; reading its schema finds out.
    for (const char* setup : {"PRAGMA foreign_keys = ON", "SELECT count(*) FROM sqlite_master"}) {
        const int result = sqlite3_exec(m_db, setup, nullptr, nullptr, nullptr);
        if (result != SQLITE_OK) {
            // The message is copied before close, which frees the handle it belongs to.
            const SqlStatus refused = failure(result);
            close();
            return refused;
        }
    }
    const int registered = registerDialect(m_db);
    if (registered != SQLITE_OK) {
        const SqlStatus refused = failure(registered);
        close();
        return refused;
    }
    return SqlStatus::success();
}

void Connection::close()
{
    if (!m_db)
        return;
    for (const std::weak_ptr<CursorStatement>& tracked : m_cursors) {
        if (const std::shared_ptr<CursorStatement> cursor = tracked.lock(); cursor && cursor->statement) {
            // Taken out of the map so that the loop below does not finalize the same statement
            // twice.
            m_textOfAcquired.remove(cursor->statement);
            sqlite3_finalize(cursor->statement);
            cursor->statement = nullptr;
        }
    }
    m_cursors.clear();
    m_cache.clear();
    m_described.clear();
    // Every other caller releases its statement before it returns; whatever is left
    // would keep the file open.
    for (auto it = m_textOfAcquired.cbegin(); it != m_textOfAcquired.cend(); ++it)
        sqlite3_finalize(it.key());
    m_textOfAcquired.clear();
    dates.clear();
    // Comes after all the finalizing: SQLite refuses to close a connection that still has
    // statements.
    sqlite3_close(m_db);
    m_db = nullptr;
}

sqlite3_stmt* Connection::acquire(QStringView sql, SqlStatus* failureOut)
{
    // The text is the key as it stands, so two spellings of one query, differing only in case or
    // blanks, are prepared separately.
    const QByteArray utf8 = sql.toUtf8();
    if (sqlite3_stmt* cached = m_cache.take(utf8)) {
        m_textOfAcquired.insert(cached, utf8);
        return cached;
    }
    sqlite3_stmt* statement = nullptr;
    const char* tail = nullptr;
    const int prepared = sqlite3_prepare_v3(m_db, utf8.constData(), int(utf8.size()),
                                            SQLITE_PREPARE_PERSISTENT, &statement, &tail);
    if (prepared != SQLITE_OK) {
        *failureOut = failure(prepared);
        return nullptr;
    }
    // An empty text or a mere comment prepares without error but gives no statement, and is
    // refused below.
    bool single = statement != nullptr;
    if (single && tail && !isBlank(tail)) {
        // Only comments may follow: a second statement would run unseen.
        sqlite3_stmt* next = nullptr;
        sqlite3_prepare_v2(m_db, tail, -1, &next, nullptr);
        // "SELECT 1; SELECT 2" gives a second statement and is refused; "SELECT 1; -- note" gives
        // none and passes.
        single = next == nullptr;
        sqlite3_finalize(next);
    }
    if (!single) {
        sqlite3_finalize(statement);
        *failureOut = SqlStatus::error(dbcode::kBadStatement,
                                       QStringLiteral("exactly one statement expected: %1").arg(sql));
        return nullptr;
    }
    m_textOfAcquired.insert(statement, utf8);
    // Finalized statements leave their descriptions behind until their address is used
    // again; a bound well above the cache's keeps them few.
    m_described.remove(statement);
    if (m_described.size() > 256)
        m_described.clear();
    return statement;
}

QList<ResultColumn> Connection::columnsOf(sqlite3_stmt* statement)
{
    // The last argument 0 reads the counter without resetting it. A description made at count 0 is
    // replaced once the count is 1.
    const int preparedAgain = sqlite3_stmt_status(statement, SQLITE_STMTSTATUS_REPREPARE, 0);
    auto described = m_described.find(statement);
    if (described == m_described.end() || described->preparedAgain != preparedAgain)
        described = m_described.insert(statement, Described{describeColumns(statement), preparedAgain});
    return described->columns;
}

void Connection::release(sqlite3_stmt* statement)
{
    if (!statement)
        return;
    sqlite3_reset(statement);
    // A reset alone keeps the bound values, and the next user of the statement would inherit them.
    sqlite3_clear_bindings(statement);
    const auto key = m_textOfAcquired.constFind(statement);
    // A statement that acquire did not hand out has no key to be cached under, so it is finalized.
    if (key == m_textOfAcquired.cend()) {
        sqlite3_finalize(statement);
        return;
    }
    // The key is read from the map entry, so the entry is erased only afterwards.
    m_cache.put(key.value(), statement);
    m_textOfAcquired.erase(key);
}

// The connection holds only a weak pointer, so the caller keeps the record alive. Dropping the
// record does not give the statement back; closeCursor does.
std::shared_ptr<CursorStatement> Connection::trackCursor(sqlite3_stmt* statement)
{
    std::erase_if(m_cursors, [](const std::weak_ptr<CursorStatement>& c) { return c.expired(); });
    auto cursor = std::make_shared<CursorStatement>();
    cursor->statement = statement;
    m_cursors.push_back(cursor);
    return cursor;
}

void Connection::closeCursor(CursorStatement& cursor)
{
    if (!cursor.statement)
        return;
    release(cursor.statement);
    // The null makes a second closeCursor on the same record do nothing.
    cursor.statement = nullptr;
}

SqlStatus Connection::failure(int resultCode) const
{
    // Only the foreign key code is translated; other codes pass through unchanged.
    const int dbCode = resultCode == SQLITE_CONSTRAINT_FOREIGNKEY ? dbcode::kForeignKey : resultCode;
    const QString text = m_db ? QString::fromUtf8(sqlite3_errmsg(m_db))
                              : QString::fromUtf8(sqlite3_errstr(resultCode));
    return SqlStatus::error(dbCode, text);
}

} // namespace rt::sqlite
