/*
 * Plays another program on the database file: a second SQLite connection that holds locks while a
 * callback runs, and a byte editor that writes to the file past SQLite. The callback occupies the
 * calling thread, so a held transaction is ended from a second thread, joined before the helper
 * returns.
 */
#include "database_file_clients.h"

#include <QFile>

#include <chrono>
#include <thread>

#include <gtest/gtest.h>
#include <sqlite3.h>

namespace test {

OtherClient::OtherClient(const QString& path)
{
    sqlite3_open_v2(QFile::encodeName(path).constData(), &m_db, SQLITE_OPEN_READWRITE, nullptr);
}

OtherClient::~OtherClient()
{
    sqlite3_close(m_db);
}

int OtherClient::run(const char* sql)
{
    return sqlite3_exec(m_db, sql, nullptr, nullptr, nullptr);
}

void OtherClient::waitForLocks(int milliseconds)
{
    sqlite3_busy_timeout(m_db, milliseconds);
}

void OtherClient::commitDuring(const std::function<void()>& meanwhile)
{
    // The COMMIT can itself meet a lock of the callback's connection; it then waits up to five
    // seconds instead of failing at once.
    waitForLocks(5000);
    std::thread commitLater([this] {
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        run("COMMIT");
    });
    meanwhile();
    commitLater.join();
}

void OtherClient::lockDuring(int milliseconds, const std::function<void()>& meanwhile)
{
    ASSERT_EQ(run("BEGIN EXCLUSIVE"), SQLITE_OK);
    std::thread releaseLater([this, milliseconds] {
        std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
        run("ROLLBACK");
    });
    meanwhile();
    releaseLater.join();
}

bool writeLockFree(const QString& path)
{
    OtherClient probe(path);
    // BEGIN IMMEDIATE asks for the write lock at once, where a plain BEGIN would put it off until
    // the first write.
    const bool free = probe.run("BEGIN IMMEDIATE") == SQLITE_OK;
    probe.run("ROLLBACK");
    return free;
}

void FileByte::set(char value)
{
    // Only the first set() reads the file, so restore() brings back the byte from before several
    // changes.
    if (!m_kept) {
        QFile file(m_path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        file.seek(m_at);
        m_kept = file.read(1).at(0);
    }
    write(value);
}

void FileByte::restore()
{
    ASSERT_TRUE(m_kept.has_value());
    write(*m_kept);
}

void FileByte::write(char value)
{
    QFile file(m_path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    file.seek(m_at);
    file.write(&value, 1);
    // The change counter (offset 24) and the version it holds valid (offset 92).
    file.seek(24);
    // The counter is stored high byte first: 0 0 0 7 becomes 0 0 0 8, written alike at both
    // offsets.
    QByteArray counter = file.read(4);
    counter[3] = char(counter[3] + 1);
    for (const qint64 at : {24, 92}) {
        file.seek(at);
        file.write(counter);
    }
}

} // namespace test
