/*
 * Runs SQL, procedures and backups over one shared SQLite connection and keeps the outcome of the
 * latest operation on that connection. Statement text is first checked for COMMIT, ROLLBACK and
 * BEGIN, which are handled here; other text is compiled, given a write transaction if it needs
 * one, bound, stepped and recorded. Whether a transaction is open is not stored but asked of
 * SQLite through sqlite3_get_autocommit(), which returns 0 while one is. A procedure runs inside a
 * savepoint, and its body calls back into the same object. A backup reads the file through a
 * second connection and leaves the first alone.
 */
#include "transaction.h"

#include "column_reading.h"
#include "connection.h"
#include "dialect_rewriter.h"
#include "owner_only_file.h"
#include "parameter_binding.h"
#include "procedure_call_text.h"
#include "sql_token.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

namespace rt {
namespace {

SqlStatus notConnected()
{
    return SqlStatus::error(dbcode::kNotConnected, QStringLiteral("not connected to the database"));
}

// Steps `statement` to its end. Rows a query returns here are counted, not read.
SqlStatus stepToEnd(sqlite::Connection& connection, sqlite3_stmt* statement, StatementKind kind)
{
    qint64 rows = 0;
    int result = SQLITE_ROW;
    while ((result = sqlite3_step(statement)) == SQLITE_ROW)
        ++rows;
    if (result != SQLITE_DONE)
        return connection.failure(result);
    // SQLite's change counter is set by INSERT, UPDATE and DELETE only and otherwise keeps its old
    // value. A CREATE TABLE after an UPDATE of 5 rows must report 0 rows, not 5, so the counter is
    // read for Write alone.
    if (kind != StatementKind::Write)
        return SqlStatus::success(rows);
    const qint64 written = sqlite3_changes64(connection.db());
    return written == 0 ? SqlStatus::noRow() : SqlStatus::success(written);
}

// The savepoint inside which call() runs a procedure body. There is no destructor that ends it, so
// the caller must finish with keep() or undo().
class SavepointScope {
public:
    explicit SavepointScope(sqlite3* db) : m_db(db)
    {
        // With no transaction open, SAVEPOINT starts one and its RELEASE commits it, which makes a
        // procedure a single unit in autocommit mode too. Nested calls reuse the name; SQLite
        // resolves it to the innermost savepoint.
        m_open = sqlite3_exec(m_db, "SAVEPOINT procedure_call", nullptr, nullptr, nullptr) == SQLITE_OK;
    }
    bool isOpen() const { return m_open; }
    // A procedure that committed or rolled back itself has taken the savepoint with it;
    // then these find nothing to do.
    void keep() { sqlite3_exec(m_db, "RELEASE procedure_call", nullptr, nullptr, nullptr); }
    void undo()
    {
        // ROLLBACK TO undoes the changes but leaves the savepoint itself on the stack, so it still
        // has to be released.
        sqlite3_exec(m_db, "ROLLBACK TO procedure_call", nullptr, nullptr, nullptr);
        keep();
    }

private:
    sqlite3* m_db;
    bool m_open = false;
};

} // namespace

Transaction::Transaction() : m_connection(std::make_shared<sqlite::Connection>()) {}

Transaction::~Transaction()
{
    if (isConnected() && !sqlite3_get_autocommit(m_connection->db()))
        sqlite3_exec(m_connection->db(), "ROLLBACK", nullptr, nullptr, nullptr);
    // Closed explicitly, because cursors from query() share the connection and could otherwise
    // keep it open after this object is gone.
    m_connection->close();
}

const SqlStatus& Transaction::status() const
{
    return m_connection->status;
}

// Stores the outcome for status(). A success never clears m_lastFailure, so the cause of a failed
// save survives the rollback after it; ensureWriteTransaction() resets it.
SqlStatus Transaction::record(const SqlStatus& status)
{
    m_connection->status = status;
    if (status.failed())
        m_lastFailure = status;
    return status;
}

bool Transaction::isConnected() const
{
    return m_connection->isOpen();
}

// On false the failure is already recorded, so callers simply return status().
bool Transaction::ensureConnected()
{
    if (isConnected())
        return true;
    record(notConnected());
    return false;
}

// Must run after the statement is compiled, since sqlite3_stmt_readonly() inspects the compiled
// form, and before its first step. On false the failure is recorded and the caller still has to
// give the statement back.
bool Transaction::ensureWriteTransaction(sqlite3_stmt* statement)
{
    // Example: a SELECT passes without a transaction, the first UPDATE begins one, and a second
    // UPDATE finds it open and joins it.
    if (m_autoCommit || !sqlite3_get_autocommit(m_connection->db()) || sqlite3_stmt_readonly(statement))
        return true;
    // IMMEDIATE takes the write lock at once, waiting out another writer with the busy
    // timeout; a deferred one could only fail at once on meeting it later.
    m_lastFailure = SqlStatus();
    const int result = sqlite3_exec(m_connection->db(), "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    if (result == SQLITE_OK)
        return true;
    record(m_connection->failure(result));
    return false;
}

SqlStatus Transaction::connect(const QString& path, OpenMode mode)
{
    if (isConnected())
        return record(SqlStatus::error(dbcode::kBadStatement, QStringLiteral("already connected to %1").arg(m_path)));
    // Kept before the open is tried, so connect() without arguments can try the same path again
    // even after a failure.
    m_path = path;
    return record(m_connection->open(path, mode == OpenMode::CreateIfMissing));
}

SqlStatus Transaction::connect()
{
    if (m_path.isEmpty())
        return record(SqlStatus::error(dbcode::kNotConnected, QStringLiteral("no database was connected before")));
    return connect(m_path, OpenMode::ExistingFile);
}

// Probes without writing to the database. Past the connection check the answer is only returned,
// not recorded, so status() still tells of the last operation.
SqlStatus Transaction::writeAccess()
{
    if (!ensureConnected())
        return status();
    if (sqlite3_db_readonly(m_connection->db(), "main") == 1)
        return SqlStatus::error(SQLITE_READONLY, QStringLiteral("%1: the file is read-only").arg(m_path));
    const QFileInfo file(m_path);
    // The probe file goes in the database's own folder because SQLite puts its journal there.
    // QTemporaryFile replaces the X's with a unique suffix and deletes the file when it goes out
    // of scope.
    QTemporaryFile journal(file.absoluteDir().filePath(file.fileName() + QStringLiteral("-XXXXXX")));
    if (!journal.open())
        return SqlStatus::error(SQLITE_READONLY_DIRECTORY,
                                QStringLiteral("%1: no file can be made in its folder").arg(m_path));
    return SqlStatus::success();
}

SqlStatus Transaction::disconnect()
{
    if (!ensureConnected())
        return status();
    SqlStatus committed = commit();
    // A COMMIT that fails, for instance on a lock, can leave the transaction open, so it is ended
    // before closing.
    if (committed.failed())
        sqlite3_exec(m_connection->db(), "ROLLBACK", nullptr, nullptr, nullptr);
    m_connection->close();
    // The commit's outcome is recorded, so a failed commit is reported although the file was
    // closed.
    return record(committed);
}

namespace {

// Copies the database file `sourcePath` through a connection of its own, which reads what
// is committed; SQLite's result code.
int copyCommitted(const QString& sourcePath, const QString& copyPath, QString* failure)
{
    sqlite3* source = nullptr;
    sqlite3* copy = nullptr;
    int rc = sqlite3_open_v2(QFile::encodeName(sourcePath).constData(), &source, SQLITE_OPEN_READONLY, nullptr);
    // The file is made before SQLite opens it, so SQLite finds it in place instead of creating it
    // with its own default mode.
    if (rc == SQLITE_OK && !createOwnerOnlyFile(copyPath))
        rc = SQLITE_CANTOPEN;
    if (rc == SQLITE_OK)
        rc = sqlite3_open_v2(QFile::encodeName(copyPath).constData(), &copy,
                             SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    // The copy is thrown away when it fails, so it needs no journal that could be left
    // behind beside it.
    if (rc == SQLITE_OK)
        rc = sqlite3_exec(copy, "PRAGMA journal_mode = OFF", nullptr, nullptr, nullptr);
    if (rc == SQLITE_OK) {
        // Waits up to 5 seconds for a lock another connection holds on the source.
        sqlite3_busy_timeout(source, 5000);
        sqlite3_backup* backup = sqlite3_backup_init(copy, "main", source, "main");
        if (backup) {
            // -1 copies all remaining pages in one step. A complete copy is reported as
            // SQLITE_DONE, which is turned into SQLITE_OK so that one value means success from
            // here on.
            rc = sqlite3_backup_step(backup, -1);
            if (rc == SQLITE_DONE)
                rc = SQLITE_OK;
            if (rc != SQLITE_OK)
                *failure = QString::fromUtf8(sqlite3_errstr(rc));
            sqlite3_backup_finish(backup);
        } else {
            // When sqlite3_backup_init() returns null, it leaves the error on the destination
            // connection.
            rc = sqlite3_errcode(copy);
        }
    }
    if (rc != SQLITE_OK && failure->isEmpty())
        *failure = QString::fromUtf8(sqlite3_errmsg(copy ? copy : source));
    // A close that fails counts as a failed copy, since the caller moves the file into place next.
    // Closing a null handle does nothing and returns SQLITE_OK.
    if (sqlite3_close(copy) != SQLITE_OK && rc == SQLITE_OK) {
        rc = SQLITE_IOERR;
        *failure = QStringLiteral("cannot close %1").arg(copyPath);
    }
    // Closed on every path, because sqlite3_open_v2() usually hands out a handle even when it
    // fails.
    sqlite3_close(source);
    return rc;
}

} // namespace

// For "data.db" the note is "data.db.backup-part". It depends on the database alone, so it is
// found again even when the next backup goes to another target.
QString Transaction::backupNotePath(const QString& databasePath)
{
    return databasePath + QStringLiteral(".backup-part");
}

namespace {

// Removes the part file a note names, with the note.
void removeNotedPart(const QString& notePath)
{
    QFile note(notePath);
    if (!note.open(QIODevice::ReadOnly))
        return;
    const QString part = QString::fromUtf8(note.readAll()).trimmed();
    note.close();
    if (!part.isEmpty())
        QFile::remove(part);
    QFile::remove(notePath);
}

void notePart(const QString& notePath, const QString& part)
{
    QFile note(notePath);
    if (note.open(QIODevice::WriteOnly | QIODevice::Truncate))
        note.write(part.toUtf8());
}

} // namespace

SqlStatus Transaction::backupTo(const QString& targetPath)
{
    if (!ensureConnected())
        return status();
    const QString note = backupNotePath(m_path);
    // Has to come before notePart(), which truncates the note and would lose the path of a part
    // left by an earlier run.
    removeNotedPart(note);
    const QString partial = targetPath + QStringLiteral(".part");
    QFile::remove(partial);
    // Written before the copy starts, so a crash at any later point leaves the part's path behind
    // for the next backup.
    notePart(note, partial);
    // Every failure from here on goes through this, which removes both the part and its note.
    const auto fail = [&](const SqlStatus& failure) {
        QFile::remove(partial);
        QFile::remove(note);
        return record(failure);
    };
    QString failure;
    const int rc = copyCommitted(m_path, partial, &failure);
    if (rc != SQLITE_OK)
        return fail(SqlStatus::error(rc, failure));
    // rename() does not replace; a read-only target is made writable first, as a copy
    // over it would be, and the copy takes the mode of the backup it replaces.
    if (QFile::exists(targetPath)) {
        const QFileDevice::Permissions kept = QFile::permissions(targetPath);
        QFile::setPermissions(partial, kept | QFileDevice::WriteOwner);
        QFile::setPermissions(targetPath, kept | QFileDevice::WriteOwner);
        if (!QFile::remove(targetPath))
            return fail(SqlStatus::error(SQLITE_CANTOPEN, QStringLiteral("cannot replace %1").arg(targetPath)));
    }
    if (!QFile::rename(partial, targetPath))
        return fail(SqlStatus::error(SQLITE_CANTOPEN, QStringLiteral("cannot write %1").arg(targetPath)));
    // Dropped only after the rename, when no part file is left to name.
    QFile::remove(note);
    return record(SqlStatus::success());
}

std::optional<SqlStatus> Transaction::runIfTransactionControl(StatementKind kind)
{
    switch (kind) {
    case StatementKind::Commit:
        return commit();
    case StatementKind::Rollback:
        return rollback();
    case StatementKind::Begin:
        // Passing BEGIN on to SQLite would open a deferred transaction; ensureWriteTransaction()
        // would then see one open and never take the write lock up front.
        return record(SqlStatus::success());
    default:
        return std::nullopt;
    }
}

SqlStatus Transaction::execute(QStringView sql, const SqlParams& params)
{
    if (!ensureConnected())
        return status();
    const StatementKind kind = statementKind(sql);
    // Checked before compiling, so these never reach SQLite as text and an already ended
    // transaction gives success instead of an SQLite error.
    if (const std::optional<SqlStatus> control = runIfTransactionControl(kind))
        return *control;
    SqlStatus failure;
    sqlite3_stmt* statement = m_connection->acquire(sql, &failure);
    if (!statement)
        return record(failure);
    // From acquire() on, each way out must release the statement, this early one included.
    if (!ensureWriteTransaction(statement)) {
        m_connection->release(statement);
        return status();
    }
    SqlStatus result = sqlite::bindParams(statement, params);
    // Stepped only if binding worked; otherwise the binding error is the result.
    if (result.ok())
        result = stepToEnd(*m_connection, statement, kind);
    m_connection->release(statement);
    return record(result);
}

// Reads the row into `found` first and copies it to the outputs only after a second step has shown
// that no other row follows. That is what leaves the outputs untouched on any failure.
SqlStatus Transaction::selectInto(QStringView sql, const SqlParams& params, const QList<Value*>& into)
{
    if (!ensureConnected())
        return status();
    SqlStatus failure;
    sqlite3_stmt* statement = m_connection->acquire(sql, &failure);
    if (!statement)
        return record(failure);
    // Needed here too, because a statement with RETURNING delivers rows and still writes.
    if (!ensureWriteTransaction(statement)) {
        m_connection->release(statement);
        return status();
    }

    SqlStatus result;
    QList<Value> found;
    const int columnCount = sqlite3_column_count(statement);
    // Compared before the first step, so a mismatch runs nothing and the loops below can index
    // both lists by column.
    if (columnCount != into.size()) {
        result = SqlStatus::error(dbcode::kBadStatement,
                                  QStringLiteral("%1 columns selected into %2 variables").arg(columnCount).arg(into.size()));
    } else {
        result = sqlite::bindParams(statement, params);
    }
    if (result.ok()) {
        int step = sqlite3_step(statement);
        if (step == SQLITE_ROW) {
            const QList<ResultColumn> columns = m_connection->columnsOf(statement);
            for (int column = 0; column < columnCount; ++column)
                found.append(sqlite::readColumn(statement, column, columns[column].type));
            // The first row alone does not prove success: this step must give SQLITE_DONE. A
            // second row or an error here discards what was read.
            step = sqlite3_step(statement);
            if (step == SQLITE_ROW) {
                result = SqlStatus::error(dbcode::kMoreThanOneRow,
                                          QStringLiteral("SELECT INTO found more than one row"));
            } else if (step == SQLITE_DONE) {
                result = SqlStatus::success(1);
            } else {
                result = m_connection->failure(step);
            }
        } else if (step == SQLITE_DONE) {
            result = SqlStatus::noRow();
        } else {
            result = m_connection->failure(step);
        }
    }
    m_connection->release(statement);
    if (result.ok()) {
        for (int column = 0; column < columnCount; ++column) {
            // A null pointer skips its column but still counts towards the number of outputs.
            if (into[column])
                *into[column] = found[column];
        }
    }
    return record(result);
}

SqlCursor Transaction::query(QStringView sql, const SqlParams& params)
{
    if (!ensureConnected())
        return SqlCursor::failed(status());
    SqlStatus failure;
    sqlite3_stmt* statement = m_connection->acquire(sql, &failure);
    if (!statement)
        return SqlCursor::failed(record(failure));
    if (!ensureWriteTransaction(statement)) {
        m_connection->release(statement);
        return SqlCursor::failed(status());
    }
    const SqlStatus bound = sqlite::bindParams(statement, params);
    if (!bound.ok()) {
        m_connection->release(statement);
        return SqlCursor::failed(record(bound));
    }
    // Success here means only that the query was compiled and bound; no row has been stepped yet.
    record(SqlStatus::success());
    m_connection->dates.forgetOnZoneChange();
    // The statement is not released here, as it is on the failure paths above: it passes to the
    // cursor, which also shares the connection.
    return SqlCursor(m_connection, m_connection->trackCursor(statement));
}

sqlite::DateCache& Transaction::dates()
{
    return m_connection->dates;
}

SqlStatus Transaction::executeImmediate(QStringView text)
{
    if (!ensureConnected())
        return status();
    // A call is recognised before any rewriting, and its arguments go to call() as values rather
    // than as SQL text.
    if (ProcedureCallText::looksLikeCall(text)) {
        QString error;
        const std::optional<ProcedureCallText> parsed = ProcedureCallText::parse(text, &error);
        if (!parsed)
            return record(SqlStatus::error(dbcode::kBadStatement, error));
        return call(parsed->name, parsed->arguments).status;
    }
    const SqlStatus result = runStatements(rewriteDialect(text));
    // TRUNCATE TABLE on an empty table runs as a DELETE that changes 0 rows and so gives 100,
    // which becomes success here. The original text is examined because the rewritten one would
    // classify as Write.
    if (result.notFound() && statementKind(text) == StatementKind::Truncate)
        return record(SqlStatus::success());
    return result;
}

SqlStatus Transaction::executeScript(QStringView text)
{
    if (!ensureConnected())
        return status();
    return runStatements(text);
}

// Takes one statement at a time off the front of `text`. Each is compiled only after the one
// before it has run, so a script can create a table and then fill it.
SqlStatus Transaction::runStatements(QStringView text)
{
    SqlStatus result = SqlStatus::success();
    while (!text.trimmed().isEmpty()) {
        // COMMIT WORK, ROLLBACK TRANSACTION … are not all SQLite's; they never reach it.
        const StatementKind kind = statementKind(text);
        if (kind == StatementKind::Commit || kind == StatementKind::Rollback || kind == StatementKind::Begin) {
            // Without a semicolon the control statement is the whole rest. In "COMMIT; DELETE FROM
            // t" the semicolon is at 6, so `end` is 7 and the DELETE remains.
            qsizetype end = text.size();
            for (const SqlToken& token : scanSql(text)) {
                if (token.isSymbol(text, u";")) {
                    end = token.start + 1;
                    break;
                }
            }
            text = text.mid(end);
            // Dereferenced without a check because runIfTransactionControl() returns a value for
            // exactly the three kinds tested above.
            result = *runIfTransactionControl(kind);
            if (result.failed())
                return result;
            continue;
        }
        const QByteArray utf8 = text.toUtf8();
        sqlite3_stmt* statement = nullptr;
        const char* tail = nullptr;
        const int prepared = sqlite3_prepare_v2(m_connection->db(), utf8.constData(), int(utf8.size()), &statement, &tail);
        if (prepared != SQLITE_OK)
            return record(m_connection->failure(prepared));
        // SQLite's tail counts UTF-8 bytes while `text` counts UTF-16 units, so the consumed bytes
        // are converted back to measure them. "SELECT 'é';" is 12 bytes but 11 units; cutting by
        // bytes would eat into the next statement.
        const qsizetype consumed = QString::fromUtf8(utf8.constData(), tail - utf8.constData()).size();
        text = text.mid(consumed);
        if (!statement) {
            // Nothing compiled and nothing consumed would repeat the same text forever.
            if (consumed == 0)
                break;
            continue;  // blanks or comments only
        }
        if (!ensureWriteTransaction(statement)) {
            sqlite3_finalize(statement);
            return status();
        }
        result = sqlite::bindParams(statement, {});
        // `text` has already moved past this statement, so its kind is taken from the SQL the
        // statement itself holds.
        if (result.ok())
            result = stepToEnd(*m_connection, statement, statementKind(QString::fromUtf8(sqlite3_sql(statement))));
        sqlite3_finalize(statement);
        if (result.failed())
            return record(result);
    }
    // Only the last statement's outcome is left here; text with no statement in it gives success.
    return record(result);
}

// Looks up the procedure and orders its arguments before touching the transaction, so a wrong name
// or argument list changes nothing.
ProcedureResult Transaction::call(QStringView name, const SqlParams& arguments)
{
    if (!ensureConnected())
        return ProcedureResult::of(status());
    const Procedure* procedure = m_procedures.find(name);
    if (!procedure) {
        return ProcedureResult::of(record(SqlStatus::error(
            dbcode::kUnknownProcedure, QStringLiteral("procedure %1 not found").arg(name))));
    }
    QString error;
    const std::optional<QList<Value>> values = ProcedureRegistry::argumentsInOrder(*procedure, arguments, &error);
    if (!values)
        return ProcedureResult::of(record(SqlStatus::error(dbcode::kProcedureArguments, error)));

    // Copied: the body may register procedures and so move the registry's entries.
    const ProcedureBody body = procedure->body;
    sqlite3* db = m_connection->db();
    // Outside a transaction the body runs in one of its own, which stays open (pending)
    // only when the body wrote; a body that only read ends it and holds nothing.
    const bool ownTransaction = !m_autoCommit && sqlite3_get_autocommit(db);
    if (ownTransaction) {
        // Deferred, unlike the BEGIN IMMEDIATE elsewhere: a body that only reads never takes the
        // write lock, and the lock is requested at its first write.
        const int begun = sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
        if (begun != SQLITE_OK)
            return ProcedureResult::of(record(m_connection->failure(begun)));
    }
    // Inside a caller's transaction the savepoint confines a failure to the procedure's own
    // writes, and what was pending before the call stays pending.
    SavepointScope savepoint(db);
    if (!savepoint.isOpen())
        return ProcedureResult::of(record(m_connection->failure(sqlite3_errcode(db))));
    ProcedureResult result = body(*this, *values);
    if (result.status.failed())
        savepoint.undo();
    else
        savepoint.keep();
    // Asked again because the body may have committed or rolled back itself, which leaves nothing
    // to end.
    if (ownTransaction && !sqlite3_get_autocommit(db)) {
        if (result.status.failed())
            sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
        else if (sqlite3_txn_state(db, nullptr) != SQLITE_TXN_WRITE)
            sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    }
    // Recorded last, since the body's own statements and the commands above may have set other
    // outcomes.
    record(result.status);
    return result;
}

SqlStatus Transaction::commit()
{
    if (!ensureConnected())
        return status();
    // SQLite reports an error for COMMIT outside a transaction; here having nothing pending is a
    // success. rollback() does the same.
    if (sqlite3_get_autocommit(m_connection->db()))
        return record(SqlStatus::success());
    const int result = sqlite3_exec(m_connection->db(), "COMMIT", nullptr, nullptr, nullptr);
    return record(result == SQLITE_OK ? SqlStatus::success() : m_connection->failure(result));
}

SqlStatus Transaction::beginWrite()
{
    if (!ensureConnected())
        return status();
    if (m_autoCommit || !sqlite3_get_autocommit(m_connection->db()))
        return record(SqlStatus::success());
    // Later writes find this transaction open and join it, so ensureWriteTransaction() begins no
    // second one.
    const int result = sqlite3_exec(m_connection->db(), "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    return record(result == SQLITE_OK ? SqlStatus::success() : m_connection->failure(result));
}

SqlStatus Transaction::rollback()
{
    if (!ensureConnected())
        return status();
    if (sqlite3_get_autocommit(m_connection->db()))
        return record(SqlStatus::success());
    const int result = sqlite3_exec(m_connection->db(), "ROLLBACK", nullptr, nullptr, nullptr);
    return record(result == SQLITE_OK ? SqlStatus::success() : m_connection->failure(result));
}

SqlStatus Transaction::setAutoCommit(bool on)
{
    // Pending work is committed before the mode changes, as later writes would otherwise join the
    // open transaction instead of committing themselves. If that commit fails, the mode stays off.
    if (on && !m_autoCommit && isConnected()) {
        const SqlStatus committed = commit();
        if (committed.failed())
            return committed;
    }
    m_autoCommit = on;
    return record(SqlStatus::success());
}

// 0 when not connected, and also when the connection has not inserted a row yet.
qint64 Transaction::lastInsertId() const
{
    return isConnected() ? sqlite3_last_insert_rowid(m_connection->db()) : 0;
}

} // namespace rt
