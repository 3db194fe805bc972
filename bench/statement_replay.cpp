/*
 * Records the statements SQLite runs, with their bound values, and runs them again without the
 * program around them. A trace callback on each connection opened after
 * recordConnectionsOpenedFromNowOn() recovers the values by comparing a statement's text with its
 * expanded form. The calls go in order: register, open the connection, startRecording(), do the
 * work, stopRecording(), then hand the list to a StatementReplay. The flag and the list are shared
 * by all recorded connections, so their statements land in one sequence.
 */
#include "statement_replay.h"

#include <sqlite3.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>

namespace bench {
namespace {

// The callback stays on its connections for good; this flag alone decides whether it keeps
// anything.
bool recording = false;

std::vector<RecordedStatement>& recorded()
{
    static std::vector<RecordedStatement> statements;
    return statements;
}

// Bytes from 0x80 up count as identifier characters, so UTF-8 names stay whole. The cast matters:
// isalnum is undefined for a negative char.
bool isIdentifierChar(char c)
{
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '$' || static_cast<unsigned char>(c) >= 0x80;
}

// The literal SQLite wrote for a bound value at `at` of `expanded` (NULL, a number or a
// quoted text); `at` moves past it. None for a blob, which the program never binds.
std::optional<RecordedStatement::Value> literalAt(const char* expanded, std::size_t& at)
{
    if (std::strncmp(expanded + at, "NULL", 4) == 0) {
        at += 4;
        return std::monostate();
    }
    if (expanded[at] == '\'') {
        QByteArray text;
        for (++at; expanded[at] != '\0'; ++at) {
            if (expanded[at] == '\'') {
                // A quote inside the text is written doubled, so a single one ends it: 'it''s'
                // gives it's.
                if (expanded[at + 1] != '\'') {
                    ++at;
                    return text;
                }
                ++at;
            }
            text += expanded[at];
        }
        return std::nullopt;
    }
    const std::size_t start = at;
    bool real = false;
    if (expanded[at] == '-' || expanded[at] == '+')
        ++at;
    for (;; ++at) {
        const char c = expanded[at];
        if (std::isdigit(static_cast<unsigned char>(c)))
            continue;
        // A sign belongs to the number only at its start or right after the exponent letter, as in
        // 1.5e-07; elsewhere it ends the literal.
        const bool exponentSign = (c == '-' || c == '+') && (expanded[at - 1] == 'e' || expanded[at - 1] == 'E');
        if (c != '.' && c != 'e' && c != 'E' && !exponentSign)
            break;
        real = true;
    }
    // Nothing was consumed, as with a blob, whose literal begins with x.
    if (at == start)
        return std::nullopt;
    const std::string number(expanded + start, at - start);
    // A point or an exponent marks a REAL, so 5.0 comes back as a double and 5 as an integer, and
    // the replay binds the type the program bound.
    if (real)
        return std::strtod(number.c_str(), nullptr);
    return std::strtoll(number.c_str(), nullptr, 10);
}

// Walks the prepared text and its expanded form side by side: outside quotes and comments
// each host variable of `sql` stands as a literal in `expanded`, everything else is the same.
bool valuesOf(sqlite3_stmt* statement, const char* sql, const char* expanded, RecordedStatement& into)
{
    into.sql = sql;
    // SQLite numbers parameters from 1, so slot 0 stays unused and values[n] belongs to parameter
    // n.
    into.values.assign(std::size_t(sqlite3_bind_parameter_count(statement)) + 1, std::monostate());
    std::size_t i = 0;
    std::size_t j = 0;
    char quote = 0;   // the character that closes the quoted text or comment being copied
    int largest = 0;  // a bare "?" takes the index after the largest so far, as SQLite numbers it
    while (sql[i] != '\0') {
        const char c = sql[i];
        // Inside quoted text or a comment a question mark is an ordinary character and is copied,
        // not read as a variable.
        if (quote == 0) {
            const bool variable = c == '?' || ((c == ':' || c == '@' || c == '$') && isIdentifierChar(sql[i + 1]));
            if (variable) {
                const std::size_t start = i++;
                while (sql[i] != '\0' && (c == '?' ? std::isdigit(static_cast<unsigned char>(sql[i])) != 0
                                                   : isIdentifierChar(sql[i])))
                    ++i;
                const std::string name(sql + start, i - start);
                // In "?5, ?, :a" the indexes are 5, 6 and 7. A name used twice yields the same
                // index, and its slot is simply written again with the same value.
                const int index = name == "?" ? largest + 1 : sqlite3_bind_parameter_index(statement, name.c_str());
                largest = std::max(largest, index);
                const std::optional<RecordedStatement::Value> value = literalAt(expanded, j);
                if (!value || index <= 0 || std::size_t(index) >= into.values.size())
                    return false;
                into.values[std::size_t(index)] = *value;
                // Both positions already stand past the variable and its literal, so the
                // comparison below must be skipped.
                continue;
            }
            if (c == '\'' || c == '"' || c == '`')
                quote = c;
            else if (c == '[')
                quote = ']';
            else if (c == '-' && sql[i + 1] == '-')
                quote = '\n';
            else if (c == '/' && sql[i + 1] == '*')
                quote = '/';
        } else if (c == quote && (quote != '/' || (i > 0 && sql[i - 1] == '*'))) {
            // A doubled quote closes here and its second half opens the text again, so 'a''b'
            // needs no case of its own.
            quote = 0;
        }
        // A difference outside the variables means the two texts have lost step, and values read
        // from there on would be wrong.
        if (expanded[j] != c)
            return false;
        ++i;
        ++j;
    }
    return expanded[j] == '\0';
}

int record(unsigned int event, void*, void* statement, void* text)
{
    if (!recording || event != SQLITE_TRACE_STMT)
        return 0;
    const char* sql = static_cast<const char*>(text);
    auto* prepared = static_cast<sqlite3_stmt*>(statement);
    // A trigger's program, or a statement run inside another (SQLite prefixes its lines).
    if (std::strncmp(sql, "--", 2) == 0)
        return 0;
    char* expanded = sqlite3_expanded_sql(prepared);
    // The prefix counts only when the statement's own text lacks it; a statement that itself
    // begins with a comment is still recorded.
    if (expanded && std::strncmp(expanded, "-- ", 3) == 0 && std::strncmp(sqlite3_sql(prepared), "-- ", 3) != 0) {
        sqlite3_free(expanded);
        return 0;
    }
    RecordedStatement one;
    if (!expanded || !valuesOf(prepared, sqlite3_sql(prepared), expanded, one)) {
        std::fprintf(stderr, "statement replay: cannot read the values of %s\n", expanded ? expanded : sql);
        // Ends the process rather than leave a gap, since a replay lacking one statement would do
        // other work than the recorded run.
        std::exit(1);
    }
    sqlite3_free(expanded);
    recorded().push_back(std::move(one));
    return 0;
}

int recordConnection(sqlite3* db, char**, const sqlite3_api_routines*)
{
    // A connection holds one trace callback, and a later sqlite3_trace_v2 call replaces it,
    // including the one in sql_trace.cpp.
    sqlite3_trace_v2(db, SQLITE_TRACE_STMT, record, nullptr);
    return SQLITE_OK;
}

} // namespace

void recordConnectionsOpenedFromNowOn()
{
    // SQLite takes the entry point as a function without parameters but calls it with those of
    // recordConnection, hence the cast.
    sqlite3_auto_extension(reinterpret_cast<void (*)()>(recordConnection));
}

void startRecording()
{
    recorded().clear();
    recording = true;
}

std::vector<RecordedStatement> stopRecording()
{
    recording = false;
    // Hands the list over without copying; startRecording() clears what is left before the next
    // use.
    return std::move(recorded());
}

// The connection is borrowed, not closed here, and must stay open until the destructor has
// finalized the statements prepared on it.
StatementReplay::StatementReplay(sqlite3* db, std::vector<RecordedStatement> statements)
    : m_db(db), m_statements(std::move(statements))
{
}

StatementReplay::~StatementReplay()
{
    for (auto& [sql, statement] : m_prepared)
        sqlite3_finalize(statement);
}

// Each distinct text is prepared once and kept until destruction, so repeated statements and later
// runs cost no further parsing.
sqlite3_stmt* StatementReplay::prepared(const QByteArray& sql)
{
    const std::string key(sql.constData(), std::size_t(sql.size()));
    if (auto found = m_prepared.find(key); found != m_prepared.end())
        return found->second;
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(m_db, sql.constData(), int(sql.size()), &statement, nullptr) != SQLITE_OK) {
        std::fprintf(stderr, "statement replay: %s\n%s\n", sqlite3_errmsg(m_db), sql.constData());
        std::exit(1);
    }
    m_prepared.emplace(key, statement);
    return statement;
}

void StatementReplay::print() const
{
    for (const RecordedStatement& one : m_statements) {
        std::fprintf(stderr, "%s", QByteArray(one.sql).replace('\n', ' ').constData());
        for (std::size_t index = 1; index < one.values.size(); ++index) {
            const RecordedStatement::Value& value = one.values[index];
            if (const auto* integer = std::get_if<long long>(&value))
                std::fprintf(stderr, " [%zu]=%lld", index, *integer);
            else if (const auto* real = std::get_if<double>(&value))
                std::fprintf(stderr, " [%zu]=%.15g", index, *real);
            else if (const auto* text = std::get_if<QByteArray>(&value))
                std::fprintf(stderr, " [%zu]='%s'", index, text->constData());
            else
                std::fprintf(stderr, " [%zu]=NULL", index);
        }
        std::fprintf(stderr, "\n");
    }
}

// Returns the rows stepped through in total: selects of 3 and 2 rows beside a plain update give 5.
// Recorded writes are carried out again, so a second run starts from the data the first one left.
long long StatementReplay::run()
{
    long long rows = 0;
    for (const RecordedStatement& one : m_statements) {
        sqlite3_stmt* statement = prepared(one.sql);
        // Text is bound without a copy (SQLITE_STATIC), which holds because m_statements stays
        // unchanged until the bindings are cleared below.
        for (std::size_t index = 1; index < one.values.size(); ++index) {
            const int at = int(index);
            const RecordedStatement::Value& value = one.values[index];
            if (const auto* integer = std::get_if<long long>(&value))
                sqlite3_bind_int64(statement, at, *integer);
            else if (const auto* real = std::get_if<double>(&value))
                sqlite3_bind_double(statement, at, *real);
            else if (const auto* text = std::get_if<QByteArray>(&value))
                sqlite3_bind_text(statement, at, text->constData(), int(text->size()), SQLITE_STATIC);
            else
                sqlite3_bind_null(statement, at);
        }
        const int columns = sqlite3_column_count(statement);
        int result = SQLITE_ROW;
        while ((result = sqlite3_step(statement)) == SQLITE_ROW) {
            // Each value is fetched into a member that the next one overwrites, so reading the
            // columns is part of the run; whatever is not text is read as a double.
            for (int c = 0; c < columns; ++c) {
                if (sqlite3_column_type(statement, c) == SQLITE_TEXT)
                    m_text.assign(reinterpret_cast<const char*>(sqlite3_column_text(statement, c)));
                else
                    m_number = sqlite3_column_double(statement, c);
            }
            ++rows;
        }
        // The loop also ends on an error, and the message must be fetched before another call on
        // the connection replaces it.
        if (result != SQLITE_DONE) {
            std::fprintf(stderr, "statement replay: %s\n%s\n", sqlite3_errmsg(m_db), one.sql.constData());
            std::exit(1);
        }
        // The statement stays in the cache, so it is rewound for its next use, and the cleared
        // bindings leave no pointer into the recorded text.
        sqlite3_reset(statement);
        sqlite3_clear_bindings(statement);
    }
    return rows;
}

} // namespace bench
