/*
 * Steps a prepared SQLite query row by row and reads the current row's columns on demand. The work
 * is driven by next(): it steps the statement and counts the row, and at the end or on a failure
 * goes through finish, which closes the statement through the connection. The handle inside the
 * shared CursorStatement becomes null when the connection closes, so it is tested before use.
 * Columns, row count and status stay readable after the statement is gone.
 */
#include "sql_cursor.h"

#include "column_reading.h"
#include "connection.h"

namespace rt {

SqlCursor::SqlCursor(std::shared_ptr<sqlite::Connection> connection,
                     std::shared_ptr<sqlite::CursorStatement> statement)
    : m_connection(std::move(connection)), m_statement(std::move(statement))
{
    // Read through the members, since the parameters have been moved from by now.
    m_columns = m_connection->columnsOf(m_statement->statement);
}

SqlCursor SqlCursor::failed(const SqlStatus& status)
{
    // Without a statement next() returns false at once and leaves the status given here.
    SqlCursor cursor;
    cursor.m_status = status;
    return cursor;
}

SqlCursor::~SqlCursor()
{
    close();
}

SqlCursor::SqlCursor(SqlCursor&& other) noexcept
    : m_connection(std::move(other.m_connection)),
      m_statement(std::move(other.m_statement)),
      m_columns(std::move(other.m_columns)),
      m_lastTexts(std::move(other.m_lastTexts)),
      m_status(std::move(other.m_status)),
      m_rowsRead(other.m_rowsRead),
      m_onRow(other.m_onRow)
{
    other.m_onRow = false;
}

SqlCursor& SqlCursor::operator=(SqlCursor&& other) noexcept
{
    if (this != &other) {
        // The statement held so far is closed while the pointers to it and its connection are
        // still there; the self-assignment test keeps this from ending the cursor being assigned.
        close();
        m_connection = std::move(other.m_connection);
        m_statement = std::move(other.m_statement);
        m_columns = std::move(other.m_columns);
        m_lastTexts = std::move(other.m_lastTexts);
        m_status = std::move(other.m_status);
        m_rowsRead = other.m_rowsRead;
        m_onRow = other.m_onRow;
        other.m_onRow = false;
    }
    return *this;
}

bool SqlCursor::isOpen() const
{
    return m_statement && m_statement->statement;
}

bool SqlCursor::next()
{
    m_onRow = false;
    // Already ended, closed or failed: the status stays as it was, so another call after the last
    // row still reports 100.
    if (!m_statement)
        return false;
    if (!m_statement->statement) {
        // The connection closed under the cursor.
        m_statement.reset();
        m_status = SqlStatus::error(dbcode::kNotConnected, QStringLiteral("the cursor's connection is closed"));
        return false;
    }
    const int result = sqlite3_step(m_statement->statement);
    if (result == SQLITE_ROW) {
        ++m_rowsRead;
        m_status = SqlStatus::success(m_rowsRead);
        m_onRow = true;
        return true;
    }
    if (result == SQLITE_DONE) {
        // After three rows the status is 100 with sqlNRows 3; noRow() alone would leave 0.
        SqlStatus end = SqlStatus::noRow();
        end.sqlNRows = m_rowsRead;
        finish(end);
    } else {
        finish(m_connection->failure(result));
    }
    return false;
}

// Sets the same status on cursor and connection. In contrast, close() assigns neither, so a cursor
// ended early keeps the status of its last step.
void SqlCursor::finish(const SqlStatus& status)
{
    m_status = status;
    m_connection->status = status;
    m_connection->closeCursor(*m_statement);
    m_statement.reset();
}

int SqlCursor::columnIndex(QStringView name) const
{
    for (int i = 0; i < m_columns.size(); ++i) {
        if (QStringView(m_columns[i].name).compare(name, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

Value SqlCursor::value(int column) const
{
    if (!m_onRow || !m_statement || !m_statement->statement || column < 0 || column >= m_columns.size())
        return Value();
    if (m_lastTexts.empty())
        m_lastTexts.resize(size_t(m_columns.size()));
    return sqlite::readColumn(m_statement->statement, column, m_columns[column].type, &m_connection->dates,
                              &m_lastTexts[size_t(column)]);
}

bool SqlCursor::valueEquals(int column, const Value& held) const
{
    // The same conditions under which value() gives a default Value; here a null `held` counts as
    // equal to it.
    if (!m_onRow || !m_statement || !m_statement->statement || column < 0 || column >= m_columns.size())
        return held.isNull();
    if (m_lastTexts.empty())
        m_lastTexts.resize(size_t(m_columns.size()));
    return sqlite::columnEquals(m_statement->statement, column, m_columns[column].type, held, &m_connection->dates,
                                &m_lastTexts[size_t(column)]);
}

QList<Value> SqlCursor::row() const
{
    QList<Value> values;
    values.reserve(m_columns.size());
    for (int column = 0; column < m_columns.size(); ++column)
        values.append(value(column));
    return values;
}

ResultSet SqlCursor::fetchAll()
{
    // Rows already passed are not included: after one next() on three rows this returns two, while
    // rowsRead() ends at 3. A failure midway returns the rows read so far, and status() tells it
    // apart from a normal end.
    ResultSet result;
    result.columns = m_columns;
    while (next())
        result.rows.append(row());
    return result;
}

void SqlCursor::close()
{
    m_onRow = false;
    if (m_statement && m_connection)
        m_connection->closeCursor(*m_statement);
    m_statement.reset();
}

} // namespace rt
