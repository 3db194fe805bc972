/*
 * Records the SQL statements that one SQLite connection runs, with their bound values, and runs
 * them again on a separate connection. A trace callback copies each statement's text and recovers
 * the values by walking that text side by side with the expanded text, in which SQLite has written
 * literals for the parameters. StatementReplay then binds those values to its own prepared
 * statements and reads the rows. The connection to trace comes from reconnectProgramConnection,
 * which catches the handle as it is opened.
 */
#include "recorded_statements.h"

#include "plain_rows.h"

#include "db/sqlca.h"

#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace bench {
namespace {

bool identifierByte(char c)
{
    const auto u = static_cast<unsigned char>(c);
    return (u >= '0' && u <= '9') || (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || u == '_' || u == '$'
           || u >= 0x80;
}

// The length of what starts at `at` and is copied unchanged into the expanded text: a quoted
// string or name, a comment, or one byte.
qsizetype verbatimLength(const QByteArray& sql, qsizetype at)
{
    // Quoted text and comments are taken whole so that a "?" or ":x" inside them is not mistaken
    // for a parameter.
    const char c = sql[at];
    if (c == '\'' || c == '"' || c == '`' || c == '[') {
        const char close = c == '[' ? ']' : c;
        for (qsizetype i = at + 1; i < sql.size(); ++i) {
            if (sql[i] != close)
                continue;
            // A doubled quote stands for one quote inside the text, so 'it''s' is a single run of
            // 7 bytes. Names in square brackets have no such escape and end at the first "]".
            if (close != ']' && i + 1 < sql.size() && sql[i + 1] == close) {
                ++i;
                continue;
            }
            return i + 1 - at;
        }
        return sql.size() - at;
    }
    if (c == '-' && at + 1 < sql.size() && sql[at + 1] == '-') {
        // The newline is left out of the run and is then copied as a single byte. A comment
        // without a newline runs to the end of the text.
        const qsizetype end = sql.indexOf('\n', at);
        return (end < 0 ? sql.size() : end) - at;
    }
    if (c == '/' && at + 1 < sql.size() && sql[at + 1] == '*') {
        const qsizetype end = sql.indexOf("*/", at + 2);
        return (end < 0 ? sql.size() : end + 2) - at;
    }
    return 1;
}

// The length of the parameter that starts at `at`, or 0 when none does.
qsizetype parameterLength(const QByteArray& sql, qsizetype at)
{
    const char c = sql[at];
    // Inside a word these characters belong to the word: the "$" in "a$b" starts no parameter.
    if (at > 0 && identifierByte(sql[at - 1]))
        return 0;
    qsizetype end = at + 1;
    if (c == '?') {
        while (end < sql.size() && sql[end] >= '0' && sql[end] <= '9')
            ++end;
        return end - at;
    }
    if (c != ':' && c != '@' && c != '$')
        return 0;
    while (end < sql.size() && identifierByte(sql[end]))
        ++end;
    // A lone ":" has no name after it and gives 0, while ":code" gives 5.
    return end > at + 1 ? end - at : 0;
}

// Reads the literal SQLite wrote for a bound value at `at` of `expanded`; `at` moves past it.
BoundValue literalAt(const QByteArray& expanded, qsizetype& at)
{
    BoundValue value;
    // A value starts out as Null, so only the position has to move.
    if (expanded.mid(at, 4) == "NULL") {
        at += 4;
        return value;
    }
    if (expanded[at] == '\'') {
        value.type = BoundValue::Type::Text;
        // Undoes SQLite's quoting: each doubled quote becomes one, and a single quote ends the
        // text. `at` is left just behind the closing quote, where the walk goes on.
        for (++at; at < expanded.size(); ++at) {
            if (expanded[at] == '\'') {
                if (at + 1 < expanded.size() && expanded[at + 1] == '\'') {
                    value.bytes += '\'';
                    ++at;
                    continue;
                }
                ++at;
                break;
            }
            value.bytes += expanded[at];
        }
        return value;
    }
    if (expanded[at] == 'x' && at + 1 < expanded.size() && expanded[at + 1] == '\'') {
        const qsizetype end = expanded.indexOf('\'', at + 2);
        value.type = BoundValue::Type::Blob;
        // For x'0aff' at position 0 the closing quote is at 6, so the 4 digits from position 2
        // give the bytes 0a ff and `at` becomes 7.
        value.bytes = QByteArray::fromHex(expanded.mid(at + 2, end - at - 2));
        at = end + 1;
        return value;
    }
    const qsizetype start = at;
    bool real = false;
    // The test for a zero byte is needed because strchr also finds the terminator of its own
    // string.
    while (at < expanded.size() && expanded[at] != '\0' && std::strchr("+-0123456789.eE", expanded[at])) {
        // Any character but a digit or a minus sign makes the number real: "-12" is an integer,
        // "12.0" and "1.0e+20" are not. The type matters, since the replay binds it as it is read
        // here.
        real = real || !(expanded[at] == '-' || (expanded[at] >= '0' && expanded[at] <= '9'));
        ++at;
    }
    const QByteArray number = expanded.mid(start, at - start);
    if (real) {
        value.type = BoundValue::Type::Real;
        value.real = number.toDouble();
    } else {
        value.type = BoundValue::Type::Integer;
        value.integer = number.toLongLong();
    }
    return value;
}

// The parameters of `sql` with the values that its expanded text shows in their places.
std::vector<std::pair<QByteArray, BoundValue>> parametersOf(const QByteArray& sql, const QByteArray& expanded)
{
    std::vector<std::pair<QByteArray, BoundValue>> parameters;
    qsizetype i = 0;
    qsizetype j = 0;
    while (i < sql.size() && j < expanded.size()) {
        // The two texts differ only at parameters. In "a = :c AND b" against "a = 'x' AND b", i
        // moves 2 bytes and j moves 3, after which both stand before " AND b" again. Parameters
        // are tested first because verbatimLength would take their first character as an ordinary
        // byte.
        if (const qsizetype length = parameterLength(sql, i)) {
            parameters.emplace_back(sql.mid(i, length), literalAt(expanded, j));
            i += length;
            continue;
        }
        const qsizetype length = verbatimLength(sql, i);
        i += length;
        j += length;
    }
    return parameters;
}

// Called by SQLite as a statement starts to run, when its values are already bound. `context` is
// the vector that recordStatements passed in.
int record(unsigned int, void* context, void* statement, void* text)
{
    // A trigger's program, and a statement run while another runs, come as a comment ("-- "
    // before the text); the statement that ran them is recorded already.
    if (std::strncmp(static_cast<const char*>(text), "--", 2) == 0)
        return 0;
    auto* statements = static_cast<std::vector<RecordedStatement>*>(context);
    auto* prepared = static_cast<sqlite3_stmt*>(statement);
    RecordedStatement recorded;
    // This text still has the parameter names, which the expanded text has lost; the replay needs
    // them to bind.
    recorded.sql = sqlite3_sql(prepared);
    if (sqlite3_bind_parameter_count(prepared) > 0) {
        char* expanded = sqlite3_expanded_sql(prepared);
        recorded.parameters = parametersOf(recorded.sql, QByteArray(expanded));
        // SQLite allocates the expanded text and leaves it to the caller to free; the values have
        // been copied out by now.
        sqlite3_free(expanded);
    }
    statements->push_back(std::move(recorded));
    return 0;
}

// Filled by rememberConnection, and cleared before each reconnection so that an old handle cannot
// pass for a new one.
sqlite3* opened = nullptr;

// SQLite calls this for every connection opened while it is registered. Any result but SQLITE_OK
// would make the opening fail.
int rememberConnection(sqlite3* db, char**, const sqlite3_api_routines*)
{
    opened = db;
    return SQLITE_OK;
}

[[noreturn]] void refused(sqlite3* db, const QByteArray& sql)
{
    std::fprintf(stderr, "replay: %s\n%s\n", sqlite3_errmsg(db), sql.constData());
    std::exit(1);
}

} // namespace

sqlite3* reconnectProgramConnection()
{
    rt::sqlca().disconnect();
    opened = nullptr;
    sqlite3_auto_extension(reinterpret_cast<void (*)()>(rememberConnection));
    const bool connected = rt::sqlca().connect().ok();
    // Cancelled at once, or connections opened later, such as that of a StatementReplay, would
    // overwrite `opened` too.
    sqlite3_cancel_auto_extension(reinterpret_cast<void (*)()>(rememberConnection));
    if (!connected || !opened) {
        std::fprintf(stderr, "cannot connect to %s again\n", qPrintable(rt::sqlca().databasePath()));
        std::exit(1);
    }
    return opened;
}

std::vector<RecordedStatement> recordStatements(sqlite3* connection, const std::function<void()>& operation)
{
    std::vector<RecordedStatement> statements;
    sqlite3_trace_v2(connection, SQLITE_TRACE_STMT, record, &statements);
    operation();
    // The trace holds the address of the local vector, so it has to be off before the function
    // returns.
    sqlite3_trace_v2(connection, 0, nullptr, nullptr);
    return statements;
}

void printStatements(const char* title, const std::vector<RecordedStatement>& statements)
{
    std::fprintf(stderr, "%s:\n", title);
    for (const RecordedStatement& recorded : statements) {
        // Newlines are replaced in a copy, which leaves the recorded text as the key and source
        // for the replay.
        std::fprintf(stderr, "%s", QByteArray(recorded.sql).replace('\n', ' ').constData());
        for (const auto& [name, value] : recorded.parameters) {
            switch (value.type) {
            case BoundValue::Type::Null: std::fprintf(stderr, " %s=NULL", name.constData()); break;
            case BoundValue::Type::Integer: std::fprintf(stderr, " %s=%lld", name.constData(), value.integer); break;
            case BoundValue::Type::Real: std::fprintf(stderr, " %s=%.15g", name.constData(), value.real); break;
            case BoundValue::Type::Text: std::fprintf(stderr, " %s='%s'", name.constData(), value.bytes.constData()); break;
            case BoundValue::Type::Blob:
                std::fprintf(stderr, " %s=x'%s'", name.constData(), value.bytes.toHex().constData());
                break;
            }
        }
        std::fprintf(stderr, "\n");
    }
}

// Without the create flag a missing file is an error, not a new empty database. Writing is allowed
// because recorded statements may change data.
StatementReplay::StatementReplay(const QString& database)
{
    // Opened as the program opens its own: used from one thread, with no mutex around each call.
    if (sqlite3_open_v2(database.toUtf8().constData(), &m_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr)
        != SQLITE_OK)
        refused(m_db, database.toUtf8());
}

StatementReplay::~StatementReplay()
{
    // Statements go first: sqlite3_close refuses to close a connection that still has unfinalized
    // ones.
    for (const auto& [sql, statement] : m_prepared)
        sqlite3_finalize(statement);
    sqlite3_close(m_db);
}

// The statement returned stays owned by m_prepared; callers reset it and do not finalize it.
// Compiling is paid for once per distinct text, even across several calls of run.
sqlite3_stmt* StatementReplay::prepared(const QByteArray& sql)
{
    const std::string key(sql.constData(), std::size_t(sql.size()));
    if (const auto found = m_prepared.find(key); found != m_prepared.end())
        return found->second;
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(m_db, sql.constData(), int(sql.size()), &statement, nullptr) != SQLITE_OK)
        refused(m_db, sql);
    m_prepared.emplace(key, statement);
    return statement;
}

int StatementReplay::run(const std::vector<RecordedStatement>& statements)
{
    int rows = 0;
    for (const RecordedStatement& recorded : statements) {
        sqlite3_stmt* statement = prepared(recorded.sql);
        // SQLite gives a bare "?" the number after the highest one used so far, and this repeats
        // that count. For "?", "?3", "?" the indexes are 1, 3 and 4. Named parameters raise the
        // count as well, and one that occurs twice is simply bound twice to the same index.
        int highest = 0;
        for (const auto& [name, value] : recorded.parameters) {
            int index = 0;
            if (name == "?")
                index = highest + 1;
            else if (name.startsWith('?'))
                index = name.mid(1).toInt();
            else
                index = sqlite3_bind_parameter_index(statement, name.constData());
            highest = std::max(highest, index);
            switch (value.type) {
            case BoundValue::Type::Null: sqlite3_bind_null(statement, index); break;
            case BoundValue::Type::Integer: sqlite3_bind_int64(statement, index, value.integer); break;
            case BoundValue::Type::Real: sqlite3_bind_double(statement, index, value.real); break;
            case BoundValue::Type::Text:
                // SQLITE_STATIC makes no copy: SQLite reads the bytes inside `statements`, which
                // stay in place until the bindings are cleared below.
                sqlite3_bind_text(statement, index, value.bytes.constData(), int(value.bytes.size()), SQLITE_STATIC);
                break;
            case BoundValue::Type::Blob:
                sqlite3_bind_blob(statement, index, value.bytes.constData(), int(value.bytes.size()), SQLITE_STATIC);
                break;
            }
        }
        rows += readAllRows(statement);
        // sqlite3_reset returns the error of the last step, so a failure while reading rows shows
        // up here. It also has to come before the next binding, which SQLite rejects on a
        // statement still in progress.
        const int done = sqlite3_reset(statement);
        if (done != SQLITE_OK)
            refused(m_db, recorded.sql);
        // Drops the pointers into the caller's values, since the statement outlives them in the
        // cache.
        sqlite3_clear_bindings(statement);
    }
    return rows;
}

} // namespace bench
