#pragma once

#include <QByteArray>
#include <QString>

#include <functional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace bench {

// A value bound to a parameter, read back from the statement's expanded text.
struct BoundValue {
    enum class Type { Null, Integer, Real, Text, Blob };
    Type type = Type::Null;
    qint64 integer = 0;
    double real = 0;
    QByteArray bytes;  // of a text or a blob
};

// A statement as a connection ran it: its text as prepared, and each parameter, as the text
// names it (":code", "?1", "?"), with the value bound to it.
struct RecordedStatement {
    QByteArray sql;
    std::vector<std::pair<QByteArray, BoundValue>> parameters;
};

// Connects the program's transaction (rt::sqlca()) again to its file and gives the SQLite
// connection it then holds, so that its statements can be recorded.
sqlite3* reconnectProgramConnection();

// The statements `connection` runs while `operation` runs, in their order. Those of a trigger
// and those run while another statement runs are left out: they are part of the statement
// that ran them, which runs them again when replayed.
std::vector<RecordedStatement> recordStatements(sqlite3* connection, const std::function<void()>& operation);

// Writes `statements` on standard error under the heading `title`, one a line with its
// values.
void printStatements(const char* title, const std::vector<RecordedStatement>& statements);

// A plain SQLite client of `database` that runs recorded statements one after the other: each
// text prepared the first time it comes and kept, its values bound, and every row read
// (plain_rows.h). A statement that SQLite refuses ends the program with the reason.
class StatementReplay {
public:
    explicit StatementReplay(const QString& database);
    ~StatementReplay();
    StatementReplay(const StatementReplay&) = delete;
    StatementReplay& operator=(const StatementReplay&) = delete;

    // The rows read.
    int run(const std::vector<RecordedStatement>& statements);

private:
    sqlite3_stmt* prepared(const QByteArray& sql);

    sqlite3* m_db = nullptr;
    std::unordered_map<std::string, sqlite3_stmt*> m_prepared;
};

} // namespace bench
