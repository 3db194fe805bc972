#pragma once

#include <QByteArray>

#include <string>
#include <unordered_map>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace bench {

// One statement a connection of the program ran: its SQL as prepared, with its host
// variables, and the value bound to each (by the variable's 1-based index; index 0 unused).
struct RecordedStatement {
    using Value = std::variant<std::monostate, long long, double, QByteArray>;  // NULL, integer, real, text
    QByteArray sql;
    std::vector<Value> values;
};

// From the call on, every SQLite connection the program opens hands the statements it starts
// to the recording while one is on: the way to replay an operation's own SQL as its floor.
// Statements that a trigger or another statement runs inside a statement are left out, as
// the outer statement runs them again when replayed.
void recordConnectionsOpenedFromNowOn();
void startRecording();
std::vector<RecordedStatement> stopRecording();

// Runs recorded statements in their order on a plain SQLite connection as a client would:
// each text prepared once and kept, its values bound, every row stepped through and every
// column read as text or number.
class StatementReplay {
public:
    StatementReplay(sqlite3* db, std::vector<RecordedStatement> statements);
    ~StatementReplay();
    StatementReplay(const StatementReplay&) = delete;
    StatementReplay& operator=(const StatementReplay&) = delete;

    // The rows read. Exits the program with a message when SQLite refuses a statement.
    long long run();
    // Writes every statement with its values to standard error, one a line.
    void print() const;
    std::size_t size() const { return m_statements.size(); }

private:
    sqlite3_stmt* prepared(const QByteArray& sql);

    sqlite3* m_db;
    std::vector<RecordedStatement> m_statements;
    std::unordered_map<std::string, sqlite3_stmt*> m_prepared;
    std::string m_text;
    double m_number = 0;
};

} // namespace bench
