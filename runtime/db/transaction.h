#pragma once

#include "procedure_registry.h"
#include "procedure_result.h"
#include "sql_cursor.h"
#include "sql_params.h"
#include "sql_status.h"
#include "statement_kind.h"
#include "value/value.h"

#include <QList>
#include <QString>
#include <QStringView>

#include <memory>
#include <optional>

struct sqlite3_stmt;

namespace rt {

namespace sqlite {
class Connection;
class DateCache;
} // namespace sqlite

// The connection to the database with the semantics the scripts expect of their
// transaction object: what a statement writes is stored only by commit(), and commit()
// and rollback() act on everything written since the last of them. No transaction is
// held while nothing is written, so other programs may read and write the file
// meanwhile: a statement that only reads runs on its own and sees what is committed
// (its own pending writes too, once there are some); the first statement that writes
// begins the write transaction, which lasts to the next COMMIT or ROLLBACK. A statement
// that meets another program's lock waits a few seconds and then fails (-1 with
// SQLite's text, "database is locked"). Every statement leaves its outcome in status()
// (sqlCode 0 / 100 / -1, sqlDbCode, sqlErrText, sqlNRows) and returns the same; nothing
// is thrown.
//
// A cursor reads what was committed when it began and, while it is open, keeps other
// programs from committing: read it to its end or close it before waiting for the user.
//
// Foreign keys are enforced; a refusal by one reports sqlDbCode 547. The functions
// round and convert and the collation GBK are registered (DIALECT.md).
class Transaction {
public:
    enum class OpenMode {
        ExistingFile,     // a missing file is a failure, never an empty new database
        CreateIfMissing,  // for installing the schema into a new database
    };

    Transaction();
    ~Transaction();  // rolls back what was not committed and closes
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    // Opens the database file `path`. Refused while connected.
    SqlStatus connect(const QString& path, OpenMode mode = OpenMode::ExistingFile);
    // Opens again the file of the last connect(), never creating it.
    SqlStatus connect();
    // Commits what is pending (rolling it back when the commit fails) and closes the
    // file, so it can be copied; open cursors end.
    SqlStatus disconnect();
    bool isConnected() const;
    QString databasePath() const { return m_path; }
    // Whether a save could be written: a file the system lets this program only read, or a
    // folder in which SQLite cannot make the journal it writes beside the file before it
    // changes a page, fails as the first save would (SQLITE_READONLY,
    // SQLITE_READONLY_DIRECTORY). Writes nothing to the database.
    SqlStatus writeAccess();

    // Writes a consistent copy of the connected database to the file `targetPath` while
    // staying connected: what is committed is in it, what is pending is not. The
    // copy is written beside the target first and put in its place only when complete, so
    // a failure leaves an existing target as it was and no part file. While the copy is
    // written, the note backupNotePath() names its part file, so that the next backup
    // removes one that a crash left, wherever it was written. Does not touch the
    // transaction; the outcome is the status like that of any statement.
    SqlStatus backupTo(const QString& targetPath);
    static QString backupNotePath(const QString& databasePath);

    // One embedded statement (INSERT, UPDATE, DELETE, DDL …) with bound host
    // variables. An INSERT, UPDATE or DELETE that touches no row gives 100;
    // sqlNRows is the rows it wrote itself (not those of triggers). COMMIT and
    // ROLLBACK written as statements do what commit() and rollback() do.
    SqlStatus execute(QStringView sql, const SqlParams& params = {});

    // SELECT … INTO: assigns the columns of the one row found to `into`, one output
    // per column. 0 rows give 100, more than one -1 (dbcode::kMoreThanOneRow); in
    // both cases, and on any failure, the outputs keep their values.
    SqlStatus selectInto(QStringView sql, const SqlParams& params, const QList<Value*>& into);

    // A query whose rows are read one by one. The dates remembered in another time zone
    // are forgotten first.
    SqlCursor query(QStringView sql, const SqlParams& params = {});

    // Dynamic SQL text without host variables. A procedure call (EXEC p 'a', EXECUTE
    // dbo.p;1 @a='x', CALL p('a')) runs the registered procedure with its arguments
    // bound; any other text is rewritten by rewriteDialect (truncate table → DELETE
    // FROM …) and run statement by statement until one fails.
    SqlStatus executeImmediate(QStringView text);

    // Statements of plain SQLite text (schema files, triggers included), run one by
    // one until one fails; no rewriting, no host variables.
    SqlStatus executeScript(QStringView text);

    // Runs the registered procedure `name` with `arguments` (positional, then named).
    // A procedure that fails leaves nothing of what it wrote.
    ProcedureResult call(QStringView name, const SqlParams& arguments = {});

    SqlStatus commit();
    SqlStatus rollback();
    // Begins the write transaction now, before a unit of work reads what it then writes (a
    // number it counts or checks): no other program commits between that read and this
    // one's COMMIT. Another writer is waited out as by a writing statement. Nothing to do
    // while a transaction is open, or in autocommit mode.
    SqlStatus beginWrite();

    // Off (the default): writes pend until commit(). On: every statement commits
    // itself; switching it on commits what is pending.
    SqlStatus setAutoCommit(bool on);
    bool autoCommit() const { return m_autoCommit; }

    // The key SQLite gave the row of the last successful INSERT (an INTEGER PRIMARY
    // KEY AUTOINCREMENT column); rows inserted by triggers do not count.
    qint64 lastInsertId() const;

    const SqlStatus& status() const;
    int sqlCode() const { return status().sqlCode; }
    int sqlDbCode() const { return status().sqlDbCode; }
    QString sqlErrText() const { return status().sqlErrText; }
    qint64 sqlNRows() const { return status().sqlNRows; }

    // The last failure since the write transaction now open or last ended began; kept
    // through the rollback that follows it, so a save that failed can name its cause.
    const SqlStatus& lastFailure() const { return m_lastFailure; }

    // The dates and date-times the connection's reads have made, for a reader that makes
    // them alike (a date read into a date-time); forgotten when the connection closes.
    sqlite::DateCache& dates();

    ProcedureRegistry& procedures() { return m_procedures; }
    const ProcedureRegistry& procedures() const { return m_procedures; }

private:
    SqlStatus record(const SqlStatus& status);
    bool ensureConnected();
    // Begins the write transaction before `statement` when it writes and none is open.
    bool ensureWriteTransaction(sqlite3_stmt* statement);
    // Runs COMMIT, ROLLBACK and BEGIN met as statement text; no value for any other kind.
    std::optional<SqlStatus> runIfTransactionControl(StatementKind kind);
    SqlStatus runStatements(QStringView text);

    std::shared_ptr<sqlite::Connection> m_connection;
    ProcedureRegistry m_procedures;
    QString m_path;
    bool m_autoCommit = false;
    SqlStatus m_lastFailure;
};

} // namespace rt
