#pragma once

#include <QString>

#include <functional>
#include <optional>

struct sqlite3;

namespace test {

// A second client of the program's database file: another program, as plain SQLite sees the
// file (no function of ours registered).
class OtherClient {
public:
    explicit OtherClient(const QString& path);
    ~OtherClient();
    OtherClient(const OtherClient&) = delete;
    OtherClient& operator=(const OtherClient&) = delete;

    // The SQLite result code of the statements.
    int run(const char* sql);
    // How long a statement waits for the program's lock before it fails; 0 at first.
    void waitForLocks(int milliseconds);
    // Runs `meanwhile` (the program's own write) while this client holds the transaction it
    // began, and commits that transaction half a second later, while the program waits for it.
    void commitDuring(const std::function<void()>& meanwhile);
    // Holds the file locked against every other client (an exclusive transaction) while
    // `meanwhile` (the program's own save) runs, and gives it up `milliseconds` after it took it.
    void lockDuring(int milliseconds, const std::function<void()>& meanwhile);

private:
    sqlite3* m_db = nullptr;
};

// Whether another program could take the write lock of the database file `path` now.
bool writeLockFree(const QString& path);

// One byte of the database file, changed in place and put back; the file's change counter
// moves each time, so that every client reads its pages afresh.
class FileByte {
public:
    FileByte(const QString& path, qint64 at) : m_path(path), m_at(at) {}
    void set(char value);
    void restore();

private:
    void write(char value);

    QString m_path;
    qint64 m_at;
    std::optional<char> m_kept;
};

} // namespace test
