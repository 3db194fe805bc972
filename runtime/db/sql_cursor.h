#pragma once

#include "result_column.h"
#include "result_set.h"
#include "sql_status.h"
#include "value/value.h"

#include <QList>

#include <memory>
#include <vector>

namespace rt {

namespace sqlite {
class Connection;
struct CursorStatement;
struct LastText;
} // namespace sqlite

// The rows of one query, read one after another; opened by Transaction::query.
// Values are read by the declared types of the columns (see ResultColumn). Reaching
// the end gives SQLCode 100 with SQLNRows = the rows read, a failure -1; either is
// also the status of the transaction, as after a FETCH. The cursor is on a row only
// after next() returned true. A cursor whose connection has closed reports
// dbcode::kNotConnected.
class SqlCursor {
public:
    SqlCursor() = default;
    ~SqlCursor();
    SqlCursor(SqlCursor&& other) noexcept;
    SqlCursor& operator=(SqlCursor&& other) noexcept;
    SqlCursor(const SqlCursor&) = delete;
    SqlCursor& operator=(const SqlCursor&) = delete;

    // True while rows may follow: the query was prepared and has not ended.
    bool isOpen() const;
    bool next();
    const SqlStatus& status() const { return m_status; }

    const QList<ResultColumn>& columns() const { return m_columns; }
    int columnCount() const { return int(m_columns.size()); }
    // The index of the column named `name` (without regard to case), or -1.
    int columnIndex(QStringView name) const;

    Value value(int column) const;
    // value(column) == held, told without making the value where the column's bytes tell it.
    bool valueEquals(int column, const Value& held) const;
    QList<Value> row() const;
    qint64 rowsRead() const { return m_rowsRead; }

    // The remaining rows, read to the end.
    ResultSet fetchAll();
    // Ends the cursor before its last row.
    void close();

private:
    friend class Transaction;
    SqlCursor(std::shared_ptr<sqlite::Connection> connection,
              std::shared_ptr<sqlite::CursorStatement> statement);
    static SqlCursor failed(const SqlStatus& status);

    void finish(const SqlStatus& status);

    std::shared_ptr<sqlite::Connection> m_connection;
    std::shared_ptr<sqlite::CursorStatement> m_statement;
    QList<ResultColumn> m_columns;
    // Each column's last text, which a row of the same text shares: read when asked for.
    mutable std::vector<sqlite::LastText> m_lastTexts;
    SqlStatus m_status;
    qint64 m_rowsRead = 0;
    bool m_onRow = false;
};

} // namespace rt
