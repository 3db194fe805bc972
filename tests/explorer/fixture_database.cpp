/*
 * Builds the database an exploration runs on, starts the program on it, and reads back what has
 * been committed there. startOnFixture places the file, made anew or copied, then connects the
 * program's shared transaction, logs in and opens the frame; each step needs the one before it.
 * The reading functions go through a FileConnection of their own instead of that transaction, so
 * changes the program has not yet committed stay invisible to them. When the file cannot be opened
 * they return empty results, with no error passed on.
 */
#include "fixture_database.h"

#include "app/database_file.h"
#include "app/load_company_globals.h"
#include "schema_files.h"

#include "common/globals/app_globals.h"
#include "common/rights/login_check.h"

#include "db/sqlca.h"
#include "ui/open_windows.h"
#include "ui/window.h"
#include "ui/window_functions.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>

#include <sqlite3.h>

#include <functional>

namespace explorer {

namespace {

// A plain connection on the file (no function of the program's registered): what another
// program sees as committed.
class FileConnection {
public:
    // After a failed open m_db is null and run() refuses to work, leaving the cause in error().
    // SQLite hands out a handle even when opening fails, so it is closed here too.
    explicit FileConnection(const QString& path, bool readOnly = true)
    {
        const int flags = readOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE;
        if (sqlite3_open_v2(path.toUtf8().constData(), &m_db, flags, nullptr) != SQLITE_OK) {
            m_error = QStringLiteral("cannot open %1").arg(path);
            sqlite3_close(m_db);
            m_db = nullptr;
            return;
        }
        // Waits up to five seconds for a lock the program's own connection may hold, where SQLite
        // would otherwise report busy at once.
        sqlite3_busy_timeout(m_db, 5000);
    }
    ~FileConnection() { sqlite3_close(m_db); }
    FileConnection(const FileConnection&) = delete;
    FileConnection& operator=(const FileConnection&) = delete;

    // Runs the statements of `sql`, each row handed to `row`; false with the cause in error().
    bool run(const QString& sql, const std::function<void(sqlite3_stmt*)>& row = {})
    {
        if (!m_db)
            return false;
        const QByteArray text = sql.toUtf8();
        const char* rest = text.constData();
        // SQLite compiles one statement at a time and points `tail` at what follows it. Statements
        // that ran before a failing one are not undone here.
        while (rest && *rest) {
            sqlite3_stmt* statement = nullptr;
            const char* tail = nullptr;
            if (sqlite3_prepare_v2(m_db, rest, -1, &statement, &tail) != SQLITE_OK) {
                m_error = QString::fromUtf8(sqlite3_errmsg(m_db));
                return false;
            }
            rest = tail;
            // Blank text or a comment compiles to no statement at all.
            if (!statement)
                continue;
            int step = SQLITE_ROW;
            while ((step = sqlite3_step(statement)) == SQLITE_ROW)
                if (row)
                    row(statement);
            // Finalized before the result is looked at, so a failed step does not leak the
            // statement.
            sqlite3_finalize(statement);
            if (step != SQLITE_DONE) {
                m_error = QString::fromUtf8(sqlite3_errmsg(m_db));
                return false;
            }
        }
        return true;
    }
    const QString& error() const { return m_error; }

private:
    sqlite3* m_db = nullptr;
    QString m_error;
};

QString column(sqlite3_stmt* statement, int i)
{
    // The text belongs to SQLite and lasts until the next step at most, hence the copy.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, i));
    return text ? QString::fromUtf8(text) : QStringLiteral("NULL");
}

// LOG is left out because the program writes its own doings there, which would make nearly any
// step look like a change.
QStringList tables(FileConnection& file)
{
    QStringList names;
    file.run(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite_%'"
                                " AND name NOT IN ('LOG') ORDER BY name"),
           [&](sqlite3_stmt* s) { names << column(s, 0); });
    return names;
}

void logInAsTheFirstOperator()
{
    const QString name = QStringLiteral("管理员");
    rt::Transaction& sqlca = rt::sqlca();
    const common::LoginCheck check = common::checkLogin(sqlca, name, QString());
    app::loadCompanyGlobals(sqlca);
    common::globals().uname = name;
    sqlca.call(u"p_senduname", rt::SqlParams::positional({name}));
    (void)sqlca.commit();
    common::globals().uxgqx = check.modifyRight();
}

} // namespace

// The schema is installed under the program's own file name in the folder of `path`, moved to
// `path` if that differs, and then filled from the fixture script.
bool makeFixtureDatabase(const QString& path, QString* error)
{
    const QString folder = QFileInfo(path).absolutePath();
    // An old file would keep its rows, and QFile::rename does not overwrite an existing target.
    QFile::remove(path);
    {
        // Disconnected before the file is moved and opened again by another connection.
        rt::Transaction installer;
        const rt::SqlStatus status = app::connectDatabase(installer, folder, schema::files());
        if (!status.ok()) {
            *error = status.sqlErrText;
            return false;
        }
        installer.disconnect();
    }
    const QString made = app::databasePath(folder);
    if (made != path && !QFile::rename(made, path)) {
        *error = QStringLiteral("cannot move %1 to %2").arg(made, path);
        return false;
    }
    QFile sql(QStringLiteral(EXPLORER_FIXTURE_SQL));
    if (!sql.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("cannot read %1").arg(sql.fileName());
        return false;
    }
    // Opened for writing, unlike the connections that inspect the file.
    FileConnection file(path, false);
    if (file.run(QString::fromUtf8(sql.readAll())))
        return true;
    *error = file.error();
    return false;
}

bool startOnFixture(const QString& folder, const QString& templatePath, QString* error)
{
    const QString path = app::databasePath(folder);
    if (templatePath.isEmpty()) {
        if (!makeFixtureDatabase(path, error))
            return false;
    } else if (!QFile::copy(templatePath, path)) {
        *error = QStringLiteral("cannot copy %1").arg(templatePath);
        return false;
    }
    // A copy takes over the template's permissions, so one made from a read-only template could
    // not be written to.
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    QDir::setCurrent(folder);
    // Drops what an earlier log-in in this process left, before the new one fills the globals.
    common::globals() = {};
    const rt::SqlStatus status = app::connectDatabase(rt::sqlca(), folder, schema::files());
    if (!status.ok()) {
        *error = status.sqlErrText;
        return false;
    }
    logInAsTheFirstOperator();
    if (rt::open(QStringLiteral("w_main")) != 1) {
        *error = QStringLiteral("the frame did not open");
        return false;
    }
    rt::Window* frame = rt::findWindow(QStringLiteral("w_main"));
    // Windows other than the frame and its sheets are closed by force, so that the exploration
    // starts with none of them in the way.
    for (rt::Window* window : rt::openWindows().windows())
        if (window != frame && !window->isSheet())
            rt::openWindows().close(window, rt::OpenWindows::CloseMode::Force);
    return true;
}

Fingerprint fingerprint(const QString& path)
{
    Fingerprint digest;
    FileConnection file(path);
    for (const QString& table : tables(file)) {
        QCryptographicHash hash(QCryptographicHash::Sha1);
        file.run(QStringLiteral("SELECT * FROM \"%1\"").arg(table), [&](sqlite3_stmt* s) {
            for (int i = 0; i < sqlite3_column_count(s); ++i) {
                // The separators keep field borders in the digest: without them "ab", "c" and "a",
                // "bc" would hash alike. A table without rows still gets an entry.
                hash.addData(column(s, i).toUtf8());
                hash.addData(QByteArrayView("|"));
            }
            hash.addData(QByteArrayView("\n"));
        });
        digest[table] = hash.result();
    }
    return digest;
}

// The first loop finds new and altered tables, the second those that vanished, so no table is
// listed twice.
QStringList tablesChanged(const Fingerprint& before, const Fingerprint& after)
{
    QStringList changed;
    for (const auto& [table, digest] : after) {
        const auto was = before.find(table);
        if (was == before.end() || was->second != digest)
            changed << table;
    }
    for (const auto& [table, digest] : before)
        if (!after.count(table))
            changed << table;
    return changed;
}

bool storedSomewhere(const QString& path, const QString& text)
{
    bool found = false;
    // Doubled quotes keep the text inside its SQL literal: it's becomes it''s.
    const QString like = QString(text).replace(QLatin1Char('\''), QStringLiteral("''"));
    FileConnection file(path);
    for (const QString& table : tables(file)) {
        QStringList columns;
        file.run(QStringLiteral("SELECT name FROM pragma_table_info('%1')").arg(table),
               [&](sqlite3_stmt* s) { columns << QStringLiteral("\"%1\"").arg(column(s, 0)); });
        if (columns.isEmpty())
            continue;
        QStringList tests;
        // For the text 512 this gives LIKE '%512%'. The cast lets numeric columns match as well,
        // and both values go in by one arg() call, so a %1 within them is not replaced in turn.
        for (const QString& c : columns)
            tests << QStringLiteral("CAST(%1 AS TEXT) LIKE '%%2%'").arg(c, like);
        file.run(QStringLiteral("SELECT 1 FROM \"%1\" WHERE %2 LIMIT 1").arg(table, tests.join(QStringLiteral(" OR "))),
               [&](sqlite3_stmt*) { found = true; });
        if (found)
            return true;
    }
    return false;
}

QStringList headersWithoutLines(const QString& path)
{
    QStringList numbers;
    FileConnection file(path);
    file.run(QStringLiteral("SELECT djhm FROM ywdj h WHERE NOT EXISTS (SELECT 1 FROM ywdjmx l WHERE l.djhm = h.djhm)"
                                " ORDER BY djhm"),
           [&](sqlite3_stmt* s) { numbers << column(s, 0); });
    return numbers;
}

} // namespace explorer
