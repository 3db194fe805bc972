/*
 * Applies a list of schema files, each a name and its SQL text, to a database and records each
 * file's checksum there. installSchema runs every file; upgradeSchema has planOf sort the files
 * into held, missing and edited, then applies what is missing. Where nothing is recorded, planOf
 * compares the objects the files create with those in the database. Files are handled by their
 * index in the list, whose order is the order of application. Both entry points work under a
 * TransactionGuard and commit at the end.
 */
#include "schema_installer.h"

#include "schema_object.h"
#include "schema_statements.h"
#include "sql_token.h"
#include "transaction.h"
#include "transaction_guard.h"

#include <QCryptographicHash>
#include <QHash>

#include <algorithm>
#include <numeric>

namespace rt {

namespace {

using SchemaFiles = QList<QPair<QString, QString>>;

const QString kRecordTable = QStringLiteral("schema_file");

// The statement as a message names it: from its first word, on one line, cut short.
QString shownStatement(const QString& statement)
{
    const QList<SqlToken> tokens = scanSql(statement);
    const auto first = std::find_if(tokens.begin(), tokens.end(), [](const SqlToken& t) { return t.isSignificant(); });
    QString shown = statement.mid(first == tokens.end() ? 0 : first->start).simplified();
    constexpr qsizetype kLongest = 160;
    if (shown.size() > kLongest)
        shown = shown.left(kLongest) + QStringLiteral(" …");
    return shown;
}

SqlStatus applyFile(Transaction& transaction, const QString& fileName, const QString& text)
{
    // Stops at the first failing statement; the earlier ones have run in the transaction by then,
    // and installSchema and upgradeSchema return without committing.
    for (const QString& statement : schemaStatements(text)) {
        SqlStatus applied = transaction.executeScript(statement);
        if (applied.failed()) {
            applied.sqlErrText = QStringLiteral("%1: %2: %3").arg(fileName, shownStatement(statement), applied.sqlErrText);
            return applied;
        }
    }
    return SqlStatus::success();
}

SqlStatus createRecordTable(Transaction& transaction)
{
    // The primary key is what makes INSERT OR REPLACE in recordFile replace a file's row instead
    // of adding a second.
    return transaction.execute(QStringLiteral("CREATE TABLE IF NOT EXISTS %1 (name TEXT NOT NULL PRIMARY KEY, "
                                              "checksum TEXT NOT NULL)").arg(kRecordTable));
}

// The checksums already known of some files, by file name: the others are computed.
using KnownChecksums = QHash<QString, QString>;

SqlStatus recordFile(Transaction& transaction, const QString& fileName, const QString& text,
                     const KnownChecksums& known)
{
    // A known checksum is taken as it is, without a look at the text. It must be what
    // schemaChecksum gives for that text, or a later planOf reports the file as edited.
    const auto knownChecksum = known.constFind(fileName);
    const QString checksum = knownChecksum != known.cend() ? *knownChecksum : schemaChecksum(text);
    const SqlStatus recorded = transaction.execute(
        QStringLiteral("INSERT OR REPLACE INTO %1 (name, checksum) VALUES (:name, :checksum)").arg(kRecordTable),
        {{QStringLiteral("name"), fileName}, {QStringLiteral("checksum"), checksum}});
    if (recorded.failed()) {
        SqlStatus named = recorded;
        named.sqlErrText = fileName + QStringLiteral(": ") + recorded.sqlErrText;
        return named;
    }
    return SqlStatus::success();
}

// Name → checksum of the files the database records; empty when it records none.
QHash<QString, QString> recordedFiles(Transaction& transaction, SqlStatus* failure)
{
    QHash<QString, QString> recorded;
    Value exists;
    *failure = transaction.selectInto(u"SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = :name",
                                      {{QStringLiteral("name"), kRecordTable}}, {&exists});
    // A database without the table is no failure: it records nothing. Asking sqlite_master first
    // keeps the query below from failing on the missing table.
    if (failure->failed() || exists.toInteger() == 0)
        return recorded;
    SqlCursor rows = transaction.query(QStringLiteral("SELECT name, checksum FROM %1").arg(kRecordTable));
    while (rows.next())
        recorded.insert(rows.value(0).toString(), rows.value(1).toString());
    *failure = rows.status().failed() ? rows.status() : SqlStatus::success();
    return recorded;
}

// The objects the database holds besides SQLite's own and the record of files, by name
// in lower case.
QHash<QString, SchemaObject> storedObjects(Transaction& transaction, SqlStatus* failure)
{
    QHash<QString, SchemaObject> objects;
    SqlCursor rows = transaction.query(
        QStringLiteral("SELECT name, sql FROM sqlite_master WHERE name NOT LIKE 'sqlite_%' AND name <> '%1'")
            .arg(kRecordTable));
    while (rows.next()) {
        SchemaObject object = schemaObjectOf(rows.value(1).toString());
        if (object.kind == SchemaObject::Kind::None)  // an automatic index has no text
            continue;
        objects.insert(rows.value(0).toString().toLower(), object);
    }
    *failure = rows.status().failed() ? rows.status() : SqlStatus::success();
    return objects;
}

// What decides whether a file is held: its tables, its other objects, or, for a file that creates
// neither, the other files, which planOf looks at.
enum class Holding { ByTables, ByObjects, RowsOnly };

// Whether a database that records no files holds `text`, read by what it creates.
Holding holdingOf(const QString& text, const QHash<QString, SchemaObject>& stored, bool* held)
{
    QList<SchemaObject> tables;
    QList<SchemaObject> others;
    for (const QString& statement : schemaStatements(text)) {
        const SchemaObject object = schemaObjectOf(statement);
        if (object.kind == SchemaObject::Kind::Table)
            tables.append(object);
        else if (object.kind != SchemaObject::Kind::None)
            others.append(object);
    }
    // Tables are looked for by name and not compared, so one altered since still counts. Other
    // objects in the same file are not looked at, and a single absent table makes the whole file
    // count as not held.
    if (!tables.isEmpty()) {
        *held = std::all_of(tables.begin(), tables.end(), [&](const SchemaObject& table) {
            const auto found = stored.constFind(table.name.toLower());
            return found != stored.cend() && found->kind == SchemaObject::Kind::Table;
        });
        return Holding::ByTables;
    }
    if (!others.isEmpty()) {
        // The last definition of each object counts: a file may drop and make one again.
        QHash<QString, SchemaObject> last;
        for (const SchemaObject& object : others)
            last.insert(object.name.toLower(), object);
        *held = std::all_of(last.begin(), last.end(), [&](const SchemaObject& object) {
            // The definition must match as well: a trigger stored with a different one makes the
            // file missing, so it is applied.
            const auto found = stored.constFind(object.name.toLower());
            return found != stored.cend() && found->kind == object.kind && found->definition == object.definition;
        });
        return Holding::ByObjects;
    }
    *held = false;
    return Holding::RowsOnly;
}

struct Plan {
    SqlStatus status;
    bool recordsFiles = false;
    // Objects are there, but not one file is held; upgradeSchema then applies nothing.
    bool foreign = false;
    QList<int> held;     // files held but not recorded: a database that records none
    QList<int> missing;  // files to apply
    // Names of recorded files whose text has another checksum now; they are reported and not
    // applied again.
    QStringList edited;
};

Plan planOf(Transaction& transaction, const SchemaFiles& files)
{
    Plan plan;
    const QHash<QString, QString> recorded = recordedFiles(transaction, &plan.status);
    if (plan.status.failed())
        return plan;
    // An empty record table counts as none. upgradeSchema relies on this when it plans again right
    // after creating the table, which storedObjects leaves out too.
    plan.recordsFiles = !recorded.isEmpty();
    if (plan.recordsFiles) {
        for (int i = 0; i < files.size(); ++i) {
            const auto found = recorded.constFind(files[i].first);
            if (found == recorded.cend())
                plan.missing.append(i);
            else if (*found != schemaChecksum(files[i].second))
                plan.edited.append(files[i].first);
        }
        return plan;
    }

    const QHash<QString, SchemaObject> stored = storedObjects(transaction, &plan.status);
    if (plan.status.failed())
        return plan;
    QList<int> rowsOnly;
    for (int i = 0; i < files.size(); ++i) {
        bool held = false;
        // With nothing stored, held stays false and every file becomes missing, those with rows
        // only included.
        const Holding holding = stored.isEmpty() ? Holding::ByTables : holdingOf(files[i].second, stored, &held);
        if (holding == Holding::RowsOnly)
            rowsOnly.append(i);
        else
            (held ? plan.held : plan.missing).append(i);
    }
    // Rows come with the release that made the database: they are there once any file is.
    for (int i : rowsOnly)
        (plan.held.isEmpty() ? plan.missing : plan.held).append(i);
    // The rows-only files were appended last: held files 0 and 2 plus file 1 stand as 0, 2, 1
    // until sorted. applyAndRecord works through the lists as they stand, so they need the order
    // of the files.
    std::sort(plan.held.begin(), plan.held.end());
    std::sort(plan.missing.begin(), plan.missing.end());
    plan.foreign = !stored.isEmpty() && plan.held.isEmpty();
    return plan;
}

// Records the held files without running them, then runs and records each missing one in turn. A
// missing file is recorded only after its statements have succeeded, and the first failure ends
// the work.
SqlStatus applyAndRecord(Transaction& transaction, const SchemaFiles& files, const QList<int>& held,
                         const QList<int>& missing, const KnownChecksums& known = {})
{
    for (int i : held) {
        const SqlStatus recorded = recordFile(transaction, files[i].first, files[i].second, known);
        if (recorded.failed())
            return recorded;
    }
    for (int i : missing) {
        SqlStatus done = applyFile(transaction, files[i].first, files[i].second);
        if (done.ok())
            done = recordFile(transaction, files[i].first, files[i].second, known);
        if (done.failed())
            return done;
    }
    return SqlStatus::success();
}

} // namespace

// The text's SHA-256 as 64 hex digits. A changed line end is enough to change it, and another way
// of computing it would make files already recorded read as edited.
QString schemaChecksum(const QString& text)
{
    return QString::fromLatin1(QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Sha256).toHex());
}

bool recordsEveryFile(Transaction& transaction, const QList<QPair<QString, QString>>& checksums)
{
    SqlStatus status;
    const QHash<QString, QString> recorded = recordedFiles(transaction, &status);
    // A failed read and an empty record both answer false, even when checksums is empty.
    if (status.failed() || recorded.isEmpty())
        return false;
    return std::all_of(checksums.begin(), checksums.end(), [&](const QPair<QString, QString>& file) {
        const auto found = recorded.constFind(file.first);
        return found != recorded.cend() && *found == file.second;
    });
}

SqlStatus installSchema(Transaction& transaction, const QList<QPair<QString, QString>>& files,
                        const QList<QPair<QString, QString>>& checksums)
{
    KnownChecksums known;
    for (const auto& [name, checksum] : checksums)
        known.insert(name, checksum);
    TransactionGuard guard(transaction);
    // Every index in order: three files give 0, 1, 2. Nothing is compared with the database, so a
    // file applied before would run a second time.
    QList<int> all(files.size());
    std::iota(all.begin(), all.end(), 0);
    SqlStatus done = createRecordTable(transaction);
    if (done.ok())
        done = applyAndRecord(transaction, files, {}, all, known);
    if (done.failed())
        return done;
    if (!guard.commit())
        return transaction.status();
    return SqlStatus::success();
}

SchemaUpgrade upgradeSchema(Transaction& transaction, const QList<QPair<QString, QString>>& files)
{
    SchemaUpgrade upgrade;
    if (files.isEmpty())
        return upgrade;
    Plan plan = planOf(transaction, files);
    upgrade.status = plan.status;
    upgrade.edited = plan.edited;
    // Up to here there has been only reading, so a database that records every file is not written
    // to, even when some were edited. One that holds the files but records none goes on, to have
    // them recorded.
    if (plan.status.failed() || (plan.recordsFiles && plan.missing.isEmpty()))
        return upgrade;

    TransactionGuard guard(transaction);
    // Writing first takes the write lock, so the plan made again now cannot be overtaken
    // by another copy of the program upgrading the same file.
    upgrade.status = createRecordTable(transaction);
    if (upgrade.status.ok()) {
        plan = planOf(transaction, files);
        upgrade.status = plan.status;
        upgrade.edited = plan.edited;
    }
    // The status stays ok here, so the caller has to look at foreign as well; the return comes
    // before the commit.
    if (upgrade.status.ok() && plan.foreign) {
        upgrade.foreign = true;
        return upgrade;
    }
    if (upgrade.status.ok())
        upgrade.status = applyAndRecord(transaction, files, plan.held, plan.missing);
    if (upgrade.status.ok() && !guard.commit())
        upgrade.status = transaction.status();
    // Files are listed as applied only once the commit has succeeded.
    if (upgrade.status.ok()) {
        for (int i : plan.missing)
            upgrade.applied.append(files[i].first);
    }
    return upgrade;
}

} // namespace rt
